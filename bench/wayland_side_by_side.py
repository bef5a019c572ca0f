#!/usr/bin/env python3
"""Measures the program on winlayer's Wayland host against the Wayland floor
(bench/wayland_floor.c: the least a client can do per tick for the same
scene) side by side in one run, each on its own weston (X11 backend,
pixman renderer) in its own private Xvfb, and writes its section of
docs/performance.md.

    bench/wayland_side_by_side.py PROGRAM [--floor PATH] [--rounds N] [--seconds N]
                                  [--variant LABEL:NAME=VALUE ...] [--other LABEL=PROGRAM ...]
                                  [--stall-seconds N]

Each round starts both sessions, then both clients (the order alternates
from round to round), and measures them over the same seconds while the two
sessions trade two pairs of CPUs every 0.5 s, so that neither has the
better CPUs for longer. A variant runs the program with one more
environment variable in rounds of its own, against a floor of its own; an
other program (another build of it, such as an earlier revision's) runs
the same way.

Counted: only the process trees this script launched: the client and its
descendants, and weston and its descendants (its desktop shell). CPU is
the scheduler's time on a CPU summed over threads (/proc/PID/task/*/
schedstat); wake-ups are voluntary context switches of the client's
threads; resident memory is the client tree's VmRSS at the end. Ticks are
counted from the ball: it moves 2 pixels on each axis per tick, so the
larger of its two displacements between screenshots, halved, is the number
of ticks in between.

Then a stalled compositor: both westons are stopped (SIGSTOP) for 15 ms
every 100 ms while each client logs its requests (WAYLAND_DEBUG), and the
commits of its window's surface and the buffers it made are counted against
the ticks that passed: with two buffers a tick that finds both held is
lost (merged into the next commit), with a spare buffer it is not."""

import argparse
import os
import re
import shlex
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from performance_doc import cpu_model, replace_section, revision  # noqa: E402
from proc_tree import rss_mb, schedstat_ns, summed, threads, tree_of, voluntary_switches  # noqa: E402
from scene_view import view  # noqa: E402
from wayland_session import WaylandSession, client_area  # noqa: E402

SECTION = "## Wayland host against a minimal Wayland client"
TICK = 0.010
STALL_MS, STALL_EVERY_MS = 15, 100


# --- the processes that are ours ---------------------------------------------

def pin(pids, cpus):
    for pid in pids:
        for tid in threads(pid):
            try:
                os.sched_setaffinity(tid, cpus)
            except OSError:
                pass


# --- one client on its own weston --------------------------------------------

