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
  libpixman-1-dev libfontconfig-dev libgtk-3-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # checks against other tools, and the desktop smoke test
  libxml2-utils librsvg2-bin xvfb xauth
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}" >&2
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
