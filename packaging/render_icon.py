#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""Renders the program's 32 x 32 XPM icon as a PNG file and as a Windows .ico holding the
image in 16 colours beside the PNG images drawn from icons/inchmm.svg for the other sizes.

usage: render_icon.py ICON.xpm OUTPUT_DIR [SIZE.png ...]
writes OUTPUT_DIR/inchmm-32.png and OUTPUT_DIR/inchmm.ico
"""
import re
import struct
import sys
import zlib
from pathlib import Path


def read_xpm(path):
    strings = re.findall(r'"([^"]*)"', Path(path).read_text())
    width, height, colours, per_pixel = map(int, strings[0].split()[:4])
    palette = {}
    for line in strings[1 : 1 + colours]:
        key, value = line[:per_pixel], line[per_pixel:].split()[-1]
        palette[key] = (
            None if value.lower() == "none" else tuple(int(value[i : i + 2], 16) for i in (1, 3, 5))
        )
    rows = strings[1 + colours : 1 + colours + height]
    pixels = [
        [palette[row[x * per_pixel : (x + 1) * per_pixel]] for x in range(width)] for row in rows
    ]
    return width, height, pixels


def png(width, height, pixels, scale):
    def chunk(kind, data):
        return (
            struct.pack(">I", len(data))
            + kind
            + data
            + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        )

    raw = bytearray()
    for y in range(height * scale):
        raw.append(0)
        for x in range(width * scale):
            colour = pixels[y // scale][x // scale]
            raw += bytes(colour + (255,)) if colour else b"\0\0\0\0"
    header = struct.pack(">IIBBBBB", width * scale, height * scale, 8, 6, 0, 0, 0)
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", header)
        + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        + chunk(b"IEND", b"")
    )


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("not a PNG image")
    return struct.unpack(">II", data[16:24])


def sixteen_colour_bitmap(width, height, pixels):
    """The picture as an icon's device-independent bitmap: 4 bits a pixel, then the mask."""
    colours = sorted({c for row in pixels for c in row if c})
    if len(colours) > 15:
        sys.exit("the icon has more than 15 colours besides transparency")
    palette = [(0, 0, 0)] + colours + [(0, 0, 0)] * (15 - len(colours))
    index = {c: i for i, c in enumerate(palette) if i > 0 and i <= len(colours)}
    image = bytearray()
    for row in reversed(pixels):  # bottom-up
        for x in range(0, width, 2):
            left = index.get(row[x], 0)
            right = index.get(row[x + 1], 0)
            image.append(left << 4 | right)
    mask = bytearray()
    for row in reversed(pixels):
        bits = 0
        for x in range(width):
            bits = bits << 1 | (0 if row[x] else 1)
        mask += bits.to_bytes(width // 8, "big")
    return (
        struct.pack(
            "<IiiHHIIiiII", 40, width, height * 2, 1, 4, 0, len(image) + len(mask), 0, 0, 16, 0
        )
        + b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
        + image
        + mask
    )


def ico(images):
    """images: (size, colours, bits, data) each, colours 0 for full colour; smallest first."""
    images = sorted(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, data = b"", b""
    for size, colours, bits, image in images:
        # a size of 256 is written as 0
        entries += struct.pack(
            "<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits, len(image), offset + len(data)
        )
        data += image
    return directory + entries + data


def main():
    source, output = sys.argv[1], Path(sys.argv[2])
    output.mkdir(parents=True, exist_ok=True)
    width, height, pixels = read_xpm(source)
    (output / f"inchmm-{width}.png").write_bytes(png(width, height, pixels, 1))
    images = [(width, 16, 4, sixteen_colour_bitmap(width, height, pixels))]
    for drawn in sys.argv[3:]:
        data = Path(drawn).read_bytes()
        drawn_width, drawn_height = png_size(data)
        if drawn_width != drawn_height or drawn_width == width:
            sys.exit(f"{drawn} is {drawn_width} x {drawn_height}")
        images.append((drawn_width, 0, 32, data))
    (output / "inchmm.ico").write_bytes(ico(images))


if __name__ == "__main__":
    main()
