"""The end-to-end tests' checks: each prints one line, ok or FAIL, and the
failures are kept for the test's verdict."""

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def near(value, expected, tolerance):
    return abs(value - expected) <= tolerance


def check_scene(shot, ball, paddle, other):
    """The first frame as the program draws it: a radius-40 ball and the
    120 x 20 paddle in the middle near the bottom, red with green outlines,
    on white."""
    from scene_view import GREEN, RED, colour_at
    width, height, _ = shot
    check(other == 0, "only white, red and green pixels in the client area")
    check(near(ball.width, 84, 6) and near(ball.height, 84, 6), "the ball has radius 40 with its outline")
    check(near(paddle.width, 124, 4) and near(paddle.height, 24, 4), "the paddle is 120 x 20 with its outline")
    check(near(paddle.centre[0], width // 2, 2) and near(paddle.centre[1], height - 20, 2),
          "the paddle sits in the middle, 20 pixels above the bottom")
    check(colour_at(shot, paddle.centre[0], paddle.centre[1]) == RED, "the paddle is filled red")
    check(colour_at(shot, paddle.left + 1, paddle.centre[1]) == GREEN, "the paddle is outlined green")
    check(colour_at(shot, ball.centre[0], ball.centre[1]) == RED, "the ball is filled red")
