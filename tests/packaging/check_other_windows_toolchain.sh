#!/bin/sh
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# Configuring for Windows with a compiler other than mingw-w64's 32-bit GCC (here clang for
# 64-bit MSVC, as Visual Studio's CMake would by default) stops, naming the ones that work.
# usage: check_other_windows_toolchain.sh SOURCE_DIR
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if cmake -S "$1" -B "$work/build" -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_COMPILER_TARGET=x86_64-pc-windows-msvc -DCMAKE_CXX_COMPILER_WORKS=ON \
  >"$work/output" 2>&1; then
  echo "configuring with clang for 64-bit MSVC went through"
  exit 1
fi
grep -q "mingw-w64's 32-bit GCC only" "$work/output" || { cat "$work/output"; exit 1; }
if grep -q "compiler identification" "$work/output"; then
  echo "a language was enabled before the toolchain was refused:"
  cat "$work/output"
  exit 1
fi
tr '\n' ' ' <"$work/output" | sed -n 's/.*\(inchmm builds for Windows[^.]*\.\).*/\1/p'
