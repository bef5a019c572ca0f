#!/usr/bin/env python3
"""Close signals on native Wayland: SIGHUP, SIGTERM and SIGINT each close
the program's window and end it with exit code 0, both while weston runs and
while it is stopped (SIGSTOP), when nothing the program sends is read.

    wayland_signals.py PROGRAM
"""

import os
import signal
import subprocess
import sys
import time

from checks import check, failures
from wayland_session import WaylandSession, client_area
from xsession import EVENT_TIMEOUT

SIGNALS = (signal.SIGHUP, signal.SIGTERM, signal.SIGINT)


def default_signals():
    # A shell that starts this script in the background ignores SIGINT, and
    # the program would inherit that.
    signal.signal(signal.SIGINT, signal.SIG_DFL)


def window_shown(session, shown, timeout=EVENT_TIMEOUT):
    """Whether weston's output comes to show (or no longer to show) a client
    area of the program's size."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        area = client_area(session.screenshot())
        if bool(area and area[2] >= 400 and area[3] >= 300) == shown:
            return True
        time.sleep(0.05)
    return False


def process_state(pid):
    with open(f"/proc/{pid}/stat") as f:
        return f.read().rsplit(")", 1)[1].split()[0]


def wait_until_stopped(pid, timeout=EVENT_TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if process_state(pid) == "T":
            return True
        time.sleep(0.01)
    return False


def drill(session, program, sig, compositor_stopped):
    """Starts the program, waits for its window, stops weston if asked,
    sends the signal and judges how the program ends."""
    name = signal.Signals(sig).name
    state = "stopped" if compositor_stopped else "running"
    # The last drill's window gone first, so that the one found is this one's.
    if not window_shown(session, False):
        check(False, f"{name}, weston {state}: the last drill's window goes away")
        return
    process = subprocess.Popen(program, env=session.env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               preexec_fn=default_signals)
    stopped = False
    try:
        if not window_shown(session, True):
            check(False, f"{name}, weston {state}: the window appears")
            return
        if compositor_stopped:
            session.weston.send_signal(signal.SIGSTOP)
            stopped = wait_until_stopped(session.weston.pid)
            check(stopped, f"{name}: weston stops")
        process.send_signal(sig)
        try:
            code = process.wait(timeout=EVENT_TIMEOUT)
        except subprocess.TimeoutExpired:
            code = None
        err = process.stderr.read().decode(errors="replace").strip() if code is not None else ""
        check(code == 0 and err == "",
              f"{name}, weston {state}: the window closes and the program exits 0 ({code}, '{err[:120]}')")
    finally:
        if stopped:
            session.weston.send_signal(signal.SIGCONT)
        if process.poll() is None:
            process.kill()
            process.wait()
        process.stderr.close()


def main():
    program = sys.argv[1:]
    session = WaylandSession()
    try:
        for compositor_stopped in (False, True):
            for sig in SIGNALS:
                drill(session, program, sig, compositor_stopped)
    finally:
        if failures:
            print("weston's log:\n" + session.weston_log())
        session.close()
    print(f"wayland signals {'FAILED' if failures else 'passed'}: {len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
