#!/bin/sh
# Builds everything and runs every test.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-packages.sh
for preset in dev asan fuzz; do
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
