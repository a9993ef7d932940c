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
# the Windows build compares its results with the dev tree's, so it comes after it
for preset in fuzz asan dev windows; do
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
