"""Following the ball from outside: its rules replayed from where screenshots
show it, to count paints between two screenshots."""

import time

from scene_view import view

RADIUS = 40


def ball_path(width, height, dx, dy, paints, start=None, radius=RADIUS):
    """Ball centres after 1..paints paints, from `start` (a fresh layout's
    centre by default) moving by (dx, dy)."""
    x, y = start if start else (width // 2, height // 2)
    path = []
    for _ in range(paints):
        x, y = x + dx, y + dy
        if x > width - radius:
            dx = -dx
        if x < radius:
            dx = -dx
        if y > height - radius:
            dy = -dy
        if y < radius:
            dy = -dy
        path.append((x, y))
    return path


def paints_to(path, centre, after=0, tolerance=3):
    """Paints from the path's start until the ball is within `tolerance`
    pixels of `centre`, past `after`; None when the path never gets there.
    The centre read off a screenshot can be a pixel or two off the scene's
    (rounding, and on some hosts a layout a few pixels off for the first
    frames after a resize); the first match is at most a paint early."""
    for n in range(after, len(path)):
        if abs(path[n][0] - centre[0]) <= tolerance and abs(path[n][1] - centre[1]) <= tolerance:
            return n + 1
    return None


def ball_centre(ball):
    """The centre from the ball's top and sides, which stay clear of the
    paddle's band (radius 40 with its outline)."""
    return ((ball.left + ball.right + 1) // 2, ball.top + RADIUS + 2) if ball.found else None


def timed_view(session, window):
    """A screenshot, its view, and the moment the pixels were taken (the
    middle of the call)."""
    before = time.monotonic()
    shot = session.screenshot(window)
    moment = (before + time.monotonic()) / 2
    ball, paddle, other = view(shot)
    return shot, ball, paddle, moment


class Tracker:
    """Paints counted from a fresh layout (after a resize re-centres the
    ball) to where later screenshots show it."""

    def __init__(self, session, window, size, longest=12000):
        self.session, self.window, self.size = session, window, size
        self.paths = [ball_path(size[0], size[1], dx, dy, longest) for dx in (2, -2) for dy in (2, -2)]
        self.path, self.count, self.moment = None, None, None
        self.torn = []

    def sample(self, tries=3):
        """(paints since the layout, moment) for a new screenshot, or
        (None, moment) when the ball is not where any path goes. A
        screenshot in which the ball is not whole (a frame caught half
        drawn) is noted in `torn` and taken again."""
        for _ in range(tries):
            count, moment, ball = self._sample()
            # A whole ball of radius 40 with its outline is 84 pixels wide
            # give or take the hosts' rounding, as e2e.py allows.
            whole = ball.found and abs(ball.width - (2 * RADIUS + 4)) <= 6
            if whole and count is not None:
                return count, moment
            if not whole:
                self.torn.append(ball)
        return count, moment

    def _sample(self):
        shot, ball, _, moment = timed_view(self.session, self.window)
        if (shot[0], shot[1]) != self.size:
            raise RuntimeError(f"window is {shot[0]}x{shot[1]}, not {self.size[0]}x{self.size[1]}")
        centre = ball_centre(ball)
        if centre is None:
            return None, moment, ball
        if self.path is None:
            found = [(paints_to(p, centre), p) for p in self.paths]
            found = [(n, p) for n, p in found if n is not None]
            if not found:
                return None, moment, ball
            self.count, self.path = min(found, key=lambda f: f[0])
        else:
            n = paints_to(self.path, centre, self.count)
            if n is None:
                return None, moment, ball
            self.count = n
        self.moment = moment
        return self.count, moment, ball
