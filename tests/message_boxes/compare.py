#!/usr/bin/env python3
"""The message-box program's Linux build (on winlayer's X11 host, or on its
Wayland host under weston) and its Windows build (under Wine), each run in
one private session: every box is screenshotted once it has settled and
compared with the other build's (the same size; the lines of text, its own
and its buttons' labels, on the same rows and starting at the same columns
within the two pixels the faces' glyphs may differ by; every other pixel
the same, the icon's aside, which each draws its own way), then answered
with the same keys or clicks; what each MessageBoxA returned must be what
the input chose.

    compare.py [--host x11|wayland] LINUX_PROGRAM WINE WINDOWS_PROGRAM
On Wayland the box's client area, inside the frame the host draws, is found
in weston's output by the Windows build's box of the same run. Exit 77
(skipped) when the Linux program has not been built."""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from program_pair import SKIPPED, settled_shot  # noqa: E402
from wayland_session import WaylandSession  # noqa: E402
from wayland_shots import area_by_row  # noqa: E402
from xsession import EVENT_TIMEOUT, FONTS_CONF, WINE_START_TIMEOUT, XSession  # noqa: E402

TEXT = (0, 0, 0)  # the colour of the text and the labels
SLACK = 2  # pixels a line's edge may move with the face's glyph shapes
BUTTON_ROW = 32  # the buttons' top edge, above the client area's bottom
ICON_RIGHT = 46  # the icon, and the margins round it, end at this column


def key(*names):
    return [("key", *names)]


def click(button):
    return [("click", button)]


# Each box: whether it has an icon, the input that answers it (("key",
# names...); ("click", n) for its n-th button; ("press", n), ("move", x, y)
# to a point of the box and ("release",) for the left button; or "shot"
# for a second screenshot to compare) and what MessageBoxA must return.
BOXES = [
    (False, key("Return"), 1),                      # MB_OK: Enter
    (False, key("Tab") + ["shot"] + key("Return"), 2),  # MB_OKCANCEL: Tab moves the default to Cancel
    (False, key("r"), 4),                           # MB_ABORTRETRYIGNORE: the mnemonic of &Retry
    (False, key("Return"), 7),                      # MB_YESNOCANCEL | MB_DEFBUTTON2: Enter
    (False, key("alt+y"), 6),                       # MB_YESNO: Alt and the mnemonic
    (False, key("Escape"), 2),                      # MB_RETRYCANCEL: Escape
    (False, key("Right") + key("space"), 10),       # MB_CANCELTRYCONTINUE: Right, then Space
    (True, click(0), 1),                            # MB_ICONHAND: a click on OK
    (True, click(1), 7),                            # MB_ICONQUESTION: a click on No
    # MB_ICONEXCLAMATION: pressed on OK and released off it, then a click on Cancel.
    (True, [("press", 0), ("move", 4, 4), ("release",)] + click(1), 2),
    (True, key("Return"), 1),                       # MB_ICONASTERISK, two lines
    (False, key("n"), 7),                           # a long text that wraps
]


def buttons(shot):
    """The buttons' column spans, from the row of their top edges."""
    width, height, rows = shot
    row = rows[height - BUTTON_ROW]
    face = tuple(row[0:3])
    spans, start = [], None
    for x in range(width + 1):
        inside = x < width and tuple(row[3 * x:3 * x + 3]) != face
        if inside and start is None:
            start = x
        elif not inside and start is not None:
            spans.append((start, x))
            start = None
    return spans


def painted(shot):
    """Whether the box is painted whole: its text above the buttons and a
    label on each of them (a program may show a box before it has painted
    all of it, and a loaded machine may hold that a while)."""
    width, height, rows = shot
    spans = buttons(shot)

    def has_text(top, bottom, left, right):
        return any(tuple(rows[y][3 * x:3 * x + 3]) == TEXT for y in range(top, bottom) for x in range(left, right))

    return bool(spans) and has_text(0, height - BUTTON_ROW, 0, width) and all(
        has_text(height - BUTTON_ROW, height, left, right) for left, right in spans)


def painted_shot(session, window):
    """A settled screenshot of the box once it is painted whole."""
    deadline = time.monotonic() + EVENT_TIMEOUT
    shot = settled_shot(session, window)
    while not painted(shot) and time.monotonic() < deadline:
        time.sleep(0.1)
        shot = settled_shot(session, window)
    return shot


