"""A classic program's two builds side by side: its Linux build on
winlayer's X11 host and its Windows build under Wine, each shown in turn in
one private X session, given the same xdotool input, and screenshotted once
it has settled. The callers judge the two screenshots."""

import os
import subprocess
import time

from xsession import XSession

# Exit code CTest reads as "skipped".
SKIPPED = 77


def settled_shot(session, window):
    """A screenshot once two in a row, a little apart, are the same (the
    programs paint only when something happens)."""
    last = None
    for _ in range(100):
        shot = session.screenshot(window)
        if shot == last:
            return shot
        last = shot
        time.sleep(0.2)
    return last


def show(session, command, title, steps=()):
    """Runs the command, gives its window the steps (xdotool commands, where
    WINDOW stands for the program's window) and returns the settled
    screenshot, or None when no window appeared."""
    process = subprocess.Popen(command, env=session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = session.find_window(title, 90)
        if window is None:
            return None
        if steps:
            settled_shot(session, window)
            session.activate(window)
        for step in steps:
            session.run("xdotool", *[window if part == "WINDOW" else part for part in step])
            # Each step reaches the program before the next: a screenshot
            # waits for the display server to have handled it.
            session.screenshot(window)
            time.sleep(0.1)
        return settled_shot(session, window)
    finally:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def compare_builds(argv, what, title_and_steps, judge):
    """compare.py LINUX_DIR WINE WINDOWS_DIR PROGRAM...: for each program,
    its two screenshots go to judge(program, ours, theirs), which returns
    the problems it finds. Returns the exit code."""
    linux_dir, wine, windows_dir, programs = argv[1], argv[2], argv[3], argv[4:]
    if not all(os.path.exists(os.path.join(linux_dir, p)) for p in programs):
        print(f"skipped: the Linux programs are not built in {linux_dir}")
        return SKIPPED
    session = XSession()
    failed = False
    try:
        for program in programs:
            title, steps = title_and_steps(program)
            ours = show(session, [os.path.join(linux_dir, program)], title, steps)
            session.fresh_wine_server()
            theirs = show(session, [wine, os.path.join(windows_dir, program + ".exe")], title, steps)
            if ours is None or theirs is None:
                print(f"{program}: no window (winlayer {ours is not None}, Wine {theirs is not None})")
                failed = True
                continue
            problems = judge(program, ours, theirs)
            for problem in problems:
                print(f"  {problem}")
            failed = failed or bool(problems)
    finally:
        session.close()
    print(f"{what} " + ("FAILED" if failed else "passed"))
    return 1 if failed else 0
