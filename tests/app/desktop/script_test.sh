#!/usr/bin/env bash
# The program as a user starts it without a display: one line pointing to zenka-cli
# and exit 1; bad arguments exit 2; a script played headless exits 0 when it passes,
# 1 naming the line when it fails, and opens the file it is given.
#
#   script_test.sh ZENKA FIXTURE_DESIGN
set -u
ZENKA="$1"
DESIGN="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export XDG_STATE_HOME="$WORK/state" ZENKA_CONFIG_DIR="$WORK/config" XDG_DATA_HOME="$WORK/data"
source "$(dirname "$0")/../../support/fail.sh"
# expect CODE STDERR_PATTERN -- ARGS...: runs the program, checks its code and stderr.
expect() {
  local code="$1" pattern="$2"
  shift 3
  env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$ZENKA" "$@" >"$WORK/out" 2>"$WORK/err"
  local got=$?
  [ "$got" = "$code" ] || fail "zenka $*: exit $got, expected $code ($(head -3 "$WORK/err"))"
  [ -z "$pattern" ] || grep -q -- "$pattern" "$WORK/err" || fail "zenka $*: stderr lacks \"$pattern\": $(cat "$WORK/err")"
}

# The command list: a line a command, without a display.
env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$ZENKA" --list-commands >"$WORK/commands" 2>"$WORK/err" ||
  fail "zenka --list-commands: exit $? ($(head -3 "$WORK/err"))"
grep -qx "$(printf 'undo\tUndo\tCtrl+Z')" "$WORK/commands" || fail "--list-commands lacks undo: $(head -3 "$WORK/commands")"
[ "$(awk -F'\t' 'NF != 3' "$WORK/commands" | wc -l)" = "0" ] || fail "--list-commands: a line without three fields"
[ "$(wc -l <"$WORK/commands")" -ge 40 ] || fail "--list-commands lists $(wc -l <"$WORK/commands") commands"

expect 1 "use zenka-cli" --
[ "$(wc -l <"$WORK/err")" = "1" ] || fail "more than one line without a display: $(cat "$WORK/err")"
expect 2 "unknown option --bogus" -- --bogus
expect 2 "give --script" -- --headless
expect 2 "takes WIDTHxHEIGHT" -- --headless --size 640x480 --script x.zs
expect 2 "size of the headless screen" -- --size 1366x768 --script x.zs

printf 'click 155 20\nclick 150 50\nexpect-title Zenka Logo Designer: design\nsave-project %s\n' \
  "$WORK/out.zenka" >"$WORK/pass.zs"
expect 0 "" -- --headless --script "$WORK/pass.zs" "$DESIGN"
[ -s "$WORK/out.zenka" ] || fail "save-project wrote nothing"

printf 'wait 10\n\nexpect-title Somebody Else\n' >"$WORK/fail.zs"
expect 1 "fail.zs:3: the title is" -- --headless --script "$WORK/fail.zs"
head -c 1100000 /dev/zero | tr '\0' '#' >"$WORK/huge.zs"
expect 2 "is not read" -- --headless --script "$WORK/huge.zs"
printf 'click 1\n' >"$WORK/bad.zs"
expect 2 "bad.zs:1: click takes 2 arguments" -- --headless --script "$WORK/bad.zs"
# The layout for the screen the program has, checked at several sizes: first the
# template library over a new project, then a design that opens clear of the tool
# windows (from 1366 x 768 up) and stays so at 200 % zoom within the page.
CHECK="$(dirname "$0")/check_layout.py"
for size in 1920x1080 1366x768 1280x1024 1024x768; do
  W="${size%x*}" H="${size#*x}"
  clear=""
  [ "$W" -ge 1366 ] && [ "$H" -ge 768 ] && clear="--design-clear"
  printf 'dump-layout %s\nkey escape\n' "$WORK/lib-$size.json" >"$WORK/lib.zs"
  expect 0 "" -- --headless --size "$size" --script "$WORK/lib.zs"
  python3 "$CHECK" "$WORK/lib-$size.json" --client "$W" "$H" --centred "Zenka: Logo Templates" || fail "layout at $size"
  printf 'dump-layout %s\ncommand zoom-in\ncommand zoom-in\ndump-layout %s\n' "$WORK/open-$size.json" \
    "$WORK/zoom-$size.json" >"$WORK/open.zs"
  expect 0 "" -- --headless --size "$size" --script "$WORK/open.zs" "$DESIGN"
  python3 "$CHECK" "$WORK/open-$size.json" --client "$W" "$H" $clear || fail "layout of the design at $size"
  python3 "$CHECK" "$WORK/zoom-$size.json" --client "$W" "$H" || fail "layout zoomed in at $size"
done

# Nothing of these runs is left to recover.
[ -z "$(ls -A "$WORK/state/zenka-logo-designer/autosave" 2>/dev/null)" ] || fail "an autosave was left"

[ "$FAILS" -eq 0 ] || exit 1
echo "script test passed"
