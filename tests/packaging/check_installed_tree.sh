#!/bin/sh
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# Installs the build into a temporary DESTDIR and validates what a desktop reads from it.
# usage: check_installed_tree.sh BUILD_DIR APP_ID VERSION PYTHON
# PYTHON: a Python with Debian's PIL, which reads the icons
set -eu
build=$1
id=$2
python=$4
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
for file in bin/inchmm \
            "share/applications/$id.desktop" \
            "share/metainfo/$id.metainfo.xml" \
            "share/icons/hicolor/32x32/apps/$id.png" \
            "share/icons/hicolor/64x64/apps/$id.png" \
            "share/icons/hicolor/128x128/apps/$id.png" \
            "share/icons/hicolor/scalable/apps/$id.svg" \
            share/licenses/inchmm/LICENSE; do
  [ -f "$root/usr/$file" ] || { echo "not installed: /usr/$file"; exit 1; }
done
[ -x "$root/usr/bin/inchmm" ] || { echo "/usr/bin/inchmm is not executable"; exit 1; }

# any error or warning fails; desktop-file-validate prints nothing for a clean file
report=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1) || true
[ -z "$report" ] || { echo "desktop-file-validate: $report"; exit 1; }

# pedantic: only its infos may remain (the 0.16 validator does not know AppStream 1.0's
# <developer>, and the .invalid ID reads as no reverse domain)
report=$(appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$id.metainfo.xml" 2>&1) || {
  echo "$report"; exit 1; }
if echo "$report" | grep -Eq '^ *[EW]: '; then echo "$report"; exit 1; fi
report=$(appstreamcli validate-tree --no-net "$root" 2>&1) || { echo "$report"; exit 1; }
if echo "$report" | grep -Eq '^ *[EW]: '; then echo "$report"; exit 1; fi

grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop"
"$python" "$(dirname "$0")/check_icons.py" "$root/usr/share/icons/hicolor" "$id"
grep -q "<release version=\"$3\"" "$root/usr/share/metainfo/$id.metainfo.xml" || {
  echo "the metadata does not name release $3"; exit 1; }
# what software centres read beyond the validator
python3 - "$root/usr/share/metainfo/$id.metainfo.xml" "$3" <<'PYTHON'
import sys
import xml.etree.ElementTree as ElementTree
component = ElementTree.parse(sys.argv[1]).getroot()
summary = component.findtext("summary")
if len(summary) > 35:
    sys.exit(f"the summary is {len(summary)} characters, over 35: {summary}")
developer = component.find("developer")
if developer is None or not developer.get("id") or not developer.findtext("name"):
    sys.exit("no <developer id=...><name>")
release = component.find(f"releases/release[@version='{sys.argv[2]}']")
if release is None or release.find("description/p") is None:
    sys.exit("the release has no description")
print(f"metadata: summary \"{summary}\" ({len(summary)} characters), developer {developer.get('id')}")
PYTHON
echo "installed tree valid"
