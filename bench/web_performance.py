#!/usr/bin/env python3
"""Measures the web build in headless Chromium and writes the figures into
their own section of docs/performance.md (the rest of the file is left as
it is).

    bench/web_performance.py [BUILD_DIR] [--seconds S] [--out FILE]

For each canvas size: paints per second, counted from the ball's travel (a
size change re-centres the ball; replaying its rules from the centre to
where two screenshots show it tells how many paints happened between
them), and the renderer main thread's CPU time per paint from Chromium's
own counters (Performance.getMetrics: ThreadTime, TaskDuration,
ScriptDuration). Also the sizes of pelloma.wasm and pelloma.js.
"""

import argparse
import os
import platform
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))

from ball_travel import paints_since_layout  # noqa: E402
from canvas_scene import settle  # noqa: E402
from page import Page, Server  # noqa: E402

HEADING = "## In a web browser"
HINT_HEIGHT = 24  # the page's line above the canvas, in CSS pixels
SIZES = [(800, 600), (1280, 800), (1800, 1100)]


def metrics(page):
    values = page.cdp("Performance.getMetrics")["metrics"]
    return {entry["name"]: entry["value"] for entry in values}


def paints_at(scene, low, high, expected):
    return paints_since_layout(scene.width, scene.height, scene.ball.centre, low, high, expected)


def measure(page, size, seconds):
    width, height = size
    changed_at = time.monotonic()
    page.cdp("Emulation.setDeviceMetricsOverride",
             {"width": width, "height": height + HINT_HEIGHT, "deviceScaleFactor": 1, "mobile": False})
    page.wait_for(f"return document.getElementById('window').getBoundingClientRect().width === {width}")
    time.sleep(0.3)
    first = settle(page, 1, lambda s: (s.width, s.height) == size)
    since = first.taken - changed_at
    start = paints_at(first, 0, int(100 * since) + 50, 100 * since)
    before = metrics(page)
    time.sleep(seconds)
    after = metrics(page)
    second = settle(page, 1)
    elapsed = second.taken - first.taken
    end = paints_at(second, start + 1, start + int(120 * elapsed), start + 100 * elapsed) if start else None
    if start is None or end is None:
        raise RuntimeError(f"cannot follow the ball at {width}x{height}")
    per_second = (end - start) / elapsed
    paints = per_second * (after["Timestamp"] - before["Timestamp"])
    per_paint = {name: 1000 * (after[name] - before[name]) / paints
                 for name in ("ThreadTime", "TaskDuration", "ScriptDuration")}
    return per_second, per_paint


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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default=os.path.join(HERE, "..", "build", "web"))
    parser.add_argument("--seconds", type=float, default=10.0)
    parser.add_argument("--out", default=os.path.join(HERE, "..", "docs", "performance.md"))
    args = parser.parse_args()

    server = Server(args.build)
    page = Page(server.url)
    try:
        page.wait_for("return document.title === 'Pelloma Showcase'")
        page.cdp("Performance.enable")
        rows = []
        for size in SIZES:
            per_second, per_paint = measure(page, size, args.seconds)
            label = f"{size[0]}x{size[1]}"
            print(f"{label}: {per_second:.1f} paints/s, main thread CPU {per_paint['ThreadTime']:.3f} ms/paint, "
                  f"tasks {per_paint['TaskDuration']:.3f} ms, script {per_paint['ScriptDuration']:.3f} ms",
                  flush=True)
            rows.append((label, per_second, per_paint))
        errors = page.errors()
        version = page.driver.capabilities.get("browserVersion", "?")
    finally:
        page.close()
        server.close()

    sizes = {name: os.path.getsize(os.path.join(args.build, name)) for name in ("pelloma.wasm", "pelloma.js")}
    lines = [
        f"The web build (`build/web`) in headless Chromium {version}, {args.seconds:g} s per canvas size "
        "(device pixel ratio 1). Written by the script, not by hand.",
        "",
        f"Command: `bench/web_performance.py build/web --seconds {args.seconds:g}`",
        "",
        f"Machine: {cpu_model()}, {os.cpu_count()} CPUs",
        "",
        "| canvas | paints per second | main thread CPU per paint (ms) | tasks per paint (ms) | "
        "script per paint (ms) |",
        "|---|---|---|---|---|",
    ]
    for label, per_second, per_paint in rows:
        lines.append(f"| {label} | {per_second:.1f} | {per_paint['ThreadTime']:.3f} | "
                     f"{per_paint['TaskDuration']:.3f} | {per_paint['ScriptDuration']:.3f} |")
    lines += [
        "",
        f"pelloma.wasm {sizes['pelloma.wasm']} bytes, pelloma.js {sizes['pelloma.js']} bytes (uncompressed).",
        "",
        f"Paints per second are counted from the ball's travel between two screenshots {args.seconds:g} s apart after a "
        "size change re-centred it. CPU is Chromium's renderer main thread (Performance.getMetrics: "
        "ThreadTime is its CPU time, TaskDuration the time its tasks ran, ScriptDuration the JavaScript and "
        "WebAssembly within them), divided by the paints in the same interval.",
    ]
    if errors:
        print("console errors: " + "; ".join(errors))
        return 1
    write_section(args.out, lines)
    print(f"wrote the web section of {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
