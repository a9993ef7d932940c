# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""The site's files and their sizes, as gzip -9 sends them, and their sum within a budget: a
phone on a slow line loads the whole site on its first visit."""
import gzip
import pathlib
import sys


def main(site, budget):
    total = 0
    for path in sorted(pathlib.Path(site).iterdir()):
        data = path.read_bytes()
        size = len(gzip.compress(data, compresslevel=9, mtime=0))
        total += size
        print(f"{path.name:24} {len(data):7} bytes, {size:7} gzipped")
    print(f"{'the site':24} {total:7} bytes gzipped, of a budget of {budget}")
    return 0 if total <= int(budget) else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
