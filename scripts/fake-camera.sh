#!/usr/bin/env bash
# Builds Brennic like scripts/run.sh and starts it (without --demo) on the V4L2 test
# camera: a user-space stand-in for a USB microscope that the program finds in a
# sysfs tree of its own and opens through OpenCV's V4L2 backend like a real one.
#
#   scripts/fake-camera.sh [DESCRIPTION] [brennic options...]
#
# DESCRIPTION is a camera description file or the name of one in
# tests/v4l2/cameras (type1, the default, is a type 1 microscope; see
# tests/v4l2/cameradescription.h for the format: it also says what the camera
# shows, its noise, depth and stage). The script prints how to unplug the camera
# and plug it back in, and how to move its stage, while the program runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRENNIC_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"

description=$root/tests/v4l2/cameras/type1.camera
if [[ $# -gt 0 && $1 != -* ]]; then
  if [[ -f $1 ]]; then
    description=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
  elif [[ -f $root/tests/v4l2/cameras/$1.camera ]]; then
    description=$root/tests/v4l2/cameras/$1.camera
  else
    echo "No camera description $1 (a file, or one of: $(cd "$root/tests/v4l2/cameras" && ls | sed 's/\.camera$//' | tr '\n' ' '))" >&2
    exit 1
  fi
  shift
fi
library=$build/tests/lib/libbrennic_v4l2fixture.so
if [[ ! -f $library ]]; then
  echo "The test camera library was not built ($library); build with -DBRENNIC_BUILD_TESTS=ON." >&2
  exit 1
fi

state=$(mktemp -d "${TMPDIR:-/tmp}/brennic-fake-camera.XXXXXX")
trap 'rm -rf "$state"' EXIT
control=$state/plug
echo plugged > "$control"
echo "Test camera: $description"
echo "Unplug it:       echo unplugged > $control"
echo "Plug it back in: echo plugged > $control"
if grep -qE '^[[:space:]]*stage[[:space:]]' "$description"; then
  echo "Move its stage:  echo 'stage 1200 800' > $control   (or: stage path 0,0 2000,0 speed 300)"
fi

# Not exec: the trap removes the camera's sysfs tree and control file afterwards.
BRENNIC_SYSFS_ROOT=$state/sys BRENNIC_V4L2_CAMERAS=$description BRENNIC_V4L2_CONTROL=$control \
  LD_PRELOAD=$library "$build/bin/brennic" "$@"
