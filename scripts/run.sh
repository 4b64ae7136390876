#!/usr/bin/env bash
# Builds Brennic and starts it. Without a video device attached it starts with the
# built-in virtual microscope camera (--demo), and says so.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRENNIC_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
args=("$@")
if [[ ${#args[@]} -eq 0 ]] && ! compgen -G "/dev/video*" >/dev/null; then
  echo "No video device attached: starting with the virtual microscope camera (--demo)."
  args=(--demo)
fi
exec "$build/bin/brennic" "${args[@]}"
