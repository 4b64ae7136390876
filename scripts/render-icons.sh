#!/bin/sh
# Re-renders every PNG under resources/images from its SVG source in
# resources/icons, each at the size its SVG declares, and the program's icon at the
# sizes of the desktop's icon theme into resources/hicolor (installed as "brennic").
# Needs rsvg-convert (librsvg2-bin); the build itself only uses the PNGs.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
src="$root/resources/icons"
out="$root/resources/images"

command -v rsvg-convert >/dev/null 2>&1 || {
    echo "render-icons: rsvg-convert not found (install librsvg2-bin)" >&2
    exit 1
}

render() { # svg name, output folder relative to resources/images
    mkdir -p "$out/$2"
    rsvg-convert --format=png --output="$out/$2/$1.png" "$src/$1.svg"
}

render microscope .

for name in camera video-camera video-camera1 time fullscreen save file_copy \
            restore back forward undo redo pencil; do
    render "$name" 32
done

for name in text linepointer arrow curve rect text_size \
            solid_style_pen dash_style_pen dot_style_pen dash_dot_style_pen \
            dash_dot_dot_style_pen ruler measure_line measure_rect measure_circle \
            measure_angle calibrate scalebar; do
    render "$name" annotate
done

for size in 16 32 48 64 128 256; do
    mkdir -p "$root/resources/hicolor/${size}x${size}/apps"
    rsvg-convert --format=png --width="$size" --height="$size" \
        --output="$root/resources/hicolor/${size}x${size}/apps/brennic.png" "$src/microscope.svg"
done
