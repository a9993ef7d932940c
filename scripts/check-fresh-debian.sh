#!/bin/sh
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# Runs the README's test command as a newcomer would: in a minimal Debian 12 tree made with
# Debian's mmdebstrap, holding only what a fresh machine has (g++, cmake, git, GoogleTest,
# Google Benchmark, clang and its tools, python3), from a clean clone of this checkout's HEAD.
# Everything else the test command must install itself. Run as root; not part of the test
# command. The tree is made in a temporary folder and removed at the end, unless --keep.
# usage: check-fresh-debian.sh [--keep] [COMMAND]   (COMMAND defaults to "sh scripts/test.sh")
set -eu
cd "$(dirname "$0")/.."
keep=""
if [ "${1:-}" = "--keep" ]; then
  keep=1
  shift
fi
command=${1:-sh scripts/test.sh}
[ "$(id -u)" -eq 0 ] || { echo "check-fresh-debian.sh runs as root (mmdebstrap, chroot)"; exit 1; }
command -v mmdebstrap >/dev/null || apt-get install -y mmdebstrap

root=$(mktemp -d "${TMPDIR:-/tmp}/inchmm-fresh-debian.XXXXXX")
# called by the trap
# shellcheck disable=SC2317
cleanup() {
  if [ -n "$keep" ]; then echo "kept: $root"; else rm -rf "$root"; fi
}
trap cleanup EXIT

mmdebstrap --variant=minbase --mode=root \
  --include=g++,cmake,git,libgtest-dev,libgmock-dev,libbenchmark-dev,clang,clang-format,clang-tidy,python3,ca-certificates \
  bookworm "$root"
git clone --quiet --no-hardlinks . "$root/work/inchmm"

# The mounts live in a mount namespace of their own and end with it. The tree's root is no
# mount point, as in a chroot a newcomer makes, so the tests meet what such a tree allows.
started=$(date +%s)
status=0
# the inner script's variables are its own
# shellcheck disable=SC2016
unshare --mount --propagation private sh -c '
  set -eu
  root=$1
  mount -t proc proc "$root/proc"
  mount --rbind /sys "$root/sys"
  mount --rbind /dev "$root/dev"
  mount -t tmpfs tmpfs "$root/tmp"
  mount -t tmpfs tmpfs "$root/dev/shm"
  cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
  # the certificate authorities this machine adds, which its network may need (the npm registry)
  if ls /usr/local/share/ca-certificates/*.crt >/dev/null 2>&1; then
    cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
    chroot "$root" update-ca-certificates >/dev/null
  fi
  exec chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 CI=true NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt \
    sh -c "cd /work/inchmm && $2"
' sh "$root" "$command" || status=$?
echo "fresh Debian 12 tree: \"$command\" ended with $status after $(( $(date +%s) - started )) s"
exit "$status"
