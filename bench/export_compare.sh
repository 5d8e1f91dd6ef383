#!/usr/bin/env bash
# End-to-end export benchmark: the same design drawn by zenka-cli and by other
# renderers, with wall time, peak resident memory and PNG size of each run, the
# medians of interleaved runs, and the ratios of ours to theirs.
#
#   bench/export_compare.sh [--rows "bench:4096 bench:16384 simple:16384"]
#                           [--peers "skia rsvg inkscape"] [--runs 3]
#                           [--timeout SECONDS] [BUILD_DIR]
#
# A row is SCENE:WIDTH. The scenes are bench/scenes/logo-bench.svg (an 8 x 8 grid of
# stars with a gradient fill, a 4-pixel stroke, a drop shadow and an outer glow on a
# 1024 x 1024 canvas) and logo-simple.svg (the same without shadow and glow). Ours is
# the same design written by zenka-star-design; "skia" draws it with Skia through the
# skia-canvas package of Node.js (bench/peers, installed with npm into
# BUILD_DIR/bench-peers on the first run); rsvg-convert and Inkscape draw the SVG files. Each round runs every
# renderer once per row, one after the other, so that a change of the machine's load
# touches all of them alike. Runs that fail or pass the time limit are shown as such.
# The last lines report the peak memory of 10000 x 4000 exports of two squares and of
# 60000 x 6000 exports of one plate as wide as the canvas.
set -uo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ROWS="bench:4096 bench:16384 simple:16384"
PEERS="skia rsvg inkscape"
RUNS=3
LIMIT=900
BUILD="$ROOT/build"
while [ $# -gt 0 ]; do
  case "$1" in
    --rows) ROWS="$2"; shift 2 ;;
    --peers) PEERS="$2"; shift 2 ;;
    --runs) RUNS="$2"; shift 2 ;;
    --timeout) LIMIT="$2"; shift 2 ;;
    -h|--help) sed -n 2,19p "$0"; exit 0 ;;
    *) BUILD="$1"; shift ;;
  esac
done

CLI="$BUILD/bin/zenka-cli"
MAKER="$BUILD/bench/zenka-star-design"
SCENES="$ROOT/bench/scenes"
for f in "$CLI" "$MAKER"; do
  [ -x "$f" ] || { echo "missing $f: build with ./scripts/build.sh first" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "missing /usr/bin/time (Debian package time)" >&2; exit 1; }

PEER_DIR="$BUILD/bench-peers"
if [[ " $PEERS " == *" skia "* ]] && [ ! -d "$PEER_DIR/node_modules/skia-canvas" ]; then
  mkdir -p "$PEER_DIR"
  cp "$ROOT/bench/peers/package.json" "$PEER_DIR/"
  (cd "$PEER_DIR" && npm install --no-audit --no-fund --silent >/dev/null 2>&1) ||
    echo "could not install the Skia peer with npm: it is left out" >&2
fi

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
"$MAKER" "$WORK/bench.zkd" || exit 1
"$MAKER" --simple "$WORK/simple.zkd" || exit 1

# run OUT COMMAND...: prints "seconds peak_kib bytes", or "fail" / "timeout".
run() {
  local out="$1"; shift
  rm -f "$out"
  /usr/bin/time -f "%e %M" -o "$WORK/time.txt" timeout "$LIMIT" "$@" >"$WORK/log.txt" 2>&1
  local rc=$?
  if [ $rc -eq 124 ]; then echo "timeout"; return; fi
  if [ $rc -ne 0 ] || [ ! -s "$out" ]; then echo "fail"; return; fi
  echo "$(tail -n 1 "$WORK/time.txt") $(stat -c %s "$out")"
  rm -f "$out"
}

# draw NAME SCENE WIDTH: one run of a renderer.
draw() {
  local name="$1" scene="$2" w="$3"
  case "$name" in
    zenka)
      run "$WORK/o.png" "$CLI" export "$WORK/$scene.zkd" "$WORK/o.png" \
          --scale "$(awk -v w="$w" 'BEGIN { printf "%.6g", w / 1024 }')" ;;
    skia)
      [ -d "$PEER_DIR/node_modules/skia-canvas" ] || { echo "unavailable"; return; }
      run "$WORK/o.png" node "$PEER_DIR/skia-stars.mjs" "$scene" "$w" "$WORK/o.png" ;;
    rsvg)
      run "$WORK/o.png" rsvg-convert -w "$w" -h "$w" "$SCENES/logo-$scene.svg" -o "$WORK/o.png" ;;
    inkscape)
      command -v inkscape >/dev/null 2>&1 || { echo "unavailable"; return; }
      HOME="$WORK" run "$WORK/o.png" inkscape "$SCENES/logo-$scene.svg" --export-type=png \
          --export-width="$w" --export-filename="$WORK/o.png" ;;
  esac
}
# The peer's script is found beside its modules, so Node resolves them from there.
[ -d "$PEER_DIR" ] && cp "$ROOT/bench/peers/skia-stars.mjs" "$PEER_DIR/"

