"""A program's web build shown in headless Chromium and screenshotted once
it has settled: one browser for every program, each served as a page of
its own, the page sized so that the canvas, the program's window, is the
size the program asks for."""

import time

from page import Page, Server

HINT_HEIGHT = 24  # the line above the canvas (index.html)
SCREEN = (1280, 1024)  # XSession's screen


class PageShots:
    """shoot(session, pages_dir, program, title, steps, ready, theirs) for
    program_pair.compare_builds: PROGRAM's page in PAGES_DIR/PROGRAM, its
    canvas `size` pixels (no input)."""

    def __init__(self, size, thread="worker", before_load=None):
        """`thread`: where the program must run (self.pellomaThread: worker
        or page); `before_load`: a script the browser runs in each page
        first."""
        self.size = size
        self.thread = thread
        self.before_load = before_load
        self.server = self.page = None

    def __call__(self, session, pages_dir, program, title, steps, ready, theirs):
        width, height = self.size
        if self.page is None:
            self.server = Server(pages_dir)
            self.page = Page("about:blank", before_load=self.before_load)
            # The page exactly the canvas and the hint line; the screen that
            # of the X session Wine runs in, which the programs may report.
            self.page.cdp("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": height + HINT_HEIGHT, "deviceScaleFactor": 1, "mobile": False,
                "screenWidth": SCREEN[0], "screenHeight": SCREEN[1]})
        self.page.driver.get(self.server.url + program + "/")
        if not self.page.wait_for(f"return document.title === {title!r}", timeout=60):
            return None
        where = self.page.script("return self.pellomaThread")
        if where != self.thread:
            print(f"{program}: the program runs in the {where}, not the {self.thread}")
            return None
        box = self.page.canvas_box()
        if box[2:] != [width, height]:
            print(f"{program}: the canvas is {box[2]}x{box[3]}, not {width}x{height}")
        return self.settled()

    def settled(self):
        """A screenshot once two in a row, a little apart, are the same and
        not blank (the program paints once)."""
        last = None
        for _ in range(100):
            shot, _ = self.page.screenshot()
            if shot == last and len({row for row in shot[2]}) > 1:
                return shot
            last = shot
            time.sleep(0.2)
        return last

    def close(self):
        if self.page is not None:
            self.page.close()
            self.server.close()
