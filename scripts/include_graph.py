#!/usr/bin/env python3
"""winlayer's dependency graph between folders, read from its #includes.

Prints each folder-level edge with the number of includes behind it, lowest
layer first. With --check it exits 1, naming the includes, when an edge runs
against the layers: each folder may include only folders below it, the
hosts only the public headers (include/), and geometry/ and gdi32/raster/
none of the platform's headers (windows.h and the headers it includes).

    scripts/include_graph.py [--check] [winlayer folder]
"""

import argparse
import re
import sys
from collections import defaultdict
from pathlib import Path

# Lowest first. A folder may include the folders before it (hosts excepted);
# kernel32 holds the runtime functions that need nothing but the headers.
LAYERS = ["include", "kernel32", "geometry", "fonts", "gdi32/raster", "gdi32", "user32", "core", "main"]
HOSTS = "hosts"
# Folders that know nothing of Win32: they may not include the platform's headers.
NO_WIN32 = {"geometry", "gdi32/raster"}
WIN32_HEADERS = {"windows.h", "windef.h", "winbase.h", "wingdi.h", "winuser.h", "winerror.h"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def folder_of(path, root):
    """The folder a file belongs to: its first level under the root, with
    gdi32/raster on its own."""
    parts = path.relative_to(root).parts
    if parts[:2] == ("gdi32", "raster"):
        return "gdi32/raster"
    return parts[0]


def target_of(source, quote, name, root):
    """The winlayer file an include names, or None for system headers."""
    if quote == '"':
        candidate = (source.parent / name).resolve()
        return candidate if candidate.is_file() and root in candidate.parents else None
    candidate = root / "include" / name
    return candidate if candidate.is_file() else None


def edges(root):
    found = defaultdict(list)
    for source in sorted(root.rglob("*")):
        if source.suffix not in {".h", ".cpp"}:
            continue
        for quote, name in INCLUDE.findall(source.read_text(encoding="utf-8")):
            target = target_of(source, quote, name, root)
            if target is None:
                continue
            a, b = folder_of(source, root), folder_of(target, root)
            if a in NO_WIN32 and target.name in WIN32_HEADERS:
                found[(a, "win32 headers")].append(f"{source.relative_to(root)} -> {name}")
            elif a != b:
                found[(a, b)].append(f"{source.relative_to(root)} -> {name}")
    return found


def allowed(a, b):
    if b == "win32 headers":
        return False
    if a == HOSTS:
        return b == "include"
    if b == HOSTS or a not in LAYERS or b not in LAYERS:
        return False
    return LAYERS.index(b) < LAYERS.index(a)


def rank(folder):
    return LAYERS.index(folder) if folder in LAYERS else len(LAYERS)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail on an edge that runs up")
    parser.add_argument("root", nargs="?", default=Path(__file__).resolve().parent.parent / "winlayer")
    args = parser.parse_args()
    root = Path(args.root).resolve()
    graph = edges(root)
    wrong = []
    for (a, b), includes in sorted(graph.items(), key=lambda item: (rank(item[0][0]), item[0])):
        ok = allowed(a, b)
        print(f"{a:14} -> {b:14} {len(includes):3}{'' if ok else '  NOT ALLOWED'}")
        if not ok:
            wrong.extend(includes)
    if args.check and wrong:
        print("\nincludes against the layers " + " <- ".join(LAYERS) + " (hosts: include only; no Win32 headers in " +
              ", ".join(sorted(NO_WIN32)) + "):", file=sys.stderr)
        for line in wrong:
            print("  " + line, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
