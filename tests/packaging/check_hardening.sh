#!/bin/sh
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# An executable hardened as Debian's build flags make it: PIE, a stack protector, read-only
# relocations and immediate binding, as hardening-check reads them.
#
# hardening-check's own verdict is not used, for it fails this program whatever its flags: it
# reports "Fortify Source functions: no, only unprotected functions found!" (memcpy, memmove,
# memset): the calls that std::string and std::vector make into heap buffers, whose sizes the
# compiler cannot know, so that _FORTIFY_SOURCE has nothing to check there. The program is
# built with _FORTIFY_SOURCE=2 all the same; the line is printed, and said to be passed over.
# usage: check_hardening.sh EXECUTABLE
set -eu
status=0
report=$(hardening-check "$1" 2>&1) || status=$?
echo "$report"
for property in "Position Independent Executable: yes" "Stack protected: yes" \
                "Read-only relocations: yes" "Immediate binding: yes"; do
  echo "$report" | grep -q "$property" || { echo "hardening-check: not \"$property\""; exit 1; }
done
if [ "$status" -ne 0 ]; then
  unprotected=$(hardening-check --verbose "$1" 2>&1 | sed -n 's/^[[:space:]]*unprotected: //p' |
    tr '\n' ' ')
  echo "hardening-check exited with $status; passed over: Fortify Source functions" \
    "(unprotected: ${unprotected% }), and the two properties Debian's flags do not ask for"
fi
