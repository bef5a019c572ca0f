"""Clicking on the moving ball: a screenshot shows where the ball was, and by
the time a click arrives it has moved on; two timed views give its speed,
so the click goes where it will be."""

import struct
import subprocess
import time

WHITE_PIXEL = b"\xff\xff\xff"


def ball_centre_now(session, window, scale=1):
    """Where the ball's image is, in the program's pixels, and when: xwd
    grabs the window at once and its output is quick to read."""
    began = time.monotonic()
    data = subprocess.run(["xwd", "-silent", "-id", window], env=session.env, capture_output=True, check=True).stdout
    field = lambda i: struct.unpack(">I", data[4 * i:4 * i + 4])[0]
    header, width, height, bits, stride, colours = field(0), field(4), field(5), field(11), field(12), field(19)
    if bits != 32:
        raise ValueError("xwd image of a 32-bit screen expected")
    pixels = data[header + 12 * colours:]
    left, right, top, bottom = width, -1, height, -1
    for y in range(0, height - (20 + 14) * scale, scale):
        row = pixels[y * stride:y * stride + 4 * width]
        colourful = [x for x in range(0, width, scale) if row[4 * x:4 * x + 3] != WHITE_PIXEL]
        if colourful:
            left, right, top, bottom = min(left, colourful[0]), max(right, colourful[-1]), min(top, y), y
    # xwd grabs the window soon after it starts.
    return began + 0.03, ((left + right) // 2 // scale, (top + bottom) // 2 // scale)


def click_ball(session, window, scale=1, width=800, height=600):
    """Clicks on the moving ball's image where it will be: two timed views
    give its speed; a ball that would meet an edge meanwhile is left to
    bounce first."""
    for _ in range(20):
        seen = [ball_centre_now(session, window, scale) for _ in range(2)]
        (t1, (x1, y1)), (t2, (x2, y2)) = seen
        ahead = time.monotonic() + 0.01 - t2
        x = x2 + (x2 - x1) * ahead / (t2 - t1)
        y = y2 + (y2 - y1) * ahead / (t2 - t1)
        if 80 < min(x, x1, x2) and max(x, x1, x2) < width - 80 and 80 < min(y, y1, y2) and max(y, y1, y2) < height - 80:
            break
    session.click(window, int(x * scale), int(y * scale))
