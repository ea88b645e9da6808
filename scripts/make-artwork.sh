#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Draws the program's icon and background picture from ImageMagick's own
# primitives, with fixed seeds, so the artwork is ours and can be made again.
# Run by hand when the artwork changes; the results are committed.
set -euo pipefail
cd "$(dirname "$0")/../resources"

# Background: a sunset over hills, drawn at twice 439 x 304 for screens at a
# scale factor of 2, and reduced from that for the usual one.
convert -size 878x608 gradient:'#f6b26b-#fde9c9' \
    \( -size 878x608 xc:none -fill '#fff4d6' -draw 'circle 660,300 660,236' -blur 0x12 \) -composite \
    \( -seed 7 -size 878x240 plasma:'#3d6b35-#1f3d1c' -blur 0x4 \
       \( -size 878x240 xc:black -fill white -draw 'path "M0,80 C180,0 360,120 520,50 S800,20 878,90 L878,240 L0,240 Z"' \) \
       -alpha off -compose copy_opacity -composite \) -geometry +0+368 -compose over -composite \
    \( -seed 11 -size 878x180 plasma:'#2a4a22-#132611' -blur 0x2 \
       \( -size 878x180 xc:black -fill white -draw 'path "M0,70 C240,10 400,100 600,60 S840,40 878,80 L878,180 L0,180 Z"' \) \
       -alpha off -compose copy_opacity -composite \) -geometry +0+428 -compose over -composite \
    -attenuate 0.4 +noise Gaussian -strip background-full.png
convert background-full.png -quality 88 'background@2x.jpg'
convert background-full.png -resize 439x304 -quality 88 background.jpg
rm background-full.png

# Icon: a gold coin with the euro sign. The 32 and 16 pixel images keep to
# 16 colours; the larger ones are for high-density screens and menus, and the
# 256-pixel one, the drawing itself, is what the Windows build makes the
# icon's other sizes from.
convert -size 256x256 xc:none \
    -fill '#8a6d0b' -draw 'circle 128,128 128,8' \
    -fill '#f2c230' -draw 'circle 128,128 128,24' \
    -fill '#8a6d0b' -font DejaVu-Sans-Bold -pointsize 168 -gravity center -annotate +0+8 '€' \
    icon-full.png
for size in 32 16; do
    convert icon-full.png -resize ${size}x${size} -colors 16 PNG8:divisalix-${size}.png
done
# Without ancillary chunks: the 256-pixel image is not resized, and would
# otherwise carry the time it was drawn, a new file on every run.
for size in 64 128 256; do
    convert icon-full.png -resize ${size}x${size} -strip -define png:exclude-chunks=all divisalix-${size}.png
done
rm icon-full.png
convert divisalix-32.png divisalix-16.png -colors 16 divisalix.ico
