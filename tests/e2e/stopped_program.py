"""Aiming at the moving ball: the program is stopped (SIGSTOP) for each
screenshot, so that the screen holds one frame for as long as it takes to
read it and to send a click aimed at it. The server queues the click until
the program runs again, and the program handles queued input before its
next timer tick; a loaded machine then slows a test down but cannot make
its clicks miss, nor show it a paint half done."""

import contextlib
import itertools
import os
import signal
import time

from scene_view import BAND, view
from xsession import EVENT_TIMEOUT


class Frame:
    """A screenshot of the client area and the scene read off it."""

    def __init__(self, shot):
        self.shot = shot
        self.width, self.height, _ = shot
        self.ball, self.paddle, self.other = view(shot)

    @property
    def whole(self):
        """Every shape of one paint is on the screen. Under Wine a paint's
        erase can reach the server before its shapes, and the paddle is
        drawn last; a ball touching the paddle's band hides whether the
        paddle is whole."""
        paddle_whole = abs(self.paddle.width - 123) <= 2 and abs(self.paddle.height - 23) <= 2
        return self.other == 0 and (paddle_whole or self.ball.found and self.touches_band)

    @property
    def touches_band(self):
        return self.ball.bottom >= self.height - BAND

    @property
    def clear(self):
        """A whole frame with the whole ball clear of the edges and of the
        paddle's band, so that it can be measured."""
        ball = self.ball
        return self.whole and ball.found and ball.left > 0 and ball.top > 0 and \
            ball.right < self.width - 1 and not self.touches_band and abs(ball.width - ball.height) <= 1

    def has_room(self, radius, margin=0):
        """Whether a ball of `radius` (and its outline) at this ball's centre
        would stand `margin` pixels clear of the edges and of the band: a
        ball that grows with its centre nearer an edge than its radius
        turns back at every paint and stays there."""
        x, y = self.ball.centre
        reach = radius + 2 + margin
        return reach <= x < self.width - reach and reach <= y < self.height - BAND - reach


def resized(before, after):
    """Whether `after` is a frame to judge a click sent while `before` was
    on the screen: every click changes the ball's radius, so a whole frame
    with the ball drawn at another size (or not at all) shows the click
    handled. A ball that is not clear cannot be measured."""
    if not after.whole or after.ball.found and not after.clear:
        return False
    if before.ball.found != after.ball.found:
        return True
    return after.ball.found and abs(after.ball.width - before.ball.width) > 4


class StoppedProgram:
    """The program, stopped with SIGSTOP while screenshots are read."""

    def __init__(self, pid):
        self.pid = pid
        with open(f"/proc/{pid}/comm") as f:
            self.name = f.read().strip()
        self.screenshots = self.torn = 0

    @classmethod
    def of_window(cls, session, window):
        """The process that owns an X window, from its _NET_WM_PID: under
        Wine pelloma.exe's own, neither the launcher nor wineserver."""
        return cls(int(session.run("xprop", "-id", window, "_NET_WM_PID").stdout.split("=")[1]))

    def stop(self):
        """SIGSTOP, and back once every thread of the process has stopped."""
        os.kill(self.pid, signal.SIGSTOP)
        tasks = f"/proc/{self.pid}/task"
        while True:
            states = []
            for task in os.listdir(tasks):
                with open(f"{tasks}/{task}/stat") as f:
                    states.append(f.read().rsplit(")", 1)[1].split()[0])
            if all(state in "tTZX" for state in states):
                return
            time.sleep(0.002)

    def resume(self):
        os.kill(self.pid, signal.SIGCONT)

    def stopped_frame(self, look, want, running=0.1, tries=200):
        """Lets the program run for `running` seconds (ten paints in 0.1 s),
        stops it and takes a frame with `look`, until one satisfies `want`.
        The program is left stopped with that frame on the screen; None
        (the program running) if no try shows one. A loaded machine gives
        the program little of each try's time: the tries go on for at least
        EVENT_TIMEOUT seconds."""
        began = time.monotonic()
        for attempt in itertools.count():
            if attempt >= tries and time.monotonic() - began > EVENT_TIMEOUT:
                return None
            time.sleep(running)
            self.stop()
            frame = look()
            self.screenshots += 1
            self.torn += not frame.whole
            if want(frame):
                return frame
            self.resume()

    @contextlib.contextmanager
    def frozen(self, look, want, running=0.1, tries=200):
        """The first frame that satisfies `want` (None if none does), with
        the program stopped until the block ends."""
        try:
            yield self.stopped_frame(look, want, running, tries)
        finally:
            self.resume()

    def run_for(self, seconds):
        """Resumes the program for about `seconds` and stops it again; the
        seconds from SIGCONT to the stop, which bound the paints it made
        (one per 10 ms timer tick, however late it ran)."""
        began = time.monotonic()
        self.resume()
        time.sleep(seconds)
        self.stop()
        return time.monotonic() - began

    def first_paints(self, act, look, painted, most=40, tries=10, prepare=lambda: None):
        """Does `prepare()` with the program running and `act()` with it
        stopped, then lets it run a few paints at a time until a whole frame
        satisfies `painted` (drawn after the act). Returns (frame, paints),
        `paints` the most paints the program can have made since the act; a
        try in which it could have made more than `most` (a loaded machine)
        is done again. (None, None) if no try shows one. The program runs
        again on return."""
        for _ in range(tries):
            prepare()
            self.stop()
            act()
            ran, frame = 0.0, None
            while ran / 0.010 * 1.05 + 8 <= most:
                ran += self.run_for(0.02)
                frame = look()
                self.screenshots += 1
                if frame.whole and painted(frame):
                    break
                frame = None
            self.resume()
            if frame is not None:
                return frame, int(ran / 0.010 * 1.05) + 8
        return None, None

    def settled(self, look, want=lambda frame: True, tries=200):
        """frozen() on a clear frame that satisfies `want` and shows the
        paddle where the clear frame before it did, though the ball moved
        in between: the program painted again, and it handles queued input
        before it paints, so every key sent before the first of the two has
        been handled. None if no try shows one."""
        previous = []

        def steady(frame):
            if not frame.clear:
                return False
            before = previous[0] if previous else None
            previous[:] = [frame]
            return before is not None and want(frame) and frame.ball.centre != before.ball.centre and \
                (frame.paddle.left, frame.paddle.right, frame.paddle.top) == \
                (before.paddle.left, before.paddle.right, before.paddle.top)
        return self.frozen(look, steady, tries=tries)

    def after_click(self, look, aimed):
        """frozen() on the first frame that judges a click sent while
        `aimed` was on the screen (see resized), taken a few paints at a
        time so that it comes soon after the click."""
        return self.frozen(look, lambda frame: resized(aimed, frame), running=0.03)
