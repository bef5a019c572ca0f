#!/usr/bin/env python3
"""Reads the resources of pelloma.exe back: the icon group built from the
project's .ico, the version information carrying the project version, and
the application manifest (asInvoker, Windows 7 to 11, not DPI-aware).

    check_resources.py OBJDUMP EXE VERSION ICO
"""

import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
SUPPORTED_OS = {
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "Windows 7",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "Windows 8",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "Windows 8.1",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "Windows 10 and 11",
}
ASM_V3 = "urn:schemas-microsoft-com:asm.v3"
COMPATIBILITY = "urn:schemas-microsoft-com:compatibility.v1"


def rsrc_section(objdump, exe):
    """The .rsrc section's bytes and its relative virtual address (empty
    when the executable has no resources)."""
    headers = subprocess.run([objdump, "-h", "-p", exe], capture_output=True, text=True, check=True).stdout
    base = int(re.search(r"ImageBase\s+([0-9a-fA-F]+)", headers).group(1), 16)
    section = re.search(r"\.rsrc\s+([0-9a-f]+)\s+([0-9a-f]+)\s+[0-9a-f]+\s+([0-9a-f]+)", headers)
    if section is None:
        return b"", 0
    size, vma, offset = section.groups()
    with open(exe, "rb") as image:
        image.seek(int(offset, 16))
        return image.read(int(size, 16)), int(vma, 16) - base


def resources(section, rva):
    """{(type, id): bytes} for every resource with numeric type and id (the
    first language of each)."""
    def entries(at):
        named, numbered = struct.unpack_from("<HH", section, at + 12)
        for index in range(named + numbered):
            name, target = struct.unpack_from("<II", section, at + 16 + 8 * index)
            yield name, target

    def first_leaf(target):
        while target & 0x80000000:
            target = next(entries(target & 0x7FFFFFFF))[1]
        data_rva, size = struct.unpack_from("<II", section, target)
        return section[data_rva - rva:data_rva - rva + size]

    found = {}
    if not section:
        return found
    for kind, names in entries(0):
        for name, target in entries(names & 0x7FFFFFFF):
            if not (kind | name) & 0x80000000:
                found[(kind, name)] = first_leaf(target)
    return found


def ico_sizes(path):
    with open(path, "rb") as ico:
        data = ico.read()
    _, kind, count = struct.unpack_from("<HHH", data, 0)
    assert kind == 1, "not an icon file"
    return sorted((data[6 + 16 * i] or 256, data[7 + 16 * i] or 256) for i in range(count))


def group_icon(found):
    """The sizes in the first icon group, and whether each names an icon."""
    groups = sorted(key for key in found if key[0] == RT_GROUP_ICON)
    if not groups:
        return [], False
    data = found[groups[0]]
    _, kind, count = struct.unpack_from("<HHH", data, 0)
    sizes, ids = [], []
    for index in range(count):
        width, height = data[6 + 14 * index], data[7 + 14 * index]
        sizes.append((width or 256, height or 256))
        ids.append(struct.unpack_from("<H", data, 6 + 14 * index + 12)[0])
    return sorted(sizes), kind == 1 and all((RT_ICON, i) in found for i in ids)


def version_info(found):
    """The fixed file version (as a.b.c.d) and the string table's values."""
    data = found.get((RT_VERSION, 1))
    if data is None:
        return None, {}
    fixed = data.find(struct.pack("<I", 0xFEEF04BD))
    ms, ls = struct.unpack_from("<II", data, fixed + 8)
    fixed_version = f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"
    text = data.decode("utf-16-le", errors="replace")
    strings = dict(re.findall(r"(\w+)\x00+([^\x00]*)\x00", text))
    return fixed_version, strings


def manifest(found):
    data = found.get((RT_MANIFEST, 1))
    return ET.fromstring(data) if data is not None else None


def main():
    objdump, exe, version, ico = sys.argv[1:5]
    found = resources(*rsrc_section(objdump, exe))
    group_sizes, group_complete = group_icon(found)
    fixed_version, strings = version_info(found)
    root = manifest(found)
    levels = [] if root is None else [e.get("level") for e in root.iter(f"{{{ASM_V3}}}requestedExecutionLevel")]
    systems = set() if root is None else {e.get("Id") for e in root.iter(f"{{{COMPATIBILITY}}}supportedOS")}
    dpi = {} if root is None else {e.tag.split("}")[-1]: e.text for e in root.iter()
                                   if e.tag.split("}")[-1] in ("dpiAware", "dpiAwareness")}

    checks = [
        (f"an icon group with the .ico's sizes {ico_sizes(ico)}", group_sizes == ico_sizes(ico)),
        ("every image of the icon group is present", group_complete),
        (f"fixed file version {fixed_version} is {version}.0", fixed_version == f"{version}.0"),
        (f"FileVersion and ProductVersion are {version}",
         strings.get("FileVersion") == version and strings.get("ProductVersion") == version),
        ("OriginalFilename is pelloma.exe", strings.get("OriginalFilename") == "pelloma.exe"),
        ("a manifest with ID 1", root is not None),
        (f"the manifest asks for asInvoker {levels}", levels == ["asInvoker"]),
        (f"the manifest names Windows 7 to 11 {sorted(SUPPORTED_OS[s] for s in systems & SUPPORTED_OS.keys())}",
         systems == SUPPORTED_OS.keys()),
        (f"the manifest says not DPI-aware {dpi}", dpi == {"dpiAware": "false", "dpiAwareness": "unaware"}),
    ]
    for what, ok in checks:
        print(("ok   " if ok else "FAIL ") + what)
    return 0 if all(ok for _, ok in checks) else 1


if __name__ == "__main__":
    sys.exit(main())
