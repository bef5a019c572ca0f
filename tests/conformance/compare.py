#!/usr/bin/env python3
"""Runs the conformance probe built against winlayer and the one built for
Windows (under Wine) in one private X session and compares what they print.

    compare.py LINUX_PROBE WINE WINDOWS_PROBE
Exit 77 (skipped) when the Linux probe has not been built."""

import difflib
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from xsession import XSession  # noqa: E402


def run(session, command):
    result = subprocess.run(command, env=session.env, capture_output=True, text=True, timeout=120)
    print(f"$ {' '.join(command)}  (exit {result.returncode})\n{result.stderr.strip()}", flush=True)
    return result.stdout.splitlines(), result.returncode


def main():
    linux_probe, wine, windows_probe = sys.argv[1:4]
    if not os.path.exists(linux_probe):
        print(f"skipped: {linux_probe} is not built")
        return 77
    session = XSession()
    try:
        ours, our_code = run(session, [linux_probe])
        session.fresh_wine_server()
        theirs, their_code = run(session, [wine, windows_probe])
    finally:
        session.close()
    diff = list(difflib.unified_diff(theirs, ours, "wine", "winlayer", lineterm=""))
    print("\n".join(diff) if diff else "\n".join(ours))
    same = not diff and our_code == their_code and ours
    print("conformance " + ("passed" if same else "FAILED"))
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main())
