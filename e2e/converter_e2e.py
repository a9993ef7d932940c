#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""The real program as a person meets it: its own X server, real keystrokes, and the boxes
read through the accessibility bus the way a screen reader reads them.

usage: converter_e2e.py INCHMM OUTPUT_DIR CASE
Each case starts its own Xvfb (on a display it picks itself), its own D-Bus session with the
accessibility bus, and the program; it ends every process it started, also when it fails.
"""
import ctypes
import os
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WINDOW_TITLE = "Converter mm <> in"
TIMEOUT = 10.0

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "packaging"))
from render_icon import png  # noqa: E402


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe() until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        try:
            last = probe()
            if last:
                return last
        except Exception as error:  # the accessibility tree may be mid-update
            last = error
        time.sleep(0.02)
    raise Failure(f"timed out waiting for {what} (last seen: {last!r})")


class Session:
    """Xvfb, a D-Bus session with the accessibility bus, and the program."""

    def __init__(self, program, work):
        self.program = program
        self.work = Path(work)
        self.processes = []
        self.inchmm = None

    def start(self, command, **options):
        process = subprocess.Popen(command, start_new_session=True, **options)
        self.processes.append(process)
        return process

    def __enter__(self):
        try:
            self._start_all()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _start_all(self):
        # every program of the session keeps its settings and caches in the work folder
        home = self.work / "home"
        for folder in ("", ".cache", ".config", ".local/share", ".local/state", "runtime"):
            (home / folder).mkdir(parents=True, exist_ok=True)
        (home / "runtime").chmod(0o700)
        os.environ.update(HOME=str(home), XDG_CACHE_HOME=str(home / ".cache"),
                          XDG_CONFIG_HOME=str(home / ".config"),
                          XDG_DATA_HOME=str(home / ".local/share"),
                          XDG_STATE_HOME=str(home / ".local/state"),
                          XDG_RUNTIME_DIR=str(home / "runtime"))
        # -displayfd: the server picks a free display and tells us which
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "800x600x24",
                    "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                   stderr=open(self.work / "xvfb.log", "w"))
        os.close(write_end)
        with os.fdopen(read_end) as reader:
            display = reader.readline().strip()
        if not display:
            raise Failure("Xvfb did not start")
        os.environ["DISPLAY"] = f":{display}"

        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE, stderr=open(self.work / "dbus.log", "w"),
                         text=True)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                   stderr=open(self.work / "at-spi.log", "w"))

        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.inchmm = self.start([self.program], env=environment,
                                 stdout=open(self.work / "inchmm.log", "w"),
                                 stderr=subprocess.STDOUT)
        windows = wait_for("the window", lambda: xdotool("search", "--onlyvisible", "--name",
                                                         f"^{WINDOW_TITLE}$"))
        if len(windows.split()) != 1:
            raise Failure(f"more than one window is called {WINDOW_TITLE!r}: {windows}")
        self.window = windows

        import pyatspi  # only now: it connects to the bus named in the environment
        self.atspi = pyatspi
        self.frame = wait_for("the window on the accessibility bus",
                              lambda: self.top_level(WINDOW_TITLE))

    def __exit__(self, *_):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()

    def top_level(self, name):
        """The window or dialog of that name, or None."""
        for application in self.atspi.Registry.getDesktop(0):
            if application is None:
                continue
            for child in application:
                if child is not None and child.name == name:
                    return child
        return None

    def accessible(self, name):
        for child in self.frame:
            if child is not None and child.name == name:
                return child
        raise Failure(f"no control named {name!r} on the accessibility bus")

    def text_of(self, name):
        text = self.accessible(name).queryText()
        return text.getText(0, -1)

    def focus(self, name):
        box = self.accessible(name)
        extents = box.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
        xdotool("mousemove", str(extents.x + extents.width // 2),
                str(extents.y + extents.height // 2), "click", "1")
        wait_for(f"the focus in {name}",
                 lambda: box.getState().contains(self.atspi.STATE_FOCUSED))

    def type(self, characters):
        xdotool("type", "--delay", "30", "--", characters)

    def key(self, name):
        xdotool("key", name)


def xdotool(*arguments):
    result = subprocess.run(["xdotool", *arguments], capture_output=True, text=True,
                            timeout=TIMEOUT)
    return result.stdout.strip() if result.returncode == 0 else ""


def expect_equal(what, actual, expected):
    if actual != expected:
        raise Failure(f"{what}: expected {expected!r}, got {actual!r}")


# Each entry box converts into the result box beneath it.
RESULT_OF = {"Inches": "Millimetres result", "Millimetres": "Inches result"}


def type_keys(session, entry, text, shown=None):
    """Types one character at a time, and after each keystroke waits for the entry to hold
    what was typed and, when `shown` is given, for its result to show the next of those."""
    for count in range(1, len(text) + 1):
        session.type(text[count - 1])
        wait_for(f"{entry} to hold {text[:count]!r}",
                 lambda: session.text_of(entry) == text[:count])
        if shown:
            expected = shown[count - 1]
            wait_for(f"{RESULT_OF[entry]} to show {expected!r} for {text[:count]!r}",
                     lambda: session.text_of(RESULT_OF[entry]) == expected)


def type_and_read(session, entry, typed, shown):
    session.focus(entry)
    type_keys(session, entry, typed, shown)


def replace_entry(session, entry, text):
    """Clears the entry, then types the text one key at a time."""
    session.focus(entry)
    session.key("ctrl+a")
    session.key("BackSpace")
    wait_for(f"{entry} to be empty", lambda: session.text_of(entry) == "")
    type_keys(session, entry, text)


def case_roads(session):
    type_and_read(session, "Inches", "1.1/2", ["25.4", "25.4", "27.94", "1.1/", "38.1"])
    type_and_read(session, "Millimetres", "38.1", ["0.11811", "1.496063", "1.496063", "1.1/2"])


ENTRIES = [
    ("Inches", "2.75", "69.85"),
    ("Inches", "3.5/8", "92.075"),
    ("Inches", "5/8", "15.875"),
    ("Inches", "2 3/4", "69.85"),
    ("Inches", "-1.1/2", "-38.1"),
    ("Inches", "1000", "25 400"),
    ("Inches", "1.1/0", ""),
    ("Inches", "", ""),
    ("Millimetres", "12.7", "1/2"),
    ("Millimetres", "0.396875", "1/64"),
    ("Millimetres", "100", "3.937008"),
    ("Millimetres", "25.4", "1"),
    ("Millimetres", "-12.7", "-1/2"),
    ("Millimetres", "", ""),
]


def case_entries(session):
    for entry, text, expected in ENTRIES:
        replace_entry(session, entry, text)
        wait_for(f"{RESULT_OF[entry]} to show {expected!r} for {text!r}",
                 lambda: session.text_of(RESULT_OF[entry]) == expected)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def case_rejection(session):
    type_and_read(session, "Inches", "1.", ["25.4", "25.4"])
    session.type("/")
    message = wait_for("the input-error message", lambda: session.top_level("Erreur de saisie"))
    texts = [node.name for node in descendants(message)
             if node.getRoleName() == "label" and node.name]
    shown = "\n".join(texts)
    expect_equal("the message's text", shown.replace("\r", ""),
                 "Le format de saisie est : \nxx.yy/zz ou xx.yy")
    buttons = [node.name for node in descendants(message) if node.getRoleName() == "push button"]
    expect_equal("the message's buttons", buttons, ["OK"])

    session.key("Return")
    wait_for("the message to go", lambda: session.top_level("Erreur de saisie") is None)
    entry = session.accessible("Inches")
    expect_equal("the entry", session.text_of("Inches"), "1./")
    wait_for("the entry to have the focus",
             lambda: entry.getState().contains(session.atspi.STATE_FOCUSED))
    text = entry.queryText()
    expect_equal("selections", text.getNSelections(), 1)
    expect_equal("the selection", tuple(text.getSelection(0)), (0, 3))
    expect_equal("the result", session.text_of("Millimetres result"), "25.4")

    session.type("2")
    wait_for("the keystroke to replace the entry", lambda: session.text_of("Inches") == "2")
    wait_for("the result for 2", lambda: session.text_of("Millimetres result") == "50.8")


def screenshot(window_id, output):
    """The window as X draws it, through xwd, written as PNG."""
    raw = subprocess.run(["xwd", "-silent", "-id", window_id], capture_output=True,
                         check=True, timeout=TIMEOUT).stdout
    fields = [int.from_bytes(raw[i:i + 4], "big") for i in range(0, 100, 4)]
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line, ncolours = fields[7], fields[11], fields[12], fields[19]
    if bits_per_pixel != 32:
        raise Failure(f"xwd wrote {bits_per_pixel} bits a pixel")
    data = raw[header_size + 12 * ncolours:]
    order = "little" if byte_order == 0 else "big"
    masks = fields[14:17]
    shifts = [(mask & -mask).bit_length() - 1 for mask in masks]
    pixels = []
    for y in range(height):
        row = []
        for x in range(width):
            offset = y * bytes_per_line + 4 * x
            value = int.from_bytes(data[offset:offset + 4], order)
            row.append(tuple((value & mask) >> shift for mask, shift in zip(masks, shifts)))
        pixels.append(row)
    Path(output).write_bytes(png(width, height, pixels, 1))
    return width, height


def close_window(window_id):
    """Asks the window to close, as a window manager's close button does."""
    from Xlib import X, display, protocol
    connection = display.Display()
    window = connection.create_resource_object("window", int(window_id))
    protocols = connection.intern_atom("WM_PROTOCOLS")
    delete = connection.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                         data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)
    connection.sync()  # the server has taken the event before the connection goes
    connection.close()


