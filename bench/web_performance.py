#!/usr/bin/env python3
"""Measures the web build in headless Chromium side by side with the minimal
pages of bench/web_minimal (the same scene drawn by hand with putImageData
of the same rectangles from one persistent buffer, on the page's thread and
in a worker), and optionally with an earlier web build, in rounds that
alternate between them. Prints the table and writes it into its own section
of docs/performance.md (the rest of the file is left as it is).

    bench/web_performance.py [BUILD_DIR] [--before OLD_BUILD_DIR] [--rounds N] [--seconds S] [--out FILE]

For each page and canvas size: paints per second, counted from the ball's
travel (a size change re-centres the ball; replaying its rules from the
centre to where two screenshots show it tells how many paints happened
between them); the CPU time per paint of the page's main thread (Chromium's
ThreadTime) and of the browser's whole process tree (every process under
the driver's own, from /proc). For the builds also the input latency: from
a key press (the keydown event's time) to the first putImageData that shows
the paddle moved, and the sizes of the files the page loads.
"""

import argparse
import os
import platform
import random
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))

from ball_travel import paints_since_layout  # noqa: E402
from canvas_scene import settle  # noqa: E402
from page import Page, Server  # noqa: E402
from web_blocked_worker import observations  # noqa: E402
from web_conversion import timings  # noqa: E402

HEADING = "## In a web browser"
HINT_HEIGHT = 24  # the page's line above the canvas, in CSS pixels
SIZES = [(800, 600), (1800, 1100)]
MINIMAL = "minimal page"
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
PRESSES = 50
FILES = ("pelloma.wasm", "pelloma.js", "page.js")


