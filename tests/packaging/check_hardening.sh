#!/bin/sh
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# An executable hardened as Debian's build flags make it: PIE, a stack protector, read-only
# relocations and immediate binding, as hardening-check reads them.
# usage: check_hardening.sh EXECUTABLE
set -eu
report=$(hardening-check "$1" 2>&1) || true
echo "$report"
for property in "Position Independent Executable: yes" "Stack protected: yes" \
                "Read-only relocations: yes" "Immediate binding: yes"; do
  echo "$report" | grep -q "$property" || { echo "hardening-check: not \"$property\""; exit 1; }
done
