#!/usr/bin/env bash
# The GTK backend on a virtual X display: a screenshot with known pixels, a click and
# its notification, the clipboard in both directions (text, image/png, the private
# format), keys, the wheel, timers, and a PDF page.
#
#   smoke_test.sh ZENKA_SMOKE [SCREENSHOT.png [DATA_DIR]]
#
# With DATA_DIR (the folder holding data/stdfs.dat): a design copied in one running
# program and pasted in another, and a dialog with every standard control, typed into
# and read back.
#
# Exits 77 (skipped) when Xvfb, xdotool, xclip or xwd is missing.
set -u
SMOKE="$1"
SHOT_OUT="${2:-}"
DATA="${3:-}"

for tool in Xvfb xdotool xclip xwd; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

WORK="$(mktemp -d)"
XPID=""
APP=""
UI=""
cleanup() {
  [ -n "$UI" ] && kill "$UI" 2>/dev/null
  [ -n "$APP" ] && kill "$APP" 2>/dev/null
  [ -n "$XPID" ] && kill "$XPID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

source "$(dirname "$0")/../../support/fail.sh"

# A display number nobody uses.
DISP=""
for n in $(seq 91 160); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
    DISP=":$n"
    break
  fi
done
[ -n "$DISP" ] || { echo "no free display"; exit 1; }
Xvfb "$DISP" -screen 0 1024x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XPID=$!
export DISPLAY="$DISP"
unset WAYLAND_DISPLAY
export GDK_BACKEND=x11 NO_AT_BRIDGE=1 GTK_A11Y=none
for _ in $(seq 1 100); do
  timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done

# Every step that waits on another program is bounded: a display, a clipboard owner or
# a window that never answers fails the step instead of holding the test.
xdo() { timeout 10 xdotool "$@"; }
clip() { timeout 5 xclip "$@"; }

# Keys that end a program or a dialog: xdotool sends the press through XTEST to a
# focused window, but once the press has closed that window the release falls back to
# XSendEvent on a window that is gone, xdotool fails there and the key stays held in
# the server, where the next program's dialog would take it at once. The keys are
# released again through XTEST (no --window) after such a step.
key_and_release() {
  local win="$1"
  shift
  xdo key --window "$win" "$@"
  xdo keyup "$@" 2>/dev/null
}

# In a sanitizer build: what GTK and its modules keep until the process ends is not
# ours to report.
ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0" \
  "$SMOKE" --pdf "$WORK/page.pdf" >"$WORK/out.txt" 2>"$WORK/err.txt" &
APP=$!

# Waits until the program has reported a line that starts with $1 (in $2, or out.txt).
wait_for() {
  local file="$WORK/${2:-out.txt}"
  for _ in $(seq 1 100); do
    grep -q "^$1" "$file" && return 0
    sleep 0.1
  done
  fail "no \"$1\" reported"
  return 1
}

shoot() {
  xwd -silent -id "$WIN" >"$WORK/shot.xwd" || fail "no screenshot"
}

# probe X Y "R G B": a pixel of the window, screenshot again while it is not yet
# drawn that way.
probe() {
  local got=""
  for _ in $(seq 1 20); do
    got="$("$SMOKE" --probe "$WORK/shot.xwd" "$1" "$2")"
    [ "$got" = "$3" ] && return 0
    sleep 0.1
    shoot
  done
  fail "pixel ($1,$2) is \"$got\", expected \"$3\""
}

# Waits until the clipboard offers target $1 (one that its previous owner did not).
wait_offer() {
  for _ in $(seq 1 50); do
    clip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx "$1" && return 0
    sleep 0.1
  done
  fail "the clipboard never offered $1"
}

wait_for ready || { cat "$WORK/err.txt"; exit 1; }
WIN="$(xdo search --sync --name '^Zenka Smoke$' | head -1)"
[ -n "$WIN" ] || { echo "FAIL: no window"; exit 1; }
grep -q "^screen 1024x768 dpi" "$WORK/out.txt" || fail "screen metrics: $(grep ^screen "$WORK/out.txt")"

# The main window, its children and the floating tool window.
shoot
probe 5 5 "30 60 90"        # main window
probe 30 30 "200 40 40"     # copy button
probe 150 30 "200 200 40"   # paste button
probe 25 85 "220 220 220"   # panel
probe 60 120 "90 30 120"    # inside the panel
probe 210 130 "250 200 0"   # tool window, over the panel
probe 230 200 "0 120 120"   # the tool window's child
probe 470 310 "30 60 90"
[ -n "$SHOT_OUT" ] && "$SMOKE" --to-png "$WORK/shot.xwd" "$SHOT_OUT"

# A click reaches the button, whose notification reaches the main window.
xdo mousemove --window "$WIN" 70 40 click 1
wait_for "press 1001"
wait_for copied
shoot
probe 30 30 "40 200 40"

# What the program copied, read by another program.
TEXT="$(clip -o -selection clipboard 2>/dev/null)"
[ "$TEXT" = "zenka smoke text" ] || fail "clipboard text is \"$TEXT\""
TARGETS="$(clip -o -selection clipboard -t TARGETS 2>/dev/null)"
echo "$TARGETS" | grep -qx "image/png" || fail "no image/png offered: $TARGETS"
echo "$TARGETS" | grep -qx "ZNK-CLP" || fail "no ZNK-CLP offered: $TARGETS"
PRIV="$(clip -o -selection clipboard -t ZNK-CLP 2>/dev/null | od -An -tx1 | tr -d ' \n')"
[ "$PRIV" = "5a4e4b0102" ] || fail "ZNK-CLP bytes are \"$PRIV\""
clip -o -selection clipboard -t image/png >"$WORK/clip.png" 2>/dev/null
got="$("$SMOKE" --png-probe "$WORK/clip.png" 3 3)"
# (the PNG reader premultiplies with a shift: 255 reads back as 254)
case "$got" in "0 0 254" | "0 0 255") ;; *) fail "clipboard picture pixel is \"$got\"" ;; esac

