#!/usr/bin/env bash
# Builds Brennic and runs the benchmarks. The live-view benchmark needs an X server;
# without one it runs under xvfb-run. Extra arguments go to bench_liveview.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRENNIC_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
for program in "$build"/bin/bench_*; do
  [[ "$(basename "$program")" == bench_liveview ]] && continue
  echo "== $(basename "$program")"
  "$program"
done
# Built only with the test automation (BRENNIC_AUTOMATION), which it drives the program through.
[[ -x "$build/bin/bench_liveview" ]] || exit 0
echo "== bench_liveview"
if [[ -n "${DISPLAY:-}" ]]; then
  "$build/bin/bench_liveview" "$@"
else
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$build/bin/bench_liveview" "$@"
fi
