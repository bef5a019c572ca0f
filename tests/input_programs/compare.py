#!/usr/bin/env python3
"""Each input program's Linux build (on winlayer's X11 host) and Windows
build (under Wine), shown in one private X session, given the same mouse
and key input, and compared pixel for pixel in screenshots.

    compare.py LINUX_DIR WINE WINDOWS_DIR PROGRAM...
Exit 77 (skipped) when the Linux programs have not been built."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from program_pair import compare_builds  # noqa: E402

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
    # Typing at a caret that moves with keys and clicks; the right button
    # clears, the middle one frames the cells, the wheel sizes them; Escape
    # hides the caret last, so that its blinking cannot change the window.
    "typing_pad": ("Typing pad", [
        ["mousemove", "--window", "WINDOW", "150", "150"],
        ["type", "abc"],
        ["click", "3"],
        ["type", "hello"],
        ["key", "Left", "Left"],
        ["type", "x"],
        ["click", "4"],
        ["type", "fade"],
        ["key", "BackSpace", "Home"],
        ["type", "q"],
        ["keydown", "ctrl"],
        ["click", "5"],
        ["keyup", "ctrl"],
        ["click", "2"],
        ["mousemove", "--window", "WINDOW", "30", "10"],
        ["click", "1"],
        ["type", "mn"],
        ["key", "Escape"],
    ], [(255, 0, 0), (0, 160, 0), (0, 0, 255), (255, 128, 0), (128, 0, 128), (0, 128, 128), (0, 0, 0)]),
}


def differing(ours, theirs):
    if ours[:2] != theirs[:2]:
        return f"window sizes differ: winlayer {ours[:2]}, Wine {theirs[:2]}"
    count = sum(1 for a, b in zip(ours[2], theirs[2]) for x in range(0, len(a), 3) if a[x:x + 3] != b[x:x + 3])
    return f"{count} pixels differ" if count else None


def judge(program, ours, theirs):
    problem = differing(ours, theirs)
    shown = {tuple(row[x:x + 3]) for row in theirs[2] for x in range(0, len(row), 3)}
    missing = [colour for colour in PROGRAMS[program][2] if colour not in shown]
    if missing and problem is None:
        problem = f"the colours {missing} are not in the window (the input did not reach it)"
    print(f"{program}: " + (problem or f"the same {ours[0]} x {ours[1]} pixels"))
    return [problem] if problem else []


if __name__ == "__main__":
    sys.exit(compare_builds(sys.argv, "input programs", lambda program: PROGRAMS[program][:2], judge))
