#!/usr/bin/env python3
"""Measures the Linux build, the floor (bench/floor.c: the least an X client
can do per tick for the same scene) and the Windows build under Wine side by
side in private X sessions, and writes its section of docs/performance.md
with the table, each figure's ratio to the floor, and a plot of CPU per
paint against window area.

    bench/side_by_side.py LINUX_PELLOMA WINDOWS_PELLOMA_EXE [--hosts x11,sdl2] [--floor PATH]
                          [--seconds N] [--runs N]

What is counted: the launched process and its descendants, and for Wine the
wineserver of the session's own WINEPREFIX, which this script adopts as a
subreaper (Wine's helper services, explorer.exe and the like, are left
out, as before). Nothing is looked up
by name machine-wide. CPU is the scheduler's time on a CPU summed over every
thread (/proc/PID/task/*/schedstat); wake-ups are voluntary context switches
summed over threads; system calls come from `perf stat -e
raw_syscalls:sys_enter` over the same processes (strace -c -f when perf
cannot attach). Paints are counted from outside, the same way for every
build: a resize re-centres the ball, and replaying the ball's rules from the
centre to where two screenshots show it tells how many paints happened.

A run whose figures cannot be right (negative CPU, more paints than ticks, a
counted process that is not ours) is rejected and named; the table gives the
median of the accepted runs with their range."""

import argparse
import ctypes
import os
import platform
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from ball_track import Tracker  # noqa: E402
from performance_doc import cpu_model, replace_section, revision  # noqa: E402
from proc_tree import children_of, cpu_seconds, descendants, rss_mb, stat_fields, thread_sum, voluntary_switches  # noqa: E402,E501
from scene_view import view  # noqa: E402
from xsession import XSession  # noqa: E402

CPU_SIZES = [(800, 600), (1280, 800), (1800, 1100)]
MEMORY_STEPS = [(800, 600), (1800, 1100), (3840, 2160), (800, 600)]
MEMORY_SCREEN = (4096, 2400)
HAMMER_SIZE = (1800, 1100)
HAMMER_SECONDS = 5.0
TICK = 0.010
SECTION = "## Desktop builds side by side"


class Rejected(Exception):
    """A figure that cannot be right; the run is left out."""


# --- the processes that are ours ---------------------------------------------

def become_subreaper():
    """Daemons that Wine starts (wineserver) are re-parented to this script
    rather than to init, so they stay inside the tree this script counts."""
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(36, 1, 0, 0, 0) != 0:  # PR_SET_CHILD_SUBREAPER
        raise OSError(ctypes.get_errno(), "prctl(PR_SET_CHILD_SUBREAPER)")


def comm(pid):
    try:
        with open(f"/proc/{pid}/comm") as f:
            return f.read().strip()
    except OSError:
        return ""


def start_time(pid):
    fields = stat_fields(pid)
    return int(fields[19]) if fields else None


def wine_prefix_of(pid):
    try:
        with open(f"/proc/{pid}/environ", "rb") as f:
            for item in f.read().split(b"\0"):
                if item.startswith(b"WINEPREFIX="):
                    return item[len(b"WINEPREFIX="):].decode()
    except OSError:
        pass
    return None


# --- a program under measurement ---------------------------------------------

class Build:
    def __init__(self, key, label, command, title, wine, env=None):
        self.key, self.label, self.command, self.title, self.wine = key, label, command, title, wine
        self.env = env or {}


