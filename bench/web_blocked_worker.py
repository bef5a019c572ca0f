#!/usr/bin/env python3
"""Shows what a worker that blocks instead of returning to its event loop
(as GetMessageA would with Atomics.wait) puts on the screen: it draws into
an OffscreenCanvas from the page, a new colour every 300 ms, never
returning. Prints whether the worker has SharedArrayBuffer (Atomics.wait
needs one) and OffscreenCanvas commit(), and the canvas's colour in six
screenshots 350 ms apart; then the same for a worker that waits with
setTimeout, returning to its event loop between colours.

    bench/web_blocked_worker.py
"""

import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))

from page import Page, Server, _decode_png  # noqa: E402

PAGE = """<!doctype html><html><body style="margin:0"><canvas id="c" width="100" height="100"></canvas><script>
var offscreen = document.getElementById("c").transferControlToOffscreen();
var worker = new Worker(location.search === "?yield" ? "yielding.js" : "worker.js");
worker.onmessage = function (event) { self.found = event.data; };
worker.postMessage(offscreen, [offscreen]);
</script></body></html>"""

WORKER = """onmessage = function (event) {
  var context = event.data.getContext("2d");
  postMessage({ sharedArrayBuffer: typeof SharedArrayBuffer, commit: typeof context.commit });
  var colours = ["red", "lime", "blue", "yellow"];
  for (var i = 0; ; i++) {
    context.fillStyle = colours[i % 4];
    context.fillRect(0, 0, 100, 100);
    var until = performance.now() + 300;
    while (performance.now() < until) {}
  }
};"""

YIELDING = """onmessage = function (event) {
  var context = event.data.getContext("2d");
  postMessage({ sharedArrayBuffer: typeof SharedArrayBuffer, commit: typeof context.commit });
  var colours = ["red", "lime", "blue", "yellow"], i = 0;
  (function draw() {
    context.fillStyle = colours[i++ % 4];
    context.fillRect(0, 0, 100, 100);
    setTimeout(draw, 300);
  })();
};"""


def colours(url, what):
    page = Page(url)
    lines = []
    try:
        page.wait_for("return self.found !== undefined")
        found = page.script("return self.found")
        lines.append(f"{what} (SharedArrayBuffer: {found['sharedArrayBuffer']}, commit(): {found['commit']}):")
        shown = []
        for _ in range(6):
            shot = page.cdp("Page.captureScreenshot", {"format": "png", "captureBeyondViewport": False,
                                                       "clip": {"x": 0, "y": 0, "width": 10, "height": 10,
                                                                "scale": 1}})
            _, _, rows = _decode_png(shot["data"])
            shown.append(str(tuple(rows[5][15:18])))
            time.sleep(0.35)
        lines.append("  canvas colours " + ", ".join(shown))
    finally:
        page.close()
    return lines


def observations():
    """What the canvas shows from each worker, as lines."""
    with tempfile.TemporaryDirectory(prefix="pelloma-blocked-") as directory:
        for name, text in (("index.html", PAGE), ("worker.js", WORKER), ("yielding.js", YIELDING)):
            with open(os.path.join(directory, name), "w") as f:
                f.write(text)
        server = Server(directory)
        try:
            return colours(server.url, "a worker that never returns to its event loop") + \
                colours(server.url + "?yield", "a worker that waits with setTimeout")
        finally:
            server.close()


def main():
    print("\n".join(observations()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
