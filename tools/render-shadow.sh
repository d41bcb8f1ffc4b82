#!/usr/bin/env bash
# Renders a panel shadow for qml/components/LuRaisedPanel.qml: the alpha of a rounded rectangle blurred
# as a Gaussian drop shadow of blur radius BLUR would blur it (deviation (BLUR + 1) / 3.3333, the kernel
# cut at BLUR pixels), black, laid out for a BorderImage whose four borders are 2 * BLUR + CORNER wide.
# Usage: tools/render-shadow.sh CORNER BLUR OUT.png   (ImageMagick 6)
set -euo pipefail
corner="$1" blur="$2" out="$3"
# The panel's sides: its corners, the blur either side of them, and two straight pixels between.
side=$((2 * (corner + blur) + 2))
size=$((side + 2 * blur))
# Drawn 8 times larger and boxed down: each pixel holds the share of it the panel covers.
s=8
deviation="$(awk -v b="$blur" 'BEGIN { printf "%.4f", (b + 1) / 3.3333 }')"
/usr/bin/convert -size "$((size * s))x$((size * s))" xc:black -fill white \
  -draw "roundrectangle $((blur * s)),$((blur * s)) $(((blur + side) * s - 1)),$(((blur + side) * s - 1)) $((corner * s)),$((corner * s))" \
  -filter box -resize "${size}x${size}" -morphology Convolve "Gaussian:${blur}x${deviation}" \
  -colorspace gray -alpha copy -channel RGB -evaluate set 0 +channel -define png:color-type=4 "$out"
