#!/usr/bin/env python3
"""Each scroll program's Linux build (on winlayer's X11 host) and Windows
build (under Wine), shown in one private X session, given the same clicks
and drags on the scroll bar, and compared in screenshots: every pixel of
the client area and of the bar, in the classic look Wine draws with its
visual theme off.

    compare.py LINUX_DIR WINE WINDOWS_DIR PROGRAM...
Exit 77 (skipped) when the Linux programs have not been built."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from program_pair import compare_builds  # noqa: E402

BAR = 17
# The colour of a raised button's outer left edge (COLOR_3DLIGHT).
EDGE = (227, 227, 227)

# The window is 320 x 240 with a sizing frame and a caption: 312 x 213
# inside the frame, the bar at x 295-311, its arrows at y 0-16 and 196-212.
# Each program's window title, its input (xdotool commands, where WINDOW
# stands for the program's window) and colours its client area must show.
PROGRAMS = {
    "scroll_list": ("Scroll list", [
        # The down arrow three times, the track below the thumb once.
        ["mousemove", "--window", "WINDOW", "303", "205"],
        ["click", "1"],
        ["click", "1"],
        ["click", "1"],
        ["mousemove", "--window", "WINDOW", "303", "150"],
        ["click", "1"],
        # The thumb (lines 16-28 of 100 shown: rows 46-68) dragged down.
        ["mousemove", "--window", "WINDOW", "303", "55"],
        ["mousedown", "1"],
        ["mousemove", "--window", "WINDOW", "303", "90"],
        ["mousemove", "--window", "WINDOW", "303", "120"],
        ["mouseup", "1"],
        # The up arrow once, then the pointer away from the bar.
        ["mousemove", "--window", "WINDOW", "303", "8"],
        ["click", "1"],
        ["mousemove", "--window", "WINDOW", "100", "100"],
    ], [(0, 0, 0), (255, 255, 255)]),
    # Two child panes (outer 10,20 and 150,20, 130 x 150, with a border):
    # the left one's bar at x 122-138, the right one's at x 262-278 (to y
    # 152) and its horizontal bar at y 152-168; the main window's bar moves
    # both panes.
    "scroll_panes": ("Scroll panes", [
        # The left pane: the down arrow, the track below the thumb, the
        # thumb (then at rows 75-108) dragged down.
        ["mousemove", "--window", "WINDOW", "130", "160"],
        ["click", "1"],
        ["mousemove", "--window", "WINDOW", "130", "120"],
        ["click", "1"],
        ["mousemove", "--window", "WINDOW", "130", "90"],
        ["mousedown", "1"],
        ["mousemove", "--window", "WINDOW", "130", "110"],
        ["mousemove", "--window", "WINDOW", "130", "130"],
        ["mouseup", "1"],
        # The right pane: the down arrow, the right arrow, the track right
        # of the thumb.
        ["mousemove", "--window", "WINDOW", "270", "144"],
        ["click", "1"],
        ["mousemove", "--window", "WINDOW", "254", "160"],
        ["click", "1"],
        ["mousemove", "--window", "WINDOW", "220", "160"],
        ["click", "1"],
        # The main window's down arrow twice: the panes move up 10 pixels.
        ["mousemove", "--window", "WINDOW", "303", "205"],
        ["click", "1"],
        ["click", "1"],
        ["mousemove", "--window", "WINDOW", "100", "200"],
    ], [(128, 128, 128)]),
    # The track below the thumb (a page down, drawn dithered), then the
    # client area (the highlight turns cream: the track in COLOR_SCROLLBAR).
    "bar_colours": ("Bar colours", [
        ["mousemove", "--window", "WINDOW", "303", "150"],
        ["click", "1"],
        ["mousemove", "--window", "WINDOW", "200", "150"],
        ["click", "1"],
    ], [(48, 150, 250), (250, 245, 200), (20, 60, 20)]),
}


def pixel(shot, x, y):
    return tuple(shot[2][y][x * 3:x * 3 + 3])


def thumb(shot):
    """The first and last rows of the thumb, by its left edge, between the
    arrows."""
    width, height = shot[0], shot[1]
    rows = [y for y in range(BAR, height - BAR) if pixel(shot, width - BAR, y) == EDGE]
    return (rows[0], rows[-1] + 1) if rows else None


def judge(program, ours, theirs):
    if program == "scroll_panes":
        return judge_whole(program, ours, theirs)
    if ours[:2] != theirs[:2]:
        problem = f"window sizes differ: winlayer {ours[:2]}, Wine {theirs[:2]}"
        print(f"{program}: {problem}")
        return [problem]
    width, height = ours[0], ours[1]
    client = (width - BAR) * 3
    differing = sum(1 for a, b in zip(ours[2], theirs[2]) for x in range(0, client, 3) if a[x:x + 3] != b[x:x + 3])
    problems = [f"{differing} client pixels differ"] if differing else []
    bar = [(x, y) for y in range(height) for x in range(width - BAR, width) if pixel(ours, x, y) != pixel(theirs, x, y)]
    if bar:
        x, y = bar[0]
        problems.append(f"{len(bar)} pixels of the bar differ, the first at ({x}, {y}): winlayer {pixel(ours, x, y)}, "
                        f"Wine {pixel(theirs, x, y)}")
    if thumb(ours) != thumb(theirs):
        problems.append(f"the thumb lies at rows {thumb(ours)} on winlayer, {thumb(theirs)} under Wine")
    shown = {pixel(theirs, x, y) for y in range(height) for x in range(width - BAR)}
    missing = [colour for colour in PROGRAMS[program][2] if colour not in shown]
    if missing:
        problems.append(f"the colours {missing} are not in the window")
    print(f"{program}: " + ("; ".join(problems) or
                            f"the same {width} x {height} pixels, the bar's included, the thumb at rows {thumb(ours)}"))
    return problems


def judge_whole(program, ours, theirs):
    """Every pixel inside the frame: the panes, their bars and the main
    window's bar."""
    if ours[:2] != theirs[:2]:
        problem = f"window sizes differ: winlayer {ours[:2]}, Wine {theirs[:2]}"
        print(f"{program}: {problem}")
        return [problem]
    width, height = ours[0], ours[1]
    differing = [(x, y) for y in range(height) for x in range(width) if pixel(ours, x, y) != pixel(theirs, x, y)]
    problems = []
    if differing:
        x, y = differing[0]
        problems.append(f"{len(differing)} pixels differ, the first at ({x}, {y}): winlayer {pixel(ours, x, y)}, "
                        f"Wine {pixel(theirs, x, y)}")
    shown = {pixel(theirs, x, y) for y in range(height) for x in range(width)}
    missing = [colour for colour in PROGRAMS[program][2] if colour not in shown]
    if missing:
        problems.append(f"the colours {missing} are not in the window")
    print(f"{program}: " + ("; ".join(problems) or f"the same {width} x {height} pixels, the bars' included"))
    return problems


if __name__ == "__main__":
    sys.exit(compare_builds(sys.argv, "scroll programs", lambda program: PROGRAMS[program][:2], judge,
                            classic_look=True))
