"""A classic program's two builds side by side: its Linux build on
winlayer's X11 host (or on others) and its Windows build under Wine, each
shown in turn in one private X session, given the same xdotool input, and
screenshotted once it has settled. The callers judge the two screenshots."""

import os
import subprocess
import time

from stopped_program import StoppedProgram
from xsession import EVENT_TIMEOUT, XSession

# Exit code CTest reads as "skipped".
SKIPPED = 77
# The first word of a step after which the window shows something new.
CHANGES = "CHANGES"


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


class _Shot:
    """A screenshot, whole when `ready` says it shows a finished paint."""

    def __init__(self, pixels, ready):
        self.pixels = pixels
        self.whole = ready(pixels)


def stopped_shot(session, window, ready):
    """A screenshot taken with the program stopped (SIGSTOP) that `ready`
    accepts, for a program that keeps painting; None if none does."""
    program = StoppedProgram.of_window(session, window)
    with program.frozen(lambda: _Shot(session.screenshot(window), ready), lambda shot: shot.whole,
                        running=0.05) as shot:
        return shot.pixels if shot else None


def changed(session, window, before):
    """Whether the window shows something else than `before` within
    EVENT_TIMEOUT."""
    deadline = time.monotonic() + EVENT_TIMEOUT
    while time.monotonic() < deadline:
        if session.screenshot(window) != before:
            return True
        time.sleep(0.02)
    return False


def show(session, command, title, steps=(), ready=None):
    """Runs the command, gives its window the steps (xdotool commands, where
    WINDOW stands for the program's window; one that begins with CHANGES
    changes what the window shows, and the next step waits until it has)
    and returns the settled screenshot, or None when no window appeared (or
    a step that changes it did not). With `ready`, the
    screenshot is one taken with the program stopped that `ready`
    accepts (stopped_shot)."""
    process = subprocess.Popen(command, env=session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = session.find_window(title, 90)
        if window is None:
            return None
        if steps:
            settled_shot(session, window)
            session.activate(window)
        for step in steps:
            changes = step[0] == CHANGES
            before = session.screenshot(window) if changes else None
            session.run("xdotool", *[window if part == "WINDOW" else part for part in step[changes:]])
            # Each step reaches the program before the next: a screenshot
            # waits for the display server to have handled it, and one that
            # changes the window is followed only once the program has
            # drawn it (moves not yet read would merge into the next).
            if changes:
                if not changed(session, window, before):
                    return None
            else:
                session.screenshot(window)
                time.sleep(0.1)
        return stopped_shot(session, window, ready) if ready else settled_shot(session, window)
    finally:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def on_x11(session, linux_dir, program, title, steps, ready, theirs):
    """The Linux build on winlayer's X11 host, in the session Wine shows in."""
    return show(session, [os.path.join(linux_dir, program)], title, steps, ready)


def compare_builds(argv, what, title_and_steps, judge, hosts=(("X11", on_x11),)):
    """compare.py LINUX_DIR WINE WINDOWS_DIR PROGRAM...: for each program,
    title_and_steps(program) gives its window's title, its steps and
    optionally `ready` (see show); its screenshot under Wine and the Linux
    build's (LINUX_DIR/PROGRAM) on each of `hosts` go to judge(program,
    ours, theirs), which returns the problems it finds. `hosts` are (name,
    shoot) pairs, shoot(session, linux_dir, program, title, steps, ready,
    theirs) returning the Linux build's screenshot there (on_x11 shows it in
    the X session, `session`, Wine shows in; `theirs` is the Windows
    build's screenshot, for a host that finds the window by it); every
    host's is judged against the same Wine screenshot. Returns the exit code."""
    linux_dir, wine, windows_dir, programs = argv[1], argv[2], argv[3], argv[4:]
    if not all(os.path.exists(os.path.join(linux_dir, p)) for p in programs):
        print(f"skipped: the Linux programs are not built in {linux_dir}")
        return SKIPPED
    session = XSession()
    failed = False
    try:
        for program in programs:
            title, steps, *ready = title_and_steps(program)
            ready = ready[0] if ready else None
            theirs = show(session, [wine, os.path.join(windows_dir, program + ".exe")], title, steps, ready)
            session.fresh_wine_server()
            if theirs is None:
                print(f"{program}: no picture under Wine (no window, or a step that changes it did not)")
                failed = True
                continue
            for name, shoot in hosts:
                ours = shoot(session, linux_dir, program, title, steps, ready, theirs)
                if ours is None:
                    print(f"{program}: no picture on {name} (no window, or a step that changes it did not)")
                    failed = True
                    continue
                if len(hosts) > 1:
                    print(f"{program} on {name}:")
                problems = judge(program, ours, theirs)
                for problem in problems:
                    print(f"  {problem}")
                failed = failed or bool(problems)
    finally:
        session.close()
    print(f"{what} " + ("FAILED" if failed else "passed"))
    return 1 if failed else 0
