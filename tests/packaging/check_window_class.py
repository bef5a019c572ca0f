#!/usr/bin/env python3
"""Starts the program in a private X session and checks that its window's
WM_CLASS is what the desktop entry's StartupWMClass says, so that a desktop
matches the running window to its launcher and icon.

    check_window_class.py PROGRAM DESKTOP_FILE
"""

import configparser
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from xsession import EVENT_TIMEOUT, XSession  # noqa: E402

TITLE = "Pelloma Showcase"


def startup_wm_class(desktop_file):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(desktop_file)
    return entry["Desktop Entry"].get("StartupWMClass")


def main():
    program, desktop_file = sys.argv[1:3]
    wanted = startup_wm_class(desktop_file)
    session = XSession()
    try:
        process = subprocess.Popen([program], env=session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            window = session.find_window(TITLE, EVENT_TIMEOUT)
            found = session.run("xprop", "-id", window, "WM_CLASS").stdout if window else ""
        finally:
            process.terminate()
            process.wait(timeout=10)
    finally:
        session.close()
    names = re.findall(r'"([^"]*)"', found)
    checks = [
        (f"a window titled '{TITLE}' appears", bool(window)),
        (f"WM_CLASS is instance pelloma, class {wanted} (is {names})", names == ["pelloma", wanted]),
    ]
    for what, ok in checks:
        print(("ok   " if ok else "FAIL ") + what)
    return 0 if all(ok for _, ok in checks) else 1


if __name__ == "__main__":
    sys.exit(main())
