#!/usr/bin/env python3
"""Each child window program's Linux build (on winlayer's X11 host) and
Windows build (under Wine), shown in one private X session, clicked the
same way, and compared pixel for pixel in screenshots.

    compare.py LINUX_DIR WINE WINDOWS_DIR PROGRAM...
Exit 77 (skipped) when the Linux programs have not been built."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from program_pair import compare_builds  # noqa: E402


def click(x, y):
    return [["mousemove", "--window", "WINDOW", str(x), str(y)], ["click", "1"]]


# Each program's window title, its input (xdotool commands, where WINDOW
# stands for the program's window) and the colours its window must show
# afterwards, so that two blank windows never pass.
PROGRAMS = {
    # The red pane where the green one lies under it, the green pane, the
    # blue pane (which moves down), the parent beside them, and the blue
    # pane again at its new place.
    "child_panes": ("Child panes", [
        *click(110, 90), *click(200, 140), *click(290, 100), *click(30, 200), *click(300, 190),
    ], [(128, 0, 0), (0, 80, 0), (0, 0, 255), (255, 255, 0), (0, 0, 0), (158, 158, 158)]),
    # The red tile alone and under the glass, the glass alone (the parent
    # takes it), the green tile's left (non-client) and right halves, the
    # grey tile twice (the first press eaten) and the parent.
    "hit_tiles": ("Hit tiles", [
        *click(40, 40), *click(110, 100), *click(180, 140), *click(250, 50), *click(320, 50), *click(260, 150),
        *click(300, 170), *click(60, 180),
    ], [(255, 0, 0), (200, 220, 255), (0, 160, 0), (160, 160, 160), (0, 0, 0), (0, 0, 255), (255, 255, 0),
        (0, 0, 128)]),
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
        problem = f"the colours {missing} are not in the window (the input did not reach it)"
    print(f"{program}: " + (problem or f"the same {ours[0]} x {ours[1]} pixels"))
    return [problem] if problem else []


if __name__ == "__main__":
    sys.exit(compare_builds(sys.argv, "child programs", lambda program: PROGRAMS[program][:2], judge))
