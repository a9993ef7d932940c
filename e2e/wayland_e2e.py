#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""The program on Wayland, as a dock sees it: under weston's headless compositor, the app_id
its window gives the compositor must be the name of its installed desktop entry, or the dock
cannot tie the window to its launcher. The app_id is read from the client's own protocol log
(WAYLAND_DEBUG), the messages it sends to the compositor.

usage: wayland_e2e.py INCHMM DESKTOP_FILE
"""
import os
import re
import signal
import sys
from pathlib import Path

from inchmm_e2e.processes import (
    Failure,
    ProcessSession,
    expect_equal,
    private_home,
    run_case,
    wait_for,
)


class WaylandSession(ProcessSession):
    def __init__(self, program, work):
        super().__init__(work)
        self.program = program

    def _start_all(self):
        self.env = dict(os.environ, **private_home(self.work))
        runtime = Path(self.env["XDG_RUNTIME_DIR"])
        self.env.pop("DISPLAY", None)
        self.start(
            ["weston", "--backend=headless-backend.so", "--socket=inchmm-e2e", "--idle-time=0"],
            stderr=open(self.work / "weston.log", "w"),
        )
        wait_for("weston's socket", lambda: (runtime / "inchmm-e2e").exists())
        self.env.update(
            WAYLAND_DISPLAY="inchmm-e2e", QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client"
        )
        self.protocol = self.work / "inchmm.log"
        self.inchmm = self.start(
            [self.program], stdout=open(os.devnull, "w"), stderr=open(self.protocol, "w")
        )


def check_app_id(session, desktop_file):
    entry = Path(desktop_file).name.removesuffix(".desktop")
    found = []

    def app_id_set():
        found[:] = re.findall(
            r'set_app_id\("([^"]*)"\)', session.protocol.read_text(errors="replace")
        )
        return bool(found)

    wait_for("the window's app_id", app_id_set)
    print(f"Wayland app_id: {found[-1]}; desktop entry: {entry}.desktop")
    expect_equal("the app_id", found[-1], entry)
    session.inchmm.send_signal(signal.SIGTERM)
    expect_equal("the exit status", session.inchmm.wait(timeout=10), 0)


def main():
    program, desktop_file = sys.argv[1:3]
    seconds = run_case(
        "wayland",
        lambda work: WaylandSession(program, work),
        lambda session: check_app_id(session, desktop_file),
    )
    print(f"wayland: {seconds:.1f} s")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        sys.exit(f"FAILED: {failure}")
