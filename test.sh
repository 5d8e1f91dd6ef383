#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
BUILD="${ZENKA_BUILD_DIR:-$ROOT/build}"
"$ROOT/scripts/deps.sh"
"$ROOT/scripts/build.sh" "$BUILD"
ctest --test-dir "$BUILD" --output-on-failure -j "${ZENKA_JOBS:-2}"
