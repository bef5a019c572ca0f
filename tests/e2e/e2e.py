#!/usr/bin/env python3
"""End-to-end test of the real program in a private X session with a window
manager, driven with real key presses and clicks and judged from
screenshots.

    e2e.py PROGRAM [ARG...]      the window, its scene, keys, clicks, resize, close
    e2e.py --no-display PROGRAM  without a display: a clear error, non-zero exit
"""

import os
import subprocess
import sys
import time

from checks import check, check_scene, failures, near  # noqa: F401 (the other tests take these from here)
from scene_view import GREEN, RED, colour_at
from stopped_program import Frame, StoppedProgram
from xsession import EVENT_TIMEOUT, WINE_START_TIMEOUT, XSession

TITLE = "Pelloma Showcase"


def settled_view(session, window, want=lambda ball: True):
    """(shot, ball, paddle, other) of a frame taken with the program stopped,
    in which the ball stands clear of the paddle and of the edges so that
    both can be measured, which satisfies `want`, and after which the
    program has handled every key sent before the call (see
    StoppedProgram.settled). The program runs again on return."""
    program = StoppedProgram.of_window(session, window)
    with program.settled(look_at(session, window), lambda frame: want(frame.ball)) as frame:
        if frame is None:
            raise RuntimeError("no frame shows the ball clear of the paddle and the edges")
        return frame.shot, frame.ball, frame.paddle, frame.other


def farthest_corner(shot, ball):
    width, height, _ = shot
    corners = [(2, 2), (width - 3, 2), (2, height - 3), (width - 3, height - 3)]
    if not ball.found:
        return corners[0]
    bx, by = ball.centre
    return max(corners, key=lambda c: (c[0] - bx) ** 2 + (c[1] - by) ** 2)


def look_at(session, window):
    """Frames of the window, for a StoppedProgram to look at."""
    return lambda: Frame(session.screenshot(window))


# The clicks on the ball, in order: where, the room the ball needs around it
# to be aimed at (None: the click is sent on the frame that judged the one
# before), the ball's width after it and how far off that may be. A ball
# grown to radius 100 nearer an edge than that turns back at every paint and
# stays there; radius 0 cannot be seen, and at radius -50 the ball turns
# back only out of sight, so the click before waits for the ball well inside
# and the one after goes at once.
CLICKS = (
    ("inside", (100, 8), 204, 8, "a click inside the ball makes its radius 100"),
    ("outside", None, 104, 6, "a click outside shrinks it to radius 50"),
    ("outside", (50, 40), 0, 8, "another makes radius 0: at most a dot"),
    ("outside", None, 104, 6, "and another radius -50, drawn as radius 50"),
)


def click_on(session, window, frame, where):
    ball = frame.ball
    session.click(window, *(ball.centre if where == "inside" else farthest_corner(frame.shot, ball)))


def test_clicks(session, window):
    """Each click is sent while the program is stopped with the frame it is
    aimed at on the screen, and judged on the first whole frame that shows
    the ball at another size."""
    program = StoppedProgram.of_window(session, window)
    look = look_at(session, window)
    aimed = None
    for number, (where, room, expected, tolerance, what) in enumerate(CLICKS):
        if room:
            with program.frozen(look, lambda frame: frame.clear and frame.has_room(*room)) as aimed:
                if aimed is None:
                    check(False, f"the ball is seen with room to be clicked: {what}")
                    return
                click_on(session, window, aimed, where)
        with program.after_click(look, aimed) as seen:
            width = seen.ball.width if seen and seen.ball.found else 0
            check(seen is not None and near(width, expected, tolerance),
                  f"{what} ({width if seen else 'no whole frame with the ball at another size'})")
            if seen is None:
                return
            following = CLICKS[number + 1: number + 2]
            if following and following[0][1] is None:
                click_on(session, window, seen, following[0][0])
                aimed = seen
    print(f"     {program.screenshots} screenshots of {program.name} stopped, {program.torn} of them half painted",
          flush=True)


def resized_frame(session, window, size, most=24):
    """(frame, paints) for the first frame the program paints after its
    window is resized to `size` with the program stopped (one with the
    paddle laid out for the new height), and the most paints it can have
    made since (see StoppedProgram.first_paints)."""
    program = StoppedProgram.of_window(session, window)
    width, height = size

    def act():
        # A size a pixel off first, so that every try is a change.
        session.resize(window, width + 1, height + 1)
        session.resize(window, width, height)
    return program.first_paints(act, look_at(session, window), lambda frame: (
        frame.width, frame.height) == size and frame.paddle.found and near(frame.paddle.centre[1], height - 20, 2),
        most=most)


