#!/usr/bin/env python3
"""Web test of MessageBoxA, with the program in the worker and on the page's
thread: the layer draws each box into a canvas of its own, centred over the
page's canvas, at the box's outer size under Wine, its dialog frame and
caption included (98x85 for a short MB_OK, 220x85 for MB_OKCANCEL), and
the page's keys go to it: Enter closes the MB_OK box with IDOK,
then Escape the MB_OKCANCEL box with IDCANCEL; the program shows what they
returned as its window's colour (red IDOK, green IDCANCEL) once the last box
and its canvas are gone.

    message_box_e2e.py DIR   (DIR: index.html and page.js with the program of message_box_program.cpp)
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from page import Page, Server, _decode_png  # noqa: E402
from checks import check, failures  # noqa: E402
from web_e2e import NO_OFFSCREEN_CANVAS  # noqa: E402

IDOK, IDCANCEL = 1, 2
BOX = "document.querySelector('canvas.message-box')"
# The box's canvas: its window, size, and its offset from centred over the page's canvas.
GEOMETRY = (f"const b = {BOX}; if (!b) return null; const r = b.getBoundingClientRect();"
            "const w = document.getElementById('window').getBoundingClientRect();"
            "return [b.dataset.window, r.width, r.height, r.left - Math.floor(w.left + (w.width - r.width) / 2),"
            " r.top - Math.floor(w.top + (w.height - r.height) / 2)];")


def press(page, code, virtual):
    for kind in ("rawKeyDown", "keyUp"):
        page.cdp("Input.dispatchKeyEvent", {"type": kind, "key": code, "code": code,
                                            "windowsVirtualKeyCode": virtual})


def box_drawn(page):
    """Whether the box's canvas shows more than one colour (the layer drew it)."""
    shot = page.cdp("Page.captureScreenshot", {"format": "png", "clip": dict(zip(
        ("x", "y", "width", "height"), page.script(f"const r = {BOX}.getBoundingClientRect();"
                                                   "return [r.left, r.top, r.width, r.height];")), scale=1)})
    _, _, rows = _decode_png(shot["data"])
    return len({row[i:i + 3] for row in rows for i in range(0, len(row), 3)}) > 1


def main():
    server = Server(sys.argv[1])
    try:
        for thread, before_load in (("worker", None), ("page", NO_OFFSCREEN_CANVAS)):
            page = Page(server.url, before_load=before_load)
            try:
                # Each box's outer size under Wine, for its text and type.
                for text, size, key, virtual in (("first", [98, 85], "Enter", 13),
                                                 ("second", [220, 85], "Escape", 27)):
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
                    press(page, key, virtual)
                    gone = page.wait_for(f"const b = {BOX}; return b === null || b.dataset.window !== '{window}'")
                    check(gone, f"in the {thread}: {key} closes the {text} box and removes its canvas")
                done = page.wait_for("return document.querySelector('canvas.message-box') === null")
                check(done, f"in the {thread}: no box's canvas is left")
                (width, height, rows), _ = page.screenshot()
                centre = rows[height // 2][3 * (width // 2):3 * (width // 2) + 3]
                check(tuple(centre) == (IDOK, IDCANCEL, 0),
                      f"in the {thread}: the boxes returned IDOK and IDCANCEL (window colour {tuple(centre)})")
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
