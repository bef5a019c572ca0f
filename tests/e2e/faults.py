#!/usr/bin/env python3
"""Faults and bursts on a real X server: a burst of 150 Right presses, a
resize storm, minimise and restore, SIGTERM and SIGINT, and the X server
dying under the program.

    faults.py PROGRAM
"""

import signal
import subprocess
import sys
import time

from e2e import TITLE, check, failures, settled_view
from scene_view import view
from xsession import XSession


def start(session, program):
    process = subprocess.Popen(program, env=session.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    window = session.find_window(TITLE, 30)
    if window is None:
        process.kill()
        raise RuntimeError("no window")
    session.activate(window)
    time.sleep(0.2)
    return process, window


def ended(process, timeout):
    started = time.monotonic()
    try:
        code = process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        return None, timeout
    return code, time.monotonic() - started


def burst_and_storm(session, program):
    process, window = start(session, program)
    session.resize(window, 1800, 700)
    time.sleep(0.3)
    _, _, paddle, _ = settled_view(session, window)
    before = paddle.centre[0]
    session.keys(*(["Right"] * 150), delay_ms=0)
    time.sleep(1.0)
    _, _, paddle, _ = settled_view(session, window)
    check(paddle.centre[0] - before == 750, f"150 Right presses at once move the paddle 750 pixels "
                                           f"({paddle.centre[0] - before})")
    for width in range(1, 700, 23):
        session.run("xdotool", "windowsize", window, str(width), str(width // 2 + 1), check=False)
    session.resize(window, 640, 480)
    time.sleep(0.3)
    shot = session.screenshot(window)
    ball, paddle, _ = view(shot)
    check((shot[0], shot[1]) == (640, 480), "after a resize storm the window has the last size")
    check(abs(paddle.centre[0] - 320) <= 2, f"and the paddle is in its middle ({paddle.centre})")
    session.minimize(window)
    time.sleep(0.3)
    session.run("xdotool", "windowmap", "--sync", window, check=False)
    session.activate(window)
    time.sleep(0.15)
    shot = session.screenshot(window)
    ball, paddle, _ = view(shot)
    dx, dy = abs(ball.centre[0] - 320), abs(ball.centre[1] - 240)
    check(abs(dx - dy) <= 4 and dx < 100, f"restoring re-centres the ball ({ball.centre})")
    process.send_signal(signal.SIGTERM)
    code, took = ended(process, 5)
    check(code == 0, f"SIGTERM ends it with 0 ({code}, {took:.2f} s)")


def interrupt(session, program):
    process, _ = start(session, program)
    process.send_signal(signal.SIGINT)
    code, took = ended(process, 5)
    check(code == 0, f"SIGINT ends it with 0 ({code}, {took:.2f} s)")


def server_dies(program):
    session = XSession()
    process, _ = start(session, program)
    session.xvfb.kill()
    code, took = ended(process, 5)
    check(code not in (None, 0) and code > 0, f"the X server dying ends it non-zero without a crash ({code}, {took:.2f} s)")
    session.close()


def main():
    program = sys.argv[1:]
    session = XSession(1920, 1200)
    try:
        burst_and_storm(session, program)
        interrupt(session, program)
    finally:
        session.close()
    server_dies(program)
    print(f"faults {'FAILED' if failures else 'passed'}: {len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
