#!/usr/bin/env python3
"""End-to-end tests of the X11 host's own features on private X servers:

    x11_host.py PROGRAM

- screens of 8 (PseudoColor), 15 and 16 bits show the scene in its colours;
- a display scale of 2 (WINLAYER_SCALE, or Xft.dpi 192 in RESOURCE_MANAGER)
  shows the ball exactly twice as wide as at scale 1, and a click on its
  image grows it;
- the window's WM_CLASS and _NET_WM_PID;
- displays that cannot be used: the error names the display and the cause;
- signals: SIGHUP closes; a signal while the server is stopped still ends
  the program within a second or so, and so does one while a server that
  never answers holds the start-up.
"""

import os
import random
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

from e2e import TITLE, check, failures, near, settled_view
from scene_view import GREEN, RED, colour_at, view
from stopped_program import Frame, StoppedProgram
from xsession import EVENT_TIMEOUT, XSession


def start(session, program, env=None, timeout=EVENT_TIMEOUT):
    process = subprocess.Popen(program, env=dict(session.env, **(env or {})), stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE)
    window = session.find_window(TITLE, timeout)
    if window is None:
        process.kill()
        print(process.communicate()[1].decode(errors="replace"))
        return process, None
    session.activate(window)
    time.sleep(0.3)
    return process, window


def stop(process):
    process.send_signal(signal.SIGTERM)
    try:
        return process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        return None


def test_visuals(program):
    for depth, what in ((8, "8-bit PseudoColor"), (15, "15-bit TrueColor"), (16, "16-bit TrueColor")):
        session = XSession(1024, 768, depth=depth)
        try:
            process, window = start(session, program)
            check(window is not None, f"{what}: the window appears")
            if window is None:
                continue
            shot, ball, paddle, other = settled_view(session, window)
            check(other == 0, f"{what}: only white, red and green in the client area ({other} other)")
            check(near(ball.width, 84, 6) and colour_at(shot, *ball.centre) == RED and
                  colour_at(shot, ball.left + 1, ball.centre[1]) == GREEN,
                  f"{what}: a red ball outlined green ({ball}, centre {colour_at(shot, *ball.centre)})")
            check(colour_at(shot, paddle.centre[0], paddle.centre[1]) == RED, f"{what}: the red paddle")
            stop(process)
        finally:
            session.close()


def ball_widths(session, window, count=8):
    """The ball's widths in several views (the outline's width varies a
    pixel or two with the ball's position)."""
    return {settled_view(session, window)[1].width for _ in range(count)}


