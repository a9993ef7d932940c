# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""Writes the benchmark's yardstick: the site's page and styles as they are, its script
replaced by pure.js, and without the core or the service worker."""
import pathlib
import shutil
import sys

LEFT_OUT = {"inchmm.js", "inchmm-core.js", "inchmm-core.wasm", "serviceworker.js"}


def main(site, script, output):
    site, output = pathlib.Path(site), pathlib.Path(output)
    shutil.rmtree(output, ignore_errors=True)
    output.mkdir(parents=True)
    for path in site.iterdir():
        if path.name not in LEFT_OUT:
            shutil.copy(path, output / path.name)
    page = (site / "index.html").read_text(encoding="utf-8")
    wiring = '<script type="module" src="inchmm.js"></script>'
    if wiring not in page:
        sys.exit("the page no longer loads inchmm.js as it did")
    (output / "index.html").write_text(
        page.replace(wiring, '<script type="module" src="pure.js"></script>'), encoding="utf-8")
    shutil.copy(script, output / "pure.js")


if __name__ == "__main__":
    main(*sys.argv[1:])