class Program:
    def __init__(self, session, build):
        self.session, self.build = session, build
        self.started = time.monotonic()
        self.process = subprocess.Popen(build.command, env=dict(session.env, **build.env), stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.identity = {}
        self.window = session.find_window(build.title, 180 if build.wine else 30)
        if self.window is None:
            self.kill()
            raise RuntimeError(f"no window from {build.command}")
        self.first_frame = None
        while self.first_frame is None and time.monotonic() - self.started < 180:
            _, _, paddle, moment = self.screenshot_view()
            if paddle.found:
                self.first_frame = moment - self.started

    def pids(self):
        """The launched process, its descendants and, for Wine, the
        wineserver of the session's prefix. Each pid is checked to be
        the same process every time it is seen (its start time), and Wine's
        to carry the session's prefix."""
        tree = children_of()
        pids = [self.process.pid] + descendants(tree, self.process.pid)
        if self.build.wine:
            for pid in descendants(tree, os.getpid()):
                if pid not in pids and comm(pid) == "wineserver" and \
                        wine_prefix_of(pid) == self.session.wine_prefix:
                    pids.append(pid)
        for pid in pids:
            started = start_time(pid)
            if pid in self.identity and started is not None and self.identity[pid] != started:
                raise Rejected(f"pid {pid} is another process now")
            if started is not None:
                self.identity[pid] = started
            if self.build.wine and wine_prefix_of(pid) not in (None, self.session.wine_prefix):
                raise Rejected(f"pid {pid} ({comm(pid)}) belongs to another Wine prefix")
        return pids

    def counters(self):
        """CPU seconds and voluntary switches per counted process."""
        result = {}
        for pid in self.pids():
            cpu = cpu_seconds(pid)
            switches = thread_sum(pid, voluntary_switches)
            if cpu is not None and switches is not None:
                result[pid] = (cpu, switches)
        return result

    def rss(self):
        return sum(rss_mb(pid) for pid in self.pids())

    def screenshot_view(self):
        """A screenshot, the ball's centre in it, and the moment it was
        taken. The ball's top never reaches the paddle's band and its rows
        are symmetric about its centre, so the centre reads right even when
        the ball passes through the paddle."""
        moment = time.monotonic()
        shot = self.session.screenshot(self.window)
        moment = (moment + time.monotonic()) / 2
        ball, paddle, _ = view(shot)
        centre = ((ball.left + ball.right + 1) // 2, ball.top + 42) if ball.found else None
        return shot, centre, paddle, moment

    def stop(self):
        self.session.close_through_window_manager(self.window)
        try:
            self.process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            self.kill()

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def delta(before, after):
    """Summed growth of (cpu, switches) over processes seen both times, plus
    all of what processes that appeared in between used."""
    cpu = switches = 0.0
    for pid, (c1, s1) in after.items():
        c0, s0 = before.get(pid, (0.0, 0))
        if c1 < c0 or s1 < s0:
            raise Rejected(f"pid {pid}'s counters went backwards")
        cpu, switches = cpu + c1 - c0, switches + s1 - s0
    return cpu, switches


def count_syscalls(pids, seconds):
    """System calls made by `pids` over `seconds`, or None."""
    if shutil.which("perf"):
        run = subprocess.run(["perf", "stat", "-x", ",", "-e", "raw_syscalls:sys_enter", "-p",
                              ",".join(map(str, pids)), "--", "sleep", str(seconds)],
                             capture_output=True, text=True)
        for line in run.stderr.splitlines():
            fields = line.split(",")
            if len(fields) > 2 and "raw_syscalls:sys_enter" in fields[2] and fields[0].isdigit():
                return int(fields[0])
    if shutil.which("strace"):
        out = tempfile.NamedTemporaryFile(prefix="pelloma-strace-", delete=False)
        out.close()
        args = ["strace", "-c", "-f", "-o", out.name] + [a for pid in pids for a in ("-p", str(pid))]
        tracer = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(seconds)
        tracer.send_signal(signal.SIGINT)
        tracer.wait(timeout=10)
        with open(out.name) as f:
            text = f.read()
        os.unlink(out.name)
        total = re.search(r"^\S+\s+\S+\s+\S+\s+\S+\s+(\d+)\s+(?:\d+\s+)?total$", text, re.M)
        return int(total.group(1)) if total else None
    return None


def follow(program, size):
    """A tracker of the ball from the layout at `size`, with the paints
    counted at the first screenshot and its moment."""
    tracker = Tracker(program.session, program.window, size)
    n0, t0 = tracker.sample()
    if n0 is None:
        raise RuntimeError(f"ball at no point of a path from the centre of {size[0]}x{size[1]}")
    return tracker, n0, t0


def paints_since(tracker, n0, t0):
    n1, t1 = tracker.sample()
    if n1 is None:
        raise RuntimeError("lost the ball")
    paints, ticks = n1 - n0, (t1 - t0) / TICK
    # A screenshot's moment is known to a few ticks (the middle of a call
    # that takes tens of milliseconds), so only a clear excess is rejected.
    if paints > ticks * 1.01 + 3:
        raise Rejected(f"{paints} paints in {ticks:.0f} ticks")
    return paints, t1 - t0


def measure_size(session, program, size, seconds):
    program.session.resize(program.window, size[0] - 10, size[1] - 10)
    program.session.resize(program.window, *size)
    time.sleep(0.3)
    tracker, n0, t0 = follow(program, size)
    # Counters are read between the screenshots, so their cost is left out.
    time.sleep(0.2)
    c0, before, x0 = time.monotonic(), program.counters(), cpu_seconds(session.xvfb.pid)
    time.sleep(seconds)
    c1, after, x1 = time.monotonic(), program.counters(), cpu_seconds(session.xvfb.pid)
    time.sleep(0.2)
    painted, elapsed = paints_since(tracker, n0, t0)
    fps = painted / elapsed
    paints = fps * (c1 - c0)
    cpu, switches = delta(before, after)
    if x1 < x0 or paints <= 0:
        raise Rejected(f"X server CPU {x1 - x0:.3f} s, {paints:.0f} paints")
    result = {"fps": fps, "cpu_ms": 1000 * cpu / paints, "x_ms": 1000 * (x1 - x0) / paints,
              "wakeups": switches / paints}
    # System calls over a window of their own: tracing costs the program
    # time that should not enter the CPU figure.
    calls = count_syscalls(sorted(after), 2.0)
    result["syscalls"] = calls / (fps * 2.0) if calls is not None else float("nan")
    return result


def hammered(session, program):
    """Paints in 5 s at 1800x1100 while another client takes screenshots of
    the whole screen in a loop, as a count per 500 ticks."""
    # A size of its own first, so that the scene is laid out afresh.
    program.session.resize(program.window, HAMMER_SIZE[0] - 10, HAMMER_SIZE[1] - 10)
    program.session.resize(program.window, *HAMMER_SIZE)
    time.sleep(0.3)
    tracker, n0, t0 = follow(program, HAMMER_SIZE)
    hammer = subprocess.Popen(["bash", "-c", "while :; do import -window root rgb:- >/dev/null 2>&1; done"],
                              env=session.env, start_new_session=True)
    try:
        time.sleep(HAMMER_SECONDS)
    finally:
        os.killpg(hammer.pid, signal.SIGTERM)
        hammer.wait()
    painted, elapsed = paints_since(tracker, n0, t0)
    return 500 * painted / (elapsed / TICK)


def prepared_session(build, width, height):
    """A session whose Wine prefix (for the Wine build) is already set up,
    with its wineserver ended, so that the first frame is the program's
    start, not the prefix's creation."""
    session = XSession(width, height)
    if build.wine:
        session.run("wine", "wineboot", "--init", check=False)
        session.fresh_wine_server()
    return session


def cpu_run(build, seconds):
    session = prepared_session(build, 1920, 1200)
    program = None
    try:
        program = Program(session, build)
        results = {size: measure_size(session, program, size, seconds) for size in CPU_SIZES}
        results["hammer"] = hammered(session, program)
        results["first"] = program.first_frame
        program.stop()
        return results
    finally:
        if program:
            program.kill()
        session.close()


def memory_run(build):
    session = prepared_session(build, *MEMORY_SCREEN)
    program = None
    try:
        program = Program(session, build)
        results = {}
        for step, size in enumerate(MEMORY_STEPS):
            session.resize(program.window, *size)
            time.sleep(1.5)
            geometry = session.run("xdotool", "getwindowgeometry", program.window).stdout
            if f"{size[0]}x{size[1]}" not in geometry:
                raise RuntimeError(f"window did not take {size[0]}x{size[1]}: {geometry.strip()}")
            results[("rss", step)] = program.rss()
        program.stop()
        return results
    finally:
        if program:
            program.kill()
        session.close()


def runs_of(build, seconds, runs):
    accepted, rejected = [], []
    for number in range(runs):
        try:
            figures = cpu_run(build, seconds)
            figures.update(memory_run(build))
            accepted.append(figures)
            print(f"{build.label} run {number + 1}: accepted", flush=True)
        except (Rejected, RuntimeError) as why:
            rejected.append(str(why))
            print(f"{build.label} run {number + 1}: rejected: {why}", flush=True)
    if not accepted:
        raise RuntimeError(f"every run of {build.label} was rejected: {rejected}")
    return accepted, rejected


# --- the table and the plot --------------------------------------------------

def spread(values, fmt):
    values = [v for v in values if v == v]
    if not values:
        return "n/a"
    middle = statistics.median(values)
    text = fmt.format(middle)
    if len(values) > 1:
        text += f" ({fmt.format(min(values))}–{fmt.format(max(values))})"
    return text


def median_of(runs, pick):
    values = [pick(r) for r in runs]
    values = [v for v in values if v == v]
    return statistics.median(values) if values else float("nan")


def rows(builds, collected):
    measures = [("paints per second", "{:.1f}", lambda s: (lambda r: r[s]["fps"]), CPU_SIZES),
                ("CPU per paint, program (ms)", "{:.3f}", lambda s: (lambda r: r[s]["cpu_ms"]), CPU_SIZES),
                ("CPU per paint, X server (ms)", "{:.3f}", lambda s: (lambda r: r[s]["x_ms"]), CPU_SIZES),
                ("wake-ups per paint", "{:.2f}", lambda s: (lambda r: r[s]["wakeups"]), CPU_SIZES),
                ("system calls per paint", "{:.1f}", lambda s: (lambda r: r[s]["syscalls"]), CPU_SIZES)]
    header = "| measure | size | " + " | ".join(b.label for b in builds) + " | " + \
        " | ".join(f"{b.label} / floor" for b in builds if b.key != "floor") + " |"
    lines = [header, "|" + "---|" * (2 + len(builds) * 2 - 1)]

    def line(label, size_text, fmt, pick):
        cells = [spread([pick(r) for r in collected[b.key]], fmt) for b in builds]
        floor = median_of(collected["floor"], pick)
        ratios = [f"{median_of(collected[b.key], pick) / floor:.2f}" if floor else "n/a"
                  for b in builds if b.key != "floor"]
        lines.append(f"| {label} | {size_text} | " + " | ".join(cells) + " | " + " | ".join(ratios) + " |")

    for label, fmt, picker, sizes in measures:
        for size in sizes:
            line(label, f"{size[0]}x{size[1]}", fmt, picker(size))
    for step, size in enumerate(MEMORY_STEPS):
        what = "after shrinking back to " if step == len(MEMORY_STEPS) - 1 else ""
        line("resident memory (MB)", f"{what}{size[0]}x{size[1]}", "{:.1f}",
             lambda r, step=step: r[("rss", step)])
    line("ticks painted of 500, screenshots hammering", f"{HAMMER_SIZE[0]}x{HAMMER_SIZE[1]}", "{:.0f}",
         lambda r: r["hammer"])
    line("time to first frame (s)", "800x600", "{:.2f}", lambda r: r["first"])
    return "\n".join(lines)


def plot_svg(builds, collected, path):
    areas = [w * h for w, h in CPU_SIZES]
    medians = {b.key: [median_of(collected[b.key], lambda r, s=s: r[s]["cpu_ms"]) for s in CPU_SIZES]
               for b in builds}
    top = max(max(v) for v in medians.values()) * 1.15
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
             'program CPU per paint (ms)</text>']
    for i in range(5):
        ms = top * i / 4
        parts.append(f'<text x="{L - 6}" y="{py(ms) + 4}" text-anchor="end">{ms:.2f}</text>')
    for area in areas:
        parts.append(f'<text x="{px(area)}" y="{H - B + 16}" text-anchor="middle">{area / 1e6:.2f}</text>')
    colours = {"linux": "#d00", "linux-x11": "#d00", "linux-sdl2": "#e80", "floor": "#080", "wine": "#00a"}
    for n, build in enumerate(builds):
        colour = colours.get(build.key, "#444")
        points = " ".join(f"{px(a)},{py(v)}" for a, v in zip(areas, medians[build.key]))
        parts.append(f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="2"/>')
        for a, size in zip(areas, CPU_SIZES):
            values = [r[size]["cpu_ms"] for r in collected[build.key]]
            parts.append(f'<line x1="{px(a)}" y1="{py(min(values))}" x2="{px(a)}" y2="{py(max(values))}" '
                         f'stroke="{colour}"/>')
        for a, v in zip(areas, medians[build.key]):
            parts.append(f'<circle cx="{px(a)}" cy="{py(v)}" r="4" fill="{colour}"/>')
        parts.append(f'<text x="90" y="{30 + 18 * n}" fill="{colour}">{build.label}</text>')
    parts.append("</svg>")
    with open(path, "w") as f:
        f.write("\n".join(parts) + "\n")


def memory_gb():
    with open("/proc/meminfo") as f:
        return int(f.readline().split()[1]) / 1024 / 1024


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("linux")
    parser.add_argument("windows")
    parser.add_argument("--floor", default=os.path.join(HERE, "..", "build", "release", "bench", "pelloma_floor"))
    # Each screenshot of a large window keeps the X server busy for tens of
    # milliseconds; a long interval keeps that cost of measuring small.
    parser.add_argument("--seconds", type=float, default=8.0)
    parser.add_argument("--runs", type=int, default=3)
    # Which of winlayer's hosts the Linux build runs on, one column each
    # (WINLAYER_HOST); empty for the build's own choice.
    parser.add_argument("--hosts", default="")
    parser.add_argument("--out", default=os.path.join(HERE, "..", "docs"))
    args = parser.parse_args()
    # The commit measured, named before this script writes the plot and the
    # section (which would make every tree it names dirty).
    measured = revision()
    os.environ.setdefault("WINEDEBUG", "-all")
    os.environ.setdefault("WINEDLLOVERRIDES", "mscoree,mshtml=")
    become_subreaper()

    builds = [Build(f"linux-{host}" if host else "linux", f"Linux, {host or 'default'} host", [args.linux],
                    "Pelloma Showcase", False, {"WINLAYER_HOST": host} if host else {})
              for host in args.hosts.split(",")]
    builds += [Build("floor", "floor", [args.floor], "Pelloma Floor", False),
              Build("wine", "Wine", ["wine", args.windows], "Pelloma Showcase", True)]
    collected, rejected = {}, {}
    for build in builds:
        collected[build.key], rejected[build.key] = runs_of(build, args.seconds, args.runs)
    table = rows(builds, collected)
    print(table)

    os.makedirs(args.out, exist_ok=True)
    plot_svg(builds, collected, os.path.join(args.out, "performance-plot.svg"))
    machine = f"{cpu_model()}, {os.cpu_count()} CPUs, {memory_gb():.0f} GB, {platform.platform()}"
    command = "bench/side_by_side.py " + " ".join(sys.argv[1:])
    dropped = "; ".join(f"{b.label}: {', '.join(rejected[b.key])}" for b in builds if rejected[b.key]) or "none"
    section = (
        f"{SECTION}\n\n"
        "The Linux build, the floor (`bench/floor.c`: plain Xlib and MIT-SHM redrawing only the ball's old "
        "and new boxes and the paddle's box, one timerfd wake-up per tick) and the Windows build under "
        "Wine, each in a private X session (Xvfb 1920x1200 with openbox; Xvfb "
        f"{MEMORY_SCREEN[0]}x{MEMORY_SCREEN[1]} for the memory steps). Median of the accepted runs out of "
        f"{args.runs}, range in brackets, {args.seconds:g} s per size. Written by the script.\n\n"
        f"Command: `{command}`\n\nRevision: `{measured}`\n\nMachine: {machine}\n\n"
        f"Rejected runs: {dropped}\n\n{table}\n\n"
        "Counted: the launched process and its descendants; for Wine also the wineserver of the session's "
        "own WINEPREFIX (Wine's helper processes, explorer.exe, services.exe and the like, are left out). CPU is time on a CPU summed over threads "
        "(/proc/PID/task/*/schedstat); wake-ups are voluntary context switches summed over threads; system "
        "calls are `perf stat -e raw_syscalls:sys_enter` over the same processes for 2 s. Paints are "
        "counted from the ball's travel between two screenshots. Resident memory is VmRSS summed over the "
        "counted processes after each step of 800x600, 1800x1100, 3840x2160 and back to 800x600 in one "
        "session. The hammered figure is the paints in 5 s at 1800x1100 while another client runs "
        "`import -window root` in a loop, scaled to 500 ticks.\n\n"
        "![Program CPU per paint against window area](performance-plot.svg)\n")
    replace_section(os.path.join(args.out, "performance.md"), SECTION, section)


if __name__ == "__main__":
    main()
