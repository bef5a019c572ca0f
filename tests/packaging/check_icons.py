#!/usr/bin/env python3
"""Checks that the committed icons are what packaging/icons/render.sh makes
of pelloma.svg: each PNG is the SVG rendered at its size, and each image in
the Windows .ico is the PNG of its size.

    check_icons.py RSVG_CONVERT IMAGEMAGICK_COMPARE IMAGEMAGICK_IDENTIFY ICON_DIR
"""

import glob
import os
import re
import subprocess
import sys
import tempfile

# Renderers differ slightly in antialiasing; a differing pixel is one that
# differs by more than this.
FUZZ = "3%"
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def differing_pixels(compare, first, second):
    result = subprocess.run([compare, "-metric", "AE", "-fuzz", FUZZ, first, second, "null:"],
                            capture_output=True, text=True)
    try:
        return int(float(result.stderr.split()[0]))
    except (IndexError, ValueError):
        return None


def main():
    rsvg_convert, compare, identify, icon_dir = sys.argv[1:5]
    pngs = {int(re.search(r"-(\d+)\.png$", path).group(1)): path
            for path in glob.glob(os.path.join(icon_dir, "pelloma-*.png"))}
    check({16, 32, 48, 256} <= pngs.keys(), f"PNGs at the usual sizes (found {sorted(pngs)})")
    with tempfile.TemporaryDirectory(prefix="pelloma-icons-") as scratch:
        for size, path in sorted(pngs.items()):
            rendered = os.path.join(scratch, f"{size}.png")
            subprocess.run([rsvg_convert, "-w", str(size), "-h", str(size), os.path.join(icon_dir, "pelloma.svg"),
                            "-o", rendered], check=True)
            dimensions = subprocess.run([identify, "-format", "%wx%h", path], capture_output=True, text=True).stdout
            check(dimensions == f"{size}x{size}", f"pelloma-{size}.png is {size}x{size} (is {dimensions})")
            check(differing_pixels(compare, rendered, path) == 0, f"pelloma-{size}.png is the SVG at {size}")

    ico = os.path.join(icon_dir, "pelloma.ico")
    frames = subprocess.run([identify, "-format", "%w\n", ico], capture_output=True, text=True).stdout.split()
    check({16, 32, 48, 256} <= {int(w) for w in frames}, f"the .ico holds 16, 32, 48 and 256 (holds {frames})")
    for index, width in enumerate(frames):
        png = pngs.get(int(width))
        check(png is not None and differing_pixels(compare, f"{ico}[{index}]", png) == 0,
              f"the .ico's {width}x{width} image is pelloma-{width}.png")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
