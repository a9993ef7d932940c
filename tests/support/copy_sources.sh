#!/bin/sh
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# Copies the sources as a clean clone has them, into a folder a build can start from: in a git
# checkout its tracked files and the new ones it does not ignore (a tracked file deleted in the
# working tree is left out, as the next commit leaves it); elsewhere all but the build trees.
# usage: copy_sources.sh SOURCE_DIR DESTINATION_DIR
set -eu
mkdir -p "$2"
if git -C "$1" rev-parse --git-dir >/dev/null 2>&1; then
  git -C "$1" ls-files -z --cached --others --exclude-standard |
    (cd "$1" && tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -C "$2" -xf -
else
  tar -C "$1" --exclude=./build -cf - . | tar -C "$2" -xf -
fi
