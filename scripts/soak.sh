#!/usr/bin/env bash
# Long-run check: brennic with the virtual camera shows its live view for an hour
# and makes twenty recordings in a row, driven through the automation hook, while
# its resident memory, threads and open files are sampled from /proc.
#
#   scripts/soak.sh                       the full run: 3600 s, 20 recordings of 10 s
#   SOAK_SECONDS=600 scripts/soak.sh      a shortened run (recordings spread over it)
#
# Other settings: SOAK_RECORDINGS (20), SOAK_RECORD_SECONDS (10), SOAK_SAMPLE_SECONDS
# (10), SOAK_OUT (a folder for samples.csv and the log; default a new temporary one),
# SOAK_NO_BUILD=1 to use the existing build. It runs in a private HOME and never
# touches the user's settings, lists or capture folders. Passes (exit 0) when the
# resident memory grew by less than 10 MB after the first minute and the thread
# and file-handle counts are back where they were once the recordings are done.
# Not part of the test run. The measuring and judging is scripts/soak.py; it talks
# to the program through brennic-automation, which needs a build with the test
# automation (BRENNIC_AUTOMATION, on by default).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRENNIC_BUILD_DIR:-$root/build}
[[ "${SOAK_NO_BUILD:-0}" == 1 ]] || "$root/scripts/build.sh"
if [[ ! -x "$build/bin/brennic-automation" ]]; then
  echo "soak: $build/bin/brennic-automation is missing: build with -DBRENNIC_AUTOMATION=ON" >&2
  exit 1
fi

out=${SOAK_OUT:-$(mktemp -d /tmp/brennic-soak.XXXXXX)}
mkdir -p "$out"
home=$(mktemp -d /tmp/brennic-soak-home.XXXXXX)
socketdir=$(mktemp -d /tmp/brennic-soak-socket.XXXXXX)
chmod 700 "$socketdir"

pid=
cleanup() {
  if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$home" "$socketdir"
}
trap cleanup EXIT

export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export BRENNIC_AUTOMATION_SOCKET=$socketdir/brennic.sock

# SOAK_WRAPPER runs the program under a tool, e.g. SOAK_WRAPPER="heaptrack -o $out/heap".
${SOAK_WRAPPER:-} "$build/bin/brennic" --demo >"$out/brennic.log" 2>&1 &
pid=$!
echo "brennic pid $pid, output in $out"

status=0
SOAK_PID=$pid SOAK_OUT=$out SOAK_PROGRAM=$build/bin/brennic SOAK_CLIENT=$build/bin/brennic-automation \
  python3 "$root/scripts/soak.py" || status=$?
wait "$pid" 2>/dev/null || true
pid=
exit $status
