#!/usr/bin/env python3
"""Valgrind memcheck of the real program for a few seconds in a private X
session, with keys and a click inside the ball and one outside, closed
through the window manager: no invalid read or write anywhere, and no
definite leak of memory that this project's code allocated (leaks inside
system libraries, reached through SDL's start-up, are listed but not
counted).

    memcheck.py PROGRAM
"""

import re
import subprocess
import sys
import time

from e2e import TITLE, check, failures, farthest_corner, look_at, near
from stopped_program import StoppedProgram
from xsession import XSession

OUR_CODE = re.compile(r"winlayer::|MainWndProc|WinMain|StartMotion|LayOutScene|MovePaddle|ClickAt|AdvanceBall|"
                      r"BallBox|PaddleBox|\(winlayer_main\.cpp|\(main_window\.cpp|\(win_main\.cpp")


def records(log, heading):
    """The blocks of valgrind's log whose first line matches `heading`."""
    blocks, current = [], None
    for line in log.splitlines():
        text = re.sub(r"^==\d+== ?", "", line)
        if re.search(heading, text):
            current = [text]
            blocks.append(current)
        elif current is not None:
            if text.strip() == "":
                current = None
            else:
                current.append(text)
    return blocks


def allocated_by_us(block):
    """Whether the function that called the allocator is ours."""
    callers = [line for line in block if line.strip().startswith("by ")]
    return bool(callers) and bool(OUR_CODE.search(callers[0]))


def click_inside_and_outside(session, window):
    """A click inside the ball and one outside, both sent while the program
    is stopped with the ball where the first is aimed: it grows the ball to
    radius 100 and shrinks it to 50."""
    program = StoppedProgram.of_window(session, window)
    look = look_at(session, window)
    with program.frozen(look, lambda frame: frame.clear) as aimed:
        if aimed is None:
            check(False, "the ball is seen clear of the edges to be clicked")
            return
        session.click(window, *aimed.ball.centre)
        session.click(window, *farthest_corner(aimed.shot, aimed.ball))
    with program.after_click(look, aimed) as seen:
        width = seen.ball.width if seen else None
        check(seen is not None and near(width, 104, 6), f"the clicks take the ball to radius 50 ({width})")


def main():
    program = sys.argv[1:]
    session = XSession()
    try:
        process = subprocess.Popen(["valgrind", "--leak-check=full", "--show-leak-kinds=definite",
                                    "--num-callers=40", *program], env=session.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        window = session.find_window(TITLE, 60)
        check(window is not None, "the window appears under valgrind")
        if window is not None:
            session.keys("Right", "Left")
            click_inside_and_outside(session, window)
            time.sleep(4)
            session.close_through_window_manager(window)
        try:
            _, log = process.communicate(timeout=120)
        except subprocess.TimeoutExpired:
            process.kill()
            _, log = process.communicate()
    finally:
        session.close()
    invalid = records(log, r"^Invalid (read|write|free)")
    definite = records(log, r"are definitely lost in loss record")
    ours = [block for block in definite if allocated_by_us(block)]
    for block in definite:
        if block not in ours:
            print("not ours:\n  " + "\n  ".join(block[:12]))
    summary = [line for line in log.splitlines() if "ERROR SUMMARY" in line or "definitely lost:" in line]
    print("\n".join(summary))
    for block in invalid + ours:
        print("\n".join(block))
    check(process.returncode == 0, f"it exits with 0 ({process.returncode})")
    check(not invalid, f"no invalid reads, writes or frees ({len(invalid)})")
    check(not ours, f"no definite leak in our code ({len(ours)})")
    print(f"memcheck {'FAILED' if failures else 'passed'}: {len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
