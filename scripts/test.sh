#!/bin/sh
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# Builds everything and runs every test.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-packages.sh
# the optimised program alone: it has no tests, but its warnings differ from the others'
cmake --workflow --preset release
sh tests/packaging/check_hardening.sh build/release/app/qt/inchmm
# a packager's own build (CMake's default generator, the program alone) is the dev tree's
# test packager_rebuild, which makes it twice and compares them
# the Windows and web builds compare their results with the dev tree's, so they come after it
for preset in fuzz asan dev windows web; do
  cmake --workflow --preset "$preset"
done
