#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""Compiles the Windows resource script, turns the compiled resource back into text and
checks the version record and the icon in it.

usage: check_version_record.py WINDRES RC_FILE VERSION NUMBERS MAKERS YEARS
"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path


def main():
    windres, rc_file, version, numbers, makers, years = sys.argv[1:7]
    with tempfile.TemporaryDirectory() as work:
        compiled = Path(work) / "inchmm.res"
        dumped = Path(work) / "dump.rc"
        # the host's C preprocessor stands in for the cross compiler's
        subprocess.run([windres, "--preprocessor=cpp", "-J", "rc", "-i", rc_file, "-O", "res",
                        "-o", str(compiled)], check=True)
        subprocess.run([windres, "-J", "res", "-i", str(compiled), "-O", "rc", "-o", str(dumped)],
                       check=True)
        text = dumped.read_text(errors="replace")

    failures = []

    def expect(pattern, what):
        if not re.search(pattern, text, re.MULTILINE):
            failures.append(what)

    spaced = ", ".join(numbers.split(","))
    expect(rf"^\s*FILEVERSION {re.escape(spaced)}\s*$", f"FILEVERSION {spaced}")
    expect(rf"^\s*PRODUCTVERSION {re.escape(spaced)}\s*$", f"PRODUCTVERSION {spaced}")
    expect(r'BLOCK "StringFileInfo"\s*BEGIN\s*BLOCK "040C04B0"', "string table 040C04B0")
    expect(r'VALUE "Translation", 0x40c, 1200', "translation 0x040C, 1200")
    expect(r"^LANGUAGE 12, 1$", "French resources")
    strings = {
        "FileVersion": version,
        "ProductVersion": version,
        "FileDescription": "Converter mm <> in",
        "ProductName": "inchmm",
        "InternalName": "inchmm",
        "OriginalFilename": "inchmm.exe",
        "CompanyName": makers,
        "LegalCopyright": f"Copyright (C) {years} {makers}",
    }
    for name, value in strings.items():
        expect(rf'VALUE "{name}", "{re.escape(value)}"$', f'{name} "{value}"')
    # one icon, 32 x 32 in 16 colours at 4 bits a pixel, as the first icon resource
    expect(r"^1 14 /\* RT_GROUP_ICON \*/", "icon group 1")
    expect(r'"\\040\\040\\020\\000", 1, 4,', "a 32 x 32, 16-colour icon")
    if len(re.findall(r"RT_GROUP_ICON", text)) != 1:
        failures.append("exactly one icon group")

    for failure in failures:
        print(f"missing or wrong: {failure}", file=sys.stderr)
    if failures:
        print(text, file=sys.stderr)
        sys.exit(1)
    print("version record and icon as expected")


if __name__ == "__main__":
    main()
