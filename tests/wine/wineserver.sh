#!/bin/sh
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
# The Wine prefixes of a build tree. "start" makes the template prefix on first use (and
# leaves no process of it running), copies it to the prefix the unit tests run in and starts
# that prefix's server; "stop" ends the server, and with it every Wine process of the prefix,
# by its PID. The end-to-end tests copy the template for prefixes of their own.
# usage: wineserver.sh start|stop WINE_DIR
set -eu
action=$1
dir=$2
template="$dir/template"
prefix="$dir/prefix"
pidfile="$dir/server-pid"
# the Wine settings and the home in the build tree come from the test's environment
: "${WINEDLLOVERRIDES:?the test sets the Wine settings}" "${HOME:?}"
unset DISPLAY

# Wine's services can outlive a killed server: end, by PID, every process of the prefix.
end_prefix_processes() {  # PREFIX
  for environ in /proc/[0-9]*/environ; do
    if tr '\0' '\n' <"$environ" 2>/dev/null | grep -qx "WINEPREFIX=$1"; then
      pid=${environ#/proc/}
      kill -KILL "${pid%/environ}" 2>/dev/null || true
    fi
  done
}

stop_server() {  # PID
  for _ in $(seq 50); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null || true
}

case $action in
  start)
    mkdir -p "$dir"
    if [ ! -f "$template/system.reg" ]; then
      rm -rf "$template"
      WINEPREFIX="$template" setsid wineserver --foreground </dev/null >"$dir/template-log" 2>&1 &
      server=$!
      WINEPREFIX="$template" wineboot --init </dev/null >>"$dir/template-log" 2>&1
      # the server saves the registry and ends once the prefix's programs have
      WINEPREFIX="$template" wineserver --wait || true
      stop_server "$server"
      end_prefix_processes "$template"
    fi
    rm -rf "$prefix"
    cp -a "$template" "$prefix"
    # persistent, but it ends by itself five minutes after its last program if never stopped
    WINEPREFIX="$prefix" setsid wineserver --foreground --persistent=300 \
      </dev/null >"$dir/server-log" 2>&1 &
    echo $! >"$pidfile"
    # Wine's own services start with the first program and live as long as the server: start
    # them here, where they hold no test's output open (CTest would wait for them to close it)
    WINEPREFIX="$prefix" wineboot </dev/null >>"$dir/server-log" 2>&1
    ;;
  stop)
    [ -f "$pidfile" ] || exit 0
    WINEPREFIX="$prefix" wineserver --kill 2>/dev/null || true
    stop_server "$(cat "$pidfile")"
    end_prefix_processes "$prefix"
    rm -f "$pidfile"
    ;;
esac
