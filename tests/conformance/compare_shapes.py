#!/usr/bin/env python3
"""Runs the shapes probe built against winlayer and the one built for Windows
(under Wine) in one private X session and compares the hash of every shape.
For each shape that differs it prints both as character grids, cut to the
rows and columns around the differing pixels (. white, G pen, R brush,
? anything else; in the third grid * marks a difference).

    compare_shapes.py [--known FILE] LINUX_PROBE WINE WINDOWS_PROBE
FILE lists shapes known to differ, one name or shell-style pattern a line
(# comments): the test fails when any other shape differs, and when no shape
that a line names still does.
Exit 77 (skipped) when the Linux probe has not been built."""

import argparse
import fnmatch
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from xsession import XSession  # noqa: E402

MAX_GRIDS = 4  # shapes shown as grids; the rest are only named


def run(session, command, request=""):
    env = dict(session.env, SHAPES_PROBE=request)
    result = subprocess.run(command, env=env, capture_output=True, text=True, timeout=600)
    if result.returncode != 0:
        print(f"$ {' '.join(command)}  (exit {result.returncode})\n{result.stderr.strip()}", flush=True)
    return result.stdout


def hashes(output):
    table = {}
    for line in output.splitlines():
        name, _, value = line.partition(": ")
        table[name] = value
    return table


def grid(output):
    rows = {}
    left = 0
    for line in output.splitlines():
        if ": x " in line:
            left = int(line.split(": x ")[1].split("..")[0])
            continue
        y, row = line.split()
        rows[int(y)] = row
    return left, rows


def show(name, theirs, ours):
    (left, wine_rows), (_, our_rows) = theirs, ours
    differing = [(y, x) for y in wine_rows for x in range(len(wine_rows[y]))
                 if our_rows.get(y, "")[x:x + 1] != wine_rows[y][x]]
    if not differing:
        print(f"{name}: the grids agree; the hashes differ in colours outside the grid letters")
        return
    y0, y1 = min(y for y, _ in differing) - 2, max(y for y, _ in differing) + 2
    x0, x1 = max(min(x for _, x in differing) - 2, 0), max(x for _, x in differing) + 3
    print(f"{name}: {len(differing)} pixels differ; columns {left + x0}..{left + x1 - 1}")
    for y in range(y0, y1 + 1):
        if y not in wine_rows:
            continue
        wine, mine = wine_rows[y][x0:x1], our_rows.get(y, "")[x0:x1]
        marks = "".join("*" if a != b else "." for a, b in zip(wine, mine.ljust(len(wine))))
        print(f"{y:5d} wine {wine}  winlayer {mine}  {marks}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--known")
    parser.add_argument("linux_probe")
    parser.add_argument("wine")
    parser.add_argument("windows_probe")
    args = parser.parse_args()
    if not os.path.exists(args.linux_probe):
        print(f"skipped: {args.linux_probe} is not built")
        return 77
    known = set()
    if args.known:
        with open(args.known) as listing:
            known = {line.split("#")[0].strip() for line in listing} - {""}
    session = XSession()
    try:
        ours = hashes(run(session, [args.linux_probe]))
        session.fresh_wine_server()
        theirs = hashes(run(session, [args.wine, args.windows_probe]))
        if not theirs or theirs.keys() != ours.keys():
            print(f"the probes drew different tables: wine {len(theirs)} shapes, winlayer {len(ours)}")
            return 1
        differing = [name for name in theirs if theirs[name] != ours[name]]
        unexpected = [name for name in differing if not any(fnmatch.fnmatchcase(name, k) for k in known)]
        for name in unexpected[:MAX_GRIDS]:
            request = "grid " + name
            show(name, grid(run(session, [args.wine, args.windows_probe], request)),
                 grid(run(session, [args.linux_probe], request)))
    finally:
        session.close()
    fixed = sorted(k for k in known if not fnmatch.filter(differing, k))
    print(f"{len(theirs)} shapes, {len(theirs) - len(differing)} identical, {len(differing)} differ "
          f"({len(differing) - len(unexpected)} of them known)")
    if unexpected:
        print("differ: " + " ".join(unexpected))
    if fixed:
        print("listed as known to differ but now identical (take them off the list): " + " ".join(fixed))
    passed = not unexpected and not fixed
    print("shapes conformance " + ("passed" if passed else "FAILED"))
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
