#!/usr/bin/env python3
"""Each text program's Linux build (on winlayer's hosts) and Windows build
(under Wine, in a private X session) compared in screenshots: the lines of text must lie on the same rows and start at the
same columns (within the two pixels the faces' glyph shapes may differ
by), and every pixel outside the lines' boxes must be the same.

    compare.py [--host x11|wayland|web|web-page-thread]... LINUX_DIR WINE WINDOWS_DIR PROGRAM...

Each host named shows the Linux build, judged against one screenshot of
the Windows build: winlayer's X11 host in the X session Wine shows in, its
Wayland host on weston, and the web build (LINUX_DIR then holds a page per
program) in headless Chromium, the program in a worker, or on the page's
thread in a browser made to lack OffscreenCanvas. Exit 77 (skipped) when the Linux programs
have not been built."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "web"))
from program_pair import compare_builds, on_x11  # noqa: E402
from wayland_shots import WaylandShots  # noqa: E402

TITLES = {"text_lines": "Text lines", "text_centred": "Text centred", "device_report": "Device report"}
# The colours the programs paint that are no text.
NOT_TEXT = {(255, 255, 255), (255, 0, 0), (0, 255, 0), (255, 255, 192)}
SLACK = 2  # pixels a line's edge may move with the face's glyph shapes
SIZE = (400, 300)  # every text program's client area


def text_lines(shot):
    """The bands of rows holding text pixels, each as [top, bottom, left, right)."""
    width, height, rows = shot
    bands = []
    for y in range(height):
        row = rows[y]
        xs = [x for x in range(width) if tuple(row[3 * x:3 * x + 3]) not in NOT_TEXT]
        if not xs:
            continue
        if bands and bands[-1][1] == y:
            band = bands[-1]
            band[1], band[2], band[3] = y + 1, min(band[2], xs[0]), max(band[3], xs[-1] + 1)
        else:
            bands.append([y, y + 1, xs[0], xs[-1] + 1])
    return bands


def compare(name, ours, theirs):
    problems = []
    if ours[:2] != theirs[:2]:
        return [f"window sizes differ: winlayer {ours[:2]}, Wine {theirs[:2]}"]
    our_lines, their_lines = text_lines(ours), text_lines(theirs)
    print(f"{name}: {len(their_lines)} lines under Wine, {len(our_lines)} on winlayer")
    for mine, wine in zip(our_lines, their_lines):
        print(f"  rows {wine[0]}-{wine[1]} / {mine[0]}-{mine[1]}, columns {wine[2]}-{wine[3]} / {mine[2]}-{mine[3]}")
        if abs(mine[0] - wine[0]) > SLACK or abs(mine[1] - wine[1]) > SLACK or abs(mine[2] - wine[2]) > SLACK:
            problems.append(f"line at rows {wine[0]}-{wine[1]} under Wine is at {mine[0]}-{mine[1]}, "
                            f"starting at column {mine[2]} instead of {wine[2]}")
    if len(our_lines) != len(their_lines):
        problems.append("the number of lines differs")
    width, height, _ = ours
    boxes = [(t - SLACK, b + SLACK, l - SLACK, r + 2 * SLACK) for t, b, l, r in our_lines + their_lines]
    differing = 0
    for y in range(height):
        for x in range(width):
            if any(t <= y < b and l <= x < r for t, b, l, r in boxes):
                continue
            if ours[2][y][3 * x:3 * x + 3] != theirs[2][y][3 * x:3 * x + 3]:
                differing += 1
    if differing:
        problems.append(f"{differing} pixels outside the text differ")
    return problems


def main(argv):
    hosts = []
    closing = []
    while argv[1] == "--host":
        name = argv[2]
        del argv[1:3]
        if name == "x11":
            hosts.append(("X11", on_x11))
        elif name == "wayland":
            shots = WaylandShots()
            hosts.append(("Wayland", shots))
            closing.append(shots)
        elif name in ("web", "web-page-thread"):
            # Selenium, in Debian's python3 alone.
            from page_shots import PageShots
            from web_e2e import NO_OFFSCREEN_CANVAS
            if name == "web":
                shots = PageShots(SIZE)
                hosts.append(("the web page", shots))
            else:
                shots = PageShots(SIZE, thread="page", before_load=NO_OFFSCREEN_CANVAS)
                hosts.append(("the web page, on its own thread", shots))
            closing.append(shots)
    try:
        return compare_builds(argv, "text programs", lambda program: (TITLES[program], ()), compare, hosts)
    finally:
        for shots in closing:
            shots.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
