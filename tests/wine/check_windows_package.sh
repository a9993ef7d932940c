#!/bin/sh
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# The Windows program as a user downloads it: a 32-bit graphical executable that imports only
# Windows' own DLLs, in a ZIP with the licence and the README.
# usage: check_windows_package.sh BUILD_DIR EXE OBJDUMP
set -eu
build=$(cd "$1" && pwd)
exe=$2
objdump=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

headers=$("$objdump" -p "$exe")
echo "$headers" | grep -q "file format pei-i386" || { echo "$exe is not a 32-bit Windows executable"; exit 1; }
echo "$headers" | grep -Eq "^Subsystem[[:space:]]+0*2[[:space:]]" || { echo "$exe is not a graphical program"; exit 1; }
imports=$(echo "$headers" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:upper:]' '[:lower:]' | sort -u)
echo "imports:" "$(echo "$imports" | tr '\n' ' ')"
for dll in $imports; do
  case $dll in
    kernel32.dll|user32.dll|gdi32.dll|comctl32.dll|oleaut32.dll|msvcrt.dll) ;;
    *) echo "$exe imports $dll, which Windows does not have"; exit 1 ;;
  esac
done

(cd "$work" && cpack -G ZIP --config "$build/CPackConfig.cmake" >/dev/null)
zip=$(ls "$work"/inchmm-*.zip)
python3 - "$zip" "$objdump" <<'PYTHON'
import subprocess, sys, tempfile, zipfile
from pathlib import Path
archive = zipfile.ZipFile(sys.argv[1])
names = sorted(archive.namelist())
if names != ["LICENSE", "README.md", "inchmm.exe"]:
    sys.exit(f"the ZIP holds {names}")
with tempfile.TemporaryDirectory() as work:
    exe = Path(archive.extract("inchmm.exe", work))
    sections = subprocess.run([sys.argv[2], "-h", str(exe)], capture_output=True, text=True).stdout
    if ".debug" in sections:
        sys.exit("the packaged inchmm.exe is not stripped")
    print(f"{Path(sys.argv[1]).name}: inchmm.exe {exe.stat().st_size} bytes (stripped), LICENSE, README.md")
PYTHON
