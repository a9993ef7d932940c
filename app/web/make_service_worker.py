# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""Writes the site's service worker: the files it caches, named after the folder it is given,
and a cache name that carries the version and a digest of every one, so that any change
makes a new cache.
usage: make_service_worker.py TEMPLATE SITE VERSION OUTPUT FILE..."""
import hashlib
import json
import pathlib
import sys


def main(template, site, version, output, *names):
    site = pathlib.Path(site)
    names = sorted(names)
    digest = hashlib.sha256()
    for name in names:
        digest.update(name.encode() + b"\0" + (site / name).read_bytes() + b"\0")
    # the page is asked for as the folder itself, too
    files = ["./"] + names
    text = pathlib.Path(template).read_text(encoding="utf-8")
    text = text.replace("@CACHE_NAME@", f"inchmm-{version}-{digest.hexdigest()[:12]}")
    text = text.replace("@FILES@", json.dumps(files))
    pathlib.Path(output).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:])
