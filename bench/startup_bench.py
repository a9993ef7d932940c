#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""Start-up and memory of the program beside a bare Qt window, as a desktop sees them: each
started afresh on an X server of its own, timed from its start until its window is mapped
(Qt maps a window once it is ready to paint it), and its resident memory read a moment later. Reports medians and ratios; asserts nothing
about speed.

usage: startup_bench.py INCHMM BARE_WINDOW [ROUNDS]
"""
import os
import statistics
import subprocess
import sys
import time
from pathlib import Path

from inchmm_e2e.processes import ProcessSession, private_home, run_case, start_xvfb


class XSession(ProcessSession):
    def _start_all(self):
        self.env = dict(os.environ, **private_home(self.work), QT_QPA_PLATFORM="xcb")
        self.env["DISPLAY"] = start_xvfb(self.start, self.work, "800x600x24")


def resident_kilobytes(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1])
    return 0


def seconds_until_mapped(session, program):
    """Starts the program and returns the seconds until its top-level window is mapped, and
    the process."""
    from Xlib import X, display

    connection = display.Display(session.env["DISPLAY"])
    try:
        connection.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        connection.sync()
        started = time.monotonic()
        process = subprocess.Popen(
            [program],
            env=session.env,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            start_new_session=True,
        )
        session.processes.append(process)
        while time.monotonic() < started + 30:
            while connection.pending_events():
                if connection.next_event().type == X.MapNotify:
                    return time.monotonic() - started, process
            time.sleep(0.001)
        raise RuntimeError(f"{program} showed no window")
    finally:
        connection.close()


def measure(session, programs, rounds):
    results = {name: ([], []) for name in programs}
    for _ in range(rounds):
        for name, program in programs.items():
            seconds, process = seconds_until_mapped(session, program)
            time.sleep(0.3)
            results[name][0].append(seconds * 1000)
            results[name][1].append(resident_kilobytes(process.pid) / 1024)
            process.terminate()
            process.wait(timeout=10)
            session.processes.remove(process)
    medians = {
        name: (statistics.median(times), statistics.median(memory))
        for name, (times, memory) in results.items()
    }
    for name, (milliseconds, megabytes) in medians.items():
        print(
            f"{name}: start until mapped, median of {rounds}: {milliseconds:.1f} ms; "
            f"resident memory {megabytes:.1f} MB"
        )
    (program_ms, program_mb), (bare_ms, bare_mb) = medians["inchmm"], medians["bare window"]
    print(
        f"inchmm / bare window: start-up {program_ms / bare_ms:.2f} x, "
        f"memory {program_mb / bare_mb:.2f} x"
    )


def main():
    program, bare = sys.argv[1:3]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    run_case(
        "startup",
        XSession,
        lambda session: measure(session, {"inchmm": program, "bare window": bare}, rounds),
    )


if __name__ == "__main__":
    main()
