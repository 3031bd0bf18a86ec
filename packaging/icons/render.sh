#!/usr/bin/env bash
# Renders the PNG sizes of the icon from orbelia.svg (needs rsvg-convert: apt install
# librsvg2-bin). The PNGs are committed, so the build needs no SVG renderer; run this again
# after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")"
for size in 48 128 256; do
  rsvg-convert --width "$size" --height "$size" orbelia.svg --output "orbelia-$size.png"
done
