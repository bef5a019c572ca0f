#!/usr/bin/env python3
"""Runs a conformance probe built for Windows (under Wine) and the same probe
built against winlayer, on each of winlayer's hosts, in one private X
session, and compares what they print.

    compare.py [--keys KEYS_FILE] [--screen WIDTHxHEIGHT] LINUX_PROBE WINE WINDOWS_PROBE
With --classic, Wine's visual theme is turned off first. With --screen, the X server's screen has that size (a probe whose output
follows the screen's size gives it the headless host's). With --keys,
each run is typed at: the file names the probe's window
("window: TITLE") and lists xdotool commands, one per line, that are sent to
it once it has the focus (WINDOW in a command stands for the probe's window,
for pointer moves relative to it); the probe is expected to end by itself
afterwards.
The window manager then binds no keys, so every combination reaches the probe.
Exit 77 (skipped) when the Linux probe has not been built."""

import argparse
import difflib
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from program_pair import turn_theme_off  # noqa: E402
from xsession import WINE_START_TIMEOUT, XSession  # noqa: E402


# The hosts the Linux probe runs on (the desktop's own, X11 here, and SDL2),
# and whether keys typed on the X display reach it there (the headless host
# has no keyboard: it runs only probes that are not typed at).
LINUX_HOSTS = {
    "desktop": ({}, True),
    "sdl2": ({"WINLAYER_HOST": "sdl2"}, True),
    "headless": ({"WINLAYER_HOST": "headless"}, False),
}


def read_keys(path):
    """The window title and the xdotool commands of a keys file."""
    title, commands = None, []
    with open(path) as keys:
        for line in keys:
            line = line.strip()
            if line.startswith("window:"):
                title = line.split(":", 1)[1].strip()
            elif line and not line.startswith("#"):
                commands.append(line.split())
    return title, commands


def settle_position(session, window):
    """Waits until the window manager has placed the window (its position
    the same in two looks a little apart), so that pointer moves relative
    to it land where they are meant to."""
    last = None
    for _ in range(50):
        found = session.run("xdotool", "getwindowgeometry", window, check=False).stdout
        if found == last:
            return
        last = found
        time.sleep(0.2)


def type_at(session, env, keys):
    title, commands = keys
    window = session.find_window(title, WINE_START_TIMEOUT)
    if window is None:
        print(f"no window titled '{title}' appeared")
        return
    session.activate(window)
    time.sleep(0.5)
    if any("WINDOW" in command for command in commands):
        settle_position(session, window)
    for command in commands:
        command = [window if part == "WINDOW" else part for part in command]
        if subprocess.run(["xdotool", *command], env=env).returncode != 0:
            # The probe's window is gone: what it printed shows how far it got.
            print(f"xdotool {' '.join(command)} failed")
            return


def run(session, command, extra_env=None, keys=None):
    env = dict(session.env, **(extra_env or {}))
    # Files rather than pipes: the probe must never block on its output
    # while keys are being typed at it.
    with tempfile.TemporaryFile("w+") as stdout, tempfile.TemporaryFile("w+") as stderr:
        process = subprocess.Popen(command, env=env, stdout=stdout, stderr=stderr, text=True)
        if keys:
            type_at(session, env, keys)
        try:
            process.wait(timeout=120)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        stdout.seek(0)
        stderr.seek(0)
        print(f"$ {' '.join(command)}  (exit {process.returncode})\n{stderr.read().strip()}", flush=True)
        return stdout.read().splitlines(), process.returncode


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--keys")
    parser.add_argument("--screen", default="1280x1024")
    # Wine draws the classic look, its visual theme turned off (for probes
    # that print the pixels of scroll bars or frames).
    parser.add_argument("--classic", action="store_true")
    # The hosts to compare, of LINUX_HOSTS (all that the probe can run on
    # when not given).
    parser.add_argument("--hosts", default=",".join(LINUX_HOSTS))
    parser.add_argument("linux_probe")
    parser.add_argument("wine")
    parser.add_argument("windows_probe")
    arguments = parser.parse_args()
    linux_probe, wine, windows_probe = arguments.linux_probe, arguments.wine, arguments.windows_probe
    keys = read_keys(arguments.keys) if arguments.keys else None
    if not os.path.exists(linux_probe):
        print(f"skipped: {linux_probe} is not built")
        return 77
    width, height = (int(side) for side in arguments.screen.split("x"))
    session = XSession(width=width, height=height, window_manager_keys=keys is None)
    try:
        chosen = arguments.hosts.split(",")
        ours = {host: run(session, [linux_probe], env, keys)
                for host, (env, typed) in LINUX_HOSTS.items() if host in chosen and (typed or keys is None)}
        if arguments.classic:
            turn_theme_off(session, wine)
        else:
            session.fresh_wine_server()
        theirs, their_code = run(session, [wine, windows_probe], keys=keys)
    finally:
        session.close()
    passed = True
    for host, (lines, code) in ours.items():
        diff = list(difflib.unified_diff(theirs, lines, "wine", f"winlayer ({host} host)", lineterm=""))
        print("\n".join(diff) if diff else f"winlayer ({host} host) printed the same {len(lines)} lines")
        if diff or code != their_code or not lines:
            print(f"exit codes: wine {their_code}, winlayer ({host} host) {code}")
            passed = False
    if passed:
        print("\n".join(theirs))
    print("conformance " + ("passed" if passed else "FAILED"))
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
