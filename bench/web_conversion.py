#!/usr/bin/env python3
"""Times the web host's pixel conversion (the back buffer's 0x00RRGGBB words
to the canvas's RGBA bytes) for one paint's changed rectangles, built for
WebAssembly as the web build is (emcc -O2) and written in JavaScript, in
node's V8: median and range of 3 alternating rounds.

    bench/web_conversion.py
"""

import os
import subprocess
import sys
import tempfile

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "web_conversion")


def timings():
    """The lines run.js prints."""
    environment = dict(os.environ, NODE_PATH="/usr/share/nodejs")
    with tempfile.TemporaryDirectory(prefix="pelloma-conversion-") as directory:
        program = os.path.join(directory, "convert.js")
        subprocess.run(["emcc", "-O2", os.path.join(HERE, "convert.c"), "-o", program, "-sENVIRONMENT=node",
                        "-sEXPORTED_FUNCTIONS=_Convert,_Pixels"], check=True, env=environment)
        # This emscripten's loader reads the wasm with fs only when node has no fetch.
        return subprocess.run(["node", "--no-experimental-fetch", os.path.join(HERE, "run.js"), program],
                              check=True, env=environment, capture_output=True, text=True).stdout.splitlines()


def main():
    print("\n".join(timings()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
