# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""Writes the WebAssembly core as an ES module that hands its bytes, in base64, to the page's
wiring as it runs. The page loads it as a script after the wiring's own, so that it compiles
and converts in the task that runs the page's scripts: a .wasm file fetched by the wiring
would arrive only after the end of the page's parsing and its first paint.
usage: make_core_module.py CORE_WASM WIRING_MODULE OUTPUT_JS"""
import base64
import pathlib
import sys


def main(core, wiring, output):
    encoded = base64.b64encode(pathlib.Path(core).read_bytes()).decode("ascii")
    pathlib.Path(output).write_text(
        "// SPDX-FileCopyrightText: 2026 The inchmm developers\n"
        "// SPDX-License-Identifier: MIT\n"
        "// The converter's WebAssembly core, written from the C++ sources at build time.\n"
        f"import {{ connect }} from './{wiring}';\n\n"
        f"connect('{encoded}');\n",
        encoding="ascii",
    )


if __name__ == "__main__":
    main(*sys.argv[1:])
