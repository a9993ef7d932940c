#!/bin/sh
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# A packager's plain build (CMake's default generator, the program alone, no SOURCE_DATE_EPOCH)
# made twice, in two folders on different file systems where there are two, some seconds apart,
# in other time zones, locales and umasks, installs the same bytes.
# usage: check_packager_rebuild.sh SOURCE_DIR
set -eu
source=$(cd "$1" && pwd)
first=$(mktemp -d)
second=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$first" "$second"' EXIT
unset SOURCE_DATE_EPOCH
build() {  # FOLDER
  sh "$(dirname "$0")/../support/copy_sources.sh" "$source" "$1/inchmm"
  started=$(date +%s)
  cmake -S "$1/inchmm" -B "$1/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$1/build" -j "$(nproc)" >/dev/null
  echo "packager build (default generator, BUILD_TESTING=OFF): $(( $(date +%s) - started )) s"
  DESTDIR="$1/installed" cmake --install "$1/build" --prefix /usr >/dev/null
}
(umask 022 && TZ=UTC0 LC_ALL=C build "$first")
(umask 077 && TZ=EST5EDT LC_ALL=C.UTF-8 build "$second")
(cd "$first/installed" && find . -type f | LC_ALL=C sort | xargs sha256sum) >"$first/sums"
(cd "$second/installed" && find . -type f | LC_ALL=C sort | xargs sha256sum) >"$second/sums"
if ! cmp -s "$first/sums" "$second/sums"; then
  diff "$first/sums" "$second/sums" || true
  echo "two packager builds installed different files"
  exit 1
fi
echo "two packager builds installed the same $(wc -l <"$first/sums") files; /usr/bin/inchmm $(grep ' ./usr/bin/inchmm$' "$first/sums" | cut -c1-16)…"
