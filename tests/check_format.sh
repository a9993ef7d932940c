#!/bin/sh
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# The sources as the project's formatters write them (C++ with .clang-format, Python with black
# as pyproject.toml sets it, JavaScript with js-beautify as .jsbeautifyrc sets it), and the shell
# scripts as shellcheck passes them: a drift fails here rather than in a review.
# usage: check_format.sh SOURCE_DIR CLANG_FORMAT SHELLCHECK BLACK JS_BEAUTIFY
set -eu
cd "$1"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout"; exit 77; }
status=0
git ls-files '*.cpp' '*.h' '*.h.in' | xargs "$2" --dry-run --Werror || status=1
git ls-files '*.sh' .ci/run | xargs "$3" || status=1
git ls-files '*.py' | xargs "$4" --quiet --check || status=1
# Debian's js-beautify finds its own modules there, whichever Node.js runs it
for file in $(git ls-files '*.js'); do
  NODE_PATH=/usr/share/nodejs "$5" "$file" | cmp -s - "$file" || { echo "$file is not as js-beautify writes it"; status=1; }
done
[ "$status" -eq 0 ] && echo "formatting and scripts as they should be"
exit "$status"
