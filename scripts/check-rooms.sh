#!/usr/bin/env bash
# Lists the includes between rooms (top-level folders of src/, and the tools) and
# fails on any that points up or sideways. A room may include itself and the rooms
# below it:
#
#   app
#   ui         (controls/ below the windows: canvas, tools, styleeditor, colors, dialogs)
#   platform
#   output
#   library
#   scene
#   styles
#   fonts  geometry        (one row: neither includes the other)
#   raster
#   frame
#
# The command-line tools link the heart only (everything below platform). Nothing
# outside platform/backends/gtk includes a window-system header (the heart's PDF
# writer alone draws with cairo).
#   scripts/check-rooms.sh [--list]     --list prints every include between rooms
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

declare -A RANK=(
  [frame]=0 [raster]=1 [fonts]=2 [geometry]=2 [styles]=3 [scene]=4 [library]=5
  [output]=6 [platform]=7 [ui]=8 [app]=9
)
HEART_TOP=6        # tools may include rooms up to output
UI_WINDOWS="canvas tools styleeditor colors dialogs"

list=0
[ "${1:-}" = "--list" ] && list=1
bad=0
complain() { echo "check-rooms: $1" >&2; bad=1; }

# Every '#include "room/..."' in a source file, as "file<TAB>target-path".
includes() {
  grep -rnoE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"]+"' "$@" |
    sed -E 's/^([^:]+):([0-9]+):.*"([^"]+)"/\1:\2\t\3/'
}

while IFS=$'\t' read -r where target; do
  file="${where%%:*}"
  rel="${file#src/}"
  room="${rel%%/*}"
  to="${target%%/*}"
  [ "$to" = "$target" ] && continue           # a file beside this one
  [ -n "${RANK[$to]+x}" ] || continue         # not one of our rooms
  [ "$list" = 1 ] && [ "$to" != "$room" ] && printf '%s -> %s\t%s\n' "$room" "$to" "$where"
  if [ "$to" = "$room" ]; then
    if [ "$room" = ui ]; then
      # Inside the interface: the controls never include a window, and a window
      # never includes a sibling window.
      sub="$(echo "$rel" | cut -d/ -f2)"
      tsub="$(echo "$target" | cut -d/ -f2)"
      case " $UI_WINDOWS " in *" $tsub "*)
        if [ "$sub" = controls ]; then
          complain "$where: a control includes a window ($target)"
        elif [ "$sub" != "$tsub" ] && [ "$tsub" != dialogs ]; then
          case " $UI_WINDOWS " in *" $sub "*)
            complain "$where: a window includes a sibling window ($target)";;
          esac
        fi;;
      esac
    fi
    continue
  fi
  if [ "${RANK[$to]}" -ge "${RANK[$room]}" ]; then
    if [ "${RANK[$to]}" -eq "${RANK[$room]}" ]; then
      complain "$where: $room includes $to sideways ($target)"
    else
      complain "$where: $room includes $to, which stands above it ($target)"
    fi
  fi
done < <(includes src)

# The command-line tools link the heart only.
while IFS=$'\t' read -r where target; do
  to="${target%%/*}"
  [ -n "${RANK[$to]+x}" ] || continue
  if [ "${RANK[$to]}" -gt "$HEART_TOP" ]; then
    complain "$where: a command-line tool includes $to ($target)"
  fi
done < <(includes tools)

# Window-system headers only in the GTK backend. The PDF writer of the heart draws
# with cairo (a library without windows), and nothing else there does.
if hits="$(grep -rnE --include='*.h' --include='*.cpp' '#[[:space:]]*include[[:space:]]*<(gtk|gdk|glib|X11|cairo|librsvg)' src tools |
           grep -v '^src/platform/backends/gtk/' |
           grep -vE '^src/output/(PdfExport|CairoSink)\.cpp:[0-9]+:#include <(cairo\.h|cairo-pdf\.h)>$')"; then
  while IFS= read -r h; do complain "$h: a window-system header outside the GTK backend"; done <<<"$hits"
fi

if [ "$bad" = 0 ]; then
  echo "check-rooms: every include between rooms points down"
fi
exit "$bad"
