#!/bin/sh
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# The sources as the project's .clang-format writes them, and the shell scripts as shellcheck
# passes them: a drift fails here rather than in a review.
# usage: check_format.sh SOURCE_DIR CLANG_FORMAT SHELLCHECK
set -eu
cd "$1"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout"; exit 77; }
status=0
git ls-files '*.cpp' '*.h' '*.h.in' | xargs "$2" --dry-run --Werror || status=1
git ls-files '*.sh' .ci/run | xargs "$3" || status=1
[ "$status" -eq 0 ] && echo "formatting and scripts as they should be"
exit "$status"