median() {  # the median of the numbers on standard input, or "-"
  sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2];
                  else printf "%.6g\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

RENDERERS="zenka $PEERS"
for r in $(seq "$RUNS"); do
  for row in $ROWS; do
    for name in $RENDERERS; do
      echo "$row $name $(draw "$name" "${row%%:*}" "${row##*:}")" >>"$WORK/results.txt"
    done
  done
done

printf "%-14s %-9s %8s %8s %9s %10s %10s\n" "scene@width" "renderer" "wall s" "peak MB" "PNG MB" "time ratio" "mem ratio"
for row in $ROWS; do
  ot=""; om=""
  for name in $RENDERERS; do
    lines="$(awk -v r="$row" -v n="$name" '$1 == r && $2 == n' "$WORK/results.txt")"
    good="$(awk 'NF == 5' <<<"$lines")"
    if [ -z "$good" ]; then
      printf "%-14s %-9s %8s\n" "${row/:/@}" "$name" "$(awk '{ print $3; exit }' <<<"$lines")"
      continue
    fi
    t="$(awk '{ print $3 }' <<<"$good" | median)"
    m="$(awk '{ print $4 / 1024 }' <<<"$good" | median)"
    s="$(awk '{ print $5 / 1048576 }' <<<"$good" | median)"
    tr="" mr=""
    if [ "$name" = zenka ]; then ot="$t"; om="$m"
    elif [ -n "$ot" ]; then
      tr="$(awk -v a="$ot" -v b="$t" 'BEGIN { printf "%.2f", a / b }')"
      mr="$(awk -v a="$om" -v b="$m" 'BEGIN { printf "%.2f", a / b }')"
    fi
    printf "%-14s %-9s %8.2f %8.0f %9.1f %10s %10s\n" "${row/:/@}" "$name" "$t" "$m" "$s" "$tr" "$mr"
  done
done
echo "medians of $RUNS interleaved runs; ratios: ours divided by theirs (below 1: ours is faster / smaller)"

# Memory whatever the design: two 100 x 100 squares exported at 10000 x 4000, plain
# (gradient and stroke), with the shadow and glow of the benchmark's stars, and with
# every effect on at its largest size (blurred shape, gloss and reflection too); and a
# plate crossing every strip of a 60000 x 6000 export.
python3 - "$WORK/bench.zkd" "$WORK" <<'PY'
import copy, json, sys
d = json.load(open(sys.argv[1]))
squares = []
for i, x in enumerate((-65, 65)):
    o = copy.deepcopy(d["root"]["objects"][i])
    o["outline"] = {"contours": [3], "points": [[0, 0], [8192, 0], [8192, 8192], [0, 8192]], "tags": [1, 1, 1, 1]}
    o["transform"] = [100, 0, 0, 0, 0, 100, 0, 0, 0, 0, 1, 0, x, 0, 0, 1]
    squares.append(o)
d["root"]["objects"] = squares
d["settings"]["cwidth"], d["settings"]["cheight"] = 250, 100
json.dump(d, open(sys.argv[2] + "/squares-fx.zkd", "w"))
every = copy.deepcopy(d)
for o in every["root"]["objects"]:
    for k in ("inshad", "inglow", "emboss", "outshad", "outglow"):
        o[k]["enable"], o[k]["size"] = 1, 50 if k == "emboss" else 100
    o["glitter"]["enable"] = o["reflect"]["enable"] = 1
    o["blur"] = 5
json.dump(every, open(sys.argv[2] + "/squares-all.zkd", "w"))
# One plate as wide as a 600 x 60 canvas, plain and with every effect at its largest:
# at --scale 100 every strip of the 60000 x 6000 export is crossed by it.
for name, source in (("plate", d), ("plate-all", every)):
    plate = copy.deepcopy(source)
    o = plate["root"]["objects"][0]
    o["transform"] = [600, 0, 0, 0, 0, 60, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]
    plate["root"]["objects"] = [o]
    plate["settings"]["cwidth"], plate["settings"]["cheight"] = 600, 60
    json.dump(plate, open(sys.argv[2] + "/" + name + ".zkd", "w"))
for o in squares:
    o["outshad"]["enable"] = o["outglow"]["enable"] = 0
json.dump(d, open(sys.argv[2] + "/squares.zkd", "w"))
PY
for job in squares:40:10000x4000 squares-fx:40:10000x4000 squares-all:40:10000x4000 \
           plate:100:60000x6000 plate-all:100:60000x6000; do
  IFS=: read -r kind scale size <<<"$job"
  sq="$(run "$WORK/sq.png" "$CLI" export "$WORK/$kind.zkd" "$WORK/sq.png" --scale "$scale")"
  read -r st sm _ <<<"$sq"
  echo "$kind at ${size/x/ x }: ${st:-$sq} s, peak $(awk -v k="${sm:-0}" 'BEGIN { printf "%.0f", k / 1024 }') MB"
done
