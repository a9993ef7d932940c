# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""The Linux program on a desktop of its own: Xvfb, a D-Bus session with the accessibility
bus, the program, and optionally a window manager, a scale factor and Orca; its boxes read and
typed into as a screen reader user does."""
import os
import subprocess
from pathlib import Path

from .processes import (
    TIMEOUT,
    Failure,
    ProcessSession,
    private_home,
    start_xvfb,
    wait_for,
    xdotool,
)
from .speech import start_orca

from .expected import CAPTION, DESCRIPTION, INCHES


class Session(ProcessSession):
    def __init__(
        self, program, work, window_manager=False, screen_reader=False, scale=None, environment=None
    ):
        super().__init__(work)
        self.environment = environment or {}
        self.program = program
        self.inchmm = None
        self.window_manager = window_manager or screen_reader
        self.screen_reader = screen_reader
        self.scale = scale
        self.speech = None
        self.mapped = set()

    def _start_all(self):
        os.environ.update(private_home(self.work))
        home = Path(os.environ["HOME"])
        os.environ["DISPLAY"] = start_xvfb(self.start, self.work, "800x600x24")

        bus = self.start(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE,
            stderr=open(self.work / "dbus.log", "w"),
            text=True,
        )
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        if self.window_manager:
            self.start_window_manager()
        self.start(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
            stderr=open(self.work / "at-spi.log", "w"),
        )
        # a program that asks for the accessibility bus before the launcher has taken its name
        # has the session bus start a second launcher, and waits on it
        wait_for("the accessibility bus launcher", accessibility_bus_named)
        if self.screen_reader:
            self.speech = start_orca(self, home)

        environment = dict(
            os.environ,
            QT_QPA_PLATFORM="xcb",
            QT_ACCESSIBILITY="1",
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
        )
        if self.scale:
            environment["QT_SCALE_FACTOR"] = str(self.scale)
        environment.update(self.environment)
        self.inchmm = self.start(
            [self.program],
            env=environment,
            stdout=open(self.work / "inchmm.log", "w"),
            stderr=subprocess.STDOUT,
        )
        windows = wait_for(
            "the window", lambda: xdotool("search", "--onlyvisible", "--name", f"^{CAPTION}$")
        )
        if len(windows.split()) != 1:
            raise Failure(f"more than one window is called {CAPTION!r}: {windows}")
        self.window = windows

        import pyatspi  # only now: it connects to the bus named in the environment

        self.atspi = pyatspi
        self.frame = wait_for(
            "the window on the accessibility bus", lambda: self.top_level(CAPTION)
        )
        if self.screen_reader:
            # Orca has met the window and presented the focused entry, its description last
            self.speech.wait_for(f"{INCHES} text.")
            self.speech.wait_for(f"{DESCRIPTION[INCHES]}.")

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
        xdotool(
            "mousemove",
            "--window",
            self.window,
            str(int((origin.x + size.width / 2) * scale)),
            str(int((origin.y + size.height / 2) * scale)),
            "click",
            "1",
        )
        wait_for(f"the focus in {name}", lambda: box.getState().contains(self.atspi.STATE_FOCUSED))

    def type(self, characters):
        for character in characters:
            if character.isascii():
                xdotool("type", "--delay", "30", "--", character)
            else:
                xdotool("key", "--delay", "30", self.mapped_key(character))

    def mapped_key(self, character):
        """A key for a character the keyboard lacks, mapped for the rest of the session: xdotool
        maps one only while it types, and a program that reads the key after xdotool has put
        the map back, as one busy enough does, reads no character."""
        from Xlib import display

        if character not in self.mapped:
            connection = display.Display()
            first = connection.display.info.min_keycode
            mapping = connection.get_keyboard_mapping(
                first, connection.display.info.max_keycode - first + 1
            )
            spare = next(first + index for index, keysyms in enumerate(mapping) if not any(keysyms))
            keysym = 0x1000000 + ord(character)
            connection.change_keyboard_mapping(spare, [[keysym] * len(mapping[0])])
            connection.sync()
            connection.close()
            self.mapped.add(character)
        return f"U{ord(character):04X}"

    def key(self, name):
        xdotool("key", name)


def accessibility_bus_named():
    reply = subprocess.run(
        [
            "dbus-send",
            "--session",
            "--print-reply",
            "--dest=org.freedesktop.DBus",
            "/org/freedesktop/DBus",
            "org.freedesktop.DBus.NameHasOwner",
            "string:org.a11y.Bus",
        ],
        capture_output=True,
        text=True,
        timeout=TIMEOUT,
    )
    return "boolean true" in reply.stdout


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def close_window(window_id):
    """Asks the window to close, as a window manager's close button does."""
    from Xlib import X, display, protocol

    connection = display.Display()
    window = connection.create_resource_object("window", int(window_id))
    protocols = connection.intern_atom("WM_PROTOCOLS")
    delete = connection.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(
        window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0])
    )
    window.send_event(event, event_mask=X.NoEventMask)
    connection.sync()  # the server has taken the event before the connection goes
    connection.close()
