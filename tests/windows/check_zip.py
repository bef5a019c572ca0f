#!/usr/bin/env python3
"""Packs the Windows build as `cpack -G ZIP` does for a release and checks
the archive: pelloma-VERSION-win32.zip holding one folder of that name with
the executable as built, the README, the licence and the changelog.

    check_zip.py CPACK BUILD_DIR VERSION EXE
"""

import os
import subprocess
import sys
import tempfile
import zipfile


def main():
    cpack, build_dir, version, exe = sys.argv[1:5]
    name = f"pelloma-{version}-win32"
    expected = {f"{name}/{file}" for file in ("pelloma.exe", "README.md", "LICENSE", "CHANGELOG.md")}
    with tempfile.TemporaryDirectory(prefix="pelloma-zip-") as scratch:
        subprocess.run([cpack, "-G", "ZIP", "--config", os.path.join(build_dir, "CPackConfig.cmake"), "-B", scratch],
                       check=True, stdout=subprocess.DEVNULL)
        archive = os.path.join(scratch, f"{name}.zip")
        present = os.path.exists(archive)
        entries, packed_exe = set(), b""
        if present:
            with zipfile.ZipFile(archive) as packed:
                entries = {entry for entry in packed.namelist() if not entry.endswith("/")}
                packed_exe = packed.read(f"{name}/pelloma.exe") if f"{name}/pelloma.exe" in entries else b""
    with open(exe, "rb") as built:
        built_exe = built.read()
    checks = [
        (f"cpack writes {name}.zip", present),
        (f"the archive holds exactly {sorted(expected)} (holds {sorted(entries)})", entries == expected),
        ("the packed executable is the one built", packed_exe == built_exe),
    ]
    for what, ok in checks:
        print(("ok   " if ok else "FAIL ") + what)
    return 0 if all(ok for _, ok in checks) else 1


if __name__ == "__main__":
    sys.exit(main())
