#!/usr/bin/env bash
# Installs the desktop entry, the application icon and the project file type for the
# current user, pointing at the program built in build/ (run ./run.sh or
# scripts/build.sh first). Nothing outside $XDG_DATA_HOME (~/.local/share) is touched.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BIN="$ROOT/build/bin"
DATA="${XDG_DATA_HOME:-$HOME/.local/share}"
[ -x "$BIN/zenka" ] || { echo "build the program first: $BIN/zenka is missing" >&2; exit 1; }

mkdir -p "$DATA/applications" "$DATA/mime/packages"
for size in 48 128 256; do
  icon="$BIN/data/icons/zenka-$size.png"
  [ -f "$icon" ] || { echo "missing $icon" >&2; exit 1; }
  mkdir -p "$DATA/icons/hicolor/${size}x${size}/apps"
  cp "$icon" "$DATA/icons/hicolor/${size}x${size}/apps/zenka-logo-designer.png"
done
# The entry runs this build; the path is quoted for the desktop's Exec rules.
sed "s|^Exec=zenka |Exec=\"$BIN/zenka\" |" "$ROOT/content/desktop/zenka.desktop" \
  >"$DATA/applications/zenka-logo-designer.desktop"
cp "$ROOT/content/desktop/zenka-mime.xml" "$DATA/mime/packages/zenka-logo-designer.xml"

command -v update-mime-database >/dev/null && update-mime-database "$DATA/mime" || true
command -v update-desktop-database >/dev/null && update-desktop-database "$DATA/applications" || true
command -v gtk-update-icon-cache >/dev/null && gtk-update-icon-cache -q -t "$DATA/icons/hicolor" || true
echo "installed: $DATA/applications/zenka-logo-designer.desktop"
