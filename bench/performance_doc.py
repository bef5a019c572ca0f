"""Writing a benchmark's section of docs/performance.md and describing the
machine and revision it measured."""

import os
import platform
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))


def replace_section(path, heading, section):
    """Puts `section` (starting with the line `heading`) in place of the old
    one in the file, leaving every other part as it was."""
    text = open(path).read() if os.path.exists(path) else "# Performance\n"
    lines = text.splitlines(keepends=True)
    start = next((i for i, line in enumerate(lines) if line.strip() == heading), None)
    if start is None:
        body = text.rstrip("\n") + "\n\n" + section
    else:
        end = next((i for i in range(start + 1, len(lines)) if lines[i].startswith("## ")), len(lines))
        rest = "".join(lines[end:])
        body = "".join(lines[:start]) + section + ("\n" + rest if rest else "")
    with open(path, "w") as f:
        f.write(body)


def cpu_model():
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                return line.split(":", 1)[1].strip()
    return platform.processor() or "unknown CPU"


def revision():
    run = subprocess.run(["git", "-C", HERE, "describe", "--always", "--dirty"], capture_output=True, text=True)
    return run.stdout.strip() or "unknown"
