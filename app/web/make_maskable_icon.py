# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""Writes the icon as Android's adaptive icons take it: on a square of the background colour,
the drawing inside the middle four fifths, the circle any mask keeps.
usage: make_maskable_icon.py ICON_SVG SITE_JSON OUTPUT_SVG"""
import json
import pathlib
import re
import sys


def main(icon, site, output):
    drawing = pathlib.Path(icon).read_text(encoding="utf-8")
    background = json.loads(pathlib.Path(site).read_text(encoding="utf-8"))["backgroundColour"]
    # the drawing's own root, placed inside the safe zone
    inner = re.sub(
        r"<svg\b[^>]*?viewBox=\"([^\"]+)\"[^>]*>",
        r'<svg x="10" y="10" width="80" ' r'height="80" viewBox="\1">',
        drawing[drawing.index("<svg") :],
        count=1,
    )
    pathlib.Path(output).write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">\n'
        f'<rect width="100" height="100" fill="{background}"/>\n{inner}</svg>\n',
        encoding="utf-8",
    )


if __name__ == "__main__":
    main(*sys.argv[1:])
