#!/usr/bin/env bash
# Installs the program for the current user: the build in build/ (brought up to date
# first) goes through `cmake --install` into ~/.local, or the PREFIX given, exactly as
# a package lays it out; then the desktop's caches of file types, menu entries and
# icons are refreshed. Nothing outside PREFIX is touched.
#
#   scripts/install-desktop.sh [PREFIX]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PREFIX="${1:-$HOME/.local}"
BUILD="$ROOT/build"
[ -f "$BUILD/build.ninja" ] || { echo "build the program first (./run.sh or scripts/build.sh)" >&2; exit 1; }

"$ROOT/scripts/build.sh" "$BUILD"
cmake --install "$BUILD" --prefix "$PREFIX" --strip

DATA="$PREFIX/share"
# What earlier versions of this script installed under other names.
rm -f "$DATA/applications/zenka-logo-designer.desktop" "$DATA/mime/packages/zenka-logo-designer.xml" \
  "$DATA"/icons/hicolor/*/apps/zenka-logo-designer.png

command -v update-mime-database >/dev/null && update-mime-database "$DATA/mime" || true
command -v update-desktop-database >/dev/null && update-desktop-database "$DATA/applications" || true
command -v gtk-update-icon-cache >/dev/null && gtk-update-icon-cache -q -t "$DATA/icons/hicolor" || true
case ":$PATH:" in
  *":$PREFIX/bin:"*) ;;
  *) echo "note: $PREFIX/bin is not on PATH; the menu entry starts zenka from PATH" >&2 ;;
esac
echo "installed: $PREFIX/bin/zenka, $DATA/applications/org.zenka.LogoDesigner.desktop"
