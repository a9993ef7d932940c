# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""What the end-to-end cases share: processes and X servers (processes), pictures of the
screen (screenshots), the desktop session of the Linux program read through the accessibility
bus (desktop), and what Orca says (speech)."""
