# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""Writes the benchmark's yardstick: the site's page, styles and pictures as they are, its
script replaced by pure.js, without the core or any other script."""
import pathlib
import re
import shutil
import sys


def main(site, script, output):
    site, output = pathlib.Path(site), pathlib.Path(output)
    shutil.rmtree(output, ignore_errors=True)
    output.mkdir(parents=True)
    for path in site.iterdir():
        if path.suffix not in (".js", ".wasm"):
            shutil.copy(path, output / path.name)
    page = (site / "index.html").read_text(encoding="utf-8")
    page, scripts = re.subn(
        r'<script type="module" src="[^"]*">', '<script type="module" src="pure.js">', page
    )
    page, cores = re.subn(r'<script type="module" src="[^"]*" data-core></script>\n', "", page)
    if scripts != 1 or cores != 1:
        sys.exit("the page no longer loads one script and its core, as it did")
    (output / "index.html").write_text(page, encoding="utf-8")
    shutil.copy(script, output / "pure.js")


if __name__ == "__main__":
    main(*sys.argv[1:])