def process_tree_cpu(root):
    """CPU seconds so far of every process below `root` (not itself)."""
    children, cpu = {}, {}
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open(f"/proc/{name}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(name))
        cpu[int(name)] = (int(fields[11]) + int(fields[12])) / CLOCK_TICKS
    total, todo = 0.0, list(children.get(root, []))
    while todo:
        pid = todo.pop()
        total += cpu.get(pid, 0.0)
        todo += children.get(pid, [])
    return total


def main_thread_cpu(page):
    values = page.cdp("Performance.getMetrics")["metrics"]
    return next(entry["value"] for entry in values if entry["name"] == "ThreadTime")


def paints_at(scene, low, high, expected):
    return paints_since_layout(scene.width, scene.height, scene.ball.centre, low, high, expected)


def measure(page, size, seconds):
    """Paints per second, and main-thread and process-tree CPU ms per paint."""
    width, height = size
    driver_pid = page.driver.service.process.pid
    changed_at = time.monotonic()
    page.cdp("Emulation.setDeviceMetricsOverride",
             {"width": width, "height": height + HINT_HEIGHT, "deviceScaleFactor": 1, "mobile": False})
    page.wait_for(f"return document.getElementById('window').getBoundingClientRect().width === {width}")
    time.sleep(0.3)
    first = settle(page, 1, lambda s: (s.width, s.height) == size)
    since = first.taken - changed_at
    start = paints_at(first, 0, int(100 * since) + 50, 100 * since)
    thread_before, tree_before, at_before = main_thread_cpu(page), process_tree_cpu(driver_pid), time.monotonic()
    time.sleep(seconds)
    thread_after, tree_after, at_after = main_thread_cpu(page), process_tree_cpu(driver_pid), time.monotonic()
    second = settle(page, 1)
    elapsed = second.taken - first.taken
    end = paints_at(second, start + 1, start + int(120 * elapsed), start + 100 * elapsed) if start else None
    if start is None or end is None:
        raise RuntimeError(f"cannot follow the ball at {width}x{height}")
    per_second = (end - start) / elapsed
    paints = per_second * (at_after - at_before)
    return {"paints per second": per_second,
            "main thread CPU per paint (ms)": 1000 * (thread_after - thread_before) / paints,
            "process tree CPU per paint (ms)": 1000 * (tree_after - tree_before) / paints}


def latencies(url, probe):
    """Milliseconds from each of PRESSES key presses to the paint that shows
    the paddle moved (alternately right and left)."""
    page = Page(url, before_load=probe)
    try:
        page.wait_for("return document.title === 'Pelloma Showcase' && self.probePaddle.length > 0")
        found = []
        for press in range(PRESSES):
            time.sleep(random.uniform(0.05, 0.1))
            code = "ArrowRight" if press % 2 == 0 else "ArrowLeft"
            seen = page.script("return self.probePaddle.length")
            page.key("keyDown", code)
            page.key("keyUp", code)
            if not page.wait_for(f"return self.probePaddle.length > {seen} && self.probeKeys.length > {press}", 2):
                raise RuntimeError(f"no paint showed key press {press + 1}")
            pressed, painted = page.script(f"return [self.probeKeys[{press}], self.probePaddle[{seen}][0]]")
            found.append(painted - pressed)
        return found
    finally:
        page.close()


def measure_page(url, seconds):
    page = Page(url)
    try:
        page.cdp("Performance.enable")
        figures = {size: measure(page, size, seconds) for size in SIZES}
        errors = page.errors()
        version = page.driver.capabilities.get("browserVersion", "?")
    finally:
        page.close()
    if errors:
        raise RuntimeError(f"console errors on {url}: {errors}")
    return figures, version


def summary(values):
    """Median (range) of the rounds."""
    digits = 1 if max(values) >= 10 else 3
    return f"{statistics.median(values):.{digits}f} ({min(values):.{digits}f}–{max(values):.{digits}f})"


def table(pages, results, rounds):
    measures = ["paints per second", "main thread CPU per paint (ms)", "process tree CPU per paint (ms)"]
    others = [name for name in pages if name != MINIMAL]
    lines = ["| measure | canvas | " + " | ".join(pages) + " | " +
             " | ".join(f"{name} / {MINIMAL}" for name in others) + " |",
             "|---|---|" + "---|" * (len(pages) + len(others))]
    for measure_name in measures:
        for size in SIZES:
            per_page = {name: [results[name][r][size][measure_name] for r in range(rounds)] for name in pages}
            ratios = [statistics.median(per_page[name]) / statistics.median(per_page[MINIMAL]) for name in others]
            lines.append(f"| {measure_name} | {size[0]}x{size[1]} | " +
                         " | ".join(summary(per_page[name]) for name in pages) + " | " +
                         " | ".join(f"{ratio:.2f}" for ratio in ratios) + " |")
    return lines


def latency_lines(latency, rounds):
    lines = ["| page | key press to paint, median (ms) | 90th percentile (ms) |", "|---|---|---|"]
    for name, per_round in latency.items():
        medians = [statistics.median(values) for values in per_round]
        nineties = [statistics.quantiles(values, n=10)[-1] for values in per_round]
        lines.append(f"| {name} | {summary(medians)} | {summary(nineties)} |")
    return lines


def size_lines(builds):
    lines = ["| build | " + " | ".join(FILES) + " | scripts in all |", "|---|" + "---|" * (len(FILES) + 1)]
    for name, directory in builds.items():
        sizes = {f: os.path.getsize(os.path.join(directory, f)) for f in FILES
                 if os.path.exists(os.path.join(directory, f))}
        lines.append(f"| {name} | " + " | ".join(str(sizes.get(f, "–")) for f in FILES) + " | " +
                     str(sum(v for f, v in sizes.items() if f.endswith(".js"))) + " |")
    return lines


def write_section(path, lines):
    """Replaces this script's section of `path` (from its heading to the
    next heading of the same level) or appends it."""
    text = open(path).read() if os.path.exists(path) else "# Performance\n"
    section = HEADING + "\n\n" + "\n".join(lines) + "\n"
    start = text.find(HEADING + "\n")
    if start < 0:
        text = text.rstrip("\n") + "\n\n" + section
    else:
        following = text.find("\n## ", start + len(HEADING))
        text = text[:start] + section + (text[following:] if following >= 0 else "")
    with open(path, "w") as f:
        f.write(text)


def cpu_model():
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                return line.split(":", 1)[1].strip()
    return platform.processor()


def revision(directory):
    result = subprocess.run(["git", "-C", directory, "rev-parse", "--short", "HEAD"], capture_output=True, text=True)
    return result.stdout.strip() or "?"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default=os.path.join(HERE, "..", "build", "web"))
    parser.add_argument("--before", help="an earlier web build to compare with")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=5.0)
    parser.add_argument("--out", default=os.path.join(HERE, "..", "docs", "performance.md"))
    args = parser.parse_args()

    builds = {"ours before": args.before} if args.before else {}
    builds["ours"] = args.build
    servers = {name: Server(directory) for name, directory in builds.items()}
    minimal = Server(os.path.join(HERE, "web_minimal"))
    urls = {name: server.url for name, server in servers.items()}
    urls[MINIMAL] = minimal.url + "page.html"
    urls["minimal worker page"] = minimal.url + "page.html?worker"
    with open(os.path.join(HERE, "web_latency_probe.js")) as f:
        probe = f.read()
    results = {name: [] for name in urls}
    latency = {name: [] for name in builds}
    try:
        for round_number in range(args.rounds):
            for name, url in urls.items():
                figures, version = measure_page(url, args.seconds)
                results[name].append(figures)
                for size, values in figures.items():
                    print(f"round {round_number + 1}, {name}, {size[0]}x{size[1]}: " +
                          ", ".join(f"{key} {value:.3f}" for key, value in values.items()), flush=True)
                if name in builds:
                    latency[name].append(latencies(url, probe))
                    print(f"round {round_number + 1}, {name}: key press to paint, median "
                          f"{statistics.median(latency[name][-1]):.1f} ms", flush=True)
    finally:
        for server in [*servers.values(), minimal]:
            server.close()

    blocked, conversion = observations(), timings()
    command = "bench/web_performance.py build/web" + (" --before OLD_BUILD" if args.before else "") + \
        f" --rounds {args.rounds} --seconds {args.seconds:g}"
    lines = [
        f"The web build in headless Chromium {version} (software compositing, device pixel ratio 1) side by side "
        "with the minimal page (`bench/web_minimal`: the same scene drawn by hand, put into the canvas with "
        "`putImageData` of the same rectangles from one persistent buffer, on the page's thread) and its worker "
        f"variant (`page.html?worker`, drawing into an OffscreenCanvas). {args.rounds} rounds alternating between "
        f"the pages, {args.seconds:g} s per canvas size; median of the rounds, range in brackets. "
        "Written by the script.",
        "",
        f"Command: `{command}`" + (" (OLD_BUILD: the web build of the revision before the worker)"
                                   if args.before else ""),
        "",
        f"Revision: `{revision(HERE)}`",
        "",
        f"Machine: {cpu_model()}, {os.cpu_count()} CPUs",
        "",
        *table(list(urls), results, args.rounds),
        "",
        f"Input latency, {PRESSES} key presses per round at the first canvas size the page opens with:",
        "",
        *latency_lines(latency, args.rounds),
        "",
        "Sizes in bytes (uncompressed); `page.js` is the page's own script, the program's `pelloma.js` runs in the "
        "worker:",
        "",
        *size_lines(builds),
        "",
        "Why `GetMessageA` in the worker still waits through ASYNCIFY and not in `Atomics.wait` "
        "(`bench/web_blocked_worker.py`): an OffscreenCanvas shows what a worker drew only once the worker returns "
        "to its event loop (this Chromium has no `commit()`), and a page that is not cross-origin isolated gives it "
        "no SharedArrayBuffer; a blocked worker would never show a paint:",
        "",
        "```",
        *blocked,
        "```",
        "",
        "The back buffer keeps its 0x00RRGGBB pixels, so the host converts the changed rectangles into the "
        "canvas-ordered copy, in WebAssembly; `bench/web_conversion.py` times one paint's rectangles at 800x600 "
        "against the same loop in JavaScript (node's V8):",
        "",
        "```",
        *conversion,
        "```",
        "",
        "Paints per second are counted from the ball's travel between two screenshots after a size change "
        "re-centred it. Main thread CPU is the renderer main thread's CPU time (Performance.getMetrics: "
        "ThreadTime); process tree CPU is user and system time of every process under the driver's own "
        "(/proc/PID/stat), both over the same interval and divided by its paints. Input latency runs the page "
        "with `bench/web_latency_probe.js`, which records the keydown event's time and every `putImageData` that "
        "shows the paddle at another place.",
    ]
    print("\n".join(lines))
    write_section(args.out, lines)
    print(f"wrote the web section of {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
