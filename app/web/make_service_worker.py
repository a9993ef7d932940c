# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""Writes the site's service worker, serviceworker.js in the site folder: it caches every
other file of the folder, and its cache name carries the version and a digest of every one,
so that any change makes a new cache.
usage: make_service_worker.py TEMPLATE SITE VERSION"""
import hashlib
import json
import pathlib
import sys

WORKER = "serviceworker.js"


def main(template, site, version):
    site = pathlib.Path(site)
    names = sorted(path.name for path in site.iterdir() if path.is_file() and path.name != WORKER)
    digest = hashlib.sha256()
    for name in names:
        digest.update(name.encode() + b"\0" + (site / name).read_bytes() + b"\0")
    # the page is asked for as the folder itself, too
    files = ["./"] + names
    text = pathlib.Path(template).read_text(encoding="utf-8")
    text = text.replace("@VERSION@", f"{version}-{digest.hexdigest()[:12]}")
    text = text.replace("@FILES@", json.dumps(files))
    (site / WORKER).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:])
