#!/bin/sh
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# Starts the Wine server of a prefix in the build tree (making the prefix on first use), or
# ends it and every Wine process of the prefix, by its PID.
# usage: wineserver.sh start|stop PREFIX
set -eu
action=$1
export WINEPREFIX="$2"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
pidfile="$WINEPREFIX.server-pid"
case $action in
  start)
    mkdir -p "$WINEPREFIX"
    # persistent, but it ends by itself a minute after its last program if never stopped
    setsid wineserver --foreground --persistent=60 >"$WINEPREFIX.server-log" 2>&1 &
    echo $! >"$pidfile"
    env -u DISPLAY wineboot --init >/dev/null 2>&1
    ;;
  stop)
    wineserver --kill 2>/dev/null || true
    [ -f "$pidfile" ] || exit 0
    pid=$(cat "$pidfile")
    for _ in 1 2 3 4 5 6 7 8 9 10; do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.2
    done
    kill -KILL "$pid" 2>/dev/null || true
    rm -f "$pidfile"
    ;;
esac
