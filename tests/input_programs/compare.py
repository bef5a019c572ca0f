#!/usr/bin/env python3
"""Each input program's Linux build (on winlayer's X11 host) and Windows
build (under Wine), shown in one private X session, given the same mouse
and key input, and compared pixel for pixel in screenshots.

    compare.py LINUX_DIR WINE WINDOWS_DIR PROGRAM...
    compare.py --wayland LINUX_DIR WINE WINDOWS_DIR PROGRAM...
    compare.py --web PAGES_DIR WINE WINDOWS_DIR PROGRAM...

With --wayland, the Linux build on winlayer's Wayland host (weston)
instead, with --web each program's web build (a page in PAGES_DIR/PROGRAM)
in headless Chromium, and both builds' first pictures, before any input. Exit 77 (skipped) when the Linux programs have not been built."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "web"))
from program_pair import CHANGES as C, compare_builds  # noqa: E402
from wayland_shots import WaylandShots  # noqa: E402

def timers_done(shot):
    """The timers program's last picture, whole: the red bar that comes when
    both rows are full, and each row of its band showing the hatch."""
    width, height, rows = shot
    if height < 160 or rows[95][3 * 20:3 * 21] != bytes((255, 0, 0)):
        return False
    purple = bytes((128, 0, 128))
    return all(any(rows[y][3 * x:3 * x + 3] == purple for x in range(10, 290)) for y in range(130, 160))


CLIENT_SIZE = (300, 200)  # the client area of the programs that are compared in the web page


def ink_box(shot):
    """(left, top, right, bottom) around every pixel that is not white, or None."""
    width, height, rows = shot
    white = b"\xff" * (3 * width)
    ys = [y for y in range(height) if rows[y] != white]
    if not ys:
        return None
    xs = [x for y in ys for x in range(width) if rows[y][3 * x:3 * x + 3] != b"\xff\xff\xff"]
    return min(xs), ys[0], max(xs) + 1, ys[-1] + 1


def crop(shot, box):
    left, top, right, bottom = box
    return right - left, bottom - top, [row[3 * left:3 * right] for row in shot[2][top:bottom]]


def one_square(shot):
    """The bouncing square's frame, whole: one figure 30 pixels across and
    down, all else white (a paint's erase can reach the screen before its
    figure)."""
    box = ink_box(shot)
    return box is not None and box[2] - box[0] == 30 and box[3] - box[1] == 30


def caret_hidden(shot):
    """The typing pad's mark of a hidden caret: its grey corner square."""
    width, height, rows = shot
    return width == 320 and height == 200 and rows[195][3 * 315:3 * 316] == bytes((64, 64, 64))


