"""The message boxes of the program's web build in headless Chromium, for
compare.py: the page's canvas as large as the X session's screen, so that a
box lies where Wine puts it on that screen; each box's canvas, frame and
caption included, screenshotted and given keys and clicks through the
DevTools protocol; what the program printed read off the console."""

import time

from box_pictures import DIALOG_FRAME, button_centre, painted_shot
from page import Page, Server, _decode_png
from page_shots import HINT_HEIGHT, SCREEN
from web_e2e import NO_OFFSCREEN_CANVAS
from xsession import EVENT_TIMEOUT

BOX = "document.querySelector('canvas.message-box')"
# The box's canvas: its window, and its left, top, width and height on the
# page's canvas.
PLACE = (f"const b = {BOX}; if (!b) return null; const r = b.getBoundingClientRect();"
         "const w = document.getElementById('window').getBoundingClientRect();"
         "return [b.dataset.window, r.left - w.left, r.top - w.top, r.width, r.height];")
LAST_LINE = "box 11 returned"

# xdotool's key names as the DevTools protocol's key, code and virtual key.
KEYS = {"Return": ("Enter", "Enter", 13), "Tab": ("Tab", "Tab", 9), "Escape": ("Escape", "Escape", 27),
        "Right": ("ArrowRight", "ArrowRight", 39), "space": (" ", "Space", 32),
        "alt": ("Alt", "AltLeft", 18)}


def key_of(name):
    return KEYS.get(name) or (name, "Key" + name.upper(), ord(name.upper()))


class OnWeb:
    """The boxes in the page, with the program in a worker (`thread`
    "worker") or on the page's thread ("page")."""

    frame = DIALOG_FRAME

    def __init__(self, pages, thread):
        self.thread = thread
        self.server = Server(pages)
        self.page = Page("about:blank", before_load=NO_OFFSCREEN_CANVAS if thread == "page" else None)
        self.page.cdp("Emulation.setDeviceMetricsOverride", {
            "width": SCREEN[0], "height": SCREEN[1] + HINT_HEIGHT, "deviceScaleFactor": 1, "mobile": False,
            "screenWidth": SCREEN[0], "screenHeight": SCREEN[1]})
        self.seen = set()
        self.pointer = (0, 0)
        self.held = False

    def launch(self, command):
        self.page.driver.get(self.server.url)
        return self

    def finish(self, wait):
        """The console's lines once the program has printed its last (or at
        once, without `wait`); none when it ran on the wrong thread or an
        error reached the console."""
        deadline = time.monotonic() + (EVENT_TIMEOUT if wait else 0)
        lines = []
        while time.monotonic() < deadline:
            self.page.console += self.page.driver.get_log("browser")
            lines = [entry["message"] for entry in self.page.console]
            if any(LAST_LINE in line for line in lines):
                break
            time.sleep(0.05)
        where = self.page.script("return self.pellomaThread")
        if where != self.thread:
            print(f"the program ran in the {where}, not the {self.thread}")
            lines = []
        for error in self.page.errors():
            print(f"the console has an error: {error}")
            lines = []
        return lines

    def find(self, index):
        """The next box's window, once its canvas is there."""
        deadline = time.monotonic() + EVENT_TIMEOUT
        while time.monotonic() < deadline:
            place = self.page.script(PLACE)
            if place is not None and place[0] not in self.seen:
                self.seen.add(place[0])
                return place[0]
            time.sleep(0.02)
        return None

    def where(self, window):
        place = self.page.script(PLACE)
        return place[1:] if place is not None and place[0] == window else None

    def place(self, window):
        left, top, _, _ = self.where(window)
        return int(left), int(top)

    def screenshot(self, window):
        """The box's canvas as (width, height, rows of RGB bytes)."""
        left, top, width, height = self.where(window)
        canvas = self.page.canvas_box()
        shot = self.page.cdp("Page.captureScreenshot", {"format": "png", "clip": {
            "x": canvas[0] + left, "y": canvas[1] + top, "width": width, "height": height, "scale": 1}})
        return _decode_png(shot["data"])

    def shot(self, window, size):
        return painted_shot(self, window, size, self.frame)

    def keys(self, names):
        """Key presses as xdotool names them (one with "alt+" held with Alt)."""
        for name in names:
            held = name.split("+")
            modifiers = 1 if len(held) > 1 else 0
            presses = [key_of(part) for part in held]
            for kind, order in (("rawKeyDown", presses), ("keyUp", presses[::-1])):
                for key, code, virtual in order:
                    self.page.cdp("Input.dispatchKeyEvent", {"type": kind, "key": key, "code": code,
                                                            "windowsVirtualKeyCode": virtual,
                                                            "modifiers": modifiers})

    def mouse(self, kind, window, x=None, y=None):
        """A left button event at (x, y) of the box's canvas (where the last
        one was when not given)."""
        if x is not None:
            left, top, _, _ = self.where(window)
            canvas = self.page.canvas_box()
            self.pointer = (canvas[0] + left + x, canvas[1] + top + y)
        if kind != "mouseMoved":
            self.held = kind == "mousePressed"
        self.page.cdp("Input.dispatchMouseEvent", {"type": kind, "x": self.pointer[0], "y": self.pointer[1],
                                                   "button": "left", "buttons": 1 if self.held else 0,
                                                   "clickCount": 1})

    def answer(self, window, shot, steps, shots, size):
        for step in steps:
            if step == "shot":
                shots.append(self.shot(window, size))
                continue
            kind, *args = step
            if kind == "key":
                self.keys(args)
            elif kind in ("click", "press"):
                self.mouse("mouseMoved", window, *button_centre(shot, args[0], self.frame))
                self.mouse("mousePressed", window)
                if kind == "click":
                    self.mouse("mouseReleased", window)
            elif kind == "move":
                self.mouse("mouseMoved", window, args[0] + self.frame[0], args[1] + self.frame[1])
            else:
                self.mouse("mouseReleased", window)

    def close(self):
        self.page.close()
        self.server.close()
