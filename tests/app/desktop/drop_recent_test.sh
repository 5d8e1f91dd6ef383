#!/usr/bin/env bash
# Files dropped on the program (an SVG and a PNG picture imported where they fall, a
# refused picture, a design that opens) and the recent list (File > Recent Projects),
# played by the script driver headless and, where Xvfb and openbox are installed, on
# the GTK backend under a virtual display, whose recent list is the desktop's
# (recently-used.xbel). The screenshots stay in ARTEFACTS/headless and ARTEFACTS/gtk.
#
#   drop_recent_test.sh ZENKA FIXTURES ARTEFACTS
set -u
ZENKA="$1"
FIX="$2"
ART="$3"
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
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# play NAME [OPTIONS...]: the script with its own settings and data folders.
play() {
  local name="$1"
  shift
  OUT="$ART/$name"
  rm -rf "$OUT"
  mkdir -p "$OUT"
  sed -e "s|@OUT@|$OUT|g" -e "s|@FIX@|$FIX|g" "$HERE/drop.zs.in" >"$WORK/$name.zs"
  XDG_STATE_HOME="$WORK/state-$name" ZENKA_CONFIG_DIR="$WORK/config-$name" XDG_DATA_HOME="$WORK/data-$name" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0" \
    timeout 240 "$ZENKA" "$@" --script "$WORK/$name.zs" "$FIX/design/design.zenka" >"$OUT/out.txt" 2>"$OUT/err.txt"
  local rc=$?
  [ "$rc" = 0 ] || fail "$name: the script ended with $rc: $(tail -5 "$OUT/err.txt")"
  [ -s "$OUT/saved.zenka" ] || fail "$name: the work was not saved"
}

play headless --headless --size 1366x768
settings="$WORK/config-headless/settings.ini"
grep -q "File0=$FIX/design/design.zkd" "$settings" || fail "headless: the recent list lacks the dropped design: $(cat "$settings")"
grep -q "File1=$ART/headless/saved.zenka" "$settings" || fail "headless: the recent list lacks the saved project"
grep -q "File2=$FIX/design/design.zenka" "$settings" || fail "headless: the recent list lacks the project opened first"

if command -v Xvfb >/dev/null 2>&1 && command -v openbox >/dev/null 2>&1; then
  start_xvfb 1366x768 "$WORK" || fail "Xvfb did not start"
  XPID=$XVFB_PID
  export DISPLAY="$XVFB_DISPLAY"
  start_openbox "$WORK" || fail "openbox did not start"
  WM=$WM_PID
  play gtk
  xbel="$WORK/data-gtk/recently-used.xbel"
  for f in saved.zenka design.zkd design.zenka; do
    grep -q "$f" "$xbel" 2>/dev/null || fail "gtk: the desktop's recent list lacks $f"
  done
else
  echo "note: Xvfb or openbox missing, the GTK backend was not played"
fi

[ "$FAILS" -eq 0 ] || exit 1
echo "drops and recent files passed; screenshots in $ART"
