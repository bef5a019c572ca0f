"""The web build's page in headless Chromium, driven through Selenium and the
DevTools protocol: serves a build directory on 127.0.0.1, opens the page,
sends real key and mouse input, and reads the canvas off screenshots."""

import base64
import functools
import http.server
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Server:
    """Serves `root` on 127.0.0.1 on a free port, in a thread."""

    def __init__(self, root):
        handler = functools.partial(_QuietHandler, directory=root)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Page:
    def __init__(self, url, width=1000, height=760, scale=1, before_load=None):
        """`before_load`: a script run in the page before any of its own."""
        self.profile = tempfile.mkdtemp(prefix="pelloma-web-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update", "--disable-sync",
                         "--disable-dev-shm-usage",
                         f"--user-data-dir={self.profile}", f"--window-size={width},{height}",
                         f"--force-device-scale-factor={scale}"]:
            options.add_argument(argument)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        if before_load:
            self.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": before_load})
        self.driver.get(url)
        self.console = []

    def reload(self):
        """Loads the page afresh, keeping what the console said so far."""
        self.console += self.driver.get_log("browser")
        self.driver.refresh()

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def script(self, code):
        return self.driver.execute_script(code)

    def cdp(self, command, params=None):
        return self.driver.execute_cdp_cmd(command, params or {})

    def wait_for(self, code, timeout=10.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.script(code):
                return True
            time.sleep(0.05)
        return False

    def canvas_box(self):
        """The canvas's left, top, width and height in CSS pixels."""
        return self.script("const b = document.getElementById('window').getBoundingClientRect();"
                           "return [b.left, b.top, b.width, b.height];")

    def screenshot(self):
        """The canvas as (width, height, rows of RGB bytes) in device pixels,
        and the moment it was taken (the middle of the call)."""
        left, top, width, height = self.canvas_box()
        before = time.monotonic()
        shot = self.cdp("Page.captureScreenshot", {
            "format": "png", "captureBeyondViewport": False,
            "clip": {"x": left, "y": top, "width": width, "height": height, "scale": 1}})
        taken = (before + time.monotonic()) / 2
        return _decode_png(shot["data"]), taken

    def key(self, kind, code, repeat=False):
        virtual = {"ArrowLeft": 37, "ArrowUp": 38, "ArrowRight": 39, "ArrowDown": 40}[code]
        self.cdp("Input.dispatchKeyEvent", {"type": kind, "key": code, "code": code,
                                            "windowsVirtualKeyCode": virtual, "autoRepeat": repeat})

    def click(self, x, y):
        """A left click at (x, y) in the canvas's CSS pixels."""
        left, top, _, _ = self.canvas_box()
        for kind in ("mousePressed", "mouseReleased"):
            self.cdp("Input.dispatchMouseEvent", {"type": kind, "x": left + x, "y": top + y,
                                                  "button": "left", "clickCount": 1})

    def errors(self):
        """Console messages at error level since the page opened."""
        self.console += self.driver.get_log("browser")
        return [entry["message"] for entry in self.console if entry["level"] == "SEVERE"]


def _decode_png(data):
    ppm = subprocess.run(["convert", "png:-", "-depth", "8", "ppm:-"], input=base64.b64decode(data),
                         stdout=subprocess.PIPE, check=True).stdout
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
    width, height = int(header[1]), int(header[2])
    pixels = ppm[header.end():]
    stride = 3 * width
    return width, height, [pixels[y * stride:(y + 1) * stride] for y in range(height)]
