#!/usr/bin/env bash
# Builds Brennic and runs every test (QtTest programs under CTest).
# Extra arguments go to ctest, for example: scripts/test.sh -L capture
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRENNIC_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
cd "$build"
ctest --output-on-failure --parallel 2 --timeout 600 "$@"
