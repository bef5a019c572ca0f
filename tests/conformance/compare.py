#!/usr/bin/env python3
"""Runs a conformance probe built for Windows (under Wine) and the same probe
built against winlayer, on each of winlayer's hosts, in one private X
session, and compares what they print.

    compare.py LINUX_PROBE WINE WINDOWS_PROBE
Exit 77 (skipped) when the Linux probe has not been built."""

import difflib
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from xsession import XSession  # noqa: E402


# The hosts the Linux probe runs on.
LINUX_HOSTS = {"desktop": {}, "headless": {"WINLAYER_HOST": "headless"}}


def run(session, command, extra_env=None):
    env = dict(session.env, **(extra_env or {}))
    result = subprocess.run(command, env=env, capture_output=True, text=True, timeout=120)
    print(f"$ {' '.join(command)}  (exit {result.returncode})\n{result.stderr.strip()}", flush=True)
    return result.stdout.splitlines(), result.returncode


def main():
    linux_probe, wine, windows_probe = sys.argv[1:4]
    if not os.path.exists(linux_probe):
        print(f"skipped: {linux_probe} is not built")
        return 77
    session = XSession()
    try:
        ours = {host: run(session, [linux_probe], env) for host, env in LINUX_HOSTS.items()}
        session.fresh_wine_server()
        theirs, their_code = run(session, [wine, windows_probe])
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
