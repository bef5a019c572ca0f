#!/usr/bin/env python3
"""Measures CPU per paint of the program on native Wayland (weston, pixman
renderer, X11 backend in a private Xvfb) against the same build on X11
(the host it picks there by default, in a private Xvfb with openbox), in
alternating runs, and prints the figures. Not a test: it asserts nothing.

    wayland_cpu.py PROGRAM [--seconds N] [--runs N]

Paints are counted from the ball: it moves 2 pixels on each axis per paint,
so the larger of its two displacements between screenshots 50 ms apart,
halved, is the number of paints in between (a bounce on one axis leaves the
other). CPU time comes from /proc/PID/schedstat; wake-ups from the
program's voluntary context switches."""

import argparse
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench"))

from proc_tree import schedstat_ns, voluntary_switches  # noqa: E402
from scene_view import view  # noqa: E402
from wayland_session import WaylandSession, XConnection, client_area  # noqa: E402
from xsession import XSession  # noqa: E402

TITLE = "Pelloma Showcase"


def cpu_seconds(pid):
    """The main thread's CPU seconds."""
    return schedstat_ns(f"/proc/{pid}") / 1e9


def wakeups(pid):
    return voluntary_switches(f"/proc/{pid}")


def ball_centre(shot):
    ball, _, _ = view(shot)
    return ((ball.left + ball.right + 1) // 2, ball.top + 42) if ball.found else None


def measure(pid, grab, servers, seconds):
    """Paints, program CPU ms per paint, servers' CPU ms per paint and the
    program's wake-ups per paint over `seconds`."""
    time.sleep(1.0)
    c0, w0 = cpu_seconds(pid), wakeups(pid)
    s0 = sum(cpu_seconds(s) for s in servers)
    end = time.monotonic() + seconds
    paints, last = 0, ball_centre(grab())
    while time.monotonic() < end:
        time.sleep(0.05)
        centre = ball_centre(grab())
        if centre and last:
            paints += max(abs(centre[0] - last[0]), abs(centre[1] - last[1])) / 2
        last = centre
    c1, w1 = cpu_seconds(pid), wakeups(pid)
    s1 = sum(cpu_seconds(s) for s in servers)
    return {"paints/s": paints / seconds, "program ms/paint": 1000 * (c1 - c0) / paints,
            "servers ms/paint": 1000 * (s1 - s0) / paints, "wake-ups/paint": (w1 - w0) / paints}


def run_wayland(program, seconds):
    session = WaylandSession(1280, 1024)
    process = subprocess.Popen(program, env=session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline, area = time.monotonic() + 15, None
        while area is None and time.monotonic() < deadline:
            area = client_area(session.screenshot())
        session.move_pointer(2, 2)
        print(f"wayland: client area {area[2]}x{area[3]}", flush=True)
        return measure(process.pid, lambda: session.screenshot(area), [session.weston.pid, session.xvfb.pid],
                       seconds)
    finally:
        process.terminate()
        process.wait()
        session.close()


def run_x11(program, seconds):
    session = XSession(1280, 1024)
    env = dict(session.env)
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("WINLAYER_HOST", None)
    process = subprocess.Popen(program, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    x = None
    try:
        window = session.find_window(TITLE, 15)
        x = XConnection(session.display, int(window))
        geometry = session.run("xdotool", "getwindowgeometry", "--shell", window).stdout
        size = dict(line.split("=") for line in geometry.split())
        area = (0, 0, int(size["WIDTH"]), int(size["HEIGHT"]))
        print(f"x11: client area {area[2]}x{area[3]}", flush=True)
        return measure(process.pid, lambda: x.grab(area), [session.xvfb.pid], seconds)
    finally:
        if x is not None:
            x.close()
        process.terminate()
        process.wait()
        session.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--seconds", type=float, default=8)
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    results = {"wayland": [], "x11": []}
    for _ in range(args.runs):
        results["wayland"].append(run_wayland([args.program], args.seconds))
        results["x11"].append(run_x11([args.program], args.seconds))
    for name, runs in results.items():
        print(name)
        for key in runs[0]:
            values = [r[key] for r in runs]
            print(f"  {key:18} median {statistics.median(values):7.3f}  "
                  f"range {min(values):.3f} .. {max(values):.3f}")
    ratios = [w["program ms/paint"] / x["program ms/paint"] for w, x in zip(results["wayland"], results["x11"])]
    print(f"program CPU per paint, Wayland / X11: median {statistics.median(ratios):.2f}  "
          f"range {min(ratios):.2f} .. {max(ratios):.2f}")


if __name__ == "__main__":
    main()
