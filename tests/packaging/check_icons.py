#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""Checks the installed icons: each PNG is as large as the folder it is in says, the 32 x 32
one is the window's 16-colour picture, and the larger ones are drawn from the scalable SVG,
smooth rather than the small picture blown up (which would have as few colours). With --ico,
checks the Windows icon the same way: the 32 x 32 picture in 16 colours, and each other image
drawn at its own size.

usage: check_icons.py ICON_THEME_DIR APP_ID
       check_icons.py --ico ICON.ico
"""
import io
import struct
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from PIL import Image


def read_png(path, data=None):
    """Width, height and the set of RGBA colours of a PNG file, or of its bytes."""
    with Image.open(io.BytesIO(data) if data is not None else path) as image:
        if image.format != "PNG":
            sys.exit(f"{path} is not a PNG file")
        rgba = image.convert("RGBA")
        return rgba.width, rgba.height, set(rgba.getdata())


def check_ico(path):
    data = path.read_bytes()
    _, kind, count = struct.unpack("<HHH", data[:6])
    if kind != 1:
        sys.exit(f"{path} is not an icon")
    sizes = []
    for index in range(count):
        width, height, colours, _, _, bits, length, offset = struct.unpack(
            "<BBBBHHII", data[6 + 16 * index : 22 + 16 * index]
        )
        size = width or 256
        image = data[offset : offset + length]
        name = f"{path}: the {size} x {size} image"
        if size == 32:
            header_size, bitmap_width, _, _, bitmap_bits = struct.unpack("<IiiHH", image[:16])
            if header_size != 40 or bitmap_width != 32 or bitmap_bits != 4 or colours != 16:
                sys.exit(f"{name} is not the window's picture in 16 colours")
        else:
            drawn_width, drawn_height, drawn_colours = read_png(path, image)
            if (drawn_width, drawn_height) != (size, size) or bits != 32:
                sys.exit(f"{name} is {drawn_width} x {drawn_height}, {bits} bits")
            if len(drawn_colours) <= 16:
                sys.exit(f"{name} has {len(drawn_colours)} colours: not drawn at its size")
        sizes.append(size)
    print(f"{path.name}: {', '.join(map(str, sizes))} pixels; 32 in 16 colours, the others drawn")
    return sizes


def main():
    if sys.argv[1] == "--ico":
        check_ico(Path(sys.argv[2]))
        return
    theme, app_id = Path(sys.argv[1]), sys.argv[2]
    svg = theme / "scalable" / "apps" / f"{app_id}.svg"
    root = ElementTree.parse(svg).getroot()
    if not root.tag.endswith("svg") or not root.get("viewBox"):
        sys.exit(f"{svg} is not a scalable SVG picture")
    for size in (32, 64, 128):
        path = theme / f"{size}x{size}" / "apps" / f"{app_id}.png"
        width, height, colours = read_png(path)
        if (width, height) != (size, size):
            sys.exit(f"{path} is {width} x {height}")
        if size == 32 and len(colours) > 16:
            sys.exit(f"{path} has {len(colours)} colours, not the window's 16")
        if size > 32 and len(colours) <= 16:
            sys.exit(f"{path} has {len(colours)} colours: blown up, not drawn at its size")
    print("icons: scalable SVG, 32 x 32 in 16 colours, 64 and 128 drawn from the SVG")


if __name__ == "__main__":
    main()
