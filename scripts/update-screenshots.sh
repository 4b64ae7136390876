#!/usr/bin/env bash
# Remakes the pictures in docs/screenshots (README, software centres) from the
# end-to-end test: the built program on its virtual camera under Xvfb, photographed
# by tst_userday window by window. Commit the changed pictures afterwards.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRENNIC_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
(cd "$build" && ctest -R '^tst_userday$' --output-on-failure)

shots=$build/tests/bin/tst_userday/screenshots/docs
shopt -s nullglob
pictures=("$shots"/*.png)
[[ ${#pictures[@]} -gt 0 ]] || { echo "update-screenshots: no pictures in $shots" >&2; exit 1; }
mkdir -p "$root/docs/screenshots"
for picture in "${pictures[@]}"; do
  # 256 colours keep each picture near 250 kB; -strip drops the time stamps and other
  # chunks that would change a picture without changing what it shows.
  convert "$picture" -strip -dither FloydSteinberg -colors 256 -define png:compression-level=9 \
    "PNG8:$root/docs/screenshots/$(basename "$picture")"
  identify -format '%f: %wx%h, %b\n' "$root/docs/screenshots/$(basename "$picture")"
done
