#!/usr/bin/env python3
"""Fails when a function declared in winlayer's headers has no FUZZ_CALL
entry in the API fuzzer's tables, so that the fuzzer grows with the layer.

    check_fuzzed_functions.py INCLUDE_DIR FUZZ_TABLES_DIR"""

import pathlib
import re
import sys

# The program's own entry point, which the layer calls and never provides.
NOT_CALLED = {"WinMain"}


def main():
    include, tables = map(pathlib.Path, sys.argv[1:3])
    declared = set()
    for header in include.glob("*.h"):
        declared |= set(re.findall(r"\bWINAPIV?\s+(\w+)\s*\(", header.read_text(errors="replace")))
    fuzzed = set()
    for source in tables.glob("*.cpp"):
        fuzzed |= set(re.findall(r"\bFUZZ_CALL\(\s*(\w+)", source.read_text()))
    missing = sorted(declared - fuzzed - NOT_CALLED)
    unknown = sorted(fuzzed - declared)
    for name in missing:
        print(f"declared but not fuzzed: {name} (add a FUZZ_CALL line to its family's table in {tables})")
    for name in unknown:
        print(f"fuzzed but not declared: {name}")
    print(f"{len(declared - NOT_CALLED)} declared functions, {len(fuzzed & declared)} fuzzed")
    return 1 if missing or unknown else 0


if __name__ == "__main__":
    sys.exit(main())
