#!/usr/bin/env python3
"""Times every drawing and region function with hostile arguments
(bench/hostile_calls.cpp) on winlayer's headless host and, built for
Windows, under Wine, and prints the table: the worst single call per
function on winlayer, over several runs (median and range), with Wine's time
for the same call and Wine's own worst.

    bench/hostile_table.py LINUX_HOSTILE_CALLS WINE WINDOWS_HOSTILE_CALLS_EXE [--runs N] [--limit S]
                           [--functions Ellipse,CombineRgn,...]

A call that has not returned after --limit seconds (the first one of a
process STARTUP seconds more) is recorded as longer than that and the run
goes on from the next call. Wine runs in a private
Xvfb with its own WINEPREFIX."""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

STARTUP = 30  # seconds a process may take to start before its first call


def list_cases(command, env):
    """{function: [(pen or variant, box), ...]} in the order the program times them."""
    out = subprocess.run(command, env=dict(env, HOSTILE_LIST="1"), stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, text=True, check=True).stdout
    cases = {}
    for function, variant, box in (line.split() for line in out.splitlines()):
        cases.setdefault(function, []).append((variant, box))
    return cases


def run_function(command, env, function, cases, limit):
    """{(pen or variant, box): ms} for one function; a call past the limit is stuck (None)."""
    times, start = {}, 0
    while start < len(cases):
        run_env = dict(env, HOSTILE_FUNCTION=function, HOSTILE_FROM=str(start))
        with tempfile.TemporaryFile("w+") as out:
            process = subprocess.Popen(command, env=run_env, stdout=out, stderr=subprocess.DEVNULL, text=True)
            seen, last_change, stuck = 0, time.monotonic(), False
            while process.poll() is None:
                time.sleep(0.1)
                out.seek(0)
                count = out.read().count("\n")
                if count != seen:
                    seen, last_change = count, time.monotonic()
                elif time.monotonic() - last_change > limit + (STARTUP if seen == 0 else 0):
                    process.kill()
                    process.wait()
                    stuck = True
            out.seek(0)
            lines = [line.split() for line in out.read().splitlines() if line.startswith(function + " ")]
        for _, variant, box, ms in lines:
            times[(variant, box)] = float(ms)
        start += len(lines)
        if stuck or process.returncode != 0:
            if start < len(cases):
                times[cases[start]] = None
            start += 1
    return times


def worst(times):
    stuck = [key for key, ms in times.items() if ms is None]
    if stuck:
        return stuck[0], None
    key = max(times, key=times.get)
    return key, times[key]


def show(ms, limit):
    return f"> {limit * 1000:.0f}" if ms is None else f"{ms:.2f}"


def start_xvfb(tmp):
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    display = os.read(read, 64).decode().strip()
    os.close(read)
    return xvfb, ":" + display


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("linux")
    parser.add_argument("wine")
    parser.add_argument("windows")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--limit", type=float, default=20.0)
    parser.add_argument("--functions", help="comma-separated, all by default")
    args = parser.parse_args()
    tmp = tempfile.mkdtemp(prefix="hostile-")
    xvfb, display = start_xvfb(tmp)
    try:
        linux_env = dict(os.environ, WINLAYER_HOST="headless")
        wine_env = dict(os.environ, DISPLAY=display, WINEPREFIX=os.path.join(tmp, "wine"), WINEDEBUG="-all",
                        XDG_RUNTIME_DIR=tmp)
        cases = list_cases([args.linux], linux_env)
        print("| function | winlayer's worst call (pen or variant, box) | winlayer ms, median [range] |"
              " Wine ms, same call | Wine's worst call | Wine ms |")
        print("|---|---|---|---|---|---|")
        for function in args.functions.split(",") if args.functions else cases:
            ours = [run_function([args.linux], linux_env, function, cases[function], args.limit)
                    for _ in range(args.runs)]
            theirs = run_function([args.wine, args.windows], wine_env, function, cases[function], args.limit)
            # The call worst in the median over the runs.
            merged = {key: (None if any(r.get(key) is None for r in ours)
                            else statistics.median(r[key] for r in ours)) for key in ours[0]}
            key, ms = worst(merged)
            spread = [r.get(key) for r in ours]
            rng = "" if None in spread else f" [{min(spread):.2f}-{max(spread):.2f}]"
            their_key, their_ms = worst(theirs)
            print(f"| {function} | {key[0]}, {key[1]} | {show(ms, args.limit)}{rng} |"
                  f" {show(theirs.get(key, None), args.limit)} | {their_key[0]}, {their_key[1]} |"
                  f" {show(their_ms, args.limit)} |", flush=True)
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(tmp, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
