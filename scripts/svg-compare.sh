#!/usr/bin/env bash
# Imports SVG pictures with zenka-cli and compares each with rsvg-convert's drawing of
# the same file, both flattened over white:
#   scripts/svg-compare.sh BUILD_DIR OUT_DIR [--size N] [--max DIFF] FILE.svg...
# Prints one line per file: the mean difference of the two pictures in levels of 255
# over every pixel and colour channel, and their mean. Writes OUT_DIR/sheet.png,
# each import (left) beside the reference (right). With --max, exits 1 when a file
# differs by more than DIFF or does not import.
set -uo pipefail
BUILD="$1"; OUT="$2"; shift 2
SIZE=192; MAX=""
while [ $# -gt 0 ]; do
  case "$1" in
    --size) SIZE="$2"; shift 2 ;;
    --max) MAX="$2"; shift 2 ;;
    *) break ;;
  esac
done
CLI="$BUILD/bin/zenka-cli"
mkdir -p "$OUT"
tiles=(); status=0; worst=0; sum=0; n=0
for f in "$@"; do
  name=$(basename "$f" .svg)
  canvas=$("$CLI" info "$f" 2>/dev/null | sed -n 's/^canvas: \([0-9]*\) x \([0-9]*\).*/\1 \2/p')
  if [ -z "$canvas" ]; then echo "FAILED  $f"; status=1; continue; fi
  read -r w h <<<"$canvas"
  big=$(( w > h ? w : h ))
  scale=$(awk -v s="$SIZE" -v b="$big" 'BEGIN { printf "%.6f", s / b }')
  if ! "$CLI" export "$f" "$OUT/$name.zenka.png" --scale "$scale" --transparent 2>/dev/null; then
    echo "FAILED  $f"; status=1; continue
  fi
  read -r pw ph < <(identify -format '%w %h' "$OUT/$name.zenka.png")
  rsvg-convert -w "$pw" -h "$ph" "$f" -o "$OUT/$name.rsvg.png"
  convert "$OUT/$name.zenka.png" -background white -flatten "PNG24:$OUT/$name.a.png"
  convert "$OUT/$name.rsvg.png" -background white -flatten "PNG24:$OUT/$name.b.png"
  mae=$(compare -metric MAE "$OUT/$name.a.png" "$OUT/$name.b.png" null: 2>&1 | sed -n 's/.*(\([0-9.e-]*\)).*/\1/p')
  diff=$(awk -v m="$mae" 'BEGIN { printf "%.2f", m * 255 }')
  echo "$diff  $f"
  sum=$(awk -v a="$sum" -v b="$diff" 'BEGIN { print a + b }'); n=$((n + 1))
  if [ -n "$MAX" ] && awk -v d="$diff" -v m="$MAX" 'BEGIN { exit !(d > m) }'; then status=1; fi
  tiles+=(-label "$name $diff" "$OUT/$name.a.png" -label "rsvg-convert" "$OUT/$name.b.png")
  rm -f "$OUT/$name.zenka.png" "$OUT/$name.rsvg.png"
done
if [ $n -gt 0 ]; then
  echo "mean over $n files: $(awk -v a="$sum" -v n="$n" 'BEGIN { printf "%.2f", a / n }')"
  montage "${tiles[@]}" -tile 6x -geometry "${SIZE}x${SIZE}+6+6" -pointsize 11 "$OUT/sheet.png"
fi
exit $status
