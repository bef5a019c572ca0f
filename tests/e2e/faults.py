#!/usr/bin/env python3
"""Faults, floods and hostile displays on a real X server, each in a private
session of its own.

    faults.py PROGRAM [ARG...]                 the drills that run by default
    faults.py --only NAME[,NAME...] PROGRAM    just those drills (any of DRILLS)
    faults.py --list                           the drills, and which run by default
    faults.py --names [--wine]                 the default drills' names (under Wine)

`wine pelloma.exe` runs the drills that apply to it (see DRILLS). Every
process a drill starts is its own and is ended by its id."""

import os
import random
import re
import signal
import socket
import subprocess
import sys
import threading
import time

from ball_track import Tracker, ball_centre
from e2e import TITLE, check, failures, farthest_corner, look_at, settled_view
from scene_view import GREEN, RED, colour_at, view
from stopped_program import Frame, StoppedProgram
from xsession import EVENT_TIMEOUT, WINE_START_TIMEOUT, XSession, parse_ppm

WINE = False


def default_signals():
    # A shell that starts this script in the background ignores SIGINT, and
    # the program would inherit that.
    signal.signal(signal.SIGINT, signal.SIG_DFL)


def launch(session, program, **extra):
    env = dict(session.env, **extra)
    return subprocess.Popen(program, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            preexec_fn=default_signals)


def start(session, program):
    process = launch(session, program)
    window = session.find_window(TITLE, WINE_START_TIMEOUT if WINE else EVENT_TIMEOUT)
    if window is None:
        process.kill()
        raise RuntimeError("no window: " + process.communicate()[1].decode(errors="replace")[-400:])
    session.activate(window)
    return process, window


def ended(process, timeout):
    """(exit code, seconds taken, stderr); the code is None when it had to
    be killed."""
    started = time.monotonic()
    try:
        process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        return None, timeout, process.communicate()[1].decode(errors="replace")
    took = time.monotonic() - started
    return process.returncode, took, process.communicate()[1].decode(errors="replace")


def terminate(process, what):
    """SIGTERM, which must close the program with 0; Wine leaves SIGTERM to
    its default action (no close request), so there it is only reported."""
    process.send_signal(signal.SIGTERM)
    code, took, _ = ended(process, 5)
    if WINE:
        print(f"     under Wine SIGTERM ends it with {code} in {took:.2f} s")
    else:
        check(code == 0, f"{what} ({code}, {took:.2f} s)")


def close(session, process, window):
    session.close_through_window_manager(window)
    code, took, _ = ended(process, 15)
    return code


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def client_geometry(session, window):
    """(x, y, width, height) of the window on the screen."""
    out = session.run("xwininfo", "-id", window).stdout
    field = lambda name: int(re.search(rf"{name}:\s+(-?\d+)", out).group(1))  # noqa: E731
    return field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")


def first_line(text):
    lines = [line for line in text.strip().splitlines() if line.strip()]
    return lines[-1] if lines else ""


# --- the drills --------------------------------------------------------------