def icon_area(shot, icon):
    width, height, _ = shot
    return (0, height - BUTTON_ROW - 6, 0, ICON_RIGHT) if icon else (0, 0, 0, 0)


def inside(box, x, y):
    top, bottom, left, right = box
    return top <= y < bottom and left <= x < right


def text_lines(shot, icon):
    """The bands of rows holding text pixels (outside the icon), each as
    [top, bottom, left, right)."""
    width, height, rows = shot
    skip = icon_area(shot, icon)
    bands = []
    for y in range(height):
        row = rows[y]
        xs = [x for x in range(width) if tuple(row[3 * x:3 * x + 3]) == TEXT and not inside(skip, x, y)]
        if not xs:
            continue
        if bands and bands[-1][1] == y:
            band = bands[-1]
            band[1], band[2], band[3] = y + 1, min(band[2], xs[0]), max(band[3], xs[-1] + 1)
        else:
            bands.append([y, y + 1, xs[0], xs[-1] + 1])
    return bands


def compare(name, ours, theirs, icon):
    if ours[:2] != theirs[:2]:
        return [f"{name}: sizes differ: winlayer {ours[:2]}, Wine {theirs[:2]}"]
    problems = []
    our_lines, their_lines = text_lines(ours, icon), text_lines(theirs, icon)
    print(f"{name}: {ours[0]} x {ours[1]}, {len(their_lines)} lines of text under Wine, {len(our_lines)} on winlayer")
    for mine, wine in zip(our_lines, their_lines):
        print(f"  rows {wine[0]}-{wine[1]} / {mine[0]}-{mine[1]}, columns {wine[2]}-{wine[3]} / {mine[2]}-{mine[3]}")
        if any(abs(mine[i] - wine[i]) > SLACK for i in range(3)):
            problems.append(f"{name}: the line at rows {wine[0]}-{wine[1]}, column {wine[2]} under Wine is at rows "
                            f"{mine[0]}-{mine[1]}, column {mine[2]}")
    if len(our_lines) != len(their_lines):
        problems.append(f"{name}: the number of lines differs")
    width, height, _ = ours
    skip = [icon_area(ours, icon)] + [(t - SLACK, b + SLACK, l - SLACK, r + 2 * SLACK)
                                      for t, b, l, r in our_lines + their_lines]
    differing = [(x, y) for y in range(height) for x in range(width)
                 if not any(inside(box, x, y) for box in skip)
                 and ours[2][y][3 * x:3 * x + 3] != theirs[2][y][3 * x:3 * x + 3]]
    if differing:
        problems.append(f"{name}: {len(differing)} pixels outside the text differ, the first at {differing[0]}")
    return problems


def button_centre(shot, number):
    """Where a click on the box's button `number` lands, in the box."""
    left, right = buttons(shot)[number]
    return (left + right) // 2, shot[1] - BUTTON_ROW + 12


class OnX11:
    """The boxes in the private X session: found by their captions, driven
    with xdotool."""

    def __init__(self):
        self.session = XSession(window_manager_keys=False)
        self.env = self.session.env

    def find(self, index):
        return self.session.find_window(f"Box {index}", WINE_START_TIMEOUT)

    def shot(self, window):
        return painted_shot(self.session, window)

    def answer(self, window, shot, steps, shots):
        """Sends a box its input; "shot" steps add a screenshot to `shots`."""
        session = self.session
        session.activate(window)
        for step in steps:
            if step == "shot":
                shots.append(self.shot(window))
                continue
            kind, *args = step
            if kind == "key":
                session.run("xdotool", "key", *args)
            elif kind in ("click", "press"):
                x, y = button_centre(shot, args[0])
                session.run("xdotool", "mousemove", "--window", window, str(x), str(y),
                            "click" if kind == "click" else "mousedown", "1")
            elif kind == "move":
                session.run("xdotool", "mousemove", "--window", window, *map(str, args))
            else:
                session.run("xdotool", "mouseup", "1")
            # Each step reaches the server before the next (a reply on the same
            # connection; the box may be gone, so not a screenshot of it).
            session.run("xdotool", "getmouselocation")

    def close(self):
        self.session.close()


