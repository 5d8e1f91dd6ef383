#!/usr/bin/env bash
# End-to-end export benchmark: the same design drawn by zenka-cli, rsvg-convert and
# Inkscape at several widths, with wall time and peak resident memory of each run and
# the ratios of ours to theirs.
#
#   bench/export_compare.sh [--sizes "1024 4096 16384"] [--timeout SECONDS] [BUILD_DIR]
#
# Our design is written in the readable design form by zenka-star-design (an 8 x 8
# grid of stars with a gradient fill, a 4-pixel stroke, a drop shadow and an outer
# glow on a 1024 x 1024 canvas); the others draw the equivalent SVG scene of
# ../shared/bench (or $ZENKA_BENCH_SVG). A run that fails or passes the time limit is
# shown as such. The outputs go to a temporary folder that is removed afterwards.
set -uo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SIZES="1024 4096 16384"
LIMIT=900
BUILD="$ROOT/build"
while [ $# -gt 0 ]; do
  case "$1" in
    --sizes) SIZES="$2"; shift 2 ;;
    --timeout) LIMIT="$2"; shift 2 ;;
    -h|--help) sed -n 2,12p "$0"; exit 0 ;;
    *) BUILD="$1"; shift ;;
  esac
done

CLI="$BUILD/bin/zenka-cli"
MAKER="$BUILD/bench/zenka-star-design"
SVG="${ZENKA_BENCH_SVG:-$ROOT/../shared/bench/logo-bench.svg}"
for f in "$CLI" "$MAKER"; do
  [ -x "$f" ] || { echo "missing $f: build with ./scripts/build.sh first" >&2; exit 1; }
done
[ -f "$SVG" ] || { echo "missing the SVG scene $SVG" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "missing /usr/bin/time (Debian package time)" >&2; exit 1; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
"$MAKER" "$WORK/stars.zkd" || exit 1

# run NAME COMMAND...: prints "seconds peak_kib" or "fail" / "timeout".
run() {
  local out="$1"; shift
  rm -f "$out"
  /usr/bin/time -f "%e %M" -o "$WORK/time.txt" timeout "$LIMIT" "$@" >"$WORK/log.txt" 2>&1
  local rc=$?
  if [ $rc -eq 124 ]; then echo "timeout"; return; fi
  if [ $rc -ne 0 ] || [ ! -s "$out" ]; then echo "fail"; return; fi
  tail -n 1 "$WORK/time.txt"
}

ratio() {  # ours theirs -> ours/theirs with two decimals, or "-"
  awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "" || b + 0 == 0) print "-"; else printf "%.2f", a / b }'
}

printf "%-7s %-12s %10s %10s %12s %12s\n" "width" "renderer" "wall s" "peak MB" "time ratio" "mem ratio"
for W in $SIZES; do
  scale="$(awk -v w="$W" 'BEGIN { printf "%.6g", w / 1024 }')"
  ours="$(run "$WORK/ours.png" "$CLI" export "$WORK/stars.zkd" "$WORK/ours.png" --scale "$scale")"
  rsvg="$(run "$WORK/rsvg.png" rsvg-convert -w "$W" -h "$W" "$SVG" -o "$WORK/rsvg.png")"
  inks="unavailable"
  if command -v inkscape >/dev/null 2>&1; then
    inks="$(HOME="$WORK" run "$WORK/inkscape.png" inkscape "$SVG" --export-type=png \
            --export-width="$W" --export-filename="$WORK/inkscape.png")"
  fi
  read -r ot om <<<"$ours"
  for pair in "zenka-cli:$ours" "rsvg-convert:$rsvg" "inkscape:$inks"; do
    name="${pair%%:*}"; res="${pair#*:}"
    read -r t m <<<"$res"
    if [ -z "${m:-}" ]; then
      printf "%-7s %-12s %10s %10s %12s %12s\n" "$W" "$name" "$res" "-" "-" "-"
      continue
    fi
    mb="$(awk -v k="$m" 'BEGIN { printf "%.0f", k / 1024 }')"
    if [ "$name" = "zenka-cli" ]; then
      printf "%-7s %-12s %10s %10s %12s %12s\n" "$W" "$name" "$t" "$mb" "" ""
    elif [ -n "${om:-}" ]; then
      printf "%-7s %-12s %10s %10s %12s %12s\n" "$W" "$name" "$t" "$mb" "$(ratio "$ot" "$t")" "$(ratio "$om" "$m")"
    else
      printf "%-7s %-12s %10s %10s %12s %12s\n" "$W" "$name" "$t" "$mb" "-" "-"
    fi
  done
done
echo "ratios: ours divided by theirs (below 1: ours is faster / smaller)"
