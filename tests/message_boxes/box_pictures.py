"""What a message box's screenshot shows, for comparing a box of winlayer's
with Wine's: its client area inside the frame, its buttons, its lines of
text, whether it is painted whole, and where a click on a button lands."""

import time

from program_pair import settled_shot
from xsession import EVENT_TIMEOUT

TEXT = (0, 0, 0)  # the colour of the text and the labels
SLACK = 2  # pixels a line's edge may move with the face's glyph shapes
BUTTON_ROW = 32  # the buttons' top edge, above the client area's bottom
ICON_RIGHT = 46  # the icon, and the margins round it, end at this column
CLIENT_ONLY = (0, 0, 0, 0)
# The dialog frame and caption round a box's client area: left, top, right
# and bottom.
DIALOG_FRAME = (3, 22, 3, 3)


def client_area(shot, frame):
    """The box's client area in the screenshot, as (top, bottom, left, right),
    inside `frame` (left, top, right, bottom)."""
    width, height, _ = shot
    left, top, right, bottom = frame
    return top, height - bottom, left, width - right


def buttons(shot, frame):
    """The buttons' column spans, from the row of their top edges."""
    _, bottom, left, right = client_area(shot, frame)
    row = shot[2][bottom - BUTTON_ROW]
    face = tuple(row[3 * left:3 * left + 3])
    spans, start = [], None
    for x in range(left, right + 1):
        inside = x < right and tuple(row[3 * x:3 * x + 3]) != face
        if inside and start is None:
            start = x
        elif not inside and start is not None:
            spans.append((start, x))
            start = None
    return spans


def painted(shot, frame, count):
    """Whether the box is painted whole: its text above its `count` buttons
    and a label on each of them (a program may show a box before it has
    painted all of it, and a loaded machine may hold that a while)."""
    _, _, rows = shot
    top, bottom, left, right = client_area(shot, frame)
    spans = buttons(shot, frame)

    def has_text(top, bottom, left, right):
        return any(tuple(rows[y][3 * x:3 * x + 3]) == TEXT for y in range(top, bottom) for x in range(left, right))

    # An unpainted window shows black, the text's colour: the client area's
    # corners, which no text or icon reaches, must show the face.
    corners = {tuple(rows[y][3 * x:3 * x + 3]) for y in (top, bottom - 1) for x in (left, right - 1)}
    face = tuple(rows[bottom - BUTTON_ROW][3 * left:3 * left + 3])
    return corners == {face} and face != TEXT and len(spans) == count and has_text(
        top, bottom - BUTTON_ROW, left, right) and all(
        has_text(bottom - BUTTON_ROW, bottom, a, b) for a, b in spans)


def outer_size(size, frame):
    """The screenshot's size for a client area of `size` (width, height and
    the number of buttons) inside `frame`."""
    return size[0] + frame[0] + frame[2], size[1] + frame[1] + frame[3]


def painted_shot(session, window, size, frame, resize=None, timeout=EVENT_TIMEOUT):
    """A screenshot once two in a row, a little apart, are the same
    (settled_shot), that shows the box painted whole at its expected client
    size: a window may be painted before its last resize has reached the
    display server. With `resize`, a window that has settled at another
    size is given the expected size by resize(window, width, height), again
    at each settled shot that still shows another (under Wine the resize
    sometimes never reaches the server, and the window keeps the size it
    was created with, painted or not). The last one after `timeout`
    seconds otherwise."""
    expected = outer_size(size, frame)
    deadline = time.monotonic() + timeout
    while True:
        shot = settled_shot(session, window)
        whole = painted(shot, frame, size[2])
        if (shot[:2] == expected and whole) or time.monotonic() >= deadline:
            return shot
        if resize is not None and shot[:2] != expected:
            resize(window, *expected)
        time.sleep(0.1)


def icon_area(shot, icon, frame):
    top, bottom, left, _ = client_area(shot, frame)
    return (top, bottom - BUTTON_ROW - 6, left, left + ICON_RIGHT) if icon else (0, 0, 0, 0)


def inside(box, x, y):
    top, bottom, left, right = box
    return top <= y < bottom and left <= x < right


def text_lines(shot, icon, frame):
    """The bands of rows holding text pixels (outside the icon), each as
    [top, bottom, left, right)."""
    width, height, rows = shot
    skip = icon_area(shot, icon, frame)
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


def compare(name, ours, theirs, icon, frame):
    if ours[:2] != theirs[:2]:
        return [f"{name}: sizes differ: winlayer {ours[:2]}, Wine {theirs[:2]}"]
    problems = []
    our_lines, their_lines = text_lines(ours, icon, frame), text_lines(theirs, icon, frame)
    print(f"{name}: {ours[0]} x {ours[1]}, {len(their_lines)} lines of text under Wine, {len(our_lines)} on winlayer")
    for mine, wine in zip(our_lines, their_lines):
        print(f"  rows {wine[0]}-{wine[1]} / {mine[0]}-{mine[1]}, columns {wine[2]}-{wine[3]} / {mine[2]}-{mine[3]}")
        if any(abs(mine[i] - wine[i]) > SLACK for i in range(3)):
            problems.append(f"{name}: the line at rows {wine[0]}-{wine[1]}, column {wine[2]} under Wine is at rows "
                            f"{mine[0]}-{mine[1]}, column {mine[2]}")
    if len(our_lines) != len(their_lines):
        problems.append(f"{name}: the number of lines differs")
    width, height, _ = ours
    skip = [icon_area(ours, icon, frame)] + [(t - SLACK, b + SLACK, l - SLACK, r + 2 * SLACK)
                                      for t, b, l, r in our_lines + their_lines]
    differing = [(x, y) for y in range(height) for x in range(width)
                 if not any(inside(box, x, y) for box in skip)
                 and ours[2][y][3 * x:3 * x + 3] != theirs[2][y][3 * x:3 * x + 3]]
    if differing:
        problems.append(f"{name}: {len(differing)} pixels outside the text differ, the first at {differing[0]}")
    return problems


def button_centre(shot, number, frame):
    """Where a click on the box's button `number` lands, in the screenshot's
    coordinates; "close": its caption's close button (16 x 14, 2 pixels in
    from the caption's right end and top)."""
    if number == "close":
        return shot[0] - frame[2] - 2 - 8, frame[1] - 19 + 2 + 7
    _, bottom, _, _ = client_area(shot, frame)
    left, right = buttons(shot, frame)[number]
    return (left + right) // 2, bottom - BUTTON_ROW + 12
