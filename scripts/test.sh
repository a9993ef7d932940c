#!/bin/sh
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# Builds everything and runs every test.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-packages.sh
# the optimised program alone: it has no tests, but its warnings differ from the others'
cmake --preset release
cmake --build --preset release
sh tests/packaging/check_hardening.sh build/release/app/qt/inchmm
# as a packager builds it: CMake's default generator, the program alone
rm -rf build/packager
started=$(date +%s)
cmake -S . -B build/packager -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/packager -j "$(nproc)" >/dev/null
echo "packager build (default generator, BUILD_TESTING=OFF): $(( $(date +%s) - started )) s"
# the Windows and web builds compare their results with the dev tree's, so they come after it
for preset in fuzz asan dev windows web; do
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
