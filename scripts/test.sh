#!/bin/sh
# Builds everything and runs every test.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-packages.sh
cmake --preset dev
cmake --build --preset dev
ctest --preset dev
