# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""What the end-to-end cases expect of the window, as tests/expected.json writes it once for
every harness: here by the names a screen reader gives the boxes."""
import json
from pathlib import Path

EXPECTED = json.loads(
    (Path(__file__).resolve().parents[2] / "tests" / "expected.json").read_text(encoding="utf-8")
)
_WINDOW = EXPECTED["window"]
_CONTROLS = {control["name"]: control for control in _WINDOW["controls"]}


def _named(control):
    return _CONTROLS[control]["accessibleName"]


CAPTION = _WINDOW["caption"]
SIZE = tuple(_WINDOW["clientSize"])  # the client area in pixels at 96 DPI

# each entry and the result box beneath it, as a screen reader names them
_COLUMNS = [(_named(column["entry"]), _named(column["result"])) for column in _WINDOW["columns"]]
(INCHES, MILLIMETRES_RESULT), (MILLIMETRES, INCHES_RESULT) = _COLUMNS
RESULT_OF = dict(_COLUMNS)
LABELS = tuple(
    control["accessibleName"] for control in _WINDOW["controls"] if control["kind"] == "label"
)
# what a screen reader reads of an entry while it has no result
DESCRIPTION = {
    _named(entry): _CONTROLS[entry]["accessibleDescription"]
    for entry in (column["entry"] for column in _WINDOW["columns"])
}

# each box at 96 DPI: left, top, width, height
BOXES = {
    control["accessibleName"]: tuple(control["box"])
    for control in _WINDOW["controls"]
    if control["kind"] != "label"
}
ENTRY_BOX = BOXES[INCHES]
RESULT_BOX = BOXES[MILLIMETRES_RESULT]

# what low vision needs (WCAG 2.2, 1.4.11 and 2.4.13): an entry's edge 3:1 from the window
# around it, and the focused box ringed at least so wide at 96 DPI, each pixel of the ring
# changing 3:1 with the focus
LEAST_CONTRAST = _WINDOW["leastContrast"]
FOCUS_RING_WIDTH = _WINDOW["focusRingWidth"]

MESSAGE_TITLE = EXPECTED["message"]["title"]
MESSAGE_TEXT = "\n".join(EXPECTED["message"]["lines"])
MESSAGE_BUTTONS = EXPECTED["message"]["buttons"]

# A road: an entry typed one key at a time, what its result shows after each key and what a
# screen reader is told after it (None: nothing). Both columns, one after the other.
ROADS = [
    (_named(road["entry"]), road["typed"], road["shown"], road["announced"])
    for road in EXPECTED["roads"]["both"]
]

ENTRIES = [
    (_named(entry["entry"]), entry["text"], entry["result"]) for entry in EXPECTED["entries"]
]

# the window as the screenshot shows both columns
SCREENSHOT_ENTRIES = {_named(shot["entry"]): shot["text"] for shot in EXPECTED["screenshot"]}
SCREENSHOT_RESULTS = {
    RESULT_OF[_named(shot["entry"])]: shot["result"] for shot in EXPECTED["screenshot"]
}
