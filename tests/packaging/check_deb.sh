#!/bin/sh
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# Builds the Debian package as Debian does, from a clean copy of the sources with
# dpkg-buildpackage (the unit tests run by dh_auto_test), and checks it without installing it:
# lintian, the binary's hardening, its metadata and contents, that apt could install it here
# (a simulation), that the program unpacked from it starts and stops cleanly, and that a second
# build from another folder, without the tests, gives the same bytes.
# usage: check_deb.sh SOURCE_DIR APP_ID VERSION RELEASE_DATE
set -eu
source=$(cd "$1" && pwd)
id=$2
version=$3
release_date=$4
work=$(mktemp -d)
program=""
cleanup() {
  [ -z "$program" ] || kill -KILL "$program" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "$*"; exit 1; }

build() {  # FOLDER [DEB_BUILD_OPTIONS]
  sh "$(dirname "$0")/../support/copy_sources.sh" "$source" "$1/inchmm"
  started=$(date +%s)
  (cd "$1/inchmm" && DEB_BUILD_OPTIONS="${2:-}" dpkg-buildpackage -us -uc -b >"$1/build.log" 2>&1) ||
    { tail -n 60 "$1/build.log"; fail "dpkg-buildpackage failed in $1"; }
  echo "dpkg-buildpackage ${2:+($2) }in $(( $(date +%s) - started )) s"
}

# debian/changelog repeats the version and the release date, as its format asks
changelog_date=$(date -u -d "$(dpkg-parsechangelog -l "$source/debian/changelog" -S Date)" +%Y-%m-%d)
[ "$changelog_date" = "$release_date" ] ||
  fail "debian/changelog is dated $changelog_date, the release $release_date"

build "$work/first"
grep -q "tests passed" "$work/first/build.log" || fail "dh_auto_test ran no tests"
grep -m 1 "tests passed" "$work/first/build.log"
deb=$(ls "$work"/first/inchmm_*.deb)
changes=$(ls "$work"/first/inchmm_*.changes)

# lintian at its strictest: no error, no warning (an initial upload has no bug to close)
lintian --pedantic -I -E --suppress-tags initial-upload-closes-no-bugs "$changes" >"$work/lintian" 2>&1 || true
grep -v "running with root privileges" "$work/lintian" || true
echo "lintian $(lintian --version | sed 's/^Lintian v//') --pedantic -I -E: $(grep -Ec '^[EWIPX]: ' "$work/lintian") tags"
if grep -Eq '^[EW]: ' "$work/lintian"; then fail "lintian found errors or warnings"; fi

root="$work/root"
dpkg-deb -x "$deb" "$root"
sh "$(dirname "$0")/check_hardening.sh" "$root/usr/bin/inchmm"

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "wrong version in $deb"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
echo "$depends" | grep -q 'libqt6widgets6' || fail "dependencies not computed"
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/inchmm "./usr/share/applications/$id.desktop" \
            "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/icons/hicolor/32x32/apps/$id.png" \
            ./usr/share/man/man1/inchmm.1.gz ./usr/share/doc/inchmm/changelog.gz \
            ./usr/share/doc/inchmm/copyright; do
  echo "$contents" | grep -q " $file\$" || fail "$deb lacks $file"
done
# Debian's copyright file is debian/copyright, and the licence is not installed a second time
cmp "$root/usr/share/doc/inchmm/copyright" "$source/debian/copyright" ||
  fail "usr/share/doc/inchmm/copyright is not debian/copyright"
if echo "$contents" | grep -q "/licenses/"; then fail "$deb installs LICENSE again"; fi

# every dependency can be met here; -s only simulates, so nothing is installed
simulation=$(apt-get install -s -o Dir::Log="$work/apt-log" "$deb" 2>&1) || fail "$simulation"
echo "$simulation" | grep -q '^Inst inchmm ' || fail "apt would not install it: $simulation"

[ -x "$root/usr/bin/inchmm" ] || fail "usr/bin/inchmm is not executable in the package"
HOME="$work" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen "$root/usr/bin/inchmm" >"$work/output" 2>&1 &
program=$!
# up once it catches SIGTERM: it then ends through its event loop, after its window was made
caught=0
for _ in $(seq 200); do
  mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$program/status" 2>/dev/null || true)
  [ -n "$mask" ] || break
  if [ $(( 0x$mask & 0x4000 )) -ne 0 ]; then caught=1; break; fi
  sleep 0.05
done
[ "$caught" -eq 1 ] || { cat "$work/output"; fail "the packaged program did not come up"; }
kill -TERM "$program"
status=0
wait "$program" || status=$?
program=""
[ "$status" -eq 0 ] || { cat "$work/output"; fail "the packaged program ended with status $status"; }
echo "packaged program started and stopped cleanly"
# the package's own autopkgtest, on the program as unpacked: nothing is installed here
INCHMM="$root/usr/bin/inchmm" sh "$source/debian/tests/convert" || fail "debian/tests/convert failed"

# reproducible: another folder, some seconds later, and nocheck, which builds no tests
build "$work/second/elsewhere" nocheck
for package in "$work"/first/*.deb; do
  name=$(basename "$package")
  sha256sum "$package" | sed "s|$work/||"
  cmp "$package" "$work/second/elsewhere/$name" || fail "two builds of $name differ"
done
