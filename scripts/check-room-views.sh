#!/usr/bin/env bash
# Shows that the build itself refuses an include that points up or sideways: a source
# compiled against a room's view folder (BUILD/rooms/<room>) finds the headers of its
# own room and of the rooms below, and none other.
#   scripts/check-room-views.sh BUILD_DIR CXX
set -euo pipefail
BUILD="$1"
CXX="$2"
bad=0

# compiles ROOM HEADER: 0 when a file including HEADER compiles against ROOM's view.
compiles() {
  printf '#include "%s"\nint main() { return 0; }\n' "$2" |
    "$CXX" -std=c++20 -fsyntax-only -I"$BUILD/rooms/$1" -x c++ - 2>/dev/null
}
expect() {  # expect yes|no ROOM HEADER
  if compiles "$2" "$3"; then got=yes; else got=no; fi
  if [ "$got" != "$1" ]; then
    echo "check-room-views: $2 including $3: expected $1, got $got" >&2
    bad=1
  fi
}

expect yes styles raster/ComposeModes.h   # below
expect yes styles frame/HslColor.h        # below
expect no  styles output/ClipboardFormat.h # above
expect no  geometry fonts/SystemFonts.h   # sideways
expect no  raster geometry/PathSink.h     # above
expect no  output platform/api/Input.h    # the window system stands above the heart
[ "$bad" = 0 ] && echo "check-room-views: the build refuses includes that point up or sideways"
exit "$bad"
