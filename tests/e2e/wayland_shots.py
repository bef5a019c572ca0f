"""A program's Linux build on native Wayland (weston, see wayland_session)
and the screenshot of its client area once it has settled: one weston for
every program, the program started without DISPLAY."""

import os
import subprocess
import time

from wayland_session import WaylandSession, client_area
from xsession import EVENT_TIMEOUT, FONTS_CONF


class WaylandShots:
    """shoot(session, linux_dir, program, title, steps, ready) for
    program_pair.compare_builds (no input)."""

    def __init__(self):
        self.session = None

    def __call__(self, x_session, linux_dir, program, title, steps, ready):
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
            return self.settled()
        finally:
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
            self.gone()

    def gone(self):
        """Back once weston's output no longer shows a window, so that the
        next program's is not taken for this one's."""
        deadline = time.monotonic() + EVENT_TIMEOUT
        while time.monotonic() < deadline and client_area(self.session.screenshot()) is not None:
            time.sleep(0.02)

    def settled(self):
        """The client area once two screenshots in a row, a little apart,
        show it the same (the programs paint only when something happens);
        None if no window appears."""
        deadline = time.monotonic() + EVENT_TIMEOUT
        last = None
        while time.monotonic() < deadline:
            area = client_area(self.session.screenshot())
            shot = self.session.screenshot(area) if area else None
            if shot is not None and shot == last:
                return shot
            last = shot
            time.sleep(0.2)
        return None

    def close(self):
        if self.session is not None:
            self.session.close()
