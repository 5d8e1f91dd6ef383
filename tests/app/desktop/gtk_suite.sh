#!/usr/bin/env bash
# The program on the GTK backend under a virtual display with a window manager
# (openbox), at 1920 x 1080, 1366 x 768 and 1280 x 1024: it plays work.zs.in (the
# first screen, a template, the menus, zoom, the edit window's menus, the style
# editor, the gradient editor, the colour picker, save, export, print, about), and
# the layout written at each step is checked by check_layout.py. The screenshots
# are kept as artefacts in ARTEFACTS/SIZE/.
#
#   gtk_suite.sh ZENKA ARTEFACTS
#
# Exits 77 (skipped) when Xvfb or openbox is missing. Every wait is bounded.
set -u
ZENKA="$1"
ART="$2"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

for tool in Xvfb openbox python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

WORK="$(mktemp -d)"
XPID=""
WM=""
cleanup() {
  [ -n "$WM" ] && kill "$WM" 2>/dev/null
  [ -n "$XPID" ] && kill "$XPID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

source "$(dirname "$0")/../../support/fail.sh"
source "$(dirname "$0")/../../support/xvfb.sh"

# check NAME [OPTIONS...]: the layout NAME.json of this size against the rules.
check() {
  local name="$1"
  shift
  if [ ! -s "$OUT/$name.json" ]; then
    fail "$SIZE: no layout $name.json"
    return
  fi
  python3 "$HERE/check_layout.py" "$OUT/$name.json" --client-min "$W" "$((H - 80))" "$@" || fail "$SIZE: layout $name"
}

run_size() {
  SIZE="$1"
  W="${SIZE%x*}" H="${SIZE#*x}"
  OUT="$ART/$SIZE"
  rm -rf "$OUT"
  mkdir -p "$OUT"
  start_xvfb "$SIZE" "$WORK"
  local started=$?
  XPID=$XVFB_PID
  [ "$started" = 0 ] || { fail "$SIZE: Xvfb did not start"; return; }
  export DISPLAY="$XVFB_DISPLAY"
  start_openbox "$WORK"
  local wm_started=$?
  WM=$WM_PID
  [ "$wm_started" = 0 ] || { fail "$SIZE: openbox did not start"; return; }

  sed "s|@OUT@|$OUT|g" "$HERE/work.zs.in" >"$WORK/work.zs"
  XDG_STATE_HOME="$WORK/state-$SIZE" ZENKA_CONFIG_DIR="$WORK/config-$SIZE" XDG_DATA_HOME="$WORK/data-$SIZE" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0" \
    timeout 240 "$ZENKA" --script "$WORK/work.zs" >"$OUT/out.txt" 2>"$OUT/err.txt"
  local rc=$?
  [ "$rc" = 0 ] || fail "$SIZE: the script ended with $rc: $(tail -5 "$OUT/err.txt")"

  local clear=""
  [ "$W" -ge 1366 ] && [ "$H" -ge 768 ] && clear="--design-clear"
  check 01-template-library --centred "Zenka: Logo Templates"
  check 02-design $clear
  check 03-file-menu
  check 06-zoom-200
  check 10-layers --window "Layers"
  check 12-text-menu
  check 13-style-editor --window "Shape & Text Styles"
  check 14-gradient-editor --window "Gradient Tool"
  check 15-color-picker --window "Gradient Tool"
  check 16-save-image
  check 17-print --window "Print Image..." --centred "Print Image..."
  check 18-about
  for f in saved.zenka logo.png printed.png; do
    [ -s "$OUT/$f" ] || fail "$SIZE: the work wrote no $f"
  done
  # Every screenshot is a picture of the whole screen.
  for png in "$OUT"/[0-9]*.png; do
    local dims
    dims="$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$png")"
    [ "$dims" = "$SIZE" ] || fail "$SIZE: $(basename "$png") is $dims"
  done

  kill "$WM" 2>/dev/null
  kill "$XPID" 2>/dev/null
  wait 2>/dev/null
  WM=""
  XPID=""
}

for size in 1920x1080 1366x768 1280x1024; do
  run_size "$size"
done

[ "$FAILS" -eq 0 ] || exit 1
echo "GTK suite passed; screenshots in $ART"
