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
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WINDOW_TITLE = "Converter mm <> in"
TIMEOUT = 10.0
# Debian's openbox settings cut the title of a message box 191 pixels wide to "Erreu…saisie"
MESSAGE_WIDTH = 200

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


class SpeechLog:
    """What Orca spoke, read from its debug file as it is written."""

    UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{'established'", re.DOTALL)

    def __init__(self, path):
        self.path = path
        self.mark = 0

    def all(self):
        text = self.path.read_text(errors="replace") if self.path.exists() else ""
        # a line break inside an utterance continues the log line with an indent
        return [re.sub(r"\n +", "\n", said) for said in self.UTTERANCE.findall(text)]

    def since_mark(self):
        return self.all()[self.mark:]

    def set_mark(self):
        self.mark = len(self.all())

    def wait_for(self, utterance):
        wait_for(f"Orca to say {utterance!r}", lambda: utterance in self.since_mark())


def private_home(work):
    """A home and XDG folders in the work folder, so that what a session's programs write as
    settings and caches stays there; the environment that names them."""
    home = Path(work) / "home"
    for folder in ("", ".cache", ".config", ".local/share", ".local/state", "runtime"):
        (home / folder).mkdir(parents=True, exist_ok=True)
    (home / "runtime").chmod(0o700)
    return {"HOME": str(home), "XDG_CACHE_HOME": str(home / ".cache"),
            "XDG_CONFIG_HOME": str(home / ".config"),
            "XDG_DATA_HOME": str(home / ".local/share"),
            "XDG_STATE_HOME": str(home / ".local/state"),
            "XDG_RUNTIME_DIR": str(home / "runtime")}


class ProcessSession:
    """The processes a test starts in its work folder, each ended by its PID when the session
    ends, also when starting it failed; subclasses start them in _start_all()."""

    def __init__(self, work):
        self.work = Path(work)
        self.processes = []
        self.env = None  # what the processes get; None: this process's own environment

    def start(self, command, stop_signal=signal.SIGTERM, **options):
        process = subprocess.Popen(command, start_new_session=True,
                                   **{"env": self.env, **options})
        process.stop_signal = stop_signal
        self.processes.append(process)
        return process

    def start_window_manager(self):
        # the desktop's own openbox settings, as a user of it has them
        self.start(["openbox", "--config-file", "/etc/xdg/openbox/rc.xml"],
                   stderr=open(self.work / "openbox.log", "w"))
        # a window mapped before the manager runs is neither framed nor focused
        wait_for("the window manager", window_manager_running)

    def __enter__(self):
        try:
            self._start_all()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *_):
        end_processes(self.processes)