def burst_and_storm(program):
    """150 Right presses at once, a resize storm, minimise and restore."""
    session = XSession(1920, 1200)
    try:
        process, window = start(session, program)
        session.resize(window, 1800, 700)
        _, _, paddle, _ = settled_view(session, window)
        before = paddle.centre[0]
        session.keys(*(["Right"] * 150), delay_ms=0)
        _, _, paddle, _ = settled_view(session, window)
        check(paddle.centre[0] - before == 750, f"150 Right presses at once move the paddle 750 pixels "
                                               f"({paddle.centre[0] - before})")
        for width in range(1, 700, 23):
            session.run("xdotool", "windowsize", window, str(width), str(width // 2 + 1), check=False)
        session.resize(window, 640, 480)
        shot, ball, paddle, _ = settled_view(session, window)
        check((shot[0], shot[1]) == (640, 480), "after a resize storm the window has the last size")
        check(abs(paddle.centre[0] - 320) <= 2, f"and the paddle is in its middle ({paddle.centre})")
        program = StoppedProgram.of_window(session, window)
        look = look_at(session, window)
        last = []

        def minimise():
            # Minimised while running, so that the program sees it.
            last[:] = [look().ball.centre]
            session.minimize(window)
            time.sleep(0.3)

        def restore():
            session.run("xdotool", "windowmap", "--sync", window, check=False)
            session.activate(window)
        # Restored while stopped, and judged on the first whole frame
        # painted since.
        frame, paints = program.first_paints(restore, look, lambda frame: frame.ball.found and
                                             frame.ball.centre != last[0], prepare=minimise)
        centre = frame.ball.centre if frame else None
        dx, dy = (abs(centre[0] - 320), abs(centre[1] - 240)) if frame else (None, None)
        check(frame is not None and abs(dx - dy) <= 4 and dx <= 2 * paints + 4,
              f"restoring re-centres the ball ({centre}, at most {paints} paints later)")
        terminate(process, "SIGTERM ends it with 0")
    finally:
        session.close()


def interrupt(program):
    session = XSession()
    try:
        process, _ = start(session, program)
        process.send_signal(signal.SIGINT)
        code, took, _ = ended(process, 5)
        check(code == 0, f"SIGINT ends it with 0 ({code}, {took:.2f} s)")
    finally:
        session.close()


def server_dies(program):
    session = XSession()
    try:
        process, _ = start(session, program)
        session.xvfb.kill()
        code, took, _ = ended(process, 5)
        check(code not in (None, 0) and code > 0,
              f"the X server dying ends it non-zero without a crash ({code}, {took:.2f} s)")
    finally:
        session.close()


class SilentDisplay:
    """A display that accepts connections and never answers: a listening
    socket in the abstract namespace where Xlib looks first, under a display
    number reserved with a lock file the way X servers reserve theirs."""

    def __init__(self):
        for number in range(640, 1000):
            lock = f"/tmp/.X{number}-lock"
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                continue
            try:
                fd = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
            except FileExistsError:
                continue
            os.write(fd, f"{os.getpid():10d}\n".encode())
            os.close(fd)
            listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                listener.bind(f"\0/tmp/.X11-unix/X{number}")
            except OSError:
                listener.close()
                os.unlink(lock)
                continue
            listener.listen(8)
            self.number, self.lock, self.listener, self.held = number, lock, listener, []
            threading.Thread(target=self._accept, daemon=True).start()
            return
        raise RuntimeError("no free display number")

    def _accept(self):
        while True:
            try:
                connection, _ = self.listener.accept()
            except OSError:
                return
            self.held.append(connection)

    def close(self):
        self.listener.close()
        for connection in self.held:
            connection.close()
        os.unlink(self.lock)


def display_never_answers(program, sig):
    silent = SilentDisplay()
    try:
        process = subprocess.Popen(program, env=dict(os.environ, DISPLAY=f":{silent.number}"),
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, preexec_fn=default_signals)
        time.sleep(1.0)
        running = process.poll() is None
        process.send_signal(sig)
        code, took, err = ended(process, 5)
        name = signal.Signals(sig).name
        check(running and code is not None and code > 0 and took < 1.5 and err.strip() != "",
              f"a display that never answers: {name} ends it non-zero within a second with a message "
              f"(running before: {running}, code {code}, {took:.2f} s, '{first_line(err)}')")
    finally:
        silent.close()


def server_stopped(program, sig):
    session = XSession()
    try:
        process, _ = start(session, program)
        session.stop_server()
        time.sleep(0.3)
        process.send_signal(sig)
        code, took, err = ended(process, 5)
        name = signal.Signals(sig).name
        check(code is not None and code >= 0 and took < 1.5 and (code == 0 or err.strip() != ""),
              f"a stopped X server: {name} ends it within a second, 0 or non-zero with a message "
              f"({code}, {took:.2f} s, '{first_line(err)}')")
    finally:
        session.close()


def program_stopped(program):
    """SIGSTOP for a second, then SIGCONT: the ball goes on from where it
    was, without making up the paints it missed. Paints are counted from
    frames taken with the program stopped, so that each count is of one
    moment; the program makes at most one paint a 10 ms tick of the time it
    was let run."""
    session = XSession(1920, 1200)
    try:
        process, window = start(session, program)
        size = (1800, 1100)
        session.resize(window, *size)
        settled_view(session, window)
        stopped = StoppedProgram.of_window(session, window)
        tracker = Tracker(session, window, size)
        n0, _ = tracker.stopped_count(stopped)
        time.sleep(1.0)
        ran = stopped.run_for(0.3)
        n1, more = tracker.stopped_count(stopped)
        ran += more
        if None in (n0, n1):
            stopped.resume()
            check(False, f"SIGSTOP and SIGCONT: the ball can be followed ({n0}, {n1})")
        else:
            ticks = ran / 0.010
            check(n1 - n0 <= ticks * 1.05 + 8,
                  f"after SIGCONT no burst: {n1 - n0} paints across the stop, {ticks:.0f} ticks of running time")
            # It goes on: at least 20 more paints, however long a loaded
            # machine takes to let it make them, and no more than its ticks.
            n2, ran = n1, 0.0
            while n2 is not None and n2 - n1 < 20 and ran < 60:
                ran += stopped.run_for(0.2)
                n2, more = tracker.stopped_count(stopped)
                ran += more
            stopped.resume()
            ok = n2 is not None and 20 <= n2 - n1 <= ran / 0.010 * 1.05 + 8
            rate = (n2 - n1) / ran if n2 is not None and ran else 0
            check(ok, f"and it goes on, at most a paint a tick ({n2 and n2 - n1} paints in {ran:.2f} s of running, "
                      f"{rate:.0f} a second)")
        # The whole ball, with the program running: no frame presented half
        # drawn. Wine's own presentation lets a screenshot fall between a
        # paint's erase and its shapes (see busy_server): reported there.
        for _ in range(3):
            tracker.sample()
        if WINE:
            print(f"     under Wine {len(tracker.torn)} screenshots did not show the whole ball")
        else:
            check(not tracker.torn, f"and every screenshot shows the whole ball ({len(tracker.torn)} did not: "
                                    f"{tracker.torn[:3]})")
        process.send_signal(signal.SIGTERM)
        ended(process, 5)
    finally:
        session.close()


def busy_server(program):
    """Two other clients keep the X server busy reading the whole screen, so
    that it reads the program's frames late: every screenshot still shows
    the whole ball, never a frame caught half drawn."""
    session = XSession(1920, 1200)
    hammers = []
    try:
        process, window = start(session, program)
        size = (1800, 1100)
        session.resize(window, *size)
        settled_view(session, window)
        loop = "while true; do import -window root -depth 8 ppm:- >/dev/null; done"
        hammers = [subprocess.Popen(["sh", "-c", loop], env=session.env, start_new_session=True)
                   for _ in range(2)]
        tracker = Tracker(session, window, size)
        shots = 40
        for _ in range(shots):
            tracker.sample(tries=1)
        if WINE:
            # Wine's own presentation lets a screenshot of a busy server fall
            # between a paint's erase and its shapes: reported, not ours.
            print(f"     under Wine {len(tracker.torn)} of {shots} screenshots do not show the whole ball")
        else:
            check(not tracker.torn, f"a busy server: every one of {shots} screenshots shows the whole ball "
                                    f"({len(tracker.torn)} did not: {tracker.torn[:3]})")
        process.send_signal(signal.SIGTERM)
        ended(process, 5)
    finally:
        for hammer in hammers:
            os.killpg(hammer.pid, signal.SIGKILL)
            hammer.wait()
        session.close()


def expected_paddle(start, width, presses):
    x = start
    for key in presses:
        if key == "Left":
            x = max(x - 5, 60)
        else:
            x = min(x + 5, width - 60)
    return x


def key_flood(program):
    """5,000 Left and Right presses sent at once, in a seeded random order
    that reaches both clamps: the paddle ends exactly where they add up to.
    A click on the ball after them tells when the program has handled them
    all: it takes its input in order, and the click changes the ball's
    size (the paddle standing still does not prove it: a flood larger than
    the connection's buffer reaches the program in parts)."""
    session = XSession(1920, 1200)
    try:
        process, window = start(session, program)
        session.resize(window, 1800, 700)
        shot, ball, paddle, _ = settled_view(session, window)
        start_x = paddle.centre[0]
        presses = random.Random(5000).choices(["Left", "Right"], k=5000)
        expected = expected_paddle(start_x, 1800, presses)
        session.activate(window)
        session.keys(*presses, delay_ms=0)
        # The click is aimed at the ball with the program stopped, so that
        # it grows the ball (or, had the ball moved on while the flood was
        # still being read, shrinks it). Either way the ball's size changes,
        # on a frame that can be read even with the grown ball by an edge.
        stopped = StoppedProgram.of_window(session, window)
        look = look_at(session, window)
        with stopped.frozen(look, lambda frame: frame.clear and frame.has_room(100, 8)) as aimed:
            if aimed is not None:
                session.click(window, *aimed.ball.centre)
        size = lambda frame: max(frame.ball.width, frame.ball.height)  # noqa: E731
        with stopped.frozen(look, lambda frame: aimed is not None and frame.whole and frame.paddle.found and
                            frame.ball.found and abs(size(frame) - size(aimed)) > 4) as seen:
            last = seen.paddle.centre[0] if seen else None
        check(last == expected, f"5,000 keys at once leave the paddle exactly at {expected} ({last})")
        process.send_signal(signal.SIGTERM)
        ended(process, 5)
    finally:
        session.close()


def resize_storms(program):
    """Ten storms of sizes up to 1900x1150, ending at 800x600: resident
    memory is then close to a fresh start's at 800x600."""
    session = XSession(1920, 1200)
    try:
        process, window = start(session, program)
        session.resize(window, 800, 600)
        settled_view(session, window)
        fresh = rss_mb(process.pid)
        for storm in range(10):
            for step in range(24):
                width = 100 + (step * 73 + storm * 131) % 1800
                height = 100 + (step * 47 + storm * 89) % 1050
                session.run("xdotool", "windowsize", window, str(width), str(height), check=False)
        session.resize(window, 800, 600)
        shot, _, paddle, _ = settled_view(session, window)
        after = rss_mb(process.pid)
        check((shot[0], shot[1]) == (800, 600) and abs(paddle.centre[0] - 400) <= 2,
              f"after ten resize storms the window is 800x600 with the paddle in its middle ({shot[0]}x{shot[1]})")
        check(after <= fresh * 1.2 + 4, f"and resident memory is close to a fresh start's "
                                        f"({after:.1f} MB against {fresh:.1f} MB)")
        process.send_signal(signal.SIGTERM)
        ended(process, 5)
    finally:
        session.close()


def huge_requests(program):
    """8000x8000 and 32767x32767 asked for: the window ends at a size the
    layer draws, with the scene laid out for that size and still moving.
    The window is moved so that its centre is on the screen."""
    session = XSession(1920, 1200)
    try:
        process, window = start(session, program)
        stopped = StoppedProgram(process.pid)

        def look():
            return Frame(session.screenshot("root"))
        for width, height in ((8000, 8000), (32767, 32767)):
            asked = time.monotonic()
            session.run("xdotool", "windowsize", window, str(width), str(height), check=False)
            time.sleep(0.5)
            _, _, w, h = client_geometry(session, window)
            session.run("xdotool", "windowmove", window, str(960 - w // 2), str(600 - h // 2), check=False)
            time.sleep(0.3)
            x, y, w, h = client_geometry(session, window)
            # Two frames with the program stopped, the ball told apart from
            # the paddle, the second once the ball has moved.
            centres = []
            for _ in range(2):
                with stopped.frozen(look, lambda frame: frame.paddle.found and frame.ball.found and
                                    ball_centre(frame.ball) not in centres) as frame:
                    centres.append(ball_centre(frame.ball) if frame else None)
            # The window is held to about the screen plus a frame. The first
            # request changes its size, so the scene is laid out again and the
            # ball starts from the centre, 2 pixels a paint along each axis;
            # a second one finds it at that size already and changes nothing,
            # so the ball just goes on moving inside the window.
            drawable = w <= 1920 + 16 and h <= 1200 + 16
            inside = all(c is not None and x <= c[0] < x + w and y <= c[1] < y + h for c in centres)
            if (width, height) == (8000, 8000):
                expected = (x + w // 2, y + h // 2)
                reach = 2 * (time.monotonic() - asked) / 0.010 + 50
                inside = inside and all(abs(c[0] - expected[0]) <= reach and abs(c[1] - expected[1]) <= reach
                                        for c in centres)
            check(process.poll() is None and drawable and inside and centres[0] != centres[1],
                  f"asked for {width}x{height}, the window is {w}x{h} and the ball moves inside it ({centres})")
        session.resize(window, 800, 600)
        session.run("xdotool", "windowmove", window, "100", "100", check=False)
        shot, _, paddle, _ = settled_view(session, window)
        check((shot[0], shot[1]) == (800, 600) and abs(paddle.centre[0] - 400) <= 2,
              f"and back at 800x600 the scene is laid out again ({paddle})")
        process.send_signal(signal.SIGTERM)
        ended(process, 5)
    finally:
        session.close()


def screen_depth(program, depth):
    """The right colours on an 8-bit or 16-bit screen."""
    session = XSession(1280, 1024, depth=depth)
    try:
        process, window = start(session, program)
        shot, ball, paddle, other = settled_view(session, window)
        # A 16-bit screen has 5 or 6 bits a channel: the nearest colour.
        seen = [colour_at(shot, *ball.centre), colour_at(shot, ball.left + 1, ball.centre[1]),
                colour_at(shot, *paddle.centre)] if ball.found and paddle.found else []
        right = len(seen) == 3 and other == 0 and all(
            all(abs(a - b) <= 8 for a, b in zip(colour, want)) for colour, want in zip(seen, (RED, GREEN, RED)))
        check(right, f"on a {depth}-bit screen: white, red fill, green outline (ball {ball}, paddle {paddle}, "
                     f"colours {seen}, other pixels {other})")
        process.send_signal(signal.SIGTERM)
        ended(process, 5)
    except RuntimeError as error:
        check(False, f"on a {depth}-bit screen: {error}")
    finally:
        session.close()


def moving(session, window, size):
    """Whether the ball, at `size`, makes 20 paints, counted on frames taken
    with the program stopped, however long a loaded machine takes."""
    session.resize(window, *size)
    settled_view(session, window)
    program = StoppedProgram.of_window(session, window)
    tracker = Tracker(session, window, size)
    n0, ran = tracker.stopped_count(program)
    n1 = n0
    while n0 is not None and n1 is not None and n1 - n0 <= 20 and ran < 60:
        ran += program.run_for(0.1)
        n1, more = tracker.stopped_count(program)
        ran += more
    program.resume()
    return n0 is not None and n1 is not None and n1 - n0 > 20


def no_window_manager(program):
    session = XSession(1280, 1024, window_manager=False)
    try:
        process, window = start(session, program)
        session.run("xdotool", "windowfocus", "--sync", window, check=False)
        check(moving(session, window, (800, 600)), "with no window manager the ball moves")
        _, _, paddle, _ = settled_view(session, window)
        before = paddle.centre[0]
        session.keys(*(["Right"] * 10))
        _, _, paddle, _ = settled_view(session, window)
        check(paddle.centre[0] - before == 50, f"and ten Right presses move the paddle 50 pixels "
                                               f"({paddle.centre[0] - before})")
        terminate(process, "and SIGTERM ends it with 0")
    finally:
        session.close()


def window_manager_restarts(program):
    session = XSession(1280, 1024)
    try:
        process, window = start(session, program)
        session.kill_window_manager()
        check(moving(session, window, (800, 600)) and process.poll() is None,
              "with the window manager killed the program goes on and the ball moves")
        session.start_window_manager()
        check(wait_until(lambda: framed(session, window)), "a new window manager frames the window again")
        check(moving(session, window, (700, 500)), "and the ball moves at the new size")
        code = close(session, process, window)
        check(code == 0, f"and closing through it ends the program with 0 ({code})")
    finally:
        session.close()


def wait_until(condition, timeout=EVENT_TIMEOUT):
    """Whether `condition()` holds, tried until it does or `timeout`
    seconds pass (a bound for a fault, not for a loaded machine)."""
    deadline = time.monotonic() + timeout
    while True:
        if condition():
            return True
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)


def framed(session, window):
    """Whether a window manager has put the window in a frame of its own."""
    tree = session.run("xwininfo", "-tree", "-id", window).stdout
    parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree)
    root = re.search(r"Root window id: (0x[0-9a-f]+)", tree)
    return bool(parent and root and parent.group(1) != root.group(1))


def shm_segments_of(pids):
    """Shared memory segments that any of `pids` created and that still
    exist."""
    found = []
    with open("/proc/sysvipc/shm") as f:
        header = f.readline().split()
        for line in f:
            fields = dict(zip(header, line.split()))
            if int(fields["cpid"]) in pids:
                found.append(fields["shmid"])
    return found


def x_clients(session):
    """The X server's clients, as XRes counts them."""
    run = session.run("xrestop", "-b", "-m", "1", check=False)
    return run.stdout.count("res_base")


def start_close_cycles(program, cycles):
    session = XSession(1280, 1024)
    try:
        clients_before = x_clients(session)
        pids, codes = set(), []
        for _ in range(cycles):
            process, window = start(session, program)
            pids.add(process.pid)
            codes.append(close(session, process, window))
        bad = [c for c in codes if c != 0]
        check(not bad, f"{cycles} start and close cycles each end with 0 ({len(bad)} did not: {bad[:5]})")
        # The segments go and the server drops the clients when it has
        # seen the programs' connections close: waited for, not timed.
        wait_until(lambda: not shm_segments_of(pids) and x_clients(session) == clients_before)
        left = shm_segments_of(pids)
        check(not left, f"and leave no shared memory segment behind ({len(left)})")
        clients_after = x_clients(session)
        check(clients_after == clients_before,
              f"and no X client with its resources ({clients_before} clients before, {clients_after} after)")
    finally:
        session.close()


# name, drill, applies under Wine, runs by default (a drill off by default
# runs with --only). Huge requests are left out under Wine, where the ball
# stops moving (see docs/reliability.md).
DRILLS = [
    ("burst_and_storm", burst_and_storm, True, True),
    ("sigint", interrupt, False, True),
    ("server_dies", server_dies, False, True),
    ("never_answers_sigterm", lambda p: display_never_answers(p, signal.SIGTERM), False, True),
    ("never_answers_sigint", lambda p: display_never_answers(p, signal.SIGINT), False, True),
    ("server_stopped_sigterm", lambda p: server_stopped(p, signal.SIGTERM), False, True),
    ("server_stopped_sigint", lambda p: server_stopped(p, signal.SIGINT), False, True),
    ("program_stopped", program_stopped, True, True),
    ("busy_server", busy_server, True, True),
    ("key_flood", key_flood, True, True),
    ("resize_storms", resize_storms, True, True),
    ("huge_requests", huge_requests, False, True),
    ("depth_16", lambda p: screen_depth(p, 16), True, True),
    ("depth_8", lambda p: screen_depth(p, 8), True, True),
    ("no_window_manager", no_window_manager, True, True),
    ("window_manager_restarts", window_manager_restarts, True, True),
    ("start_close_cycles", lambda p: start_close_cycles(p, 20 if WINE else 200), True, True),
]


def main():
    global WINE
    args = sys.argv[1:]
    if args and args[0] == "--list":
        for name, _, wine, default in DRILLS:
            print(f"{name:26} {'default' if default else 'on request'}{'' if wine else ', not under Wine'}")
        return 0
    if args and args[0] == "--names":
        # The drills that run by default, one a line: one CTest test each.
        wine = args[1:] == ["--wine"]
        for name, _, applies_under_wine, default in DRILLS:
            if default and (applies_under_wine or not wine):
                print(name)
        return 0
    only = None
    if args and args[0] == "--only":
        only, args = set(args[1].split(",")), args[2:]
    WINE = os.path.basename(args[0]) == "wine"
    for name, drill, wine, default in DRILLS:
        wanted = name in only if only is not None else default and (wine or not WINE)
        if wanted:
            print(f"-- {name}", flush=True)
            try:
                drill(args)
            except RuntimeError as error:
                check(False, f"{name}: {error}")
    print(f"faults {'FAILED' if failures else 'passed'}: {len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
