#!/usr/bin/env python3
"""The Linux build and the Windows build under Wine, pixel for pixel: each
is started in the same private X session and driven with clicks to ball
radii 40, 100, 60 and 10; the ball and the paddle are cut out of
screenshots along their boxes (with a margin) and the cut-outs of the two
builds must be identical. Every screenshot is taken while the program is
stopped (SIGSTOP), and a click meant for the ball is sent before it runs
again, so that a loaded machine slows the test down but neither makes
clicks miss nor catches paints half done.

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

from e2e import TITLE, farthest_corner, look_at
from stopped_program import StoppedProgram
from xsession import EVENT_TIMEOUT, WINE_START_TIMEOUT, XSession

MARGIN = 3
SHOTS = 4  # frames per radius; the most frequent cut-out stands for it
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
            # Smaller balls are a dot or nothing; larger ones rarely stand
            # clear of the edges to be measured.
            if nxt not in seen and 10 <= abs(nxt) <= 160 and len(clicks) < 10:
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


def drawn_radius(ball):
    return (ball.width - 4) // 2 if ball.found else 0


def click_to(session, window, program, radius, target):
    """Clicks until the ball is drawn at radius |target|, each click sent
    while the program is stopped with the ball where the click is aimed,
    and its outcome seen before the next. The signed radius reached, or
    None."""
    look = look_at(session, window)
    for _ in range(12):
        clicks = plan(radius, target)
        if clicks is None:
            return None
        if not clicks:
            return radius
        # A ball that grows with its centre nearer an edge than its new
        # radius stays there, never clear to be measured.
        grown = abs(radius + GROW) if clicks[0] == "inside" else 0
        with program.frozen(look, lambda frame: frame.clear and frame.has_room(grown)) as aimed:
            if aimed is None:
                return None
            ball = aimed.ball
            session.click(window, *(ball.centre if clicks[0] == "inside" else farthest_corner(aimed.shot, ball)))
        # The ball moves 2 pixels a paint: a click aimed at its centre
        # lands inside unless the program paints many frames before it
        # reads the click. Either outcome is seen and planned from.
        outcomes = (radius + GROW, radius - SHRINK)
        with program.frozen(look, lambda frame: frame.clear and any(
                abs(abs(r) - drawn_radius(frame.ball)) <= 2 for r in outcomes)) as seen:
            if seen is None:
                return None
            radius = next(r for r in outcomes if abs(abs(r) - drawn_radius(seen.ball)) <= 2)
    return None


def cut_outs(session, window, program, target):
    """SHOTS cut-outs of the ball at radius `target` and of the paddle,
    each from a frame of its own (the ball moved)."""
    look = look_at(session, window)
    balls, paddles, last = [], [], None
    for _ in range(SHOTS):
        with program.frozen(look, lambda frame: frame.clear and abs(drawn_radius(frame.ball) - target) <= 2 and
                            (frame.ball.left, frame.ball.top) != last) as seen:
            if seen is None:
                break
            balls.append(cut(seen.shot, seen.ball))
            paddles.append(cut(seen.shot, seen.paddle))
            last = (seen.ball.left, seen.ball.top)
        time.sleep(0.03)
    return balls, paddles


def record(session, command, timeout):
    """The cut-outs of the ball at each target radius and of the paddle."""
    process = subprocess.Popen(command, env=session.env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    name = command[-1].split("/")[-1]
    cuts = {}
    try:
        started = time.monotonic()
        window = session.find_window(TITLE, timeout)
        if window is None:
            print(f"no window from {' '.join(command)}")
            return cuts
        program = StoppedProgram.of_window(session, window)
        print(f"     {name}: window after {time.monotonic() - started:.1f} s, process {program.pid} ({program.name})")
        session.activate(window)
        radius = 40  # signed, as the program keeps it
        for target in TARGETS:
            began = time.monotonic()
            radius = click_to(session, window, program, radius, target)
            if radius is None:
                print(f"     {name}: radius {target} not reached")
                break
            balls, paddles = cut_outs(session, window, program, target)
            alike = balls.count(most_frequent(balls)) if balls else 0
            print(f"     {name}: radius {target} in {time.monotonic() - began:.1f} s, {alike} of {SHOTS} shots alike")
            if balls:
                cuts[f"ball radius {target}"] = most_frequent(balls)
                cuts[f"paddle with ball radius {target}"] = most_frequent(paddles)
        print(f"     {name}: {program.screenshots} screenshots, {program.torn} of them half painted")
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
        ours = record(session, [linux_program], timeout=EVENT_TIMEOUT)
        session.fresh_wine_server()
        theirs = record(session, [wine, windows_program], timeout=WINE_START_TIMEOUT)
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
