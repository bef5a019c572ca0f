#!/usr/bin/env python3
"""Each input program's Linux build (on winlayer's X11 host) and Windows
build (under Wine), shown in one private X session, given the same mouse
and key input, and compared pixel for pixel in screenshots.

    compare.py LINUX_DIR WINE WINDOWS_DIR PROGRAM...
Exit 77 (skipped) when the Linux programs have not been built."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from xsession import XSession  # noqa: E402

# Each program's window title, its input (xdotool commands, where WINDOW
# stands for the program's window) and the colours its window must show
# afterwards, so that two blank windows never pass.
PROGRAMS = {
    # A drag that ends outside the window: the capture keeps it going.
    "drag_line": ("Drag line", [
        ["mousemove", "--window", "WINDOW", "50", "60"],
        ["mousedown", "1"],
        ["mousemove", "--window", "WINDOW", "150", "120"],
        ["mousemove", "--window", "WINDOW", "200", "150"],
        ["mousemove", "--window", "WINDOW", "340", "230"],
        ["mouseup", "1"],
    ], [(255, 0, 0), (0, 0, 255), (0, 160, 0), (0, 0, 0)]),
    # Two clicks, the second with Shift held.
    "no_end_paint": ("No EndPaint", [
        ["mousemove", "--window", "WINDOW", "200", "50"],
        ["click", "1"],
        ["mousemove", "--window", "WINDOW", "240", "150"],
        ["keydown", "shift"],
        ["click", "1"],
        ["keyup", "shift"],
    ], [(255, 0, 0), (0, 160, 0), (0, 0, 255)]),
}


def settled_shot(session, window):
    """A screenshot once two in a row, a little apart, are the same."""
    last = None
    for _ in range(100):
        shot = session.screenshot(window)
        if shot == last:
            return shot
        last = shot
        time.sleep(0.2)
    return last


def show(session, command, title, steps):
    process = subprocess.Popen(command, env=session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = session.find_window(title, 90)
        if window is None:
            return None
        settled_shot(session, window)
        session.activate(window)
        for step in steps:
            session.run("xdotool", *[window if part == "WINDOW" else part for part in step])
            # Each step reaches the program before the next: a screenshot
            # waits for the display server to have handled it.
            session.screenshot(window)
            time.sleep(0.1)
        return settled_shot(session, window)
    finally:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def differing(ours, theirs):
    if ours[:2] != theirs[:2]:
        return f"window sizes differ: winlayer {ours[:2]}, Wine {theirs[:2]}"
    count = sum(1 for a, b in zip(ours[2], theirs[2]) for x in range(0, len(a), 3) if a[x:x + 3] != b[x:x + 3])
    return f"{count} pixels differ" if count else None


def main():
    linux_dir, wine, windows_dir, programs = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    if not all(os.path.exists(os.path.join(linux_dir, p)) for p in programs):
        print(f"skipped: the Linux programs are not built in {linux_dir}")
        return 77
    session = XSession()
    failed = False
    try:
        for program in programs:
            title, steps, colours = PROGRAMS[program]
            ours = show(session, [os.path.join(linux_dir, program)], title, steps)
            session.fresh_wine_server()
            theirs = show(session, [wine, os.path.join(windows_dir, program + ".exe")], title, steps)
            if ours is None or theirs is None:
                print(f"{program}: no window (winlayer {ours is not None}, Wine {theirs is not None})")
                failed = True
                continue
            problem = differing(ours, theirs)
            shown = {tuple(row[x:x + 3]) for row in theirs[2] for x in range(0, len(row), 3)}
            missing = [colour for colour in colours if colour not in shown]
            if missing and problem is None:
                problem = f"the colours {missing} are not in the window (the input did not reach it)"

            print(f"{program}: " + (problem or f"the same {ours[0]} x {ours[1]} pixels"))
            failed = failed or problem is not None
    finally:
        session.close()
    print("input programs " + ("FAILED" if failed else "passed"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
