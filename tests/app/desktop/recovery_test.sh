#!/usr/bin/env bash
# Work survives crashes, played on the real program (headless) and ended with SIGKILL:
# an edit is autosaved and the program killed; the next start recovers it and is killed
# at once, before any autosave round; the start after that still offers the work, which
# recovers whole and saves.
#
#   recovery_test.sh ZENKA ZENKA_CLI DESIGN
set -u
ZENKA="$1"
CLI="$2"
DESIGN="$3"
WORK="$(mktemp -d)"
PID=""
cleanup() {
  [ -n "$PID" ] && kill -KILL "$PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
source "$(dirname "$0")/../../support/fail.sh"
export XDG_STATE_HOME="$WORK/state" ZENKA_CONFIG_DIR="$WORK/config" ZENKA_DATA_DIR="$WORK/data"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"
AUTOSAVE="$WORK/state/zenka-logo-designer/autosave"

# start SCRIPT [FILE]: the program plays SCRIPT in the background (its pid in PID).
start() {
  "$ZENKA" --headless --script "$@" >"$WORK/out.txt" 2>"$WORK/err.txt" &
  PID=$!
}
# killed_after_autosave WHAT: waits (at most a minute) for the running program's own
# autosave, then kills it.
killed_after_autosave() {
  local f="$AUTOSAVE/autosave-$PID.zenka"
  for _ in $(seq 1 600); do
    [ -s "$f" ] && break
    kill -0 "$PID" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$f" ] || fail "$1: no autosave of the running program ($(tail -3 "$WORK/err.txt"))"
  kill -KILL "$PID"
  wait "$PID" 2>/dev/null
  PID=""
}

# 1. An edit (every object duplicated), the autosave round, then the crash.
printf 'select all\ncommand duplicate\nwait 60000\nwait 60001\nhold\n' >"$WORK/edit.zs"
start "$WORK/edit.zs" "$DESIGN"
killed_after_autosave "the edit"

# 2. Recovered ("Recover" is the question's default), then killed before any round.
printf 'key enter\nhold\n' >"$WORK/recover.zs"
start "$WORK/recover.zs"
killed_after_autosave "the recovery"

# 3. Offered again, recovered and saved.
printf 'key enter\nsave-project %s\n' "$WORK/recovered.zenka" >"$WORK/save.zs"
start "$WORK/save.zs"
wait "$PID" || fail "the last start ended with $? ($(tail -3 "$WORK/err.txt"))"
PID=""
objects() { "$CLI" info "$1" | sed -n 's/^objects: //p'; }
before="$(objects "$DESIGN")"
after="$(objects "$WORK/recovered.zenka")"
[ -n "$before" ] && [ "$after" = "$((before * 2))" ] || fail "recovered $after objects of $((before * 2))"

[ "$FAILS" -eq 0 ] || exit 1
echo "recovery test passed"
