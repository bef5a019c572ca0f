#!/usr/bin/env python3
"""Checks that the Windows build is what it must be: a PE32 executable for
x86, GUI subsystem, importing only system DLLs.

    check_executable.py OBJDUMP EXE
"""

import re
import subprocess
import sys

SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll"}


def main():
    objdump, exe = sys.argv[1:3]
    dump = subprocess.run([objdump, "-f", "-p", exe], capture_output=True, text=True, check=True).stdout
    imports = {name.lower() for name in re.findall(r"DLL Name: (\S+)", dump)}
    checks = [
        ("PE32 (not PE32+)", re.search(r"Magic\s+010b", dump) is not None),
        ("x86 (i386)", "architecture: i386" in dump),
        ("GUI subsystem", re.search(r"Subsystem\s+00000002", dump) is not None),
        (f"imports only system DLLs {sorted(imports)}", bool(imports) and imports <= SYSTEM_DLLS),
    ]
    for what, ok in checks:
        print(("ok   " if ok else "FAIL ") + what)
    return 0 if all(ok for _, ok in checks) else 1


if __name__ == "__main__":
    sys.exit(main())
