# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""What the end-to-end cases expect of the window, written once: its caption, what a screen
reader calls each box, the message, and the results of the roads and entries they type."""

CAPTION = "Converter mm <> in"
SIZE = (249, 105)  # the client area in pixels at 96 DPI

# the boxes as a screen reader names them
INCHES = "Inches"
MILLIMETRES = "Millimeters"
MILLIMETRES_RESULT = "Millimeters result"
INCHES_RESULT = "Inches result"
# each entry converts into the result box beneath it
RESULT_OF = {INCHES: MILLIMETRES_RESULT, MILLIMETRES: INCHES_RESULT}
LABELS = ("Converter", "Inches to millimeters", "Millimeters to inches", "Credits")
# what a screen reader reads of an entry while it has no result
DESCRIPTION = {INCHES: "Enter = Inche . fraction or Inche . decimal",
               MILLIMETRES: "Enter a length in millimeters"}

# each box at 96 DPI: left, top, width, height
BOXES = {INCHES: (8, 56, 113, 19), MILLIMETRES: (128, 56, 113, 19),
         MILLIMETRES_RESULT: (8, 80, 113, 19), INCHES_RESULT: (128, 80, 113, 19)}
ENTRY_BOX = BOXES[INCHES]
RESULT_BOX = BOXES[MILLIMETRES_RESULT]

# what low vision needs (WCAG 2.2, 1.4.11 and 2.4.13): an entry's edge 3:1 from the window
# around it, and the focused box ringed at least 2 pixels wide at 96 DPI, each pixel of the
# ring changing 3:1 with the focus
LEAST_CONTRAST = 3.0
FOCUS_RING_WIDTH = 2

MESSAGE_TITLE = "Erreur de saisie"
MESSAGE_TEXT = "Le format de saisie est : \nxx.yy/zz ou xx.yy"
MESSAGE_BUTTONS = ["OK"]

# each road typed one key at a time: the entry, the keys and the result after each key
ROADS = [
    (INCHES, "1.1/2", ["25.4", "25.4", "27.94", "1.1/", "38.1"]),
    (MILLIMETRES, "38.1", ["0.11811", "1.496063", "1.496063", "1.1/2"]),
]

ENTRIES = [
    (INCHES, "2.75", "69.85"),
    (INCHES, "3.5/8", "92.075"),
    (INCHES, "5/8", "15.875"),
    (INCHES, "2 3/4", "69.85"),
    (INCHES, "-1.1/2", "-38.1"),
    (INCHES, "1000", "25 400"),
    (INCHES, "1.1/0", ""),
    (INCHES, "", ""),
    (MILLIMETRES, "12.7", "1/2"),
    (MILLIMETRES, "0.396875", "1/64"),
    (MILLIMETRES, "100", "3.937008"),
    (MILLIMETRES, "25.4", "1"),
    (MILLIMETRES, "-12.7", "-1/2"),
    (MILLIMETRES, "", ""),
]

# the window as the screenshot shows both columns
SCREENSHOT_ENTRIES = {INCHES: "2.3/4", MILLIMETRES: "38.1"}
SCREENSHOT_RESULTS = {MILLIMETRES_RESULT: "69.85", INCHES_RESULT: "1.1/2"}


def announced(shown):
    """What is said after each key of a road: its result when it is news, None when not."""
    said, before = [], ""
    for result in shown:
        said.append(result if result and result != before else None)
        before = result
    return said
