#!/bin/sh
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# Both builds convert one generated list of entries; their outputs must be the same bytes.
# RUN... is how the other build's tool runs here: under Wine, or under node.
# usage: compare_with_linux.sh GENERATOR LINUX_TOOL WORK_DIR COUNT PLATFORM RUN...
set -eu
generator=$1 linux=$2 work=$3 count=$4 platform=$5
shift 5
[ -x "$linux" ] || { echo "no Linux build of the tool at $linux: build the dev preset first"; exit 1; }
mkdir -p "$work"
python3 "$generator" "$count" >"$work/entries.txt"
"$linux" <"$work/entries.txt" >"$work/linux.txt"
"$@" <"$work/entries.txt" >"$work/other.txt"
lines=$(wc -l <"$work/entries.txt")
[ "$(wc -l <"$work/linux.txt")" -eq "$lines" ] || { echo "the Linux build stopped early"; exit 1; }
if ! cmp -s "$work/linux.txt" "$work/other.txt"; then
  echo "the $platform build differs from the Linux one:"
  diff "$work/linux.txt" "$work/other.txt" | head -20
  echo "$(diff "$work/linux.txt" "$work/other.txt" | grep -c '^>') of $lines entries differ"
  exit 1
fi
echo "$lines entries, the same results for $platform and Linux"
