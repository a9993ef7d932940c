#!/bin/sh
# Builds the program in build/release and starts it.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-packages.sh
cmake --preset release
cmake --build --preset release
exec build/release/app/inchmm
