"""Following the ball from outside: its rules replayed from where screenshots
show it, to count paints between two screenshots."""

import time

from scene_view import BAND, view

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
        drawn) is noted in `torn` and taken again; one in which the ball
        touches the paddle cannot be judged and is taken again."""
        count, moment = None, None
        for _ in range(tries):
            shot, ball, paddle, moment = timed_view(self.session, self.window)
            if touches_paddle(shot, ball, paddle):
                continue
            count = self.locate(shot, ball)
            if count is not None:
                self.moment = moment
                return count, moment
            if not whole(ball):
                self.torn.append(ball)
        return count, moment

    def stopped_count(self, program, tries=200):
        """(paints since the layout, seconds it ran to show them) for the
        first frame taken with `program` stopped in which the ball is
        whole, clear of the paddle and on its path; between tries it runs
        a few paints. (None, seconds) if no try shows one. The program is
        left stopped."""
        ran = 0.0
        for _ in range(tries):
            program.stop()
            shot = self.session.screenshot(self.window)
            ball, paddle, _ = view(shot)
            if not touches_paddle(shot, ball, paddle):
                count = self.locate(shot, ball)
                if count is not None:
                    return count, ran
            ran += program.run_for(0.02)
        return None, ran

    def locate(self, shot, ball):
        """Paints since the layout for a whole ball in `shot`, or None when
        it is not whole or not where any path goes."""
        if (shot[0], shot[1]) != self.size:
            raise RuntimeError(f"window is {shot[0]}x{shot[1]}, not {self.size[0]}x{self.size[1]}")
        centre = ball_centre(ball)
        if centre is None or not whole(ball):
            return None
        if self.path is None:
            found = [(paints_to(p, centre), p) for p in self.paths]
            found = [(n, p) for n, p in found if n is not None]
            if not found:
                return None
            self.count, self.path = min(found, key=lambda f: f[0])
        else:
            n = paints_to(self.path, centre, self.count)
            if n is None:
                return None
            self.count = n
        return self.count


def whole(ball):
    """A whole ball of radius 40 with its outline is 84 pixels wide, give or
    take the hosts' rounding, as e2e.py allows."""
    return ball.found and abs(ball.width - (2 * RADIUS + 4)) <= 6


def touches_paddle(shot, ball, paddle):
    """The ball touches the paddle: one shape with it, the paddle not told
    apart, so the ball's box is not its own."""
    return ball.found and not paddle.found and ball.bottom >= shot[1] - BAND
