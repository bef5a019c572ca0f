#!/usr/bin/env python3
"""Installs the build into a temporary prefix, as `cmake --install` does for
a packager, and checks the tree: exactly the program and its data, a desktop
entry and AppStream metadata that pass their validators and agree with the
program and the project version, and a changelog that names that version.

    check_install.py CMAKE BUILD_DIR VERSION DESKTOP_FILE_VALIDATE APPSTREAMCLI
"""

import configparser
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
EXPECTED = {
    "bin/pelloma",
    "lib/pelloma/libwinlayer_sdl2.so",
    "share/applications/pelloma.desktop",
    "share/metainfo/pelloma.metainfo.xml",
    "share/icons/hicolor/scalable/apps/pelloma.svg",
    "share/doc/pelloma/README.md",
    "share/doc/pelloma/LICENSE",
    "share/doc/pelloma/CHANGELOG.md",
} | {f"share/icons/hicolor/{size}x{size}/apps/pelloma.png" for size in ICON_SIZES}

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def installed_files(prefix):
    return {os.path.relpath(os.path.join(folder, name), prefix)
            for folder, _, names in os.walk(prefix) for name in names}


def validator(command, path):
    result = subprocess.run(command + [path], capture_output=True, text=True)
    output = (result.stdout + result.stderr).strip()
    check(result.returncode == 0, f"{os.path.basename(command[0])} accepts {os.path.basename(path)}")
    if result.returncode != 0 or output:
        print("     " + output.replace("\n", "\n     "))


def check_desktop_entry(path):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(path)
    group = entry["Desktop Entry"]
    check(group.get("Exec") == "pelloma", "the entry starts the installed program by name")
    check(group.get("Icon") == "pelloma", "the entry's icon is the installed theme icon")
    check(group.get("StartupWMClass") == "Pelloma", "StartupWMClass is the X11 class the program sets")


def check_metainfo(path, version):
    root = ET.parse(path).getroot()
    launchable = root.find("launchable[@type='desktop-id']")
    check(launchable is not None and launchable.text == "pelloma.desktop",
          "the metadata launches pelloma.desktop (the Wayland app id is pelloma)")
    releases = [release.get("version") for release in root.iter("release")]
    check(releases[:1] == [version], f"the newest release is {version} (found {releases})")
    images = [image.text for image in root.iter("image")]
    check(any(image.endswith("/docs/screenshot.png") for image in images), "the screenshot is docs/screenshot.png")


def check_changelog(path, version):
    with open(path, encoding="utf-8") as changelog:
        headings = [line[3:].split()[0] for line in changelog if line.startswith("## ")]
    check(headings[:1] == [version], f"the changelog's newest entry is {version} (found {headings[:1]})")


def main():
    cmake, build_dir, version, desktop_file_validate, appstreamcli = sys.argv[1:6]
    with tempfile.TemporaryDirectory(prefix="pelloma-install-") as prefix:
        subprocess.run([cmake, "--install", build_dir, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        files = installed_files(prefix)
        check(not EXPECTED - files, f"everything is installed (missing {sorted(EXPECTED - files)})")
        check(not files - EXPECTED, f"nothing else is installed (extra {sorted(files - EXPECTED)})")
        program = os.path.join(prefix, "bin/pelloma")
        check(os.access(program, os.X_OK), "the program is executable")

        desktop = os.path.join(prefix, "share/applications/pelloma.desktop")
        metainfo = os.path.join(prefix, "share/metainfo/pelloma.metainfo.xml")
        validator([desktop_file_validate], desktop)
        validator([appstreamcli, "validate", "--no-net"], metainfo)
        check_desktop_entry(desktop)
        check_metainfo(metainfo, version)
        check_changelog(os.path.join(prefix, "share/doc/pelloma/CHANGELOG.md"), version)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
