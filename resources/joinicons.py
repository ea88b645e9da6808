# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
"""Joins icon files, and PNG files of 256 pixels, into one icon, each image's
bytes as they stand:
    joinicons.py OUTPUT INPUT...
The classic 16-colour images then go into the program as they were drawn,
whatever the ImageMagick at hand would write for them (version 7, Debian
13's, quantises them again differently from version 6), and the large image
is a PNG whichever way ImageMagick's icon writer would pack it."""
import struct
import sys

HEADER = struct.Struct("<HHH")  # reserved, type (1: icon), count
ENTRY = struct.Struct("<BBBBHHII")  # width, height, colours, reserved, planes, bits, size, offset


PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_image(path, data):
    """A PNG file as an icon's image: listed as 256 pixels (written 0) in full
    colour, 32 bits, which it must then be: 8-bit RGBA."""
    width, height, depth, colour_type = struct.unpack_from(">IIBB", data, 16)
    if data[12:16] != b"IHDR" or (width, height, depth, colour_type) != (256, 256, 8, 6):
        sys.exit("joinicons.py: %s is not a 256-pixel PNG of 8-bit RGBA" % path)
    return [0, 0, 0, 0, 1, 32], data


def images(path):
    with open(path, "rb") as file:
        data = file.read()
    if data.startswith(PNG_SIGNATURE):
        yield png_image(path, data)
        return
    reserved, kind, count = HEADER.unpack_from(data, 0)
    if reserved != 0 or kind != 1:
        sys.exit("joinicons.py: %s is not an icon file" % path)
    for index in range(count):
        *fields, size, offset = ENTRY.unpack_from(data, HEADER.size + index * ENTRY.size)
        if offset + size > len(data):
            sys.exit("joinicons.py: %s ends inside its image %d" % (path, index))
        yield fields, data[offset:offset + size]


def main(output, inputs):
    joined = [image for path in inputs for image in images(path)]
    offset = HEADER.size + ENTRY.size * len(joined)
    out = bytearray(HEADER.pack(0, 1, len(joined)))
    for fields, data in joined:
        out += ENTRY.pack(*fields, len(data), offset)
        offset += len(data)
    for _, data in joined:
        out += data
    with open(output, "wb") as file:
        file.write(out)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
