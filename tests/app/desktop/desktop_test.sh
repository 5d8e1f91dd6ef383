#!/usr/bin/env bash
# The desktop program on a virtual X display: its window appears with the title of a
# new project and the template library over it, which Escape closes; a click on "File"
# opens the menu (pixels of the screenshot checked), a
# new shape dragged with the mouse moves, a tool window dragged by its title moves, and
# SIGTERM ends the program cleanly, keeping the modified design for recovery.
#
#   desktop_test.sh ZENKA ZENKA_SMOKE
#
# ZENKA_SMOKE reads pixels of the screenshots. Exits 77 (skipped) when Xvfb, xdotool
# or xwd is missing. Every wait is bounded.
set -u
ZENKA="$1"
SMOKE="$2"

for tool in Xvfb xdotool xwd; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

WORK="$(mktemp -d)"
XPID=""
APP=""
cleanup() {
  [ -n "$APP" ] && kill -KILL "$APP" 2>/dev/null
  [ -n "$XPID" ] && kill "$XPID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

source "$(dirname "$0")/../../support/fail.sh"
source "$(dirname "$0")/../../support/xvfb.sh"

start_xvfb 1024x768 "$WORK"
started=$?
XPID=$XVFB_PID
[ "$started" = 0 ] || { echo "FAIL: Xvfb did not start"; cat "$WORK/xvfb.log"; exit 1; }
export DISPLAY="$XVFB_DISPLAY"
unset WAYLAND_DISPLAY
export GDK_BACKEND=x11 NO_AT_BRIDGE=1 GTK_A11Y=none
export XDG_STATE_HOME="$WORK/state" ZENKA_CONFIG_DIR="$WORK/config" XDG_DATA_HOME="$WORK/data"

ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0" \
  "$ZENKA" >"$WORK/out.txt" 2>"$WORK/err.txt" &
APP=$!

WIN=""
for _ in $(seq 1 150); do
  WIN="$(xdotool search --name '^Zenka Logo Designer: New Project$' 2>/dev/null | head -1)"
  [ -n "$WIN" ] && break
  kill -0 "$APP" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$WIN" ]; then
  echo "FAIL: no window titled \"Zenka Logo Designer: New Project\""
  cat "$WORK/err.txt"
  # What the display was like when the program could not open it.
  echo "DISPLAY=$DISPLAY; Xvfb $(kill -0 "$XPID" 2>/dev/null && echo running || echo gone)"
  timeout 5 xdotool getdisplaygeometry 2>&1 | sed 's/^/xdotool: /'
  ls -l /tmp/.X11-unix/ 2>&1 | sed 's/^/sockets: /'
  sed 's/^/xvfb: /' "$WORK/xvfb.log"
  exit 1
fi

shoot() { xwd -silent -id "$WIN" >"$WORK/shot.xwd" 2>/dev/null || fail "no screenshot"; }
# probe X Y "R G B": a pixel of the window; screenshot again while it is not yet so.
probe() {
  local got=""
  for _ in $(seq 1 30); do
    shoot
    got="$("$SMOKE" --probe "$WORK/shot.xwd" "$1" "$2")"
    [ "$got" = "$3" ] && return 0
    sleep 0.1
  done
  fail "pixel ($1,$2) is \"$got\", expected \"$3\""
}

# The window is drawn once the band shows (an undrawn window reads black).
DRAWN=""
for _ in $(seq 1 50); do
  shoot
  DRAWN="$("$SMOKE" --probe "$WORK/shot.xwd" 2 80)"
  [ -n "$DRAWN" ] && [ "$DRAWN" != "0 0 0" ] && break
  sleep 0.1
done
# Start-up without a file opens the template library over the window (922 x 692 on
# this 1024 x 768 screen, no larger than the window, centred): the dark line that
# closes its category column shows, and Escape closes it.
eval "$(xdotool getwindowgeometry --shell "$WIN")"
DW=$(( WIDTH < 922 ? WIDTH : 922 ))
DH=$(( HEIGHT < 692 ? HEIGHT : 692 ))
RULE_X=$(( (WIDTH - DW) / 2 + 3 + 199 ))
RULE_Y=$(( (HEIGHT - DH) / 2 + 23 + 200 ))
probe "$RULE_X" "$RULE_Y" "67 90 101"
xdotool key --window "$WIN" Escape
for _ in $(seq 1 30); do
  shoot
  [ "$("$SMOKE" --probe "$WORK/shot.xwd" "$RULE_X" "$RULE_Y")" != "67 90 101" ] && break
  sleep 0.1
done
[ "$("$SMOKE" --probe "$WORK/shot.xwd" "$RULE_X" "$RULE_Y")" != "67 90 101" ] || fail "Escape left the template library open"
# Below the band, left of the canvas, the File menu opens, its frame down its left
# edge.
[ "$("$SMOKE" --probe "$WORK/shot.xwd" 2 80)" != "134 180 202" ] || fail "the menu's frame shows before the click"
xdotool mousemove --window "$WIN" 50 20 click 1
probe 2 80 "134 180 202"
"$SMOKE" --to-png "$WORK/shot.xwd" "${DESKTOP_SHOT_MENU:-$WORK/menu0.png}" >/dev/null 2>&1

cp "$WORK/shot.xwd" "$WORK/menu.xwd"
"$SMOKE" --to-png "$WORK/menu.xwd" "${DESKTOP_SHOT:-$WORK/menu.png}" >/dev/null 2>&1

# Edit > New Shape... puts a circle in the middle of the canvas; dragging it with the
# mouse moves it: its colour leaves the middle and shows where the drag ended.
xdotool key --window "$WIN" Escape
xdotool mousemove --window "$WIN" 155 20 click 1
sleep 0.3
xdotool mousemove --window "$WIN" 150 70 click 1
pixel() { "$SMOKE" --probe "$WORK/shot.xwd" "$1" "$2"; }
SHAPE=""
for _ in $(seq 1 30); do
  shoot
  SHAPE="$(pixel 375 270)"
  [ "$SHAPE" != "$(pixel 375 150)" ] && break
  SHAPE=""
  sleep 0.1
done
[ -n "$SHAPE" ] || fail "no shape in the middle of the canvas"
cp "$WORK/shot.xwd" "$WORK/before.xwd"
xdotool mousemove --window "$WIN" 375 270 mousedown 1 mousemove --window "$WIN" 400 285 \
  mousemove --window "$WIN" 440 310 mousemove --window "$WIN" 475 330 mouseup 1
if [ -n "$SHAPE" ]; then
  probe 475 330 "$SHAPE"
  [ "$(pixel 375 270)" != "$SHAPE" ] || fail "the shape is still in the middle after the drag"
fi
"$SMOKE" --to-png "$WORK/before.xwd" "${DESKTOP_SHOT_BEFORE:-$WORK/before.png}" >/dev/null 2>&1
"$SMOKE" --to-png "$WORK/shot.xwd" "${DESKTOP_SHOT_AFTER:-$WORK/after.png}" >/dev/null 2>&1

# The objects window floats over the canvas; dragging its title moves it.
shoot
TITLE="$(pixel 180 72)"
[ "$(pixel 180 192)" != "$TITLE" ] || fail "the title's colour is already where the window is to go"
xdotool mousemove --window "$WIN" 180 72 mousedown 1 mousemove --window "$WIN" 180 130 \
  mousemove --window "$WIN" 180 192 mouseup 1
probe 180 192 "$TITLE"
"$SMOKE" --to-png "$WORK/shot.xwd" "${DESKTOP_SHOT_TOOLS:-$WORK/tools.png}" >/dev/null 2>&1

# SIGTERM ends the program cleanly, within a few seconds.
kill -TERM "$APP"
CODE=""
for _ in $(seq 1 100); do
  if ! kill -0 "$APP" 2>/dev/null; then
    wait "$APP"
    CODE=$?
    break
  fi
  sleep 0.1
done
APP_DONE="$CODE"
if [ -z "$CODE" ]; then
  fail "SIGTERM did not end the program"
else
  APP=""
  [ "$APP_DONE" = "0" ] || fail "exit code $APP_DONE after SIGTERM"
fi
# The design was modified: the end by a signal keeps it for recovery.
[ -n "$(ls -A "$WORK/state/zenka-logo-designer/autosave" 2>/dev/null)" ] ||
  fail "SIGTERM did not keep the modified design for recovery"

if [ "$FAILS" -ne 0 ]; then
  echo "--- stderr"; cat "$WORK/err.txt"
  exit 1
fi
echo "desktop test passed"
