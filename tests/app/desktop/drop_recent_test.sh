#!/usr/bin/env bash
# Files dropped on the program (an SVG and a PNG picture imported where they fall, a
# refused picture, a design that opens) and the recent list (File > Recent Projects),
# played by the script driver headless and, where Xvfb and openbox are installed, on
# the GTK backend under a virtual display, whose recent list is the desktop's
# (recently-used.xbel). The screenshots stay in ARTEFACTS/headless and ARTEFACTS/gtk.
#
# On the display a real drop follows too: another program (DRAG_SOURCE, a GTK window
# offering a file as a file manager does) is dragged from onto the canvas with xdotool.
#
#   drop_recent_test.sh ZENKA FIXTURES ARTEFACTS [DRAG_SOURCE]
set -u
ZENKA="$1"
FIX="$2"
ART="$3"
DRAG="${4:-}"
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
  if [ "$name" = gtk ] && command -v xclip >/dev/null 2>&1; then
    # On the display, another program holds an SVG picture on the clipboard: it
    # pastes as one more group.
    xclip -selection clipboard -t image/svg+xml -i "$FIX/svg/shapes.svg" &
    printf 'command paste\nexpect-objects 3\nscreenshot %s/06-svg-pasted.png\n' "$OUT" >>"$WORK/$name.zs"
  fi
  XDG_STATE_HOME="$WORK/state-$name" ZENKA_CONFIG_DIR="$WORK/config-$name" XDG_DATA_HOME="$WORK/data-$name" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0" \
    timeout 240 "$ZENKA" "$@" --script "$WORK/$name.zs" "$FIX/design/design.zenka" >"$OUT/out.txt" 2>"$OUT/err.txt"
  local rc=$?
  [ "$rc" = 0 ] || fail "$name: the script ended with $rc: $(tail -5 "$OUT/err.txt")"
  [ -s "$OUT/saved.zenka" ] || fail "$name: the work was not saved"
}

# real_drop: the program waits while the drag source's window is dragged onto its
# canvas; the SVG picture it offers becomes one more object.
real_drop() {
  OUT="$ART/gtk-real"
  rm -rf "$OUT"
  mkdir -p "$OUT"
  printf 'expect-objects 7\nwait 15000\nexpect-objects 8\nscreenshot %s/after-real-drop.png\n' "$OUT" >"$WORK/real.zs"
  XDG_STATE_HOME="$WORK/state-real" ZENKA_CONFIG_DIR="$WORK/config-real" XDG_DATA_HOME="$WORK/data-real" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0" \
    timeout 120 "$ZENKA" --script "$WORK/real.zs" "$FIX/design/design.zenka" >"$OUT/out.txt" 2>"$OUT/err.txt" &
  local app=$!
  local win
  win="$(timeout 20 xdotool search --sync --name "Zenka Logo Designer" | head -1)"
  [ -n "$win" ] || { fail "real drop: the program's window did not show"; wait "$app"; return; }
  sleep 2  # the window manager places and sizes the window
  eval "$(xdotool getwindowgeometry --shell "$win")"
  local tx=$((X + WIDTH / 2)) ty=$((Y + HEIGHT / 2))
  "$DRAG" 40 40 "$FIX/svg/shapes.svg" &
  local src=$!
  local swin
  swin="$(timeout 20 xdotool search --sync --name "zenka drag source" | head -1)"
  [ -n "$swin" ] || { fail "real drop: the drag source did not show"; kill "$src"; wait "$app"; return; }
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$swin")"
  local sx=$((X + WIDTH / 2)) sy=$((Y + HEIGHT / 2))
  xdotool mousemove "$sx" "$sy" sleep 0.3 mousedown 1 sleep 0.3
  for i in $(seq 1 20); do
    xdotool mousemove $((sx + (tx - sx) * i / 20)) $((sy + (ty - sy) * i / 20)) sleep 0.05
  done
  xdotool sleep 0.5 mouseup 1
  wait "$src"
  wait "$app"
  local rc=$?
  [ "$rc" = 0 ] || fail "real drop: the script ended with $rc: $(tail -3 "$OUT/err.txt")"
}

play headless --headless --size 1366x768
settings="$WORK/config-headless/settings.ini"
# Newest first: the SVG opened, the design dropped, the project saved, the one opened first.
n=0
for f in "$FIX/svg/styles.svg" "$FIX/design/design.zkd" "$ART/headless/saved.zenka" "$FIX/design/design.zenka"; do
  grep -qx "File$n=$f" "$settings" || fail "headless: File$n of the recent list is not $f: $(grep File "$settings")"
  n=$((n + 1))
done

if command -v Xvfb >/dev/null 2>&1 && command -v openbox >/dev/null 2>&1; then
  start_xvfb 1366x768 "$WORK" || fail "Xvfb did not start"
  XPID=$XVFB_PID
  export DISPLAY="$XVFB_DISPLAY"
  start_openbox "$WORK" || fail "openbox did not start"
  WM=$WM_PID
  play gtk
  xbel="$WORK/data-gtk/recently-used.xbel"
  for f in saved.zenka design.zkd design.zenka styles.svg; do
    grep -q "$f" "$xbel" 2>/dev/null || fail "gtk: the desktop's recent list lacks $f"
  done
  if [ -n "$DRAG" ] && command -v xdotool >/dev/null 2>&1; then
    real_drop
  fi
else
  echo "note: Xvfb or openbox missing, the GTK backend was not played"
fi

[ "$FAILS" -eq 0 ] || exit 1
echo "drops and recent files passed; screenshots in $ART"
