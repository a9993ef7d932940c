# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""Pictures of what the X server shows, taken once the picture has stopped changing."""
import subprocess
import time
from pathlib import Path

from PIL import Image

from .processes import TIMEOUT, Failure


def grab(window_id):
    """The window ("root": the whole screen) as X draws it, through xwd, as an RGB image."""
    which = ["-root"] if window_id == "root" else ["-id", str(window_id)]
    raw = subprocess.run(
        ["xwd", "-silent", *which], capture_output=True, check=True, timeout=TIMEOUT
    ).stdout
    fields = [int.from_bytes(raw[i : i + 4], "big") for i in range(0, 100, 4)]
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line, ncolours = (
        fields[7],
        fields[11],
        fields[12],
        fields[19],
    )
    masks = tuple(fields[14:17])
    layouts = {(32, 0): "BGRX", (32, 1): "XRGB", (24, 0): "BGR", (24, 1): "RGB"}
    layout = layouts.get((bits_per_pixel, byte_order))
    if layout is None or masks != (0xFF0000, 0xFF00, 0xFF):
        raise Failure(f"xwd wrote {bits_per_pixel} bits a pixel with masks {masks}")
    data = raw[header_size + 12 * ncolours :]
    return Image.frombuffer("RGB", (width, height), data, "raw", layout, bytes_per_line, 1)


def screenshot(window_id, output, timeout=TIMEOUT):
    """Waits until two pictures in a row are the same (the last repaint has reached the
    server), writes that picture as PNG and returns its size."""
    deadline = time.monotonic() + timeout
    picture = grab(window_id)
    while True:
        time.sleep(0.05)
        again = grab(window_id)
        if again.tobytes() == picture.tobytes():
            break
        if time.monotonic() > deadline:
            raise Failure(f"the picture of {window_id} kept changing for {timeout} s")
        picture = again
    picture.save(Path(output))
    return picture.size
