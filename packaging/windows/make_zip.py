#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""Packs the files named into a ZIP of one folder, the same bytes wherever and whenever it is
made: the entries in the order given, each with the release date as its time (a ZIP keeps no
time zone, so the date is written as it is, not turned into the packer's local time), and
modes and attributes fixed rather than taken from the packer's umask or file system.

usage: make_zip.py OUTPUT FOLDER EPOCH FILE...
"""
import sys
import time
import zipfile
from pathlib import Path


def entry(name, epoch, mode):
    info = zipfile.ZipInfo(name, date_time=time.gmtime(epoch)[:6])
    info.create_system = 3  # the modes below are Unix modes; Windows reads the DOS attributes
    info.external_attr = mode << 16 | (0x10 if name.endswith("/") else 0)
    info.compress_type = zipfile.ZIP_STORED if name.endswith("/") else zipfile.ZIP_DEFLATED
    return info


def main():
    output, folder, epoch, *files = sys.argv[1:]
    epoch = int(epoch)
    partial = Path(output + ".partial")
    with zipfile.ZipFile(partial, "w") as archive:
        archive.writestr(entry(f"{folder}/", epoch, 0o40755), b"")
        for file in files:
            path = Path(file)
            mode = 0o100755 if path.suffix == ".exe" else 0o100644
            archive.writestr(
                entry(f"{folder}/{path.name}", epoch, mode), path.read_bytes(), compresslevel=9
            )
    partial.replace(output)


if __name__ == "__main__":
    main()
