# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""Fills the page's templates: the design table's data (from make_page_data), the site's
settings (site.json) and the core's file name. A slot @NAME@ takes the value of NAME, escaped
for the file it is in; a section <!--each NAME-->...<!--end NAME--> is repeated for each item
of the list NAME, and <!--if NAME-->...<!--end NAME--> is kept where NAME is true. A name is
looked up in the innermost item first. Values are inserted as they are, never read as slots.
usage: make_page.py PAGE_DATA SITE_JSON CORE_FILE TEMPLATE OUTPUT [TEMPLATE OUTPUT ...]"""
import html
import json
import pathlib
import re
import sys
from collections import ChainMap

PIECE = re.compile(r"<!--(each|if) ([a-z ]+)-->(.*?)<!--end \2-->|@([A-Z_]+)@", re.S)
ESCAPES = {
    ".html": lambda text: html.escape(text, quote=False).replace('"', "&quot;"),
    ".webmanifest": lambda text: json.dumps(text, ensure_ascii=False)[1:-1],
    ".css": lambda text: text,
}


def expand(template, scope, escape):
    def piece(match):
        kind, name, inner, slot = match.groups()
        if slot:
            return escape(str(scope[slot]))
        if kind == "if":
            return expand(inner, scope, escape) if scope[name] else ""
        return "".join(expand(inner, ChainMap(item, scope), escape) for item in scope[name])

    return PIECE.sub(piece, template)


def site_settings(site, core_file):
    sizes = site["iconSizes"]
    return {
        "CONTENT_SECURITY_POLICY": site["contentSecurityPolicy"],
        "THEME_COLOUR": site["themeColour"],
        "THEME_COLOUR_DARK": site["themeColourDark"],
        "MASKABLE_ICON": f"inchmm-maskable-{site['maskableIconSize']}.png",
        "MASKABLE_SIZE": site["maskableIconSize"],
        "BACKGROUND_COLOUR": site["backgroundColour"],
        "CORE_FILE": core_file,
        "ICON": "inchmm.svg",
        "TOUCH_ICON": f"inchmm-{site['touchIconSize']}.png",
        "icon": [{"ICON_FILE": f"inchmm-{size}.png", "SIZE": size} for size in sizes],
    }


def main(data, site, core_file, *pairs):
    scope = ChainMap(
        json.loads(pathlib.Path(data).read_text(encoding="utf-8")),
        site_settings(json.loads(pathlib.Path(site).read_text(encoding="utf-8")), core_file),
    )
    for template, output in zip(pairs[::2], pairs[1::2]):
        output = pathlib.Path(output)
        text = pathlib.Path(template).read_text(encoding="utf-8")
        output.write_text(expand(text, scope, ESCAPES[output.suffix]), encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:])
