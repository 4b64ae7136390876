#!/bin/sh
# Re-renders every PNG under resources/images from its SVG source in
# resources/icons. Each image is rendered at the size its SVG declares.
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
            dash_dot_dot_style_pen; do
    render "$name" annotate
done
