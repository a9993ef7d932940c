# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""Fills the page's Jinja templates with the design table's data (from make_page_data), the
site's settings (site.json, with the file names the build gives), each value escaped for the
file it goes into: HTML by Jinja's own escaping, the manifest's JSON by its tojson filter, a CSS
string by css_string.
usage: make_page.py PAGE_DATA SITE_JSON CORE_FILE WIRING TEMPLATE OUTPUT [TEMPLATE OUTPUT ...]"""
import json
import pathlib
import sys

import jinja2


def css_string(text):
    """A CSS string: a quote, a backslash or a line break escaped as CSS writes it."""
    escaped = "".join(
        f"\\{ord(character):x} " if character in '"\\\n\r\f' else character
        for character in str(text)
    )
    return f'"{escaped}"'


def environment(folder):
    env = jinja2.Environment(
        loader=jinja2.FileSystemLoader(folder),
        autoescape=jinja2.select_autoescape(enabled_extensions=("html.in",), default=False),
        undefined=jinja2.StrictUndefined,
        keep_trailing_newline=True,
    )
    env.filters["css_string"] = css_string
    # JSON as JSON writes it, for the manifest, which is not HTML
    env.filters["tojson"] = lambda value: json.dumps(value, ensure_ascii=False)
    return env


def site_settings(site, core_file, wiring):
    return {
        **site,
        "coreFile": core_file,
        "wiring": wiring,
        "icon": "inchmm.svg",
        "touchIcon": f"inchmm-{site['touchIconSize']}.png",
        "maskableIcon": f"inchmm-maskable-{site['maskableIconSize']}.png",
    }


def main(data, site, core_file, wiring, *pairs):
    scope = json.loads(pathlib.Path(data).read_text(encoding="utf-8"))
    settings = json.loads(pathlib.Path(site).read_text(encoding="utf-8"))
    scope["site"] = site_settings(settings, core_file, wiring)
    templates = [pathlib.Path(template) for template in pairs[::2]]
    env = environment(templates[0].parent)
    for template, output in zip(templates, pairs[1::2]):
        text = env.get_template(template.name).render(scope)
        pathlib.Path(output).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:])
