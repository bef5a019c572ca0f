#!/usr/bin/env python3
"""Measures the Linux build and the Windows build (under Wine) side by side in
one private X session and writes docs/performance.md with the table and a
plot of CPU per paint against window area.

    bench/side_by_side.py LINUX_PELLOMA WINDOWS_PELLOMA_EXE [--seconds N] [--runs N]

Paints per second are counted from outside, the same way for both builds:
the window is resized, which puts the ball back in the centre; two
screenshots some seconds apart show where the ball is, and replaying the
ball's rules from the centre tells how many paints it took to get there.
CPU time comes from /proc/PID/schedstat (the program, plus wineserver for
Wine, and the X server), resident memory from VmRSS."""

import argparse
import os
import platform
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from scene_view import view  # noqa: E402
from xsession import XSession  # noqa: E402

TITLE = "Pelloma Showcase"
SIZES = [(800, 600), (1280, 800), (1800, 1100)]


def cpu_seconds(pid):
    """Time on a CPU, from the scheduler's own account (nanoseconds), which
    is exact where the tick-sampled user and system times are not."""
    with open(f"/proc/{pid}/schedstat") as f:
        return int(f.read().split()[0]) / 1e9


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def ball_path(width, height, dx, dy, paints):
    """Ball centres after 1..paints paints from a fresh layout."""
    x, y, r = width // 2, height // 2, 40
    path = []
    for _ in range(paints):
        x, y = x + dx, y + dy
        if x > width - r:
            dx = -dx
        if x < r:
            dx = -dx
        if y > height - r:
            dy = -dy
        if y < r:
            dy = -dy
        path.append((x, y))
    return path


def paints_to(path, centre, after=0):
    """Paints from the layout until the ball is at `centre`, past `after`."""
    for n in range(after, len(path)):
        if abs(path[n][0] - centre[0]) <= 1 and abs(path[n][1] - centre[1]) <= 1:
            return n + 1
    return None


