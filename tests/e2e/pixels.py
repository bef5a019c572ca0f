#!/usr/bin/env python3
"""The Linux build and the Windows build under Wine, pixel for pixel: each
is started in the same private X session and driven with clicks to ball
radii 40, 100, 60 and 10 (re-planning when a click meant for the moving
ball misses it); the ball and the paddle are cut out of screenshots along
their boxes (with a margin) and the cut-outs of the two builds must be
identical.

    pixels.py LINUX_PROGRAM WINE WINDOWS_PROGRAM
Exit 77 (skipped) when the Linux program has not been built.
"""

import collections
import functools
import os
import subprocess
import sys
import time

print = functools.partial(print, flush=True)  # noqa: A001

from e2e import TITLE, farthest_corner, settled_view
from xsession import XSession

MARGIN = 3
SHOTS = 4  # per radius; the most frequent cut-out stands for it (a shot may catch a paint half done)
TARGETS = [40, 100, 60, 10]  # radii compared, in this order, reached by clicks from 40
GROW, SHRINK = 60, 50


def plan(radius, target):
    """The clicks ('inside' or 'outside') that take the signed radius to one
    drawn at |target|, fewest first, preferring not to aim at small balls."""
    frontier = collections.deque([(radius, [])])
    seen = {radius}
    while frontier:
        r, clicks = frontier.popleft()
        if abs(r) == target:
            return clicks
        steps = [("outside", r - SHRINK)] + ([("inside", r + GROW)] if abs(r) >= 30 else [])
        for click, nxt in steps:
            # Balls larger than this rarely stand clear of the edges to be measured.
            if nxt not in seen and abs(nxt) <= 160 and len(clicks) < 10:
                seen.add(nxt)
                frontier.append((nxt, clicks + [click]))
    return None


def cut(shot, shape):
    width, height, rows = shot
    left, top = max(shape.left - MARGIN, 0), max(shape.top - MARGIN, 0)
    right, bottom = min(shape.right + MARGIN + 1, width), min(shape.bottom + MARGIN + 1, height)
    return tuple(bytes(rows[y][3 * left:3 * right]) for y in range(top, bottom))


def most_frequent(cuts):
    return collections.Counter(cuts).most_common(1)[0][0]


def aim_inside(session, window):
    """Where the ball's centre will be when the click lands: two views give
    its speed, which carries it on for the time the second view took."""
    first_time = time.monotonic()
    _, first, _, _ = settled_view(session, window, tries=5)
    second_time = time.monotonic()
    shot, second, _, _ = settled_view(session, window, tries=5)
    now = time.monotonic()
    (x1, y1), (x2, y2) = first.centre, second.centre
    elapsed = max(second_time - first_time, 1e-3)
    ahead = now - second_time
    # The guess ignores bounces, so it is kept inside the client area; a miss
    # is seen and planned again.
    width, height, _ = shot
    x = int(x2 + (x2 - x1) / elapsed * ahead)
    y = int(y2 + (y2 - y1) / elapsed * ahead)
    return min(max(x, 0), width - 1), min(max(y, 0), height - 1)


def clear(shot, ball):
    """The whole ball is in view, away from the edges and the paddle's band."""
    width, height, _ = shot
    return ball.found and ball.left > 0 and ball.top > 0 and ball.right < width - 1 and \
        ball.bottom < height - 36 and abs(ball.width - ball.height) <= 1


def drawn_radius(ball):
    return (ball.width - 4) // 2 if ball.found else 0


def record(session, command, timeout):
    """The cut-outs of the ball at each target radius and of the paddle."""
    process = subprocess.Popen(command, env=session.env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    name = command[-1].split("/")[-1]
    cuts = {}
    try:
        window = session.find_window(TITLE, timeout)
        if window is None:
            print(f"no window from {' '.join(command)}")
            return cuts
        session.activate(window)
        time.sleep(0.3)
        radius = 40  # signed, as the program keeps it
        for target in TARGETS:
            for _ in range(12):
                clicks = plan(radius, target)
                if not clicks:
                    break
                if clicks[0] == "inside":
                    session.click(window, *aim_inside(session, window))
                else:
                    shot, ball, _, _ = settled_view(session, window, tries=5)
                    session.click(window, *farthest_corner(shot, ball))
                time.sleep(0.25)
                # A click aimed inside a moving ball may land outside it:
                # wait for a clear view of either outcome.
                outcomes = (radius + GROW, radius - SHRINK)
                _, ball, _, _ = settled_view(
                    session, window, want=lambda b: any(abs(abs(r) - drawn_radius(b)) <= 2 for r in outcomes))
                seen = [r for r in outcomes if abs(abs(r) - drawn_radius(ball)) <= 2]
                radius = seen[0] if seen else radius
            balls, paddles = [], []
            for _ in range(3 * SHOTS):
                shot, ball, paddle, _ = settled_view(session, window)
                if clear(shot, ball) and abs(drawn_radius(ball) - target) <= 2:
                    balls.append(cut(shot, ball))
                    paddles.append(cut(shot, paddle))
                if len(balls) == SHOTS:
                    break
            print(f"     {name}: radius {target}, {len(balls)} of {SHOTS} shots show it")
            if balls:
                cuts[f"ball radius {target}"] = most_frequent(balls)
                cuts[f"paddle with ball radius {target}"] = most_frequent(paddles)
    finally:
        process.kill()
        process.wait()
    return cuts


def letter(pixel):
    return {(255, 255, 255): ".", (255, 0, 0): "R", (0, 255, 0): "G"}.get(pixel, "?")


def show_difference(name, ours, theirs):
    print(f"{name}: {len(ours[0]) // 3}x{len(ours)} here, {len(theirs[0]) // 3}x{len(theirs)} under Wine")
    for y in range(min(len(ours), len(theirs), 24)):
        mine = "".join(letter(tuple(ours[y][i:i + 3])) for i in range(0, len(ours[y]), 3))
        wine = "".join(letter(tuple(theirs[y][i:i + 3])) for i in range(0, len(theirs[y]), 3))
        marks = "".join("*" if a != b else "." for a, b in zip(mine, wine))
        print(f"  {mine}  {wine}  {marks}")


def main():
    linux_program, wine, windows_program = sys.argv[1:4]
    if not os.path.exists(linux_program):
        print(f"skipped: {linux_program} is not built")
        return 77
    session = XSession()
    try:
        ours = record(session, [linux_program], timeout=10)
        session.fresh_wine_server()
        theirs = record(session, [wine, windows_program], timeout=90)
    finally:
        session.close()
    failures = 0
    for name in sorted(set(ours) | set(theirs)):
        if name not in ours or name not in theirs:
            print(f"FAIL {name}: seen only {'here' if name in ours else 'under Wine'}")
            failures += 1
        elif ours[name] != theirs[name]:
            print(f"FAIL {name} differs")
            show_difference(name, ours[name], theirs[name])
            failures += 1
        else:
            print(f"ok   {name}: {len(ours[name][0]) // 3}x{len(ours[name])} pixels identical")
    if len(ours) < 2 * len(TARGETS):
        print(f"FAIL only {len(ours)} of {2 * len(TARGETS)} cut-outs were taken")
        failures += 1
    print("pixels " + ("passed" if failures == 0 else "FAILED"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
