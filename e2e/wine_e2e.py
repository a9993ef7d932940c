#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""The Windows program as a person meets it, under Wine: its own X server with a window
manager (without one, Wine waits for every window that closes and loses the focus now and
then), a prefix of its own copied from the build's template, and the Win32 test driver, which
starts the program and drives it from outside.

usage: wine_e2e.py WINE_TEMPLATE DRIVER INSIDE PROGRAM UIA_STANDIN OUTPUT_DIR CASE, or
wine_e2e.py --list for the cases. A case runs the driver with its suites' filter, or INSIDE
alone: a test program of the window's own, in place of the driver.
Every process it starts, the Wine server included, is ended by its PID, also when it fails.
"""
import os
import shutil
import subprocess
import sys
import time
from pathlib import Path

from inchmm_e2e.processes import Failure, ProcessSession, private_home, run_case, start_xvfb
from inchmm_e2e.screenshots import screenshot

DRIVER_TIMEOUT = 120


def windows_path(path):
    return "Z:" + str(Path(path).resolve()).replace("/", "\\")


class WineSession(ProcessSession):
    def __init__(self, template, work):
        super().__init__(work)
        self.template = Path(template)
        self.prefix = self.work / "prefix"

    def _start_all(self):
        if not (self.template / "system.reg").exists():
            raise Failure(f"no Wine template prefix at {self.template}")
        shutil.copytree(self.template, self.prefix, symlinks=True)
        # the Wine settings come from the test's environment
        if "WINEDLLOVERRIDES" not in os.environ:
            raise Failure("the test sets no Wine settings (WINEDLLOVERRIDES)")
        self.env = dict(os.environ, **private_home(self.work), WINEPREFIX=str(self.prefix))
        self.env["DISPLAY"] = os.environ["DISPLAY"] = start_xvfb(
            self.start, self.work, "1024x768x24"
        )
        self.start_window_manager()
        self.start(
            ["wineserver", "--foreground", "--persistent"],
            stderr=open(self.work / "wineserver.log", "w"),
        )

    def wine(self, *arguments, timeout=60, while_running=None):
        """Runs a Windows program to its end and returns its exit status and output. The output
        goes through a file: the Wine services it starts would hold a pipe open."""
        output = self.work / "wine-output.log"
        with open(output, "w") as sink:
            process = subprocess.Popen(
                ["wine", *arguments],
                env=self.env,
                stdin=subprocess.DEVNULL,
                stdout=sink,
                stderr=subprocess.STDOUT,
            )
            deadline = time.monotonic() + timeout
            while process.poll() is None:
                if time.monotonic() > deadline:
                    process.kill()
                    process.wait()
                    raise Failure(f"{arguments[0]} did not end within {timeout} s")
                if while_running:
                    while_running()
                time.sleep(0.05)
        return process.returncode, output.read_text(errors="replace")

    def set_dpi(self, dpi):
        for key in (
            r"HKCU\Control Panel\Desktop",
            r"HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts",
        ):
            self.wine("reg", "add", key, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f")

    # A dark scheme, as Windows' high-contrast and dark themes give one to classic controls:
    # the system colours a Win32 program draws with.
    DARK_COLOURS = {
        "ButtonFace": "32 32 32",
        "Window": "45 45 45",
        "WindowText": "238 238 238",
        "ButtonText": "238 238 238",
        "Hilight": "0 84 153",
        "HilightText": "255 255 255",
        "GrayText": "160 160 160",
    }

    def set_dark_colours(self):
        for name, value in self.DARK_COLOURS.items():
            self.wine(
                "reg",
                "add",
                r"HKCU\Control Panel\Colors",
                "/v",
                name,
                "/t",
                "REG_SZ",
                "/d",
                value,
                "/f",
            )

    def install_uia_standin(self, dll):
        """The stand-in goes where the program looks for the real one: the system folder."""
        windows = self.prefix / "drive_c" / "windows"
        system = windows / "syswow64" if (windows / "syswow64").is_dir() else windows / "system32"
        shutil.copy(dll, system / "uiautomationcore.dll")
        self.env["WINEDLLOVERRIDES"] += ";uiautomationcore=n"
        log = self.work / "uia.log"
        self.env["INCHMM_UIA_LOG"] = windows_path(log)

    def __exit__(self, *_):
        if self.env:
            subprocess.run(["wineserver", "--kill"], env=self.env, capture_output=True)
        super().__exit__()


def suite(name, **options):
    return {"filter": f"{name}.*:*/{name}.*", **options}


# Each case: the driver's suites it runs, or the window's own test program from inside; the
# DPI Wine is set to, a dark scheme of system colours, the stand-in that writes down what a
# screen reader is told. CMake asks for this list and passes a case its name alone.
CASES = {
    "window": suite("Window"),
    "roads": suite("Roads"),
    "entries": suite("Entries"),
    "message": suite("Message"),
    "results": suite("Results", screen_reader=True),
    "resources": suite("Resources"),
    # the window again at the scales laptops ship with (125 %, 150 %) and at 200 %, and in a
    # dark scheme at 100 % and 200 %
    **{f"window_{dpi}": suite("Window", dpi=dpi) for dpi in (120, 144, 192)},
    **{f"window_dark_{dpi}": suite("Window", dpi=dpi, dark=True) for dpi in (96, 192)},
    # the window tested from inside its own process, from 100 % to 300 %
    **{f"inside_{dpi}": {"inside": True, "dpi": dpi} for dpi in (96, 120, 144, 192, 288)},
}


def run_driver(session, driver, inside, program, standin, output, case):
    options = CASES[case]
    dpi = str(options.get("dpi", 96))
    if dpi != "96":
        session.set_dpi(dpi)
    if options.get("dark"):
        session.set_dark_colours()
    session.env["INCHMM_DPI"] = dpi
    if options.get("screen_reader"):
        session.install_uia_standin(standin)
    # the driver leaves the window open until the screen is taken
    mark = session.work / "screenshot-mark"
    session.env["INCHMM_SCREENSHOT_MARK"] = windows_path(mark)
    picture = Path(output) / f"wine-{case}.png"

    def take_screenshot():
        if mark.exists():
            screenshot("root", picture)
            mark.unlink()

    if options.get("inside"):
        command = [inside]
    else:
        command = [driver, windows_path(program), f"--gtest_filter={options['filter']}"]
    status, said = session.wine(*command, timeout=DRIVER_TIMEOUT, while_running=take_screenshot)
    print(said, end="")
    if status != 0:
        raise Failure(f"{Path(command[0]).name} ended with status {status}")


def main():
    if sys.argv[1:] == ["--list"]:
        print("\n".join(CASES))
        return
    template, driver, inside, program, standin, output, case = sys.argv[1:8]
    seconds = run_case(
        case,
        lambda work: WineSession(template, work),
        lambda session: run_driver(session, driver, inside, program, standin, output, case),
    )
    print(f"{case}: {seconds:.1f} s")


if __name__ == "__main__":
    main()
