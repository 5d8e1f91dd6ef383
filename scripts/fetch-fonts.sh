#!/usr/bin/env bash
# Fetches the npm packages that content/fonts/fonts.list takes font files from, and
# unpacks each into CACHE/<package>@<version>/ (default: .deps/fonts in the source
# tree). A package already unpacked is not fetched again.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CACHE="${1:-$ROOT/.deps/fonts}"
LIST="$ROOT/content/fonts/fonts.list"

mapfile -t packages < <(awk '$1 == "npm" { print $2 }' "$LIST" | sort -u)
for pkg in "${packages[@]}"; do
  dest="$CACHE/$pkg"
  [ -f "$dest/.complete" ] && continue
  tmp="$(mktemp -d)"
  ( cd "$tmp" && npm pack --silent "$pkg" >/dev/null )
  tarball="$(ls "$tmp"/*.tgz)"
  rm -rf "$dest"
  mkdir -p "$dest"
  tar -xzf "$tarball" -C "$dest" --strip-components=1
  touch "$dest/.complete"
  rm -rf "$tmp"
done
