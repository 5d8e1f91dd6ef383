#!/usr/bin/env bash
# Installs every Debian package the project needs. Quiet and quick when all are
# present; runs apt-get update only when something is missing; uses sudo only when
# not root.
set -euo pipefail

PACKAGES=(
  # build tools
  build-essential cmake ninja-build pkg-config ccache clang libclang-rt-14-dev
  # libraries of the program
  libfreetype-dev zlib1g-dev libpng-dev libjpeg-dev libwebp-dev libjsoncpp-dev
  libpixman-1-dev libfontconfig-dev libgtk-3-dev libharfbuzz-dev libdeflate-dev
  libcairo2-dev lib2geom-dev libboost-dev libxml2-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # checks against other tools, and the desktop smoke test
  libxml2-utils librsvg2-bin poppler-utils xvfb xauth xdotool xclip x11-apps
  # the desktop suite: a window manager, screenshots kept as PNG, the layout checker
  openbox imagemagick python3
  # faces packed into the font library (content/fonts/fonts.list)
  fonts-roboto-unhinted fonts-open-sans fonts-lato fonts-comfortaa fonts-quicksand
  fonts-league-spartan fonts-jetbrains-mono
  # icons of the resource package (content/icons/icons.list)
  famfamfam-silk
  # other renderers that the export benchmark compares against (bench/export_compare.sh)
  inkscape time
  # the install test: the validators of the desktop entry, the catalogue entry and
  # the file types, the Debian package's dependencies, the manual pages
  desktop-file-utils appstream shared-mime-info dpkg-dev file groff-base
  # faces that stand in for the usual desktop fonts, found through fontconfig
  fonts-liberation2 fonts-croscore fonts-comic-neue fonts-urw-base35 fonts-dejavu-core
)
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"


missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# npm fetches the font packages that Debian does not have.
command -v npm >/dev/null 2>&1 || missing+=(npm)

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}" >&2
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

"$ROOT/scripts/fetch-fonts.sh"
