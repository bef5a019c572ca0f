#!/usr/bin/env python3
"""Runs the text probe built for Windows (under Wine) and built against
winlayer (on the desktop and headless hosts) in one private X session. Lines
that start with "stock" must be the same; the others are printed side by
side, Wine's value first, where they differ (the faces' glyphs and advance
widths are not Wine's).

    compare_text.py LINUX_PROBE WINE WINDOWS_PROBE
Exit 77 (skipped) when the Linux probe has not been built."""

import os
import sys

from compare import LINUX_HOSTS, XSession, run


def keyed(lines):
    """The probe's lines by the name before their first ': '."""
    table = {}
    for line in lines:
        name, _, value = line.partition(": ")
        table[name] = value
    return table


def main():
    linux_probe, wine, windows_probe = sys.argv[1:4]
    if not os.path.exists(linux_probe):
        print(f"skipped: {linux_probe} is not built")
        return 77
    session = XSession()
    try:
        ours = {host: run(session, [linux_probe], LINUX_HOSTS[host][0]) for host in ("desktop", "headless")}
        session.fresh_wine_server()
        theirs, their_code = run(session, [wine, windows_probe])
    finally:
        session.close()
    wine_table = keyed(theirs)
    passed = bool(theirs) and their_code == 0
    for host, (lines, code) in ours.items():
        table = keyed(lines)
        stock_differs = 0
        print(f"--- Wine | winlayer ({host} host), exit {their_code} | {code}")
        for name, value in wine_table.items():
            mine = table.get(name, "(missing)")
            if mine == value:
                continue
            must_match = name.startswith("stock")
            stock_differs += must_match
            print(f"{'MUST MATCH ' if must_match else ''}{name}\n    wine:     {value}\n    winlayer: {mine}")
        for name in table.keys() - wine_table.keys():
            print(f"only on winlayer: {name}: {table[name]}")
        passed = passed and code == 0 and stock_differs == 0 and len(table) == len(wine_table)
    print("text conformance " + ("passed" if passed else "FAILED"))
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