# What another program copied, read by the program.
printf 'from xclip' | xclip -i -selection clipboard 2>/dev/null
for _ in $(seq 1 50); do
  [ "$(clip -o -selection clipboard 2>/dev/null)" = "from xclip" ] && break
  sleep 0.1
done
xdo mousemove --window "$WIN" 190 40 click 1
wait_for "pasted text:from xclip"
xclip -i -selection clipboard -t image/png "$WORK/clip.png" 2>/dev/null
wait_offer image/png
xdo mousemove --window "$WIN" 190 40 click 1
wait_for "pasted bitmap:4x4:0000ff"
printf 'ABC' | xclip -i -selection clipboard -t ZNK-CLP 2>/dev/null
wait_offer ZNK-CLP
xdo mousemove --window "$WIN" 190 40 click 1
wait_for "pasted format:3"

# Keys go to the main window's shortcuts first; the wheel comes in notches of 120.
xdo mousemove --window "$WIN" 300 20
xdo key --window "$WIN" ctrl+z
xdo keyup ctrl+z 2>/dev/null
wait_for "key 90 ctrl"
xdo click 4
wait_for "wheel 120"
wait_for "timer 3"

# A page printed into a PDF file.
grep -q "^pdf done" "$WORK/out.txt" || fail "pdf: $(grep ^pdf "$WORK/out.txt")"
head -c 5 "$WORK/page.pdf" 2>/dev/null | grep -q "%PDF-" || fail "page.pdf is no PDF"

# Escape ends the program normally.
key_and_release "$WIN" Escape
for _ in $(seq 1 50); do
  kill -0 "$APP" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$APP" 2>/dev/null; then
  fail "the program did not end"
else
  wait "$APP"
  rc=$?
  [ "$rc" = 0 ] || fail "exit code $rc"
  APP=""
fi

if [ -n "$DATA" ]; then
  # The clipboard's last owner offered ZNK-CLP too: hand it to a text owner first, so
  # that the offer waited for below is the copying program's and no change of owner
  # falls into the reads of the pasting program.
  printf 'between' | xclip -i -selection clipboard 2>/dev/null
  for _ in $(seq 1 50); do
    clip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx ZNK-CLP || break
    sleep 0.1
  done
  ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0" \
    "$SMOKE" --ui "$DATA" >"$WORK/ui.txt" 2>"$WORK/ui-err.txt" &
  UI=$!
  # A design copied in one program pastes as objects in another.
  if wait_for "scene copied" ui.txt; then
    wait_offer ZNK-CLP
    ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0" \
      timeout 60 "$SMOKE" --paste "$DATA" >"$WORK/paste.txt" 2>&1
    grep -qx "pasted objects:2 names:left,right" "$WORK/paste.txt" ||
      fail "paste in another program: $(cat "$WORK/paste.txt")"
  fi
  # Typing into the dialog, then reading the controls back.
  if wait_for "dialog ready" ui.txt; then
    UIWIN="$(xdo search --sync --name '^Zenka UI Smoke$' | head -1)"
    xdo type --window "$UIWIN" --delay 20 "hello zenka"
    xdo key --window "$UIWIN" Tab space
    key_and_release "$UIWIN" Return
    wait_for "dialog ok" ui.txt
    grep -qx "dialog ok edit:hello zenka check:1 radio:1 list:-1 track:3" "$WORK/ui.txt" ||
      fail "dialog values: $(grep '^dialog' "$WORK/ui.txt")"
  fi
  for _ in $(seq 1 50); do
    kill -0 "$UI" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$UI" 2>/dev/null && fail "the interface program did not end"
fi

if [ "$FAILS" -ne 0 ]; then
  echo "--- program output"
  cat "$WORK/out.txt"
  echo "--- program errors"
  cat "$WORK/err.txt"
  for f in ui.txt ui-err.txt; do
    [ -f "$WORK/$f" ] && { echo "--- $f"; cat "$WORK/$f"; }
  done
  exit 1
fi
echo "smoke test passed"
