#!/usr/bin/env bash
# Renders the icon's PNGs from pelloma.svg and packs the Windows .ico from
# them (librsvg2-bin, imagemagick). Run after changing the SVG; the outputs
# are committed so that neither build needs these tools.
set -euo pipefail
cd "$(dirname "$0")"
sizes=(16 22 24 32 48 64 128 256)
ico_sizes=(16 24 32 48 64 256)
for size in "${sizes[@]}"; do
    rsvg-convert -w "$size" -h "$size" pelloma.svg -o "pelloma-$size.png"
done
ico_inputs=()
for size in "${ico_sizes[@]}"; do ico_inputs+=("pelloma-$size.png"); done
convert "${ico_inputs[@]}" pelloma.ico
