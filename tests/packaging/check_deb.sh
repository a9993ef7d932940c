#!/bin/sh
# Builds the .deb, checks what it holds, installs it, starts the installed program on the
# offscreen platform, asks it to stop, and removes the package again.
# usage: check_deb.sh BUILD_DIR APP_ID VERSION
set -eu
build=$(cd "$1" && pwd)
id=$2
version=$3
work=$(mktemp -d)
installed=""
program=""
cleanup() {
  [ -z "$program" ] || kill "$program" 2>/dev/null || true
  [ -z "$installed" ] || DEBIAN_FRONTEND=noninteractive apt-get remove -y inchmm >/dev/null 2>&1 || true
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
            "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/icons/hicolor/32x32/apps/$id.png"; do
  echo "$contents" | grep -q " $file\$" || { echo "$deb lacks $file"; exit 1; }
done

if [ "$(id -u)" -ne 0 ]; then
  echo "not root: the package was built and checked but not installed"
  exit 77
fi
if dpkg-query -W -f='${Status}' inchmm 2>/dev/null | grep -q 'install ok installed'; then
  echo "inchmm is already installed here; not touching it"
  exit 77
fi
DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >/dev/null
installed=yes
[ -x /usr/bin/inchmm ] || { echo "/usr/bin/inchmm missing after install"; exit 1; }

QT_QPA_PLATFORM=offscreen /usr/bin/inchmm >"$work/output" 2>&1 &
program=$!
sleep 2
kill -0 "$program" 2>/dev/null || { echo "the installed program did not stay up:"; cat "$work/output"; exit 1; }
kill -TERM "$program"
status=0
wait "$program" || status=$?
program=""
[ "$status" -eq 0 ] || { echo "the installed program ended with status $status:"; cat "$work/output"; exit 1; }
echo "installed, started, stopped cleanly"