def locate(output, picture):
    """(left, top, width, height) in weston's `output` where the box of
    `picture` lies, or None: where its row of the buttons' top edges, which
    holds no text and differs from box to box, lies."""
    return area_by_row(output, picture, picture[1] - BUTTON_ROW)


class OnWayland:
    """The boxes on weston: each found by the Windows build's screenshot of
    it (`theirs`), driven through weston's X11 seat; the pointer, which
    weston draws into its output, kept in a corner for the screenshots."""

    def __init__(self, theirs):
        self.theirs = theirs
        # The output as large as the X session's screen.
        self.session = WaylandSession(width=1280, height=1024)
        self.env = dict(self.session.env)
        self.env.setdefault("FONTCONFIG_FILE", FONTS_CONF)

    def find(self, index):
        if index >= len(self.theirs):
            return None
        deadline = time.monotonic() + WINE_START_TIMEOUT
        self.park_pointer()
        while time.monotonic() < deadline:
            area = locate(self.session.screenshot(), self.theirs[index][0])
            if area is not None:
                return area
            time.sleep(0.05)
        return None

    def park_pointer(self):
        self.session.move_pointer(self.session.width - 3, self.session.height - 3)
        self.session.pass_on_input()

    def shot(self, area):
        self.park_pointer()
        return painted_shot(self.session, area)

    def answer(self, area, shot, steps, shots):
        session, (left, top, _, _) = self.session, area
        for step in steps:
            if step == "shot":
                shots.append(self.shot(area))
                continue
            kind, *args = step
            if kind == "key":
                session.keys(*args)
                continue
            if kind in ("click", "press"):
                x, y = button_centre(shot, args[0])
                (session.click if kind == "click" else session.press)(left + x, top + y)
            elif kind == "move":
                session.move_pointer(left + args[0], top + args[1])
            else:
                session.release()
            session.pass_on_input()

    def close(self):
        self.session.close()


def run(host, command):
    """Shows every box of the program on `host`, answering each; returns
    the screenshots of each box and what the program printed."""
    shots = []
    with tempfile.TemporaryFile("w+") as output:
        process = subprocess.Popen(command, env=host.env, stdout=output, stderr=subprocess.DEVNULL, text=True)
        try:
            for index, (_, steps, _) in enumerate(BOXES):
                window = host.find(index)
                if window is None:
                    print(f"box {index} did not appear")
                    break
                box_shots = [host.shot(window)]
                host.answer(window, box_shots[0], steps, box_shots)
                shots.append(box_shots)
            process.wait(timeout=60)
        except subprocess.TimeoutExpired:
            print("the program did not end after its last box")
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
        output.seek(0)
        return shots, output.read().split("\n")


def main(argv):
    on = "x11"
    if argv[1] == "--host":
        on = argv[2]
        del argv[1:3]
    linux, wine, windows = argv[1:4]
    if not os.path.exists(linux):
        print(f"skipped: {linux} is not built")
        return SKIPPED
    x11 = OnX11()
    try:
        if on == "x11":
            ours, our_output = run(x11, [linux])
            x11.session.fresh_wine_server()
        theirs, their_output = run(x11, [wine, windows])
    finally:
        x11.close()
    if on == "wayland":
        wayland = OnWayland(theirs)
        try:
            ours, our_output = run(wayland, [linux])
        finally:
            wayland.close()
    problems = []
    for index, (icon, _, chosen) in enumerate(BOXES):
        expected = f"box {index} returned {chosen}"
        for build, output in (("winlayer", our_output), ("Wine", their_output)):
            if expected not in output:
                problems.append(f"{build}: '{expected}' not printed")
        if index < len(ours) and index < len(theirs):
            for turn, (mine, wine_shot) in enumerate(zip(ours[index], theirs[index])):
                problems += compare(f"box {index}" + (" after its keys" if turn else ""), mine, wine_shot, icon)
        else:
            problems.append(f"box {index}: not shown by both builds")
    for problem in problems:
        print(f"  {problem}")
    print(f"message boxes on {'Wayland' if on == 'wayland' else 'X11'} " + ("FAILED" if problems else "passed"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
