#!/usr/bin/env python3
"""Each mapped program's Linux build (on winlayer's X11 host) and Windows
build (under Wine), shown in one private X session, given the same clicks,
and compared pixel for pixel in screenshots.

    compare.py LINUX_DIR WINE WINDOWS_DIR PROGRAM...
Exit 77 (skipped) when the Linux programs have not been built."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from program_pair import compare_builds  # noqa: E402

# Each program's window title, its input (xdotool commands, where WINDOW
# stands for the program's window) and colours its window must show
# afterwards, so that two blank windows never pass.
PROGRAMS = {
    # Two clicks move the clock on by ten minutes.
    "clock_chart": ("Clock and chart", [
        ["mousemove", "--window", "WINDOW", "180", "120"],
        ["click", "1"],
        ["click", "1"],
    ], [(255, 255, 224), (0, 0, 128), (128, 0, 0), (0, 96, 0), (255, 0, 0), (200, 0, 0), (0, 0, 200)]),
}


def judge(program, ours, theirs):
    problem = None
    if ours[:2] != theirs[:2]:
        problem = f"window sizes differ: winlayer {ours[:2]}, Wine {theirs[:2]}"
    else:
        count = sum(1 for a, b in zip(ours[2], theirs[2]) for x in range(0, len(a), 3) if a[x:x + 3] != b[x:x + 3])
        problem = f"{count} pixels differ" if count else None
    shown = {tuple(row[x:x + 3]) for row in theirs[2] for x in range(0, len(row), 3)}
    missing = [colour for colour in PROGRAMS[program][2] if colour not in shown]
    if missing and problem is None:
        problem = f"the colours {missing} are not in the window"
    print(f"{program}: " + (problem or f"the same {ours[0]} x {ours[1]} pixels"))
    return [problem] if problem else []


if __name__ == "__main__":
    sys.exit(compare_builds(sys.argv, "mapped programs", lambda program: PROGRAMS[program][:2], judge))
