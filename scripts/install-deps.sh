#!/usr/bin/env bash
# Installs the Debian 12 packages Brennic needs to build, run, test and package.
# Quick and silent when everything is already there.
set -euo pipefail

packages=(
  cmake g++ make ccache pkg-config
  qtbase5-dev qtmultimedia5-dev libqt5multimedia5-plugins libqt5svg5-dev qt5-image-formats-plugins
  qttools5-dev-tools qttools5-dev qttranslations5-l10n
  libopencv-dev libjpeg62-turbo-dev libturbojpeg0-dev libavformat-dev libavcodec-dev libavutil-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  gstreamer1.0-plugins-ugly gstreamer1.0-libav gstreamer1.0-tools
  ffmpeg v4l-utils xvfb xauth imagemagick
  git dpkg-dev desktop-file-utils appstream man-db
  fonts-liberation fonts-noto-cjk
  # The picture file tests check what other programs read from Brennic's photos.
  imagej libimage-exiftool-perl
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Please install as root: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
