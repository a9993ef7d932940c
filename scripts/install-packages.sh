#!/bin/sh
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# Installs whatever scripts/debian-packages.txt lists and this machine lacks; does nothing
# otherwise. A package named NAME:i386 (Wine's 32-bit half) first adds the i386 architecture.
set -eu
cd "$(dirname "$0")/.."

missing=""
# a package a line, optionally followed by a command that stands for it
while read -r package command; do
  case "$package" in '' | '#'*) continue ;; esac
  [ -n "$command" ] && command -v "$command" >/dev/null 2>&1 && continue
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing="$missing $package"
  fi
done <scripts/debian-packages.txt
[ -z "$missing" ] && exit 0

as_root=""
[ "$(id -u)" -eq 0 ] || as_root=sudo
echo "Installing:$missing"
case "$missing" in
  *:i386*)
    dpkg --print-foreign-architectures | grep -qx i386 || $as_root dpkg --add-architecture i386
    ;;
esac
$as_root env DEBIAN_FRONTEND=noninteractive apt-get update
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y $missing
