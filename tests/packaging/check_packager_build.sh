#!/bin/sh
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# A packager's plain build with its unit tests: `cmake -S . -B b && cmake --build b` from an
# empty folder, with CMake's default generator and every option left as it is, then its tests.
# usage: check_packager_build.sh SOURCE_DIR
set -eu
source=$(cd "$1" && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
sh "$(dirname "$0")/../support/copy_sources.sh" "$source" "$folder/inchmm"
started=$(date +%s)
cmake -S "$folder/inchmm" -B "$folder/b" >"$folder/configure.log" 2>&1 || { cat "$folder/configure.log"; exit 1; }
grep -q '^CMAKE_GENERATOR:INTERNAL=Unix Makefiles$' "$folder/b/CMakeCache.txt" || {
  echo "the default generator is not Unix Makefiles here"
  exit 1
}
cmake --build "$folder/b" -j "$(nproc)" >"$folder/build.log" 2>&1 || { tail -n 40 "$folder/build.log"; exit 1; }
echo "packager build (default generator, with tests): $(( $(date +%s) - started )) s"
status=0
QT_QPA_PLATFORM=offscreen ctest --test-dir "$folder/b" -j "$(nproc)" --output-on-failure >"$folder/test.log" 2>&1 || status=$?
tail -n 3 "$folder/test.log"
[ "$status" -eq 0 ] || { grep -A 20 -- '\*\*\*Failed\|Failed  ' "$folder/test.log" | head -n 60; exit "$status"; }
