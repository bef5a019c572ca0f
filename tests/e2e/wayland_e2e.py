#!/usr/bin/env python3
"""End-to-end test of the real program on native Wayland: weston started by
the test (X11 backend in a private Xvfb, so that it has a seat), the program
started with DISPLAY unset, its window found and judged from screenshots of
weston's output, driven with real key presses and clicks, closed through its
frame's close button.

    wayland_e2e.py PROGRAM                the window, scene, keys, repeat, clicks, its frame's
                                          buttons, moving and resizing, close
    wayland_e2e.py --scaled PROGRAM       on a scale-2 output: scaled by weston, without trails
    wayland_e2e.py --no-compositor PROGRAM  a Wayland display that is not there: a clear error
"""

import os
import re
import subprocess
import sys
import tempfile
import time

from scene_view import GREEN, RED, colour_at, view
from stopped_program import Frame, StoppedProgram
from wayland_session import WaylandSession, client_area
from xsession import EVENT_TIMEOUT
from checks import check, check_scene, failures, near

TITLE = "Pelloma Showcase"
# The output's top rows that weston's pointer image can cover with the
# pointer at (2, 2): its own image reaches 25 rows below that point.
POINTER_ROWS = 40


class Client:
    """The program's window inside weston's output."""

    def __init__(self, session, process):
        self.session = session
        self.process = process
        self.program = StoppedProgram(process.pid)
        self.area = None

    def find(self, timeout, want=lambda area: True):
        """Waits for the window to show an area that satisfies `want`; gives
        up at once when the program has ended."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline and self.process.poll() is None:
            area = client_area(self.session.screenshot())
            if area and area[2] >= 400 and area[3] >= 300 and want(area):
                self.area = area
                return True
            time.sleep(0.05)
        return False

    def title_bar_button(self, number):
        """Clicks a button of the window's caption, counted from the right
        (close, maximise, minimise): the classic 16 x 14 buttons, the
        rightmost 2 pixels inside the frame's edge (4 pixels, none when
        maximised), so that these points are on the same button either way.
        The pointer then goes to the output's top-left corner, on the
        desktop or, once the window is maximised, on its caption.

        A maximised window's caption is the output's top 19 rows, whatever
        top the area has: weston's pointer image at that corner covers the
        client area's first rows then."""
        left, top, width, height = self.area
        maximised = width == self.session.width and top + height == self.session.height
        self.session.click(left + width - (9, 26, 42)[number], 9 if maximised else top - 10)
        self.session.move_pointer(2, 2)

    def shot(self):
        return self.session.screenshot(self.area)

    def frame(self):
        return Frame(self.shot())

    def settled_view(self, want=lambda ball: True):
        """(shot, ball, paddle, other) of a frame taken with the program
        stopped, with the ball clear of the paddle and of the edges, which
        satisfies `want`, and after which the program has handled every key
        sent before the call (see StoppedProgram.settled)."""
        with self.program.settled(self.frame, lambda frame: want(frame.ball)) as frame:
            if frame is None:
                raise RuntimeError("no frame shows the ball clear of the paddle and the edges")
            return frame.shot, frame.ball, frame.paddle, frame.other

    def click(self, x, y):
        left, top, _, _ = self.area
        self.session.click(left + x, top + y)
        self.park_pointer()

    def click_stopped(self, x, y):
        """A click while the program is stopped: back once weston has
        passed it on, so that the program reads it as soon as it runs."""
        self.click(x, y)
        self.session.pass_on_input()

    def park_pointer(self):
        """Moves the pointer (which weston draws into its output) to the
        desktop corner farthest from the window."""
        left, top, width, height = self.area
        corners = [(2, 2), (self.session.width - 3, 2), (2, self.session.height - 3),
                   (self.session.width - 3, self.session.height - 3)]
        cx, cy = left + width // 2, top + height // 2
        x, y = max(corners, key=lambda c: (c[0] - cx) ** 2 + (c[1] - cy) ** 2)
        self.session.move_pointer(x, y)