def check_resize(session, window, size):
    """A resize lays the scene out again: the ball starts from the new
    centre, 2 pixels a paint along each axis, and the paddle from the middle."""
    frame, paints = resized_frame(session, window, size)
    check(frame is not None, f"the window takes the new size and is painted at {size[0]}x{size[1]}")
    if frame is None:
        return
    ball, paddle = frame.ball, frame.paddle
    dx, dy = abs(ball.centre[0] - size[0] // 2), abs(ball.centre[1] - size[1] // 2)
    check(ball.found and near(dx, dy, 4) and dx <= 2 * paints + 4,
          f"resizing re-centres the ball ({ball.centre} in {size[0]}x{size[1]}, at most {paints} paints later)")
    check(near(paddle.centre[0], size[0] // 2, 2) and near(paddle.centre[1], size[1] - 20, 2),
          f"resizing puts the paddle back in the middle ({paddle.centre})")


def test_window(session, program, window_timeout):
    started = time.monotonic()
    process = subprocess.Popen(program, env=session.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    window = session.find_window(TITLE, window_timeout)
    check(window is not None, f"a window titled '{TITLE}' appears")
    if window is None:
        process.kill()
        print(process.communicate()[1].decode(errors="replace"))
        return
    print(f"     window after {time.monotonic() - started:.2f} s", flush=True)
    check(session.window_name(window) == TITLE, "the title is exact")
    session.activate(window)
    time.sleep(0.3)

    shot, ball, paddle, other = settled_view(session, window)
    width, height, _ = shot
    print(f"     client {width}x{height}, ball {ball}, paddle {paddle}, other pixels {other}", flush=True)
    check_scene(shot, ball, paddle, other)
    bx, by = ball.centre
    check(colour_at(shot, ball.left + 1, by) == GREEN, "the ball is outlined green")

    start_x = paddle.centre[0]
    session.keys(*(["Right"] * 10))
    _, _, paddle, _ = settled_view(session, window)
    check(paddle.centre[0] - start_x == 50, f"ten Right presses move the paddle 50 pixels ({paddle.centre[0] - start_x})")
    session.keys("Up", "Down", "space", "a", "Return", "Escape")
    _, _, after, _ = settled_view(session, window)
    check(after.centre[0] == paddle.centre[0], "other keys leave the paddle alone")
    start_x = after.centre[0]
    session.keys(*(["alt+Right"] * 5 + ["alt+Left"] * 3))
    _, _, paddle, _ = settled_view(session, window)
    check(paddle.centre[0] == start_x, f"Alt+Right and Alt+Left leave the paddle where it was ({paddle.centre[0] - start_x})")
    # The keypad's 6 and 4 by keycode: with NumLock off they are Right and Left.
    session.keys(*(["85"] * 4 + ["83"] * 2))
    _, _, paddle, _ = settled_view(session, window)
    check(paddle.centre[0] - start_x == 10,
          f"the keypad arrows move the paddle with NumLock off ({paddle.centre[0] - start_x})")
    session.keys(*(["Left"] * 200), delay_ms=2)
    _, _, paddle, _ = settled_view(session, window)
    check(paddle.centre[0] == 60, f"Left stops with the paddle's centre 60 pixels from the side ({paddle.centre[0]})")

    check_resize(session, window, (600, 400))

    test_clicks(session, window)

    session.close_through_window_manager(window)
    try:
        code = process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        code = None
    check(code == 0, f"closing through the window manager ends the program with exit code 0 ({code})")


def test_no_display(program):
    env = dict(os.environ, DISPLAY=":9999")
    result = subprocess.run(program, env=env, capture_output=True, text=True, timeout=30)
    print("     stderr: " + result.stderr.strip())
    check(result.returncode != 0, "without a display the program exits non-zero")
    check(":9999" in result.stderr, "and says which display it could not open")


def main():
    args = sys.argv[1:]
    if args and args[0] == "--no-display":
        test_no_display(args[1:])
    else:
        wine = os.path.basename(args[0]) == "wine"
        session = XSession()
        try:
            if wine:
                session.fresh_wine_server()
            test_window(session, args, window_timeout=WINE_START_TIMEOUT if wine else EVENT_TIMEOUT)
        finally:
            session.close()
    passed = "FAILED" if failures else "passed"
    print(f"e2e {passed}: {len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
