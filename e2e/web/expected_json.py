# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""The end-to-end expectations, as JSON for the page's tests: the same tables as the desktop's."""
import json

from inchmm_e2e import expected

print(json.dumps({name: getattr(expected, name) for name in (
    "CAPTION", "INCHES", "MILLIMETRES", "MILLIMETRES_RESULT", "INCHES_RESULT", "RESULT_OF",
    "DESCRIPTION", "MESSAGE_TITLE", "MESSAGE_TEXT", "MESSAGE_BUTTONS", "ROADS", "ENTRIES")}))
