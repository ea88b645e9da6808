#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Draws the program's icon and background picture from ImageMagick's own
# primitives, with fixed seeds, so the artwork is ours and can be made again.
# Run by hand when the artwork changes; the results are committed.
set -euo pipefail
cd "$(dirname "$0")/../resources"

# Background: a sunset over hills, 439 x 304, as a JPEG.
convert -size 439x304 gradient:'#f6b26b-#fde9c9' \
    \( -size 439x304 xc:none -fill '#fff4d6' -draw 'circle 330,150 330,118' -blur 0x6 \) -composite \
    \( -seed 7 -size 439x120 plasma:'#3d6b35-#1f3d1c' -blur 0x2 \
       \( -size 439x120 xc:black -fill white -draw 'path "M0,40 C90,0 180,60 260,25 S400,10 439,45 L439,120 L0,120 Z"' \) \
       -alpha off -compose copy_opacity -composite \) -geometry +0+184 -compose over -composite \
    \( -seed 11 -size 439x90 plasma:'#2a4a22-#132611' -blur 0x1 \
       \( -size 439x90 xc:black -fill white -draw 'path "M0,35 C120,5 200,50 300,30 S420,20 439,40 L439,90 L0,90 Z"' \) \
       -alpha off -compose copy_opacity -composite \) -geometry +0+214 -compose over -composite \
    -attenuate 0.4 +noise Gaussian -quality 88 -strip background.jpg

# Icon: a gold coin with the euro sign, 16 colours, at 32 and 16 pixels.
for size in 32 16; do
    convert -size 128x128 xc:none \
        -fill '#8a6d0b' -draw 'circle 64,64 64,4' \
        -fill '#f2c230' -draw 'circle 64,64 64,12' \
        -fill '#8a6d0b' -font DejaVu-Sans-Bold -pointsize 84 -gravity center -annotate +0+4 '€' \
        -resize ${size}x${size} -colors 16 PNG8:divisalix-${size}.png
done
convert divisalix-32.png divisalix-16.png -colors 16 divisalix.ico
