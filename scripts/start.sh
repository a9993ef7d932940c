#!/bin/sh
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# Builds the program in build/release and starts it.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-packages.sh
cmake --workflow --preset release
exec build/release/app/qt/inchmm
