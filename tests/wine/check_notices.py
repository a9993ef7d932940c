#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""Every archive member the linker took into inchmm.exe, as its link map lists them, is either
the program's own, an import library of a Windows DLL, or a part whose notice NOTICES.txt
carries. A member that no row below knows fails the check: a new part linked in must have its
licence looked at before it ships.

usage: check_notices.py LINK_MAP NOTICES_TXT
"""
import re
import sys
from pathlib import Path

# (archive, member pattern, the words its notice must have; "" where it asks for none)
PARTS = [
    ("libtextnum.a", r".*", ""),
    ("libconversion.a", r".*", ""),
    ("libwindow_design.a", r".*", ""),
    ("libwin32_window.a", r".*", ""),
    # import libraries: a table of what Windows' own DLLs export
    (
        r"lib(kernel32|user32|gdi32|comctl32|ole32|oleaut32|oleacc|advapi32|msvcrt|uuid)\.a",
        r".*",
        "",
    ),
    # GPL 3 with the GCC Runtime Library Exception
    (r"libgcc(_eh)?\.a", r".*", ""),
    ("libssp.a", r".*", ""),
    (r"libstdc\+\+\.a", r"floating_from_chars\.o", "Copyright (c) 2021 The fast_float authors"),
    (r"libstdc\+\+\.a", r"floating_to_chars\.o", "Copyright 2018 Ulf Adams"),
    (r"libstdc\+\+\.a", r".*", ""),
    (
        "libmingwex.a",
        r".*-(gdtoa|dmisc|gmisc|misc|mingw_pformat)\.o",
        "Copyright (c) 1997-2001 Lucent Technologies",
    ),
    (r"libmingw(32|ex)\.a", r".*", "Copyright (c) 2009-2016 the mingw-w64 project"),
    ("libpthread.a", r"libwinpthread_la-.*", "(C) 2010 Lockless Inc."),
]


def linked_members(link_map):
    text = Path(link_map).read_text()
    section = text.split("Archive member included to satisfy reference by file (symbol)", 1)[1]
    section = re.split(
        r"\n(Discarded input sections|Allocating common symbols|Memory Configuration)",
        section,
        maxsplit=1,
    )[0]
    for line in section.splitlines():
        found = re.match(r"^(\S+)\(([^)]*)\)", line)
        if found:
            yield Path(found.group(1)).name, found.group(2)


def main():
    link_map, notices_file = sys.argv[1:3]
    notices = Path(notices_file).read_text()
    owed = {}
    unknown = []
    members = sorted(set(linked_members(link_map)))
    if not members:
        sys.exit(f"{link_map} lists no archive members")
    for archive, member in members:
        for archive_pattern, member_pattern, words in PARTS:
            if re.fullmatch(archive_pattern, archive) and re.fullmatch(member_pattern, member):
                if words:
                    owed.setdefault(words, []).append(f"{archive}({member})")
                break
        else:
            unknown.append(f"{archive}({member})")
    if unknown:
        sys.exit("linked in, with no licence looked at: " + ", ".join(unknown))
    missing = [
        f"{words!r} for {', '.join(parts)}" for words, parts in owed.items() if words not in notices
    ]
    if missing:
        sys.exit("NOTICES.txt lacks " + "; ".join(missing))
    print(
        f"{len(members)} archive members linked; notices owed and present: "
        + "; ".join(f"{words} ({len(parts)} members)" for words, parts in owed.items())
    )


if __name__ == "__main__":
    main()