def halved(row):
    """A row of 3-byte pixels with every second pixel left out."""
    out = bytearray(len(row) // 2)
    for channel in range(3):
        out[channel::3] = row[channel::6]
    return bytes(out)


def in_program_pixels(shot):
    """A screenshot taken at scale 2, one pixel of each 2x2 block kept."""
    width, height, rows = shot
    return width // 2, height // 2, [halved(row) for row in rows[::2]]


def scaled_view(session, window, want=lambda ball: True, tries=60):
    """Reads a screenshot taken at scale 2 with the program stopped: the
    screen size, the scene in the program's pixels, whether every 2x2 block
    is one colour, and the ball's width on screen."""
    program = StoppedProgram.of_window(session, window)
    for _ in range(tries):
        program.stop()
        try:
            width, height, rows = session.screenshot(window)
        finally:
            program.resume()
        blocks = all(rows[y] == rows[y + 1] for y in range(0, height - 1, 2)) and \
            all(row[c::6] == row[c + 3::6] for row in rows[::2] for c in range(3))
        ball, paddle, _ = view(in_program_pixels((width, height, rows)))
        left, right = width, -1
        for row in rows[2 * ball.top:2 * ball.bottom + 2] if ball.found else []:
            if row.strip(b"\xff"):
                left = min(left, (len(row) - len(row.lstrip(b"\xff"))) // 3)
                right = max(right, (len(row.rstrip(b"\xff")) - 1) // 3)
        if ball.found and ball.bottom < height // 2 - 36 and ball.left > 0 and ball.top > 0 and want(ball):
            break
        time.sleep(0.05)
    return (width, height), ball, paddle, blocks, right - left + 1


def width_after_click(session, window):
    """Clicks on the ball's image at scale 2, sent while the program is
    stopped with the ball where it is aimed (with room to grow, lest it
    stay by an edge), and reads the ball's width off the first whole
    frame that shows it at another size; None if there is none."""
    program = StoppedProgram.of_window(session, window)

    def look():
        return Frame(in_program_pixels(session.screenshot(window)))

    with program.frozen(look, lambda frame: frame.clear and frame.has_room(100, 8)) as aimed:
        if aimed is None:
            return None
        x, y = aimed.ball.centre
        session.click(window, 2 * x, 2 * y)
    with program.after_click(look, aimed) as seen:
        return seen.ball.width if seen else None


def test_scaling(program):
    session = XSession(1600, 1200)
    try:
        process, window = start(session, program, {"WINLAYER_SCALE": "1"})
        single = ball_widths(session, window, 16) if window else set()
        stop(process)
        ways = (("WINLAYER_SCALE=2", {"WINLAYER_SCALE": "2"}, False),
                ("Xft.dpi: 192", {}, True))
        for name, env, through_resources in ways:
            if through_resources:
                session.run("xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                            "Xft.dpi:\t192\n")
            process, window = start(session, program, env)
            check(window is not None, f"{name}: the window appears")
            if window is None:
                continue
            (width, height), ball, paddle, blocks, on_screen = scaled_view(session, window)
            check(near(paddle.centre[0], width // 4, 2) and near(paddle.centre[1], height // 2 - 20, 2),
                  f"{name}: the program lays its scene out for half the window's size on screen "
                  f"({width}x{height} on screen, paddle at {paddle.centre})")
            check(blocks, f"{name}: each of the program's pixels is a 2x2 block")
            # The outline's width varies by a pixel or two with the ball's
            # position; the picture at scale 2 is the program's own, doubled.
            check(on_screen == 2 * ball.width and single and min(single) - 2 <= ball.width <= max(single) + 2,
                  f"{name}: the ball is exactly twice as wide as the program drew it, as at scale 1 "
                  f"({on_screen} on screen, {ball.width} drawn, {sorted(single)} at scale 1)")
            grown = width_after_click(session, window)
            check(grown is not None and near(grown, 204, 8), f"{name}: a click on the ball's image grows it ({grown})")
            check(stop(process) == 0, f"{name}: SIGTERM ends it with 0")
    finally:
        session.close()


def test_window_properties(program):
    session = XSession()
    try:
        process, window = start(session, program)
        if window is None:
            check(False, "the window appears")
            return
        props = session.run("xprop", "-id", window, "WM_CLASS", "_NET_WM_PID", "_NET_WM_NAME").stdout
        check('WM_CLASS(STRING) = "pelloma", "Pelloma"' in props, "WM_CLASS is pelloma, Pelloma")
        check(f"_NET_WM_PID(CARDINAL) = {process.pid}" in props, "_NET_WM_PID is the process")
        check(f'_NET_WM_NAME(UTF8_STRING) = "{TITLE}"' in props, "_NET_WM_NAME is the title in UTF-8")
        process.send_signal(signal.SIGHUP)
        check(process.wait(timeout=5) == 0, "SIGHUP closes the window and ends it with 0")

        process, window = start(session, program)
        session.xvfb.send_signal(signal.SIGSTOP)
        try:
            time.sleep(0.5)
            began = time.monotonic()
            process.send_signal(signal.SIGTERM)
            try:
                code = process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                code = None
            took = time.monotonic() - began
            check(code is not None and took < 1.5, f"SIGTERM with the server stopped ends it ({code}, {took:.2f} s)")
        finally:
            session.xvfb.send_signal(signal.SIGCONT)
    finally:
        session.close()


# Display numbers from 5000 on: no X server of another test on this machine
# takes one, so a program whose own display is gone (Xlib then tries TCP)
# never reaches these listeners, nor they another test's server. Picked at
# random, so that runs side by side do not take the same one.
HIGH_DISPLAYS = range(5000, 50000)


def bound_high_display_port():
    """A socket bound to 127.0.0.1 on the TCP port of a high display number."""
    for _ in range(1000):
        listener = socket.socket()
        try:
            listener.bind(("127.0.0.1", 6000 + random.choice(HIGH_DISPLAYS)))
            return listener
        except OSError:
            listener.close()
    raise RuntimeError("no free port for a high display number")


class FakeServer:
    """A TCP listener on an X display's port that accepts connections and
    then never answers, or answers with bytes that are not X11."""

    def __init__(self, reply):
        self.listener = bound_high_display_port()
        self.port = self.listener.getsockname()[1]
        self.listener.listen()
        self.reply = reply
        self.held = []
        threading.Thread(target=self._serve, daemon=True).start()

    def _serve(self):
        while True:
            try:
                connection, _ = self.listener.accept()
            except OSError:
                return
            self.held.append(connection)
            if self.reply:
                connection.recv(4096)
                connection.sendall(self.reply)
                connection.close()

    def close(self):
        self.listener.close()


def run_without_window(program, display, signal_after=None, timeout=15):
    env = dict(os.environ, DISPLAY=display)
    env.pop("XAUTHORITY", None)
    began = time.monotonic()
    process = subprocess.Popen(program, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if signal_after is not None:
        time.sleep(signal_after)
        process.send_signal(signal.SIGTERM)
    try:
        _, err = process.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        _, err = process.communicate()
    return process.returncode, err.strip(), time.monotonic() - began


def test_unusable_displays(program):
    silent = FakeServer(None)
    garbage = FakeServer(b"HTTP/1.1 400 Bad Request\r\n\r\n" + b"\0" * 64)
    # Held bound but never listening: connections to it are refused, and no
    # one else can take the port meanwhile.
    free = bound_high_display_port()
    free_port = free.getsockname()[1]
    auth_file = tempfile.NamedTemporaryFile(prefix="pelloma-auth-")
    subprocess.run(["xauth", "-f", auth_file.name, "add", ":0", ".", os.urandom(16).hex()], check=True,
                   capture_output=True)
    read_end, write_end = os.pipe()
    guarded = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-auth", auth_file.name, "-nolisten", "tcp"],
                               pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        guarded_display = ":" + pipe.readline().strip()
    cases = (
        (":9999", "no such display", None, 3),
        ("host.invalid:0", "cannot resolve host", None, 10),
        (f"127.0.0.1:{free_port - 6000}", "refused", None, 3),
        (f"127.0.0.1:{silent.port - 6000}", "did not answer", None, 7),
        (f"127.0.0.1:{garbage.port - 6000}", "protocol error", None, 3),
        (guarded_display, "authorisation", None, 3),
        (f"127.0.0.1:{silent.port - 6000}", "did not respond", 0.5, 2),
    )
    try:
        for display, cause, signal_after, limit in cases:
            code, err, took = run_without_window(program, display, signal_after)
            what = f"DISPLAY={display}" + (" and SIGTERM" if signal_after is not None else "")
            print(f"     {what}: {err} ({took:.2f} s, status {code})")
            check(code not in (0, None) and display in err and cause in err and took < limit,
                  f"{what}: a non-zero end naming the display and '{cause}'")
    finally:
        free.close()
        silent.close()
        garbage.close()
        guarded.terminate()
        guarded.wait()
        auth_file.close()


def main():
    program = sys.argv[1:]
    for test in (test_scaling, test_window_properties, test_unusable_displays, test_visuals):
        test(program)
    print(f"x11 host {'FAILED' if failures else 'passed'}: {len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
