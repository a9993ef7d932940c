#!/bin/sh
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# Builds the .deb and checks it without installing it: its metadata and computed dependencies,
# what it holds, that apt could install it here (a simulation), and that the program unpacked
# from it starts on the offscreen platform and ends cleanly when asked to stop.
# usage: check_deb.sh BUILD_DIR APP_ID VERSION
set -eu
build=$(cd "$1" && pwd)
id=$2
version=$3
work=$(mktemp -d)
program=""
cleanup() {
  [ -z "$program" ] || kill -KILL "$program" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(ls "$work"/inchmm_*.deb)
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || { echo "wrong version in $deb"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
echo "$depends" | grep -q 'libqt6widgets6' || { echo "dependencies not computed"; exit 1; }
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/inchmm "./usr/share/applications/$id.desktop" \
            "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/icons/hicolor/32x32/apps/$id.png" \
            ./usr/share/doc/inchmm/copyright; do
  echo "$contents" | grep -q " $file\$" || { echo "$deb lacks $file"; exit 1; }
done

# every dependency can be met here; -s only simulates, so nothing is installed
simulation=$(apt-get install -s -o Dir::Log="$work/apt-log" "$deb" 2>&1) || { echo "$simulation"; exit 1; }
echo "$simulation" | grep -q '^Inst inchmm ' || { echo "apt would not install it:"; echo "$simulation"; exit 1; }

root="$work/root"
dpkg-deb -x "$deb" "$root"
[ -x "$root/usr/bin/inchmm" ] || { echo "usr/bin/inchmm is not executable in the package"; exit 1; }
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
[ "$caught" -eq 1 ] || { echo "the packaged program did not come up:"; cat "$work/output"; exit 1; }
kill -TERM "$program"
status=0
wait "$program" || status=$?
program=""
[ "$status" -eq 0 ] || { echo "the packaged program ended with status $status:"; cat "$work/output"; exit 1; }
echo "packaged program started and stopped cleanly"
