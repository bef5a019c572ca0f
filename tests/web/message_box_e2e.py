#!/usr/bin/env python3
"""Web test of MessageBoxA, with the program in the worker and on the page's
thread: the page shows each box as an alert, and the program carries on,
with what the box returned, only once it has been closed (the first is
left open for HELD seconds, which the program must have waited).

    message_box_e2e.py DIR   (DIR: index.html and page.js with the program of message_box_program.cpp)
"""

import os
import re
import sys
import time

from selenium.common.exceptions import NoAlertPresentException

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from page import Page, Server  # noqa: E402
from checks import check, failures  # noqa: E402
from web_e2e import NO_OFFSCREEN_CANVAS  # noqa: E402

HELD = 0.5


def next_alert(page, held=0.0, timeout=10.0):
    """The text of the alert shown within `timeout`, closed with OK after
    `held` seconds."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            alert = page.driver.switch_to.alert
            text = alert.text
            time.sleep(held)
            alert.accept()
            return text
        except NoAlertPresentException:
            time.sleep(0.05)
    return None


def main():
    server = Server(sys.argv[1])
    try:
        for thread, before_load in (("worker", None), ("page", NO_OFFSCREEN_CANVAS)):
            page = Page(server.url, before_load=before_load)
            try:
                first = next_alert(page, HELD)
                check(first == "Probe\n\nfirst", f"in the {thread}: the first box is shown ({first!r})")
                second = next_alert(page)
                waited = re.fullmatch(r"Probe\n\nfirst returned 1 after (\d+) ms", second or "")
                check(waited is not None and int(waited[1]) >= 1000 * HELD,
                      f"in the {thread}: the second comes once the first, left open {HELD} s, is closed, which "
                      f"returned IDOK ({second!r})")
                where = page.script("return self.pellomaThread")
                check(where == thread, f"the program ran in the {thread} ({where})")
                check(page.errors() == [], f"in the {thread}: no error reaches the console")
            finally:
                page.close()
    finally:
        server.close()
    print("FAILED: " + "; ".join(failures) if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