def case_window(session, output):
    for name in ("Inches", "Millimetres", "Millimetres result", "Inches result"):
        box = session.accessible(name)
        expect_equal(f"the role of {name}", box.getRoleName(), "text")
    for name in ("Converter", "Inches to millimetres", "Millimetres to inches", "Credits"):
        session.accessible(name)
    replace_entry(session, "Inches", "2.3/4")
    replace_entry(session, "Millimetres", "38.1")
    wait_for("both results", lambda: session.text_of("Inches result") == "1.1/2"
             and session.text_of("Millimetres result") == "69.85")
    time.sleep(0.2)  # let the last repaint reach the server
    size = screenshot(session.window, Path(output) / "e2e-window.png")
    print(f"screenshot {size[0]} x {size[1]}: {Path(output) / 'e2e-window.png'}")

    close_window(session.window)
    try:
        status = session.inchmm.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end when its window closed")
    expect_equal("the exit status", status, 0)


CASES = {
    "roads": lambda session, output: case_roads(session),
    "entries": lambda session, output: case_entries(session),
    "rejection": lambda session, output: case_rejection(session),
    "window": case_window,
}


def adopt_orphans():
    """Makes this process the parent of what its children leave behind (the accessibility
    bus launcher starts daemons of its own), so that they are reaped here."""
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def reap_orphans():
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            time.sleep(0.05)


def main():
    program, output, case = sys.argv[1], sys.argv[2], sys.argv[3]
    adopt_orphans()
    Path(output).mkdir(parents=True, exist_ok=True)
    started = time.monotonic()
    with tempfile.TemporaryDirectory() as work:
        try:
            with Session(program, work) as session:
                CASES[case](session, output)
        except Failure as failure:
            print(f"FAILED {case}: {failure}", file=sys.stderr)
            for log in sorted(Path(work).glob("*.log")):
                print(f"--- {log.name}\n{log.read_text()[-2000:]}", file=sys.stderr)
            print("0 passed, 1 failed")
            sys.exit(1)
        finally:
            reap_orphans()
    print(f"{case}: {time.monotonic() - started:.1f} s")
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
