#!/bin/sh
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# The Windows program as a user downloads it and a release reviewer checks it: a hardened 32-bit
# graphical executable that imports only Windows' own DLLs, in a ZIP of one folder with the
# licence, the notices and a README; and the same bytes again when built elsewhere.
# usage: check_windows_package.sh SOURCE_DIR BUILD_DIR EXE OBJDUMP TOOLCHAIN GENERATOR
set -eu
source=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
exe=$3
objdump=$4
toolchain=$5
generator=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

headers=$("$objdump" -p "$exe")
field() { echo "$headers" | sed -n "s|^$1[[:space:]]\{1,\}||p" | head -n 1; }
echo "$headers" | grep -q "file format pei-i386" || fail "$exe is not a 32-bit Windows executable"
[ "$(field Subsystem | cut -f1)" -eq 2 ] || fail "$exe is not a graphical program"
echo "subsystem $(field MajorSubsystemVersion).$(field MinorSubsystemVersion), DllCharacteristics $(field DllCharacteristics), time stamp $(field Time/Date)"
[ "$(field MajorSubsystemVersion).$(field MinorSubsystemVersion)" = 6.0 ] ||
  fail "$exe asks for a subsystem older than Vista's"
characteristics=$(printf '%d' "0x$(field DllCharacteristics)")
# DYNAMIC_BASE, NX_COMPAT and NO_SEH
[ $((characteristics & 0x540)) -eq $((0x540)) ] || fail "$exe lacks ASLR, DEP or NO_SEH"
# no time: objdump shows a time stamp of 0 as the first day of 1970
field Time/Date | grep -q "1970" || fail "$exe has the link time stamped in"
imports=$(echo "$headers" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:upper:]' '[:lower:]' | sort -u)
echo "imports:" "$(echo "$imports" | tr '\n' ' ')"
for dll in $imports; do
  case $dll in
    kernel32.dll|user32.dll|gdi32.dll|comctl32.dll|ole32.dll|oleaut32.dll|advapi32.dll|msvcrt.dll) ;;
    *) fail "$exe imports $dll, which Windows does not have" ;;
  esac
done
# the stack protector's check is called from the window's own code
"$objdump" -t "$build/app/win32/libwin32_window.a" | grep -q "__stack_chk_fail" ||
  fail "the window's code has no stack protector"

pack() {  # BUILD_DIR: packs the ZIP there and names it
  cmake --build "$1" --target zip >/dev/null
  ls "$1"/inchmm-*.zip
}
zip=$(TZ=UTC0 LC_ALL=C pack "$build")
python3 - "$zip" "$objdump" <<'PYTHON'
import subprocess, sys, tempfile, zipfile
from pathlib import Path
archive = zipfile.ZipFile(sys.argv[1])
folder = Path(sys.argv[1]).stem + "/"
names = sorted(archive.namelist())
expected = [folder + name for name in ("LICENSE.txt", "NOTICES.txt", "README.txt", "inchmm.exe")]
if [name for name in names if not name.endswith("/")] != expected:
    sys.exit(f"the ZIP holds {names}")
for text in ("LICENSE.txt", "NOTICES.txt", "README.txt"):
    data = archive.read(folder + text)
    if data.count(b"\n") != data.count(b"\r\n") or not data:
        sys.exit(f"{text} has line ends other than Windows'")
notices = archive.read(folder + "NOTICES.txt").decode()
for part in ("winpthreads", "mingw-w64 run-time", "Lucent"):
    if part not in notices:
        sys.exit(f"NOTICES.txt does not name {part}")
readme = archive.read(folder + "README.txt").decode()
for said in ("inchmm.exe", "2.3/4", "Vista", "screen reader", "SmartScreen", "NOTICES.txt"):
    if said not in readme:
        sys.exit(f"README.txt does not say {said!r}")
with tempfile.TemporaryDirectory() as work:
    exe = Path(archive.extract(folder + "inchmm.exe", work))
    sections = subprocess.run([sys.argv[2], "-h", str(exe)], capture_output=True, text=True).stdout
    if ".debug" in sections:
        sys.exit("the packaged inchmm.exe is not stripped")
    size = exe.stat().st_size
    if size > 600 * 1024:
        sys.exit(f"the packaged inchmm.exe is {size} bytes, over 600 KB")
    print(f"{Path(sys.argv[1]).name}: {folder}inchmm.exe {size} bytes (stripped), LICENSE.txt, NOTICES.txt, README.txt")
PYTHON

# The same sources built again some seconds later, in another folder on another file system
# (a tmpfs where there is one), in another time zone and locale and with another umask, give
# the same bytes.
elsewhere=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$work" "$elsewhere"' EXIT
sh "$(dirname "$0")/../support/copy_sources.sh" "$source" "$elsewhere/inchmm"
(
  umask 077
  export TZ=JST-9 LC_ALL=C.UTF-8
  cmake -S "$elsewhere/inchmm" -B "$elsewhere/build" -G "$generator" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$elsewhere/build" --target inchmm >/dev/null
  pack "$elsewhere/build" >/dev/null
)
second=$(ls "$elsewhere"/build/inchmm-*.zip)
for file in "$exe" "$elsewhere/build/app/win32/inchmm.exe" "$zip" "$second"; do
  sha256sum "$file" | sed "s|$elsewhere/||"
done
cmp "$exe" "$elsewhere/build/app/win32/inchmm.exe" || fail "two builds of inchmm.exe differ"
cmp "$zip" "$second" || fail "two builds of the ZIP differ"
