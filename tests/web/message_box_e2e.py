#!/usr/bin/env python3
"""Web test of MessageBoxA, with the program in the worker and on the page's
thread: the layer draws each box into a canvas of its own, centred over the
page's canvas, at the box's outer size under Wine, its dialog frame and
caption included (98x85 for a short MB_OK, 220x85 for MB_OKCANCEL), and
the page's keys go to it: Enter closes the MB_OK box with IDOK,
then Escape an MB_OKCANCEL box with IDCANCEL; a second MB_OKCANCEL box is
dragged by its caption, follows the pointer, keeps its place from centred
when the page's canvas changes size, and a click on its Cancel where it is
then gives IDCANCEL; the program shows what they returned as
its window's colour (red IDOK, green and blue IDCANCEL) once the last box
and its canvas are gone.

    message_box_e2e.py DIR   (DIR: index.html and page.js with the program of message_box_program.cpp)
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "message_boxes"))

from box_pictures import DIALOG_FRAME, button_centre  # noqa: E402
from page import Page, Server, _decode_png  # noqa: E402
from checks import check, failures  # noqa: E402
from web_e2e import NO_OFFSCREEN_CANVAS  # noqa: E402
from xsession import EVENT_TIMEOUT  # noqa: E402

IDOK, IDCANCEL = 1, 2
BOX = "document.querySelector('canvas.message-box')"
# The box's canvas: its window, size, and its offset from centred over the page's canvas.
GEOMETRY = (f"const b = {BOX}; if (!b) return null; const r = b.getBoundingClientRect();"
            "const w = document.getElementById('window').getBoundingClientRect();"
            "return [b.dataset.window, r.width, r.height, r.left - Math.floor(w.left + (w.width - r.width) / 2),"
            " r.top - Math.floor(w.top + (w.height - r.height) / 2)];")


DRAG = (-100, -50)


def press(code, virtual):
    def answer(page, thread, window):
        for kind in ("rawKeyDown", "keyUp"):
            page.cdp("Input.dispatchKeyEvent", {"type": kind, "key": code, "code": code,
                                                "windowsVirtualKeyCode": virtual})
        return code
    return answer


def box_rect(page):
    return page.script(f"const r = {BOX}.getBoundingClientRect(); return [r.left, r.top, r.width, r.height];")


def box_shot(page):
    shot = page.cdp("Page.captureScreenshot", {"format": "png", "clip": dict(zip(
        ("x", "y", "width", "height"), box_rect(page)), scale=1)})
    return _decode_png(shot["data"])


def box_drawn(page):
    """Whether the box's canvas comes to show more than one colour (the layer
    drew it): a worker's drawing reaches the page some frames after the
    canvas has its size."""
    deadline = time.monotonic() + EVENT_TIMEOUT
    while True:
        _, _, rows = box_shot(page)
        if len({row[i:i + 3] for row in rows for i in range(0, len(row), 3)}) > 1:
            return True
        if time.monotonic() >= deadline:
            return False
        time.sleep(0.05)


def mouse(page, kind, x, y, held):
    page.cdp("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left",
                                          "buttons": 1 if held else 0, "clickCount": 1})


def dragged_by(page, offset):
    return page.wait_for(f"const g = (() => {{ {GEOMETRY} }})(); return g !== null && g[3] === {offset[0]} && "
                         f"g[4] === {offset[1]}")


def drag_then_cancel(page, thread, window):
    """Drags the box by its caption by DRAG, in steps, makes the page
    smaller, and clicks the box's Cancel where the box is then."""
    left, top, _, _ = box_rect(page)
    x, y = left + 40, top + 10
    mouse(page, "mouseMoved", x, y, False)
    mouse(page, "mousePressed", x, y, True)
    for step in range(1, 5):
        mouse(page, "mouseMoved", x + DRAG[0] * step // 4, y + DRAG[1] * step // 4, True)
    mouse(page, "mouseReleased", x + DRAG[0], y + DRAG[1], False)
    check(dragged_by(page, DRAG),
          f"in the {thread}: the box follows its caption, moved by {DRAG} ({page.script(GEOMETRY)})")
    page.cdp("Emulation.setDeviceMetricsOverride", {"width": 800, "height": 600, "deviceScaleFactor": 1,
                                                     "mobile": False})
    check(page.wait_for("return document.getElementById('window').getBoundingClientRect().width === 800") and
          dragged_by(page, DRAG),
          f"in the {thread}: the box keeps its place from centred over a smaller canvas ({page.script(GEOMETRY)})")
    left, top, _, _ = box_rect(page)
    x, y = button_centre(box_shot(page), 1, DIALOG_FRAME)
    mouse(page, "mouseMoved", left + x, top + y, False)
    mouse(page, "mousePressed", left + x, top + y, True)
    mouse(page, "mouseReleased", left + x, top + y, False)
    return "a click on Cancel"


def main():
    server = Server(sys.argv[1])
    try:
        for thread, before_load in (("worker", None), ("page", NO_OFFSCREEN_CANVAS)):
            page = Page(server.url, before_load=before_load)
            try:
                # Each box's outer size under Wine, for its text and type.
                for text, size, answer in (("first", [98, 85], press("Enter", 13)),
                                           ("second", [220, 85], press("Escape", 27)),
                                           ("third", [220, 85], drag_then_cancel)):
                    shown = page.wait_for(f"return {BOX} !== null && {BOX}.width > 1")
                    check(shown, f"in the {thread}: the {text} box gets a canvas")
                    if not shown:
                        break
                    geometry = page.script(GEOMETRY)
                    check(geometry is not None and geometry[1:] == size + [0, 0],
                          f"in the {thread}: the {text} box's canvas is {size[0]}x{size[1]}, centred over the "
                          f"page's ({geometry})")
                    check(box_drawn(page), f"in the {thread}: the {text} box is drawn")
                    window = geometry[0] if geometry else None
                    how = answer(page, thread, window)
                    gone = page.wait_for(f"const b = {BOX}; return b === null || b.dataset.window !== '{window}'")
                    check(gone, f"in the {thread}: {how} closes the {text} box and removes its canvas")
                done = page.wait_for("return document.querySelector('canvas.message-box') === null")
                check(done, f"in the {thread}: no box's canvas is left")
                (width, height, rows), _ = page.screenshot()
                centre = rows[height // 2][3 * (width // 2):3 * (width // 2) + 3]
                check(tuple(centre) == (IDOK, IDCANCEL, IDCANCEL),
                      f"in the {thread}: the boxes returned IDOK, IDCANCEL and IDCANCEL (window colour "
                      f"{tuple(centre)})")
                where = page.script("return self.pellomaThread")
                check(where == thread, f"the program ran in the {thread} ({where})")
                check(page.errors() == [], f"in the {thread}: no error reaches the console")
            finally:
                page.close()
    finally:
        server.close()
    print("FAILED: " + "; ".join(failures) if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