class Session(ProcessSession):
    """Xvfb, a D-Bus session with the accessibility bus, and the program; optionally a window
    manager, a scale factor, and Orca speaking through speech-dispatcher to the null device."""

    def __init__(self, program, work, window_manager=False, screen_reader=False, scale=None):
        super().__init__(work)
        self.program = program
        self.inchmm = None
        self.window_manager = window_manager or screen_reader
        self.screen_reader = screen_reader
        self.scale = scale
        self.speech = None

    def _start_all(self):
        os.environ.update(private_home(self.work))
        home = Path(os.environ["HOME"])
        os.environ["DISPLAY"] = start_xvfb(self.start, self.work, "800x600x24")

        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE, stderr=open(self.work / "dbus.log", "w"),
                         text=True)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        if self.window_manager:
            self.start_window_manager()
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                   stderr=open(self.work / "at-spi.log", "w"))
        if self.screen_reader:
            self._start_orca(home)

        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        if self.scale:
            environment["QT_SCALE_FACTOR"] = str(self.scale)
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
        if self.screen_reader:
            # Orca has met the window and presented the focused entry, its description last
            self.speech.wait_for("Inches text.")
            self.speech.wait_for("Enter = Inche . fraction or Inche . decimal.")

    def _start_orca(self, home):
        """Orca with preferences of its own; speech-dispatcher, which it starts, speaks through
        espeak-ng to ALSA's null device."""
        config = home / ".config" / "speech-dispatcher"
        config.mkdir(parents=True, exist_ok=True)
        (config / "speechd.conf").write_text(
            'AudioOutputMethod "alsa"\n'
            'AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"\n'
            "DefaultModule espeak-ng\n")
        (home / ".asoundrc").write_text("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
        preferences = home / ".local" / "share" / "orca"
        preferences.mkdir(parents=True, exist_ok=True)
        # the debug file is block-buffered: have each line written as it comes; no braille
        (preferences / "orca-customizations.py").write_text(
            "import orca.debug\norca.debug.debugFile.reconfigure(line_buffering=True)\n"
            "import orca.settings\norca.settings.enableBraille = False\n")
        log = self.work / "orca-debug.log"
        # Orca acts on SIGTERM only at its next event, seconds later: its log is all we need
        self.start(["orca", "--user-prefs", str(preferences), "--debug-file", str(log)],
                   stop_signal=signal.SIGKILL, stdout=open(self.work / "orca.log", "w"),
                   stderr=subprocess.STDOUT)
        self.speech = SpeechLog(log)
        self.speech.wait_for("Screen reader on.")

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
        # Qt's screen positions miss the window manager's frame, and its window-relative
        # sizes are wrong: take the position from the one and the size from the other, both in
        # the window's own units, scaled to the screen's pixels
        component = box.queryComponent()
        origin = component.getExtents(self.atspi.WINDOW_COORDS)
        size = component.getExtents(self.atspi.DESKTOP_COORDS)
        scale = self.scale or 1
        xdotool("mousemove", "--window", self.window,
                str(int((origin.x + size.width / 2) * scale)),
                str(int((origin.y + size.height / 2) * scale)), "click", "1")
        wait_for(f"the focus in {name}",
                 lambda: box.getState().contains(self.atspi.STATE_FOCUSED))

    def type(self, characters):
        xdotool("type", "--delay", "30", "--", characters)

    def key(self, name):
        xdotool("key", name)


def start_xvfb(start, work, screen):
    """Starts an X server through start(command, **options) on a display it picks itself
    (-displayfd), and returns that display's name."""
    read_end, write_end = os.pipe()
    start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp",
           "-noreset"], pass_fds=(write_end,), stderr=open(Path(work) / "xvfb.log", "w"))
    os.close(write_end)
    with os.fdopen(read_end) as reader:
        display = reader.readline().strip()
    if not display:
        raise Failure("Xvfb did not start")
    return f":{display}"


def end_processes(processes):
    """Ends the started processes, newest first, each with its stop signal, and what they left
    behind, by PID."""
    for process in reversed(processes):
        if process.poll() is None:
            try:
                os.killpg(process.pid, getattr(process, "stop_signal", signal.SIGTERM))
            except ProcessLookupError:
                pass
    for process in reversed(processes):
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
    end_adopted()


def window_manager_running():
    from Xlib import display
    connection = display.Display()
    try:
        root = connection.screen().root
        check = root.get_full_property(connection.intern_atom("_NET_SUPPORTING_WM_CHECK"), 0)
        return check is not None and len(check.value) > 0
    finally:
        connection.close()


def xdotool(*arguments):
    result = subprocess.run(["xdotool", *arguments], capture_output=True, text=True,
                            timeout=TIMEOUT)
    return result.stdout.strip() if result.returncode == 0 else ""


def expect_equal(what, actual, expected):
    if actual != expected:
        raise Failure(f"{what}: expected {expected!r}, got {actual!r}")


# Each entry box converts into the result box beneath it.
RESULT_OF = {"Inches": "Millimeters result", "Millimeters": "Inches result"}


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
    type_and_read(session, "Millimeters", "38.1", ["0.11811", "1.496063", "1.496063", "1.1/2"])