class Program:
    def __init__(self, session, command, wine):
        self.session, self.wine = session, wine
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, env=session.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.window = session.find_window(TITLE, 120)
        self.first_frame = None
        while self.window and self.first_frame is None and time.monotonic() - self.started < 120:
            _, _, paddle, moment = self.screenshot_view()
            if paddle.found:
                self.first_frame = moment - self.started
        self.server_pid = None
        if wine:
            found = subprocess.run(["pgrep", "-n", "wineserver"], capture_output=True, text=True)
            self.server_pid = int(found.stdout.split()[0]) if found.stdout.split() else None

    def pids(self):
        pids = [self.process.pid]
        if self.wine:
            # Wine's processes for the program; this script names pelloma.exe
            # in its own command line, so it leaves itself out.
            found = subprocess.run(["pgrep", "-f", "pelloma.exe"], capture_output=True, text=True)
            pids = [int(p) for p in found.stdout.split() if int(p) != os.getpid()]
            if self.server_pid:
                pids.append(self.server_pid)
        return pids

    def cpu(self):
        return sum(cpu_seconds(p) for p in self.pids())

    def rss(self):
        return sum(rss_mb(p) for p in self.pids())

    def screenshot_view(self):
        """A screenshot, the ball's centre in it, and the moment it was
        taken. The ball's top (its radius 40 and 2 pixels of outline above
        the centre) never reaches the paddle's band, and any set of its rows
        is symmetric about its centre, so the centre reads right even when
        the ball passes through the paddle. One screenshot only: each one
        costs the X server time that the program may wait for."""
        moment = time.monotonic()
        shot = self.session.screenshot(self.window)
        moment = (moment + time.monotonic()) / 2
        ball, paddle, _ = view(shot)
        centre = ((ball.left + ball.right + 1) // 2, ball.top + 42) if ball.found else None
        return shot, centre, paddle, moment

    def stop(self):
        self.session.close_through_window_manager(self.window)
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()


def measure(session, program, size, seconds):
    width, height = size
    program.session.resize(program.window, width, height)
    time.sleep(0.25)  # let the program take the new size
    shot, centre, _, t0 = program.screenshot_view()
    if (shot[0], shot[1]) != size:
        raise RuntimeError(f"window is {shot[0]}x{shot[1]}, not {width}x{height}")
    paths = [ball_path(width, height, dx, dy, 200 * int(seconds + 5)) for dx in (2, -2) for dy in (2, -2)]
    starts = [(paints_to(path, centre), path) for path in paths] if centre else []
    n0, path = min(((n, p) for n, p in starts if n is not None), default=(None, None), key=lambda s: s[0])
    # CPU is read between the screenshots, so their own cost is left out.
    time.sleep(0.2)
    c0, cpu0, x0 = time.monotonic(), program.cpu(), cpu_seconds(session.xvfb.pid)
    time.sleep(seconds)
    c1, cpu1, x1 = time.monotonic(), program.cpu(), cpu_seconds(session.xvfb.pid)
    time.sleep(0.2)
    _, centre1, _, t1 = program.screenshot_view()
    n1 = paints_to(path, centre1, n0) if path and centre1 else None
    if n0 is None or n1 is None:
        raise RuntimeError(f"could not follow the ball at {width}x{height} (seen at {centre}, then {centre1})")
    fps = (n1 - n0) / (t1 - t0)
    paints = fps * (c1 - c0)
    return {
        "fps": fps,
        "cpu_ms": 1000 * (cpu1 - cpu0) / paints,
        "x_ms": 1000 * (x1 - x0) / paints,
        "rss": program.rss(),
    }


def run_build(command, wine, seconds):
    session = XSession(1920, 1200)
    try:
        if wine:
            session.fresh_wine_server()
        program = Program(session, command, wine)
        if program.window is None:
            raise RuntimeError(f"no window from {command}")
        results = {size: measure(session, program, size, seconds) for size in SIZES}
        first = program.first_frame
        program.stop()
        return results, first
    finally:
        session.close()


def median_runs(command, wine, seconds, runs):
    collected = [run_build(command, wine, seconds) for _ in range(runs)]
    merged = {}
    for size in SIZES:
        merged[size] = {k: statistics.median(r[0][size][k] for r in collected) for k in collected[0][0][size]}
    return merged, statistics.median(r[1] for r in collected)


def cpu_model():
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                return line.split(":", 1)[1].strip()
    return platform.processor() or "unknown CPU"


def memory_gb():
    with open("/proc/meminfo") as f:
        return int(f.readline().split()[1]) / 1024 / 1024


def plot_svg(linux, wine, path):
    areas = [w * h for w, h in SIZES]
    top = max(max(r[s]["cpu_ms"] for s in SIZES) for r in (linux, wine)) * 1.15
    W, H, L, B = 640, 400, 70, 50

    def px(area):
        return L + (area / max(areas)) * (W - L - 30)

    def py(ms):
        return H - B - (ms / top) * (H - B - 30)

    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" font-family="sans-serif" '
             f'font-size="12"><rect width="{W}" height="{H}" fill="white"/>',
             f'<line x1="{L}" y1="{H - B}" x2="{W - 20}" y2="{H - B}" stroke="black"/>',
             f'<line x1="{L}" y1="20" x2="{L}" y2="{H - B}" stroke="black"/>',
             f'<text x="{W / 2}" y="{H - 12}" text-anchor="middle">window area (megapixels)</text>',
             f'<text x="16" y="{H / 2}" transform="rotate(-90 16 {H / 2})" text-anchor="middle">'
             'CPU per paint (ms)</text>']
    for i in range(5):
        ms = top * i / 4
        parts.append(f'<text x="{L - 6}" y="{py(ms) + 4}" text-anchor="end">{ms:.2f}</text>')
    for area in areas:
        parts.append(f'<text x="{px(area)}" y="{H - B + 16}" text-anchor="middle">{area / 1e6:.2f}</text>')
    for name, results, colour in (("Linux (winlayer)", linux, "#d00"), ("Windows build under Wine", wine, "#00a")):
        points = " ".join(f"{px(w * h)},{py(results[(w, h)]['cpu_ms'])}" for w, h in SIZES)
        parts.append(f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="2"/>')
        for w, h in SIZES:
            parts.append(f'<circle cx="{px(w * h)}" cy="{py(results[(w, h)]["cpu_ms"])}" r="4" fill="{colour}"/>')
    parts.append('<text x="90" y="30" fill="#d00">Linux build (winlayer on SDL2)</text>')
    parts.append('<text x="90" y="48" fill="#00a">Windows build under Wine (program + wineserver)</text>')
    parts.append("</svg>")
    with open(path, "w") as f:
        f.write("\n".join(parts) + "\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("linux")
    parser.add_argument("windows")
    # Each screenshot of a large window keeps the X server busy for tens of
    # milliseconds, and a program that waits for the server loses a tick or
    # two then; a long interval keeps that cost of measuring small.
    parser.add_argument("--seconds", type=float, default=10.0)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "docs"))
    args = parser.parse_args()
    os.environ.setdefault("WINEDEBUG", "-all")
    os.environ.setdefault("WINEDLLOVERRIDES", "mscoree,mshtml=")

    linux, linux_first = median_runs([args.linux], False, args.seconds, args.runs)
    wine, wine_first = median_runs(["wine", args.windows], True, args.seconds, args.runs)

    rows = ["| measure | size | Linux | Wine | Linux / Wine |", "|---|---|---|---|---|"]
    for key, label, fmt in (("fps", "paints per second", "{:.1f}"), ("cpu_ms", "CPU per paint, program (ms)", "{:.3f}"),
                            ("x_ms", "CPU per paint, X server (ms)", "{:.3f}"), ("rss", "resident memory (MB)", "{:.1f}")):
        for size in SIZES:
            a, b = linux[size][key], wine[size][key]
            rows.append(f"| {label} | {size[0]}x{size[1]} | {fmt.format(a)} | {fmt.format(b)} | "
                        f"{a / b if b else float('nan'):.2f} |")
    rows.append(f"| time to first frame (s) | default | {linux_first:.2f} | {wine_first:.2f} | "
                f"{linux_first / wine_first:.2f} |")
    growth_linux = linux[SIZES[-1]]["cpu_ms"] / linux[SIZES[0]]["cpu_ms"]
    growth_wine = wine[SIZES[-1]]["cpu_ms"] / wine[SIZES[0]]["cpu_ms"]
    rows.append(f"| CPU per paint, 1800x1100 / 800x600 | | {growth_linux:.2f} | {growth_wine:.2f} | |")
    table = "\n".join(rows)
    print(table)

    os.makedirs(args.out, exist_ok=True)
    plot_svg(linux, wine, os.path.join(args.out, "performance-plot.svg"))
    machine = f"{cpu_model()}, {os.cpu_count()} CPUs, {memory_gb():.0f} GB, {platform.platform()}"
    command = "bench/side_by_side.py " + " ".join(sys.argv[1:])
    with open(os.path.join(args.out, "performance.md"), "w") as f:
        f.write("# Performance\n\nThe Linux build and the Windows build under Wine, measured side by side in one "
                "private X session (Xvfb 1920x1200, openbox), median of "
                f"{args.runs} runs of {args.seconds:g} s per size. Written by the script, not by hand.\n\n"
                f"Command: `{command}`\n\nMachine: {machine}\n\n{table}\n\n"
                "Paints per second are counted from outside for both builds: a resize re-centres the ball, "
                "and replaying the ball's rules from the centre to where two screenshots show it tells how "
                "many paints happened between them. CPU is time on a CPU from /proc/PID/schedstat (Wine: the "
                "program and wineserver); memory is VmRSS (Wine: both processes).\n\n"
                "![CPU per paint against window area](performance-plot.svg)\n")


if __name__ == "__main__":
    main()