def farthest_corner(shot, ball):
    """A point well inside the client area, near its corner farthest from
    the ball."""
    width, height, _ = shot
    corners = [(16, 16), (width - 17, 16), (16, height - 17), (width - 17, height - 17)]
    bx, by = ball.centre if ball.found else (width // 2, height // 2)
    return max(corners, key=lambda c: (c[0] - bx) ** 2 + (c[1] - by) ** 2)


def log_time(line):
    """The seconds at which the protocol log wrote a line: `[ms.us]`."""
    stamp = re.match(r"\[\s*(\d+)\.(\d+)\]", line)
    return int(stamp.group(1)) / 1000 + int(stamp.group(2)) / 1e6


def protocol_requests(log_path, request):
    with open(log_path, errors="replace") as f:
        return [line.strip() for line in f if f".{request}(" in line]


def test_window(program):
    session = WaylandSession()
    log = tempfile.NamedTemporaryFile(prefix="pelloma-wayland-client-", suffix=".log", delete=False)
    process = None
    try:
        started = time.monotonic()
        # The client's side of the protocol goes to its log: the title and
        # app id it asks for, and how it attaches buffers.
        env = dict(session.env, WAYLAND_DEBUG="client")
        process = subprocess.Popen(program, env=env, stdout=subprocess.DEVNULL, stderr=log)
        client = Client(session, process)
        found = client.find(EVENT_TIMEOUT)
        check(found, "a window appears on weston with DISPLAY unset")
        if not found:
            return
        print(f"     window after {time.monotonic() - started:.2f} s at {client.area}", flush=True)
        client.park_pointer()
        log.flush()
        titles = protocol_requests(log.name, "set_title")
        app_ids = protocol_requests(log.name, "set_app_id")
        check(any(f'set_title("{TITLE}")' in line for line in titles), f"the toplevel's title is '{TITLE}'")
        check(any('set_app_id("pelloma")' in line for line in app_ids), "its app id is 'pelloma'")
        normal = client.area[2:]
        check(near(normal[0], session.width * 3 // 4, 16) and near(normal[1], session.height * 3 // 4, 40),
              f"the default size is three quarters of the output, less the frame ({normal[0]}x{normal[1]})")

        shot, ball, paddle, other = client.settled_view()
        width, height, _ = shot
        print(f"     ball {ball}, paddle {paddle}, other pixels {other}", flush=True)
        check_scene(shot, ball, paddle, other)
        _, later, _, _ = client.settled_view(want=lambda b: b.centre != ball.centre)
        check(later.centre != ball.centre, f"the ball moves ({ball.centre} then {later.centre})")

        start_x = paddle.centre[0]
        session.keys(*(["Right"] * 10))
        _, _, paddle, _ = client.settled_view()
        check(paddle.centre[0] - start_x == 50,
              f"ten Right presses move the paddle 50 pixels ({paddle.centre[0] - start_x})")
        session.keys("Up", "Down", "space", "a", "Return", "Escape")
        _, _, after, _ = client.settled_view()
        check(after.centre[0] == paddle.centre[0], "other keys leave the paddle alone")

        # Weston repeats at 40 a second after 400 ms; the client makes the
        # repeats itself. The key is held for 1.2 s (about 32 repeats); the
        # repeats expected are from how long the client saw it held, from
        # the times its protocol log gives the press and the release.
        start_x = paddle.centre[0]
        session.hold_key("Left", 1.2)
        _, _, held, _ = client.settled_view()
        moved = start_x - held.centre[0]
        log.flush()
        keys = [line for line in protocol_requests(log.name, "key") if "wl_keyboard" in line]
        presses = [line for line in keys if line.endswith(", 105, 1)")]
        releases = [line for line in keys if line.endswith(", 105, 0)")]
        if len(presses) == 1 and len(releases) == 1:
            seen_held = log_time(releases[0]) - log_time(presses[0])
            expected = 5 * (1 + max(0.0, seen_held - 0.4) * 40)
        else:
            seen_held, expected = None, 0
        # At most the repeats of that time; a loaded machine can delay the
        # client's repeat timer and so make fewer, but never none.
        check(seen_held is not None and 5 * 4 <= moved <= expected + 15,
              f"holding Left repeats it: the paddle moves {moved} pixels on {len(presses)} press from weston "
              f"held {seen_held and round(seen_held, 3)} s ({expected:.0f} expected)")
        _, _, still, _ = client.settled_view()
        check(still.centre[0] == held.centre[0], "and the repeats stop when it is let go")

        # Each click is sent while the program is stopped with the frame it
        # is aimed at on the screen, and judged on the first frame that shows
        # the ball at another size. Radius 100 must leave the ball room,
        # lest it turn back at every paint by an edge and stay there.
        program = StoppedProgram(process.pid)
        look = client.frame
        with program.frozen(look, lambda frame: frame.clear and frame.has_room(100, 8)) as aimed:
            check(aimed is not None, "the ball can be aimed at")
            if aimed is None:
                return
            client.click_stopped(*aimed.ball.centre)
        with program.after_click(look, aimed) as seen:
            width = seen.ball.width if seen else None
            check(seen is not None and near(width, 204, 8), f"a click inside the ball makes its radius 100 ({width})")
            if seen is None:
                log.flush()
                pointer = [line for line in open(log.name) if "wl_pointer@" in line and " -> " not in line]
                print(f"     the client read {len(pointer)} pointer events from weston", flush=True)
                return
            client.click_stopped(*farthest_corner(seen.shot, seen.ball))
            aimed = seen
        with program.after_click(look, aimed) as seen:
            width = seen.ball.width if seen else None
            check(seen is not None and near(width, 104, 6), f"a click outside shrinks it to radius 50 ({width})")

        # Maximising and restoring through the frame's button: the
        # compositor's configure events resize the client area, and the
        # scene starts over.
        client.title_bar_button(1)
        full = client.find(EVENT_TIMEOUT, want=lambda a: a[2] == session.width)
        left, top, width, height = client.area
        check(full and top + height == session.height,
              f"the maximise button fills the output below the title bar ({width}x{height} at {left},{top})")
        # Weston's pointer image, parked on the caption at the output's
        # top-left corner, covers the client area's first rows: the looks at
        # the maximised window start below the rows it can cover.
        client.area = left, POINTER_ROWS, width, session.height - POINTER_ROWS
        left, top, width, height = client.area
        _, ball, paddle, _ = client.settled_view()
        check(near(paddle.centre[0], width // 2, 2) and near(paddle.centre[1], height - 20, 2),
              f"and the paddle is in the middle of the new size ({paddle.centre})")
        client.title_bar_button(1)
        # Waits for the restored size itself: a screenshot taken while the
        # compositor is between the two sizes may show a window of neither.
        restored = client.find(EVENT_TIMEOUT, want=lambda a: a[2:] == normal)
        check(restored, f"pressed again, it restores {normal} ({client.area})")

        # Moving and resizing through the frame: the window asks, and the
        # compositor follows the pointer from a press on the caption (a
        # move) or on the sizing frame's bottom-right corner (a resize),
        # the window staying inside the output.
        left, top, width, height = client.area
        session.drag((left + 60, top - 10), (left + 20, top - 40), process.pid)
        session.move_pointer(2, 2)
        moved = client.find(EVENT_TIMEOUT, want=lambda a: a == (left - 40, top - 30, width, height))
        check(moved, f"dragging the caption moves the window by (-40, -30) ({(left, top)} then {client.area})")
        left, top, width, height = client.area
        session.drag((left + width + 2, top + height + 2), (left + width + 42, top + height + 32), process.pid)
        session.move_pointer(2, 2)
        grown = client.find(EVENT_TIMEOUT, want=lambda a: a[2:] == (width + 40, height + 30))
        check(grown, f"dragging the frame's corner resizes it by (40, 30) ({(width, height)} then {client.area})")

        log.flush()
        damage = protocol_requests(log.name, "damage_buffer")
        whole = [line for line in damage if f"damage_buffer(0, 0, {normal[0]}, {normal[1]})" in line]
        check(len(damage) > 100 and len(whole) < len(damage) / 10,
              f"presentation damages the changed rectangles only ({len(whole)} of {len(damage)} whole)")

        client.title_bar_button(0)
        try:
            code = process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            code = None
        check(code == 0, f"the close button ends the program with exit code 0 ({code})")
    finally:
        if process is not None and process.poll() is None:
            process.kill()
            process.wait()
        if failures:
            with open(log.name, errors="replace") as f:
                tail = f.readlines()[-12:]
            print("the end of the client's protocol log:\n" + "".join(tail))
            print("weston's log:\n" + session.weston_log())
        session.close()
        os.unlink(log.name)


def red_boxes(shot):
    """Bounding boxes of the ball's and the paddle's red fill in a shot of
    the output, the paddle's being the lowest red rows."""
    width, height, rows = shot
    red = [(x // 3, y) for y in range(height) for x in range(0, 3 * width, 3)
           if rows[y][x:x + 3] == b"\xff\x00\x00"]
    if not red:
        return []
    lowest = max(y for _, y in red)
    boxes = []
    for part in ([p for p in red if p[1] < lowest - 60], [p for p in red if p[1] >= lowest - 60]):
        if part:
            boxes.append((min(x for x, _ in part), min(y for _, y in part), max(x for x, _ in part),
                          max(y for _, y in part)))
    return boxes


def test_scaled(program):
    """A program that is not DPI-aware is scaled by the compositor on a
    scale-2 output: the ball is drawn twice as big, and the scaling filter
    must leave no trail of the ball's outline behind it (the damage covers
    what the filter reads)."""
    session = WaylandSession(640, 480, scale=2)
    process = subprocess.Popen(program, env=session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        session.width, session.height = 1280, 960
        boxes = []
        program = StoppedProgram(process.pid)

        def stopped_shot():
            """The output with the program stopped, and its red boxes."""
            program.stop()
            try:
                shot = session.screenshot()
            finally:
                program.resume()
            return shot, red_boxes(shot)

        # The ball is measured clear of the paddle's rows (the paddle's box
        # no taller than its fill, 40 rows at scale 2).
        apart = lambda boxes: len(boxes) == 2 and boxes[1][3] - boxes[1][1] + 1 <= 44  # noqa: E731
        deadline = time.monotonic() + EVENT_TIMEOUT
        while time.monotonic() < deadline and not apart(boxes):
            time.sleep(0.1)
            _, boxes = stopped_shot()
        check(apart(boxes), "a window with the ball and the paddle appears on a scale-2 output")
        if not apart(boxes):
            return
        ball = boxes[0]
        check(near(ball[2] - ball[0] + 1, 2 * 75, 8), f"weston draws the ball twice as big ({ball})")
        # The ball travels several times its own width, however long a
        # loaded machine takes; then the output is read for a trail.
        travelled, last = 0, ball
        while time.monotonic() < deadline and travelled < 3 * (ball[2] - ball[0] + 1):
            time.sleep(0.1)
            shot, boxes = stopped_shot()
            if boxes:
                travelled += abs(boxes[0][0] - last[0]) + abs(boxes[0][1] - last[1])
                last = boxes[0]
        shot, boxes = stopped_shot()
        width, height, rows = shot
        trail = 0
        for y in range(height):
            for x in range(width):
                r, g, b = rows[y][3 * x:3 * x + 3]
                if g == 255 and r == b and 0 < r < 250 and \
                        not any(x0 - 14 <= x <= x1 + 14 and y0 - 14 <= y <= y1 + 14 for x0, y0, x1, y1 in boxes):
                    trail += 1
        check(trail == 0, f"no trail of green left behind the moving ball ({trail} pixels)")
    finally:
        process.terminate()
        process.wait()
        session.close()


def test_no_compositor(program):
    runtime = tempfile.mkdtemp(prefix="pelloma-wayland-empty-")
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WINLAYER_HOST")}
    env.update(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY="pelloma-nowhere")
    try:
        result = subprocess.run(program, env=env, capture_output=True, text=True, timeout=30)
    finally:
        os.rmdir(runtime)
    print("     stderr: " + result.stderr.strip())
    check(result.returncode != 0, "without its compositor the program exits non-zero")
    check("pelloma-nowhere" in result.stderr and "Wayland" in result.stderr,
          "and says which Wayland display it could not open")


def main():
    args = sys.argv[1:]
    if args and args[0] == "--no-compositor":
        test_no_compositor(args[1:])
    elif args and args[0] == "--scaled":
        test_scaled(args[1:])
    else:
        test_window(args)
    passed = "FAILED" if failures else "passed"
    print(f"wayland e2e {passed}: {len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
