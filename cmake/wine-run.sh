#!/bin/sh
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine, in the prefix the test names: never the user's own.
: "${WINEPREFIX:?WINEPREFIX must name a prefix in the build tree}"
exec wine "$@"
