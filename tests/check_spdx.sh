#!/bin/sh
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# Every source, build and documentation file names its licence. Data files (the fuzz seeds,
# pictures), JSON and the JSON files of tools and templates, which have no comments, Debian's control files, whose formats have none, and
# the licence and notices texts shipped to Windows users are covered by the LICENSE file alone.
# usage: check_spdx.sh SOURCE_DIR
set -eu
cd "$1"
git rev-parse --git-dir >/dev/null 2>&1 || { echo "not a git checkout: nothing to check"; exit 77; }
missing=$(git ls-files | grep -Ev '(^|/)corpus/|\.png$|\.json$|^\.jsbeautifyrc$|\.webmanifest\.in$|^LICENSE$|^debian/(changelog|control|copyright|source/format)$|^packaging/windows/(NOTICES\.txt|README\.txt\.in)$' |
  while read -r file; do
    [ ! -f "$file" ] || grep -q 'SPDX-License-Identifier: ' "$file" || echo "$file"
  done)
[ -z "$missing" ] || { echo "no SPDX-License-Identifier line in:"; echo "$missing"; exit 1; }
echo "every file names its licence"
