#!/bin/sh
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# Both builds convert one generated list of entries; their outputs must be the same bytes.
# usage: compare_with_linux.sh GENERATOR LINUX_TOOL WINDOWS_TOOL WORK_DIR COUNT
set -eu
generator=$1 linux=$2 windows=$3 work=$4 count=$5
[ -x "$linux" ] || { echo "no Linux build of the tool at $linux: build the dev preset first"; exit 1; }
mkdir -p "$work"
python3 "$generator" "$count" >"$work/entries.txt"
"$linux" <"$work/entries.txt" >"$work/linux.txt"
"$(dirname "$0")/../../cmake/wine-run.sh" "$windows" <"$work/entries.txt" >"$work/windows.txt"
lines=$(wc -l <"$work/entries.txt")
[ "$(wc -l <"$work/linux.txt")" -eq "$lines" ] || { echo "the Linux build stopped early"; exit 1; }
if ! cmp -s "$work/linux.txt" "$work/windows.txt"; then
  echo "the Windows build differs from the Linux one:"
  diff "$work/linux.txt" "$work/windows.txt" | head -20
  echo "$(diff "$work/linux.txt" "$work/windows.txt" | grep -c '^>') of $lines entries differ"
  exit 1
fi
echo "$lines entries, the same results on Windows and Linux"