# Each program's window title, its input (xdotool commands, where WINDOW
# stands for the program's window, and C marks those that change what it
# shows) and the colours its window must show
# afterwards, so that two blank windows never pass (colours that only the
# input brings, where it brings some); a program that keeps painting also
# has the test a screenshot taken with it stopped must pass.
PROGRAMS = {
    # A drag that ends outside the window: the capture keeps it going.
    "drag_line": ("Drag line", [
        ["mousemove", "--window", "WINDOW", "50", "60"],
        [C, "mousedown", "1"],
        ["mousemove", "--window", "WINDOW", "150", "120"],
        ["mousemove", "--window", "WINDOW", "200", "150"],
        ["mousemove", "--window", "WINDOW", "340", "230"],
        [C, "mouseup", "1"],
    ], [(255, 0, 0), (0, 0, 255), (0, 160, 0), (0, 0, 0)]),
    # Two clicks, the second with Shift held.
    "no_end_paint": ("No EndPaint", [
        ["mousemove", "--window", "WINDOW", "200", "50"],
        [C, "click", "1"],
        ["mousemove", "--window", "WINDOW", "240", "150"],
        ["keydown", "shift"],
        [C, "click", "1"],
        ["keyup", "shift"],
    ], [(255, 0, 0), (0, 160, 0), (0, 0, 255)]),
    # A click repaints an elliptic region of the window in a new colour.
    "regions": ("Regions", [
        ["mousemove", "--window", "WINDOW", "150", "100"],
        [C, "click", "1"],
    ], [(192, 255, 255), (255, 255, 192), (0, 0, 255), (255, 0, 0), (160, 0, 160), (0, 128, 128)]),
    # A click moves the end of a curve.
    "beziers": ("Beziers", [
        ["mousemove", "--window", "WINDOW", "230", "120"],
        [C, "click", "1"],
    ], [(0, 0, 0), (255, 0, 0), (0, 0, 255), (0, 160, 0), (128, 0, 128), (255, 128, 0)]),
    # One click: one XOR line, white on the grey band.
    "pens_brushes": ("Pens and brushes", [
        ["mousemove", "--window", "WINDOW", "150", "20"],
        [C, "click", "1"],
    ], [(0, 0, 160), (200, 0, 0), (0, 128, 128), (0, 160, 0), (192 ^ 255, 192 ^ 255, 192 ^ 255)]),
    # The space bar turns the arcs the other way round.
    "shapes": ("Shapes", [[C, "key", "space"]], [(0, 128, 0), (255, 0, 0), (255, 255, 0), (0, 0, 200)]),
    # Two clicks in the first box, one in the second, one outside both.
    "rectangles": ("Rectangles", [
        ["mousemove", "--window", "WINDOW", "30", "30"],
        [C, "click", "1"],
        ["mousemove", "--window", "WINDOW", "40", "40"],
        [C, "click", "1"],
        ["mousemove", "--window", "WINDOW", "180", "130"],
        [C, "click", "1"],
        ["mousemove", "--window", "WINDOW", "290", "10"],
        ["click", "1"],
    ], [(128, 64, 0), (255, 0, 0), (160, 160, 255), (160, 255, 160), (0, 128, 128), (255, 255, 0)]),
    # No input: the timers run out; the band's timer goes on painting.
    "timers": ("Timers", [], [(0, 0, 255), (0, 160, 0), (255, 0, 0), (128, 0, 128)],
               timers_done),
    # Letters in the first field, Tab, a letter in the second, Escape gives
    # the focus away, a click in the first field takes it back, a letter.
    "focus": ("Focus", [
        [C, "key", "a"], [C, "key", "b"], [C, "key", "Tab"], [C, "key", "c"], [C, "key", "Escape"],
        ["mousemove", "--window", "WINDOW", "50", "50"],
        [C, "click", "1"],
        [C, "key", "d"],
    ], [(0, 0, 255), (255, 128, 0), (0, 96, 0), (128, 0, 0)]),
    # The square of tests/classic that bounces on a timer for as long as it
    # runs: compared where it stands in each window (see judge).
    "bounce": ("Bounce", [], [(200, 0, 0), (0, 0, 0)], one_square),
    # A stroke with the left button held (the program of tests/classic).
    "scribble": ("Scribble", [
        ["mousemove", "--window", "WINDOW", "40", "50"],
        ["mousedown", "1"],
        [C, "mousemove", "--window", "WINDOW", "120", "90"],
        [C, "mousemove", "--window", "WINDOW", "200", "60"],
        [C, "mousemove", "--window", "WINDOW", "260", "160"],
        ["mouseup", "1"],
    ], [(0, 0, 128)]),
    # Curves clipped to a keyhole region (the program of tests/classic); a
    # click moves the keyhole. Its title names the screen's size.
    "curves": ("Curves on .*", [
        ["mousemove", "--window", "WINDOW", "250", "150"],
        [C, "click", "1"],
    ], [(0, 0, 255), (200, 0, 0)]),
    # Typing at a caret that moves with keys and clicks; the right button
    # clears, the middle one frames the cells, the wheel sizes them; Escape
    # hides the caret and marks the corner, and the screenshots are taken
    # with the program stopped once the mark is there, so that the caret's
    # blinking cannot change them.
    "typing_pad": ("Typing pad", [
        ["mousemove", "--window", "WINDOW", "150", "150"],
        [C, "type", "abc"],
        [C, "click", "3"],
        [C, "type", "hello"],
        ["key", "Left", "Left"],
        [C, "type", "x"],
        [C, "click", "4"],
        [C, "type", "fade"],
        [C, "key", "BackSpace"],
        ["key", "Home"],
        [C, "type", "q"],
        ["keydown", "ctrl"],
        [C, "click", "5"],
        ["keyup", "ctrl"],
        [C, "click", "2"],
        ["mousemove", "--window", "WINDOW", "30", "10"],
        ["click", "1"],
        [C, "type", "mn"],
        ["key", "Escape"],
    ], [(255, 0, 0), (0, 160, 0), (0, 0, 255), (255, 128, 0), (128, 0, 128), (0, 128, 128), (0, 0, 0)],
        caret_hidden),
}


def differing(ours, theirs):
    if ours[:2] != theirs[:2]:
        return f"window sizes differ: winlayer {ours[:2]}, Wine {theirs[:2]}"
    count = sum(1 for a, b in zip(ours[2], theirs[2]) for x in range(0, len(a), 3) if a[x:x + 3] != b[x:x + 3])
    return f"{count} pixels differ" if count else None


def judge(program, ours, theirs):
    if program == "bounce" and ours[:2] == theirs[:2]:
        # Where the square stands depends on how long each ran; what it
        # draws there does not, and all else is white.
        ours, theirs = crop(ours, ink_box(ours)), crop(theirs, ink_box(theirs))
    problem = differing(ours, theirs)
    shown = {tuple(row[x:x + 3]) for row in theirs[2] for x in range(0, len(row), 3)}
    missing = [colour for colour in PROGRAMS[program][2] if colour not in shown]
    if missing and problem is None:
        problem = f"the colours {missing} are not in the window (the input did not reach it)"
    print(f"{program}: " + (problem or f"the same {ours[0]} x {ours[1]} pixels"))
    return [problem] if problem else []


def title_and_steps(program):
    title, steps, _, *ready = PROGRAMS[program]
    return (title, steps, *ready)


def first_picture(program, ours, theirs):
    """A program's first picture, before any input: every pixel the same,
    and at least three colours, so that two blank windows never pass."""
    problem = differing(ours, theirs)
    colours = {row[x:x + 3] for row in theirs[2] for x in range(0, len(row), 3)}
    if problem is None and len(colours) < 3:
        problem = f"only {len(colours)} colours: the program drew nothing"
    print(f"{program}: " + (problem or f"the same {ours[0]} x {ours[1]} pixels"))
    return [problem] if problem else []


def main(argv):
    if argv[1] not in ("--web", "--wayland"):
        return compare_builds(argv, "input programs", title_and_steps, judge)
    # These hosts are given no input: both builds show their first picture.
    if argv[1] == "--web":
        from page_shots import PageShots  # Selenium, in Debian's python3 alone
        shots, host = PageShots(CLIENT_SIZE), "the web page"
    else:
        shots, host = WaylandShots(by_picture=True), "Wayland"
    del argv[1]
    try:
        return compare_builds(argv, "input programs' first pictures", lambda program: (PROGRAMS[program][0], ()),
                              first_picture, hosts=[(host, shots)])
    finally:
        shots.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
