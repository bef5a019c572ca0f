#!/usr/bin/env python3
"""hit_tiles calls a strip of its client area a caption (WM_NCHITTEST's
HTCAPTION): its Linux build on winlayer's X11 host and its Windows build
under Wine are each dragged by that strip in one private X session, and
must both have moved by the drag, as far as the window manager says.

    caption_drag.py LINUX_DIR WINE WINDOWS_DIR
Exit 77 (skipped) when the Linux program has not been built."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from program_pair import SKIPPED  # noqa: E402
from xsession import WINE_START_TIMEOUT, XSession  # noqa: E402

TITLE = "Hit tiles"
DRAG = (60, 40)


def position(session, window):
    """Where the window manager has the window, once it stays there."""
    last = None
    for _ in range(100):
        found = session.run("xdotool", "getwindowgeometry", window).stdout.split("Position:")[1].split()[0]
        if found == last:
            x, y = found.split(",")
            return int(x), int(y)
        last = found
        time.sleep(0.2)
    return None


def dragged_by(session, command):
    """How far the window moved when dragged by its strip; None if it never
    showed."""
    program = subprocess.Popen(command, env=session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = session.find_window(TITLE, WINE_START_TIMEOUT)
        if window is None:
            return None
        session.activate(window)
        before = position(session, window)
        session.run("xdotool", "mousemove", "--window", window, "180", "5", "mousedown", "1")
        time.sleep(0.3)
        for step in range(10):
            session.run("xdotool", "mousemove_relative", "--", str(DRAG[0] // 10), str(DRAG[1] // 10))
            time.sleep(0.05)
        session.run("xdotool", "mouseup", "1")
        after = position(session, window)
        return (after[0] - before[0], after[1] - before[1]) if before and after else None
    finally:
        program.kill()
        program.wait()


def main():
    linux_dir, wine, windows_dir = sys.argv[1:4]
    linux = os.path.join(linux_dir, "hit_tiles")
    if not os.path.exists(linux):
        print(f"skipped: {linux} is not built")
        return SKIPPED
    session = XSession()
    try:
        ours = dragged_by(session, [linux])
        session.fresh_wine_server()
        theirs = dragged_by(session, [wine, os.path.join(windows_dir, "hit_tiles.exe")])
    finally:
        session.close()
    print(f"dragged by {DRAG}: winlayer moved {ours}, Wine moved {theirs}")
    passed = ours == theirs == DRAG
    print("caption drag " + ("passed" if passed else "FAILED"))
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