ENTRIES = [
    ("Inches", "2.75", "69.85"),
    ("Inches", "3.5/8", "92.075"),
    ("Inches", "5/8", "15.875"),
    ("Inches", "2 3/4", "69.85"),
    ("Inches", "-1.1/2", "-38.1"),
    ("Inches", "1000", "25 400"),
    ("Inches", "1.1/0", ""),
    ("Inches", "", ""),
    ("Millimeters", "12.7", "1/2"),
    ("Millimeters", "0.396875", "1/64"),
    ("Millimeters", "100", "3.937008"),
    ("Millimeters", "25.4", "1"),
    ("Millimeters", "-12.7", "-1/2"),
    ("Millimeters", "", ""),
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


def case_rejection(session, output):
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
    # under openbox at 100 %, its title bar shows the whole title beside the buttons
    time.sleep(0.2)
    screenshot("root", Path(output) / "e2e-message.png")
    width = message.queryComponent().getExtents(session.atspi.DESKTOP_COORDS).width
    if width < MESSAGE_WIDTH:
        raise Failure(f"the message is {width} pixels wide, too narrow for its title")

    session.key("Return")
    wait_for("the message to go", lambda: session.top_level("Erreur de saisie") is None)
    entry = session.accessible("Inches")
    expect_equal("the entry", session.text_of("Inches"), "1./")
    wait_for("the entry to have the focus",
             lambda: entry.getState().contains(session.atspi.STATE_FOCUSED))
    text = entry.queryText()
    expect_equal("selections", text.getNSelections(), 1)
    expect_equal("the selection", tuple(text.getSelection(0)), (0, 3))
    expect_equal("the result", session.text_of("Millimeters result"), "25.4")

    session.type("2")
    wait_for("the keystroke to replace the entry", lambda: session.text_of("Inches") == "2")
    wait_for("the result for 2", lambda: session.text_of("Millimeters result") == "50.8")


def screenshot(window_id, output):
    """The window ("root": the whole screen) as X draws it, through xwd, written as PNG."""
    which = ["-root"] if window_id == "root" else ["-id", window_id]
    raw = subprocess.run(["xwd", "-silent", *which], capture_output=True,
                         check=True, timeout=TIMEOUT).stdout
    fields = [int.from_bytes(raw[i:i + 4], "big") for i in range(0, 100, 4)]
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line, ncolours = fields[7], fields[11], fields[12], fields[19]
    if bits_per_pixel not in (24, 32):
        raise Failure(f"xwd wrote {bits_per_pixel} bits a pixel")
    pixel_bytes = bits_per_pixel // 8
    data = raw[header_size + 12 * ncolours:]
    order = "little" if byte_order == 0 else "big"
    masks = fields[14:17]
    shifts = [(mask & -mask).bit_length() - 1 for mask in masks]
    pixels = []
    for y in range(height):
        row = []
        for x in range(width):
            offset = y * bytes_per_line + pixel_bytes * x
            value = int.from_bytes(data[offset:offset + pixel_bytes], order)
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


def case_window(session, output, picture="e2e-window.png", scale=1):
    expect_equal("the window's role", session.frame.getRoleName(), "frame")
    wait_for("the focus in Inches at start", lambda: session.accessible("Inches").getState()
             .contains(session.atspi.STATE_FOCUSED))
    for name in ("Inches", "Millimeters", "Millimeters result", "Inches result"):
        box = session.accessible(name)
        expect_equal(f"the role of {name}", box.getRoleName(), "text")
    for name in ("Converter", "Inches to millimeters", "Millimeters to inches", "Credits"):
        session.accessible(name)
    replace_entry(session, "Inches", "2.3/4")
    replace_entry(session, "Millimeters", "38.1")
    wait_for("both results", lambda: session.text_of("Inches result") == "1.1/2"
             and session.text_of("Millimeters result") == "69.85")
    time.sleep(0.2)  # let the last repaint reach the server
    size = screenshot(session.window, Path(output) / picture)
    print(f"screenshot {size[0]} x {size[1]}: {Path(output) / picture}")
    expect_equal("the window's size in pixels", size, (249 * scale, 105 * scale))

    close_window(session.window)
    try:
        status = session.inchmm.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end when its window closed")
    expect_equal("the exit status", status, 0)


KEY_ECHO = {".": "dot", "/": "slash", "-": "minus"}


def notification(result):
    # Orca ends what it says with a full stop unless it already ends with punctuation
    return f"notification {result}" + ("" if result[-1] in "./" else ".")


def expect_spoken(session, what, expected):
    """Waits until everything expected was said, lets stragglers arrive, and compares all
    that was said since the mark, word for word and in order."""
    wait_for(f"Orca to have said {what}",
             lambda: len(session.speech.since_mark()) >= len(expected))
    time.sleep(0.5)
    expect_equal(f"what Orca said for {what}", session.speech.since_mark(), expected)
    print(f"Orca, for {what}: {' | '.join(expected)}")


def spoken_road(typed, results):
    said = []
    for key, result in zip(typed, results):
        said.append(KEY_ECHO.get(key, key) + " ")
        if result is not None:
            said.append(notification(result))
    return said


def type_as_a_person(session, keys):
    """One key at a time, as fast as a quick typist, without waiting for what Orca says."""
    for key in keys:
        session.type(key)
        time.sleep(0.15)


def case_speech_roads(session):
    session.speech.set_mark()
    type_as_a_person(session, "1.1/2")
    expect_spoken(session, "1.1/2 typed into Inches",
                  spoken_road("1.1/2", ["25.4", None, "27.94", "1.1/", "38.1"]))

    session.key("Tab")
    session.speech.wait_for("Enter a length in millimeters.")
    session.speech.set_mark()
    type_as_a_person(session, "38.1")
    expect_spoken(session, "38.1 typed into Millimeters",
                  spoken_road("38.1", ["0.11811", "1.496063", None, "1.1/2"]))

    # coming back to an entry says its name, its text and its result
    session.speech.set_mark()
    session.key("shift+Tab")
    session.speech.wait_for("38.1.")
    said = session.speech.since_mark()
    if "Inches text." not in said or said.index("Inches text.") > said.index("38.1."):
        raise Failure(f"coming back to Inches, Orca said {said!r}")
    print(f"Orca, coming back to Inches: {' | '.join(said)}")


def case_speech_emptied(session):
    session.speech.set_mark()
    session.type("2")
    expect_spoken(session, "2", ["2 ", notification("50.8")])
    session.speech.set_mark()
    session.key("ctrl+a")
    session.key("BackSpace")
    wait_for("Inches to be empty", lambda: session.text_of("Inches") == "")
    wait_for("the result to be empty", lambda: session.text_of("Millimeters result") == "")
    session.speech.wait_for("backspace ")
    time.sleep(0.5)
    said = session.speech.since_mark()
    if any(line.startswith("notification") for line in said):
        raise Failure(f"an emptied entry made Orca say {said!r}")
    # the same result again after the entry was emptied is news again
    session.speech.set_mark()
    session.type("2")
    expect_spoken(session, "2 after emptying", ["2 ", notification("50.8")])


def case_speech_message(session):
    session.speech.set_mark()
    type_as_a_person(session, "1./")
    session.speech.wait_for("OK push button.")
    said = session.speech.since_mark()
    expected = ["alert Erreur de saisie.", "Le format de saisie est : \nxx.yy/zz ou xx.yy.",
                "OK push button."]
    start = said.index(expected[0]) if expected[0] in said else -1
    expect_equal("what Orca said of the message", said[start:start + 3], expected)
    session.speech.set_mark()
    session.key("Return")
    session.speech.wait_for("Inches text.")
    session.speech.wait_for("25.4.")


CASES = {
    "roads": lambda session, output: case_roads(session),
    "entries": lambda session, output: case_entries(session),
    "rejection": case_rejection,
    "window": case_window,
    "window_scaled": lambda session, output: case_window(session, output,
                                                         "e2e-window-200.png", 2),
    "speech_roads": lambda session, output: case_speech_roads(session),
    "speech_emptied": lambda session, output: case_speech_emptied(session),
    "speech_message": lambda session, output: case_speech_message(session),
}


def adopt_orphans():
    """Makes this process the parent of what its children leave behind (the accessibility
    bus launcher starts daemons of its own), so that they are reaped here."""
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def children():
    """This process's children: those it started and those it adopted."""
    found = set()
    for task in Path(f"/proc/{os.getpid()}/task").iterdir():
        try:
            found.update(int(pid) for pid in (task / "children").read_text().split())
        except OSError:
            pass
    return found


def end_adopted():
    """Ends, by PID, every daemon that a started process left behind (speech-dispatcher, the
    accessibility registry, services the bus started), and reaps it."""
    adopted = children()
    for pid in adopted:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    deadline = time.monotonic() + 3
    while adopted and time.monotonic() < deadline:
        for pid in list(adopted):
            try:
                if os.waitpid(pid, os.WNOHANG)[0] == pid:
                    adopted.discard(pid)
            except ChildProcessError:
                adopted.discard(pid)
        time.sleep(0.05)
    for pid in adopted:
        try:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
        except (ProcessLookupError, ChildProcessError):
            pass


def reap_orphans():
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            time.sleep(0.05)


OPTIONS = {
    "rejection": {"window_manager": True},
    "window": {"window_manager": True},
    "window_scaled": {"window_manager": True, "scale": 2},
    "speech_roads": {"screen_reader": True},
    "speech_emptied": {"screen_reader": True},
    "speech_message": {"screen_reader": True},
}


def in_own_pid_namespace(argv):
    """Runs this script again in a PID namespace of its own, where no other Orca of this user
    is seen (Orca refuses to start beside one) and where everything still running ends with
    it. Returns the exit status, or None where namespaces are not allowed."""
    if os.environ.get("INCHMM_E2E_NAMESPACE"):
        return None
    unshare = shutil.which("unshare")
    if unshare is None:
        return None
    options = ["--pid", "--mount-proc", "--fork", "--kill-child"]
    if os.geteuid() != 0:
        options = ["--user", "--map-root-user"] + options
    probe = subprocess.run([unshare, *options, "true"], capture_output=True)
    if probe.returncode != 0:
        return None
    environment = dict(os.environ, INCHMM_E2E_NAMESPACE="1")
    return subprocess.run([unshare, *options, sys.executable, *argv], env=environment).returncode


def other_orca_running():
    for process in Path("/proc").iterdir():
        try:
            if (process / "comm").read_text().strip() == "orca" and process.stat().st_uid == os.getuid():
                return True
        except OSError:
            pass
    return False


def run_case(case, make_session, body):
    """Runs body(session) in a session made in a temporary folder, and returns the seconds it
    took; on a failure, prints it with the session's logs and exits, as a failed test."""
    adopt_orphans()
    started = time.monotonic()
    with tempfile.TemporaryDirectory() as work:
        try:
            with make_session(work) as session:
                body(session)
        except Failure as failure:
            print(f"FAILED {case}: {failure}", file=sys.stderr)
            for log in sorted(Path(work).glob("*.log")):
                print(f"--- {log.name}\n{log.read_text(errors='replace')[-3000:]}", file=sys.stderr)
            print("0 passed, 1 failed")
            sys.exit(1)
        finally:
            reap_orphans()
    return time.monotonic() - started


def main():
    program, output, case = sys.argv[1], sys.argv[2], sys.argv[3]
    options = OPTIONS.get(case, {})
    if options.get("screen_reader"):
        status = in_own_pid_namespace(sys.argv)
        if status is not None:
            sys.exit(status)
        if not os.environ.get("INCHMM_E2E_NAMESPACE") and other_orca_running():
            print("another Orca of this user is running and no PID namespace can be made")
            sys.exit(77)
    Path(output).mkdir(parents=True, exist_ok=True)
    seconds = run_case(case, lambda work: Session(program, work, **options),
                       lambda session: CASES[case](session, output))
    print(f"{case}: {seconds:.1f} s")
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
