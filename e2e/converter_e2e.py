#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""The real program as a person meets it: its own X server, real keystrokes, and the boxes
read through the accessibility bus the way a screen reader reads them; the speech cases hear
it through Orca.

usage: converter_e2e.py INCHMM OUTPUT_DIR CASE, or converter_e2e.py --list for the cases
Each case starts its own Xvfb (on a display it picks itself), its own D-Bus session with the
accessibility bus, and the program; it ends every process it started, also when it fails.
"""
import os
import subprocess
import sys
from pathlib import Path

from PIL import Image

from inchmm_e2e.desktop import Session, close_window, descendants
from inchmm_e2e.processes import (
    TIMEOUT,
    Failure,
    expect_equal,
    hold_machine_lock,
    in_own_pid_namespace,
    other_process_running,
    run_case,
    wait_for,
)
from inchmm_e2e.expected import (
    BOXES,
    DESCRIPTION,
    ENTRIES,
    ENTRY_BOX,
    FOCUS_RING_WIDTH,
    INCHES,
    LABELS,
    LEAST_CONTRAST,
    MESSAGE_BUTTONS,
    MESSAGE_TEXT,
    MESSAGE_TITLE,
    MILLIMETRES_RESULT,
    RESULT_BOX,
    RESULT_OF,
    ROADS,
    SCREENSHOT_ENTRIES,
    SCREENSHOT_RESULTS,
    SIZE,
)
from inchmm_e2e.screenshots import screenshot
from inchmm_e2e.speech import (
    expect_no_notification,
    expect_spoken,
    notification,
    spoken_by_key,
    spoken_road,
    type_as_a_person,
)

# Debian's openbox settings cut the title of a message box 191 pixels wide to "Erreu…saisie"
MESSAGE_WIDTH = 200


def type_keys(session, entry, text, shown=None):
    """Types one character at a time, and after each keystroke waits for the entry to hold
    what was typed and, when `shown` is given, for its result to show the next of those."""
    for count in range(1, len(text) + 1):
        session.type(text[count - 1])
        wait_for(
            f"{entry} to hold {text[:count]!r}", lambda: session.text_of(entry) == text[:count]
        )
        if shown:
            expected = shown[count - 1]
            wait_for(
                f"{RESULT_OF[entry]} to show {expected!r} for {text[:count]!r}",
                lambda: session.text_of(RESULT_OF[entry]) == expected,
            )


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
    for entry, typed, shown, _ in ROADS:
        type_and_read(session, entry, typed, shown)


def case_entries(session):
    for entry, text, expected in ENTRIES:
        replace_entry(session, entry, text)
        wait_for(
            f"{RESULT_OF[entry]} to show {expected!r} for {text!r}",
            lambda: session.text_of(RESULT_OF[entry]) == expected,
        )


def case_rejection(session, output):
    type_and_read(session, INCHES, "1.", ["25.4", "25.4"])
    session.type("/")
    message = wait_for("the input-error message", lambda: session.top_level(MESSAGE_TITLE))
    texts = [
        node.name for node in descendants(message) if node.getRoleName() == "label" and node.name
    ]
    shown = "\n".join(texts)
    expect_equal("the message's text", shown.replace("\r", ""), MESSAGE_TEXT)
    buttons = [node.name for node in descendants(message) if node.getRoleName() == "push button"]
    expect_equal("the message's buttons", buttons, MESSAGE_BUTTONS)
    # under openbox at 100 %, its title bar shows the whole title beside the buttons
    screenshot("root", Path(output) / "e2e-message.png")
    width = message.queryComponent().getExtents(session.atspi.DESKTOP_COORDS).width
    if width < MESSAGE_WIDTH:
        raise Failure(f"the message is {width} pixels wide, too narrow for its title")

    session.key("Return")
    wait_for("the message to go", lambda: session.top_level(MESSAGE_TITLE) is None)
    entry = session.accessible(INCHES)
    expect_equal("the entry", session.text_of(INCHES), "1./")
    wait_for(
        "the entry to have the focus",
        lambda: entry.getState().contains(session.atspi.STATE_FOCUSED),
    )
    text = entry.queryText()
    expect_equal("selections", text.getNSelections(), 1)
    expect_equal("the selection", tuple(text.getSelection(0)), (0, 3))
    expect_equal("the result", session.text_of(MILLIMETRES_RESULT), "25.4")

    session.type("2")
    wait_for("the keystroke to replace the entry", lambda: session.text_of(INCHES) == "2")
    wait_for("the result for 2", lambda: session.text_of(MILLIMETRES_RESULT) == "50.8")


def expect_entries_stand_out(picture, scale):
    """In any palette an entry looks like a field to type into: its fill or its border differs
    visibly from a result box's fill. The points are at the boxes' right ends, past their text."""
    image = Image.open(picture).convert("RGB")

    def pixel(x, y):
        return image.getpixel((x * scale, y * scale))

    left, top, width, height = ENTRY_BOX
    middle = top + height // 2
    entry_fill, entry_border = pixel(left + width - 5, middle), pixel(left, middle)
    left, top, width, height = RESULT_BOX
    result_fill = pixel(left + width - 5, top + height // 2)
    print(f"entry fill {entry_fill}, entry border {entry_border}, result fill {result_fill}")

    def apart(one, other):
        return max(abs(a - b) for a, b in zip(one, other)) >= 24

    if not (apart(entry_fill, result_fill) or apart(entry_border, result_fill)):
        raise Failure(f"{picture.name}: the entries look like the results")


def contrast(one, other):
    """The contrast ratio of two RGB pixels, as WCAG computes it."""

    def luminance(pixel):
        linear = [
            c / 255 / 12.92 if c / 255 <= 0.04045 else ((c / 255 + 0.055) / 1.055) ** 2.4
            for c in pixel
        ]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]

    a, b = luminance(one) + 0.05, luminance(other) + 0.05
    return max(a, b) / min(a, b)


def expect_edges_and_focus(session, output, scale, tag):
    """On the screen's pixels: each entry's edge against the window around it, and for each
    box, the ring the focus gives it: how thick it is on each side, counted outwards from the
    box while the pixels change 3:1, and the least change among those pixels."""
    pictures = {}
    for name in BOXES:
        session.focus(name)
        path = Path(output) / f"e2e-focus-{tag}-{name.replace(' ', '-').lower()}.png"
        screenshot(session.window, path)
        pictures[name] = Image.open(path).convert("RGB")
    figures = []
    for name, (left, top, width, height) in BOXES.items():
        focused = pictures[name]
        unfocused = pictures[next(other for other in BOXES if other != name)]
        left, top, right, bottom = (
            left * scale,
            top * scale,
            (left + width) * scale - 1,
            (top + height) * scale - 1,
        )
        middle_x, middle_y = (left + right) // 2, (top + bottom) // 2
        sides = {
            "left": ((left, middle_y), (-1, 0)),
            "right": ((right, middle_y), (1, 0)),
            "bottom": ((middle_x, bottom), (0, 1)),
            "top": ((left + 2 * scale, top), (0, -1)),
        }
        thickness, least = {}, 21.0
        for side, ((x, y), (dx, dy)) in sides.items():
            count = 0
            while True:
                x, y = x + dx, y + dy
                change = contrast(focused.getpixel((x, y)), unfocused.getpixel((x, y)))
                if change < LEAST_CONTRAST:
                    break
                least = min(least, change)
                count += 1
            thickness[side] = count
        ring = min(thickness.values())
        figure = f"{name}: focus ring {ring} px, {least:.2f}:1"
        if name in RESULT_OF:
            # the edge: the box's outermost pixel, or the one just outside it, against the
            # window further out
            window = unfocused.getpixel((left - 4 * scale, middle_y))
            edge = max(
                contrast(unfocused.getpixel((x, middle_y)), window) for x in (left - 1, left)
            )
            figure += f", edge {edge:.2f}:1"
            if edge < LEAST_CONTRAST:
                raise Failure(f"{tag}: the edge of {name} is {edge:.1f}:1 against the window")
        figures.append(figure)
        if ring < FOCUS_RING_WIDTH * scale:
            raise Failure(f"{tag}: the focus ring of {name} is {thickness} pixels thick")
    print(f"{tag}: " + "; ".join(figures))


def case_window(session, output, picture="e2e-window.png", scale=1):
    expect_equal("the window's role", session.frame.getRoleName(), "frame")
    wait_for(
        "the focus in Inches at start",
        lambda: session.accessible(INCHES).getState().contains(session.atspi.STATE_FOCUSED),
    )
    for name in BOXES:
        box = session.accessible(name)
        expect_equal(f"the role of {name}", box.getRoleName(), "text")
    for name in LABELS:
        session.accessible(name)
    for entry, text in SCREENSHOT_ENTRIES.items():
        replace_entry(session, entry, text)
    wait_for(
        "both results",
        lambda: all(session.text_of(result) == text for result, text in SCREENSHOT_RESULTS.items()),
    )
    # the desktop ties the window to its launcher by the WM_CLASS the entry names
    from Xlib import display

    connection = display.Display()
    instance, window_class = connection.create_resource_object(
        "window", int(session.window)
    ).get_wm_class()
    connection.close()
    entry = Path(os.environ["INCHMM_DESKTOP_FILE"]).read_text()
    startup_class = dict(line.split("=", 1) for line in entry.splitlines() if "=" in line).get(
        "StartupWMClass"
    )
    print(f"WM_CLASS: {instance!r}, {window_class!r}; StartupWMClass: {startup_class!r}")
    expect_equal("the window's WM_CLASS class", window_class, startup_class)
    # A window of a fixed size asks for no maximise function or button (Motif's hints), and
    # the window manager allows it none. Openbox draws its maximise button all the same: it
    # lets no Motif hint take a button away.
    connection = display.Display()
    window = connection.create_resource_object("window", int(session.window))
    motif = window.get_full_property(connection.intern_atom("_MOTIF_WM_HINTS"), 0)
    allowed = window.get_full_property(connection.intern_atom("_NET_WM_ALLOWED_ACTIONS"), 0)
    actions = [connection.get_atom_name(atom) for atom in (allowed.value if allowed else [])]
    connection.close()
    # the hints' flags say which fields count; in each field, bit 0 asks for all
    has_functions, has_decorations, everything = 1, 2, 1
    maximise_function, maximise_button = 0x10, 0x40
    flags, functions, decorations = (list(motif.value) + [0, 0, 0])[:3] if motif else (0, 0, 0)
    print(
        f"Motif hints: functions {functions:#x}, decorations {decorations:#x}; "
        f"allowed actions: {' '.join(actions)}"
    )
    if not (flags & has_functions and not functions & (maximise_function | everything)):
        raise Failure(f"the window asks for a maximise function: {functions:#x}")
    if not (flags & has_decorations and not decorations & (maximise_button | everything)):
        raise Failure(f"the window asks for a maximise button: {decorations:#x}")
    if not actions or any("MAXIMIZE" in action for action in actions):
        raise Failure(f"the window manager allows {actions}")
    size = screenshot(session.window, Path(output) / picture)
    print(f"screenshot {size[0]} x {size[1]}: {Path(output) / picture}")
    expect_equal("the window's size in pixels", size, (SIZE[0] * scale, SIZE[1] * scale))
    expect_entries_stand_out(Path(output) / picture, scale)
    expect_edges_and_focus(session, output, scale, Path(picture).stem.removeprefix("e2e-"))

    close_window(session.window)
    try:
        status = session.inchmm.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end when its window closed")
    expect_equal("the exit status", status, 0)


def case_speech_roads(session):
    for entry, typed, _, announced in ROADS:
        if entry != INCHES:
            session.key("Tab")
            session.speech.wait_for(f"{DESCRIPTION[entry]}.")
        session.speech.set_mark()
        type_as_a_person(session, typed, spoken_by_key(typed, announced))
        expect_spoken(session, f"{typed} typed into {entry}", spoken_road(typed, announced))

    # coming back to an entry says its name, its text and its result
    session.speech.set_mark()
    session.key("shift+Tab")
    session.speech.wait_for("38.1.")
    said = session.speech.since_mark()
    named = f"{INCHES} text."
    if named not in said or said.index(named) > said.index("38.1."):
        raise Failure(f"coming back to {INCHES}, Orca said {said!r}")
    print(f"Orca, coming back to {INCHES}: {' | '.join(said)}")


def case_speech_emptied(session):
    session.speech.set_mark()
    session.type("2")
    expect_spoken(session, "2", ["2 ", notification("50.8")])
    session.speech.set_mark()
    session.key("ctrl+a")
    # the next key once Orca has said the selection ("2", "selected", or "entire document
    # selected"): a busy Orca would otherwise meet both keys at once and say neither the
    # selection nor its deletion
    session.speech.wait_for(lambda said: said.endswith("selected"), "the selection")
    session.key("BackSpace")
    wait_for(f"{INCHES} to be empty", lambda: session.text_of(INCHES) == "")
    wait_for("the result to be empty", lambda: session.text_of(MILLIMETRES_RESULT) == "")
    # the key's echo, then what its change of the text made Orca say: the marker after them
    # comes after anything the change could have added
    session.speech.wait_for("backspace ")
    session.speech.wait_for("Selection deleted.")
    expect_no_notification(session, "an emptied entry")
    # the same result again after the entry was emptied is news again
    session.speech.set_mark()
    session.type("2")
    expect_spoken(session, "2 after emptying", ["2 ", notification("50.8")])


def case_speech_message(session):
    session.speech.set_mark()
    type_as_a_person(session, "1./")
    session.speech.wait_for("OK push button.")
    said = session.speech.since_mark()
    expected = [f"alert {MESSAGE_TITLE}.", f"{MESSAGE_TEXT}.", f"{MESSAGE_BUTTONS[0]} push button."]
    start = said.index(expected[0]) if expected[0] in said else -1
    expect_equal("what Orca said of the message", said[start : start + 3], expected)
    session.speech.set_mark()
    session.key("Return")
    session.speech.wait_for(f"{INCHES} text.")
    session.speech.wait_for("25.4.")


# Each case: what it does, and the session it needs (a window manager, a scale, a screen
# reader, an environment). CMake asks for this list and passes a case its name alone.
CASES = {
    "roads": (lambda session, output: case_roads(session), {}),
    "entries": (lambda session, output: case_entries(session), {}),
    "rejection": (case_rejection, {"window_manager": True}),
    "window": (case_window, {"window_manager": True}),
    "window_scaled": (
        lambda session, output: case_window(session, output, "e2e-window-200.png", 2),
        {"window_manager": True, "scale": 2},
    ),
    # a dark desktop, as GNOME's dark style gives it to Qt programs
    "window_dark": (
        lambda session, output: case_window(session, output, "e2e-window-dark.png"),
        {
            "window_manager": True,
            "environment": {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"},
        },
    ),
    "speech_roads": (lambda session, output: case_speech_roads(session), {"screen_reader": True}),
    "speech_emptied": (
        lambda session, output: case_speech_emptied(session),
        {"screen_reader": True},
    ),
    "speech_message": (
        lambda session, output: case_speech_message(session),
        {"screen_reader": True},
    ),
}


def list_cases():
    """One line a case for CMake: its name, and "orca" where it needs Orca, one at a time."""
    for case, (_, options) in CASES.items():
        print(case + (" orca" if options.get("screen_reader") else ""))


def main():
    if sys.argv[1:] == ["--list"]:
        list_cases()
        return
    program, output, case = sys.argv[1], sys.argv[2], sys.argv[3]
    run, options = CASES[case]
    if options.get("screen_reader"):
        status = in_own_pid_namespace(sys.argv)
        if status is not None:
            sys.exit(status)
        if not os.environ.get("INCHMM_E2E_NAMESPACE"):
            # no namespace: one speech case at a time on this machine, whichever build tree or
            # test run it comes from, each after the Orca of the one before has gone
            hold_machine_lock("inchmm-e2e-orca")
            try:
                wait_for(
                    "the Orca of an earlier case to end", lambda: not other_process_running("orca")
                )
            except Failure:
                print("another Orca of this user is running and no PID namespace can be made")
                sys.exit(77)
    Path(output).mkdir(parents=True, exist_ok=True)
    seconds = run_case(
        case, lambda work: Session(program, work, **options), lambda session: run(session, output)
    )
    print(f"{case}: {seconds:.1f} s")
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
