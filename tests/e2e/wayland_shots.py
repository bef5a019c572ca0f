"""A program's Linux build on native Wayland (weston, see wayland_session)
and the screenshot of its client area once it has settled: one weston for
every program, the program started without DISPLAY. The client area is
found as the largest white area (client_area), or, for programs whose
client area is not white at its top, by the Windows build's picture: where
its most varied row lies in weston's output."""

import os
import subprocess
import time

from wayland_session import WaylandSession, client_area
from xsession import EVENT_TIMEOUT, FONTS_CONF

POINTER_ROOM = 64  # rows at the bottom of the output that the pointer may cover


def area_like(output, picture):
    """(left, top, width, height) in `output` where the row of `picture`
    with the most colours lies, or None."""
    width, height, rows = picture
    marker = max(range(height), key=lambda y: len({rows[y][x:x + 3] for x in range(0, 3 * width, 3)}))
    return area_by_row(output, picture, marker)


def area_by_row(output, picture, marker):
    """(left, top, width, height) in `output` of `picture`, found where its
    row `marker` lies, on a pixel's boundary, or None."""
    width, height, rows = picture
    for y, row in enumerate(output[2]):
        at = row.find(rows[marker])
        while at >= 0 and at % 3 != 0:
            at = row.find(rows[marker], at + 1)
        if at >= 0 and y >= marker:
            return at // 3, y - marker, width, height
    return None


class WaylandShots:
    """shoot(session, linux_dir, program, title, steps, ready, theirs) for
    program_pair.compare_builds (no input); with `by_picture`, the window is
    found by the Windows build's screenshot, `theirs`."""

    def __init__(self, by_picture=False):
        self.by_picture = by_picture
        self.session = None

    def __call__(self, x_session, linux_dir, program, title, steps, ready, theirs):
        if self.session is None:
            # The output as large as the X session's screen, which the
            # programs may report.
            self.session = WaylandSession(width=1280, height=1024)
        session = self.session
        # The pointer, which weston draws into its output, in a corner.
        session.move_pointer(session.width - 3, session.height - 3)
        env = dict(session.env)
        env.setdefault("FONTCONFIG_FILE", FONTS_CONF)
        process = subprocess.Popen([os.path.join(linux_dir, program)], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            return self.settled(lambda output: area_like(output, theirs) if self.by_picture else client_area(output))
        finally:
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
            self.gone()

    def settled(self, locate):
        """The client area once two screenshots in a row, a little apart,
        show it the same (the programs paint only when something happens);
        None if no window appears."""
        deadline = time.monotonic() + EVENT_TIMEOUT
        last = None
        while time.monotonic() < deadline:
            area = locate(self.session.screenshot())
            shot = self.session.screenshot(area) if area else None
            if shot is not None and shot == last:
                return shot
            last = shot
            time.sleep(0.2)
        return None

    def gone(self):
        """Back once weston's output is the desktop alone again, so that the
        next program's window is not taken for this one's."""
        deadline = time.monotonic() + EVENT_TIMEOUT
        # The rows above the pointer, in the bottom corner, all one colour.
        while time.monotonic() < deadline and len(set(self.session.screenshot()[2][:-POINTER_ROOM])) > 1:
            time.sleep(0.02)

    def close(self):
        if self.session is not None:
            self.session.close()