class Side:
    def __init__(self, label, command, env=None):
        self.label, self.command, self.env = label, command, env or {}
        self.session = WaylandSession(1200, 900)
        self.process = self.area = None
        self.log = None

    def start(self, log_requests=False):
        env = dict(self.session.env, **self.env)
        stderr = subprocess.DEVNULL
        if log_requests:
            self.log = tempfile.NamedTemporaryFile(prefix="pelloma-wayland-log-", suffix=".log", delete=False)
            env["WAYLAND_DEBUG"] = "client"
            stderr = self.log
        self.process = subprocess.Popen(self.command, env=env, stdout=subprocess.DEVNULL, stderr=stderr)

    def find(self):
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            area = client_area(self.session.screenshot())
            if area and area[2] >= 300 and area[3] >= 200:
                self.area = area
                self.session.move_pointer(2, 2)
                return area
            time.sleep(0.05)
        raise RuntimeError(f"no window from {self.command}")

    def client(self):
        return tree_of(self.process.pid)

    def compositor(self):
        return tree_of(self.session.weston.pid)

    def all(self):
        return self.client() + self.compositor() + [self.session.xvfb.pid]

    def counters(self):
        client = self.client()
        return (summed(client, schedstat_ns) / 1e9, summed(self.compositor(), schedstat_ns) / 1e9,
                summed(client, voluntary_switches), time.monotonic())

    def centre(self):
        ball, _, _ = view(self.session.screenshot(self.area))
        return ((ball.left + ball.right + 1) // 2, ball.top + 42) if ball.found else None

    def close(self):
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.session.close()
        if self.log is not None:
            self.log.close()
            os.unlink(self.log.name)


def cpu_pairs():
    """Two disjoint pairs of the CPUs this script may use."""
    cpus = sorted(os.sched_getaffinity(0))
    if len(cpus) < 4:
        return set(cpus), set(cpus)
    return set(cpus[-2:]), set(cpus[-4:-2])


def measure(sides, seconds, swap_first):
    """Each side's figures over the same `seconds`, the sessions trading
    CPU pairs every 0.5 s, ticks counted from the ball in both."""
    pairs = cpu_pairs()
    order = [0, 1] if not swap_first else [1, 0]
    stop = threading.Event()

    def trade():
        turn = 0
        while not stop.is_set():
            for side, pair in zip(sides, (pairs[order[turn % 2]], pairs[order[(turn + 1) % 2]])):
                pin(side.all(), pair)
            turn += 1
            stop.wait(0.5)

    trader = threading.Thread(target=trade)
    trader.start()
    try:
        time.sleep(1.0)
        ticks, last = [0.0, 0.0], [side.centre() for side in sides]
        before = [side.counters() for side in sides]
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            time.sleep(0.03)
            for n, side in enumerate(sides):
                centre = side.centre()
                # A shot without the ball (it crossing the paddle's band)
                # leaves the last one found to count from.
                if centre and last[n]:
                    ticks[n] += max(abs(centre[0] - last[n][0]), abs(centre[1] - last[n][1])) / 2
                last[n] = centre or last[n]
        after = [side.counters() for side in sides]
    finally:
        stop.set()
        trader.join()
    results = []
    for side, b, a, n in zip(sides, before, after, ticks):
        if n <= 0:
            raise RuntimeError(f"{side.label}: the ball did not move")
        results.append({"client": 1000 * (a[0] - b[0]) / n, "compositor": 1000 * (a[1] - b[1]) / n,
                        "wakeups": (a[2] - b[2]) / n, "rss": sum(rss_mb(pid) for pid in side.client()), "tps": n / (a[3] - b[3])})
    return results


def round_of(program, floor, env, seconds, number):
    """One round: the program and the floor at the program's client size."""
    ours = Side("ours", [program], env)
    theirs = None
    try:
        theirs = Side("floor", [floor])
        ours.start()
        width, height = ours.find()[2:]
        theirs.command = [floor, str(width), str(height)]
        theirs.start()
        theirs.find()
        figures = measure([ours, theirs], seconds, swap_first=number % 2 == 1)
        return figures[0], figures[1], (width, height)
    finally:
        ours.close()
        if theirs is not None:
            theirs.close()


# --- a compositor slow to release --------------------------------------------

def surface_counts(log_path, size):
    """Commits of the surface that gets the most of them (the window's), and
    buffers made for the window: at least the client area's size (a frame
    the client draws itself makes them larger), which leaves out the
    cursor's."""
    commits, buffers = {}, 0
    with open(log_path, errors="replace") as f:
        for line in f:
            found = re.search(r"-> (wl_surface@\d+)\.commit\(\)", line)
            if found:
                commits[found.group(1)] = commits.get(found.group(1), 0) + 1
                continue
            made = re.search(r"create_buffer\(new id wl_buffer@\d+, \d+, (\d+), (\d+), ", line)
            if made and int(made.group(1)) >= size[0] and int(made.group(2)) >= size[1]:
                buffers += 1
    return max(commits.values(), default=0), buffers


def stalled(program, floor, seconds):
    sides = [Side("ours", [program]), Side("floor", [floor])]
    try:
        sides[0].start(log_requests=True)
        width, height = sides[0].find()[2:]
        sides[1].command = [floor, str(width), str(height)]
        sides[1].start(log_requests=True)
        sides[1].find()
        time.sleep(0.5)
        before = [surface_counts(s.log.name, (width, height)) for s in sides]
        start = time.monotonic()
        while time.monotonic() - start < seconds:
            for side in sides:
                side.session.weston.send_signal(signal.SIGSTOP)
            time.sleep(STALL_MS / 1000)
            for side in sides:
                side.session.weston.send_signal(signal.SIGCONT)
            time.sleep((STALL_EVERY_MS - STALL_MS) / 1000)
        elapsed = time.monotonic() - start
        after = [surface_counts(s.log.name, (width, height)) for s in sides]
        ticks = elapsed / TICK
        return [{"ticks": ticks, "commits": a[0] - b[0], "buffers": a[1]} for b, a in zip(before, after)]
    finally:
        for side in sides:
            side.session.weston.send_signal(signal.SIGCONT)
            side.close()


# --- the table -----------------------------------------------------------------

MEASURES = [("client CPU per tick (ms)", "client", "{:.3f}"),
            ("compositor CPU per tick (ms)", "compositor", "{:.3f}"),
            ("wake-ups per tick", "wakeups", "{:.2f}"),
            ("resident memory (MB)", "rss", "{:.1f}"),
            ("ticks per second", "tps", "{:.1f}")]


def spread(values, fmt):
    text = fmt.format(statistics.median(values))
    if len(values) > 1:
        text += f" ({fmt.format(min(values))}–{fmt.format(max(values))})"
    return text


def table(label, pairs):
    lines = [f"| per tick | {label} | minimal client | ratio |", "|---|---|---|---|"]
    for name, key, fmt in MEASURES:
        ours = [o[key] for o, _ in pairs]
        floor = [f[key] for _, f in pairs]
        ratios = [o[key] / f[key] for o, f in pairs if f[key]]
        ratio = spread(ratios, "{:.2f}") if ratios else "n/a"
        if key == "rss":
            ratio += f"; difference {statistics.median(o - f for o, f in zip(ours, floor)):+.1f} MB"
        lines.append(f"| {name} | {spread(ours, fmt)} | {spread(floor, fmt)} | {ratio} |")
    return "\n".join(lines)


def stall_table(results):
    lines = ["| client | ticks | commits of the window | lost | buffers made for the window |",
             "|---|---|---|---|---|"]
    for label, r in zip(("ours", "minimal client"), results):
        lines.append(f"| {label} | {r['ticks']:.0f} | {r['commits']} | {max(0, r['ticks'] - r['commits']):.0f} | "
                     f"{r['buffers']} |")
    return "\n".join(lines)


def load():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--floor", default=os.path.join(HERE, "..", "build", "release", "bench",
                                                        "pelloma_wayland_floor"))
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=8.0)
    parser.add_argument("--variant", action="append", default=[],
                        help="LABEL:NAME=VALUE, the program with one more environment variable")
    parser.add_argument("--other", action="append", default=[],
                        help="LABEL=PROGRAM, another build of the program measured the same way")
    parser.add_argument("--stall-seconds", type=float, default=5.0)
    parser.add_argument("--out", default=os.path.join(HERE, "..", "docs"))
    args = parser.parse_args()
    measured = revision()
    variants = [("ours", {}, args.program)]
    for text in args.variant:
        label, assignment = text.split(":", 1)
        name, value = assignment.split("=", 1)
        variants.append((label, {name: value}, args.program))
    for text in args.other:
        label, program = text.split("=", 1)
        variants.append((label, {}, program))

    load_before = load()
    collected = {label: [] for label, _, _ in variants}
    size = None
    for number in range(args.rounds):
        for label, env, program in variants:
            ours, floor, size = round_of(program, args.floor, env, args.seconds, number)
            collected[label].append((ours, floor))
            print(f"round {number + 1}, {label}: ours {ours}, floor {floor}", flush=True)
    stall = stalled(args.program, args.floor, args.stall_seconds) if args.stall_seconds > 0 else None
    load_after = load()

    tables = [f"{label}{', ' + next(iter(env)) + '=' + next(iter(env.values())) if env else ''}"
              f"{', `' + program + '`' if program != args.program else ''}:\n\n"
              + table(label, collected[label]) for label, env, program in variants]
    text = "\n\n".join(tables)
    if stall:
        text += (f"\n\nBoth westons stopped for {STALL_MS} ms every {STALL_EVERY_MS} ms over "
                 f"{args.stall_seconds:g} s:\n\n" + stall_table(stall))
    print(text)
    command = "bench/wayland_side_by_side.py " + " ".join(shlex.quote(a) for a in sys.argv[1:])
    section = (
        f"{SECTION}\n\n"
        "The program on winlayer's Wayland host and the minimal client (`bench/wayland_floor.c`: a plain "
        "xdg_toplevel over libwayland-client, two wl_shm buffers, a timerfd as its only sleep, damage for "
        "exactly the program's rectangles) at the same time, each on its own weston 1200x900 (X11 backend, "
        "pixman) in its own Xvfb, the two sessions trading two pairs of CPUs every 0.5 s. "
        f"Median of {args.rounds} rounds (which client starts first alternates), range in brackets, "
        f"{args.seconds:g} s each, window {size[0]}x{size[1]}. Written by the script.\n\n"
        "Weston offers no xdg-decoration, so the program's window has a frame drawn on the client's side "
        "(winlayer's own classic frame); the minimal client has none. The program's back buffer is the "
        "client area of a wl_shm buffer; when it is next drawn after a commit and the compositor still holds "
        "both buffers, the host makes a third, and a fourth if it holds three (freed after a second of "
        "commits that did not need them); a commit that would leave no buffer to draw in is merged into the "
        "next. The stalled run below counts both.\n\n"
        f"Command: `{command}`\n\nRevision: `{measured}`\n\n"
        f"Machine: {cpu_model()}, {os.cpu_count()} CPUs, shared; load average {load_before} before, "
        f"{load_after} after\n\n{text}\n\n"
        "Counted: only the trees this script launched, the client with its descendants and weston with its "
        "descendants. CPU is time on a CPU summed over threads; wake-ups are the client's voluntary context "
        "switches; resident memory is the client tree's VmRSS; ticks are counted from the ball's travel "
        "between screenshots.\n")
    replace_section(os.path.join(args.out, "performance.md"), SECTION, section)


if __name__ == "__main__":
    main()
