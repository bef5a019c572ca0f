#!/usr/bin/env python3
"""The Wayland host's buttons and wheel, end to end: the typing pad (a
classic program of tests/input_programs) on weston, typed at and clicked
with the middle and right buttons and the wheel through weston's X11
backend, judged by the pixels of the cell it draws.

    wayland_input.py TYPING_PAD
A letter d puts an orange cell of 13 x 14 pixels (Escape then hides the
caret); the middle button frames
it in black (11 x 12 orange inside); a notch of the wheel away from the
user makes the cells 4 pixels bigger (15 x 16 inside); the right button's
release clears the pad."""

import subprocess
import sys
import time

from checks import check, failures
from wayland_session import WaylandSession, client_area
from xsession import EVENT_TIMEOUT

ORANGE = b"\xff\x80\x00"
BLACK = b"\x00\x00\x00"


def count(shot, colour):
    _, _, rows = shot
    return sum(row[x:x + 3] == colour for row in rows for x in range(0, len(row), 3))


class Pad:
    def __init__(self, session):
        self.session = session
        self.area = None

    def find(self):
        deadline = time.monotonic() + EVENT_TIMEOUT
        while time.monotonic() < deadline:
            area = client_area(self.session.screenshot())
            if area and area[2] == 320 and area[3] == 200:
                self.area = area
                return True
            time.sleep(0.05)
        return False

    def pointer(self, *commands):
        """xdotool commands with the pointer in the client area, then the
        pointer parked in the output's corner, out of the screenshots."""
        left, top, _, _ = self.area
        subprocess.run(["xdotool", "mousemove", str(left + 200), str(top + 150), *commands,
                        "mousemove", "2", "2"], env=self.session.x_env, check=True)
        self.session.pass_on_input()

    def wait_for(self, orange, black):
        """Whether the pad comes to show these many orange and black pixels."""
        deadline = time.monotonic() + EVENT_TIMEOUT
        while time.monotonic() < deadline:
            shot = self.session.screenshot(self.area)
            if count(shot, ORANGE) == orange and count(shot, BLACK) == black:
                return True
            time.sleep(0.05)
        return False


def main():
    session = WaylandSession()
    process = subprocess.Popen([sys.argv[1]], env=session.env)
    try:
        pad = Pad(session)
        check(pad.find(), "the typing pad's 320 x 200 window appears")
        if failures:
            return 1
        pad.pointer()
        # Escape hides the caret, whose blinking would change the black.
        session.keys("d", "Escape")
        check(pad.wait_for(13 * 14, 0), "a typed d draws an orange cell")
        pad.pointer("click", "2")
        check(pad.wait_for(11 * 12, 2 * 13 + 2 * 12), "the middle button frames it")
        pad.pointer("click", "4")
        check(pad.wait_for(15 * 16, 2 * 17 + 2 * 16), "a notch of the wheel makes it bigger")
        pad.pointer("click", "3")
        check(pad.wait_for(0, 0), "the right button clears the pad")
    finally:
        process.terminate()
        process.wait(timeout=EVENT_TIMEOUT)
        session.close()
    print("wayland input " + ("FAILED" if failures else "passed"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
