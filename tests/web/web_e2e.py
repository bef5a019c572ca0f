#!/usr/bin/env python3
"""End-to-end test of the web build in headless Chromium, at device pixel
ratios 1 and 2: the page loads, the canvas shows the scene, real key
presses, auto-repeats and clicks reach the program, resizing the browser
window re-centres the scene, a frozen page carries on without a burst of
steps, a hidden one waits, and no error reaches the console. Judged from screenshots.
The program runs in a worker; with --fallback the browser is made to lack
OffscreenCanvas, and the same checks run with the program on the page's
thread (device pixel ratio 1).

    web_e2e.py BUILD_DIR [--fallback]  (BUILD_DIR: the web build, with index.html)
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from ball_travel import paints_since_layout  # noqa: E402
from canvas_scene import CanvasScene, settle  # noqa: E402
from page import Page, Server  # noqa: E402
from scene_view import GREEN, RED, colour_at  # noqa: E402
from checks import check, failures  # noqa: E402

TITLE = "Pelloma Showcase"
# A browser without OffscreenCanvas, as older ones are.
NO_OFFSCREEN_CANVAS = "delete self.OffscreenCanvas; delete HTMLCanvasElement.prototype.transferControlToOffscreen;"


def near(value, expected, tolerance):
    return abs(value - expected) <= tolerance


def paints_after(scene, low, high, expected):
    return paints_since_layout(scene.width, scene.height, scene.ball.centre, low, high, expected)


def test_loads(page, scale):
    check(page.wait_for(f"return document.title === '{TITLE}'"), f"the page title becomes '{TITLE}'")
    left, top, width, height = page.canvas_box()
    inner = page.script("return [innerWidth, innerHeight]")
    check(left == 0 and width == inner[0] and top + height == inner[1],
          f"the canvas fills the page below the hint line ({width}x{height} at {top}, page {inner})")
    scene = settle(page, scale)
    print(f"     client {scene.width}x{scene.height}, ball {scene.ball}, paddle {scene.paddle}, "
          f"other pixels {scene.other}", flush=True)
    check(scene.blocks_uniform, f"each program pixel is one {scale}x{scale} block of device pixels")
    backing = page.script("const c = document.getElementById('window'); return [c.width, c.height]")
    check(backing == [width, height], f"the canvas's backing store is its CSS size ({backing})")
    check(scene.other == 0, "only white, red and green pixels on the canvas")
    check(near(scene.ball.width, 84, 6) and near(scene.ball.height, 84, 6),
          "the ball has radius 40 with its outline")
    check(colour_at(scene.shot, *scene.ball.centre) == RED, "the ball is filled red")
    check(colour_at(scene.shot, scene.ball.left + 1, scene.ball.centre[1]) == GREEN, "the ball's outline is green")
    paddle = scene.paddle
    check(near(paddle.width, 124, 4) and near(paddle.height, 24, 4), "the paddle is 120 x 20 with its outline")
    check(near(paddle.centre[0], scene.width // 2, 2) and near(paddle.centre[1], scene.height - 20, 2),
          "the paddle sits in the middle, 20 pixels above the bottom")


def test_keys(page, scale):
    # (what, key events as (kind, code, repeat), paddle movement)
    cases = [
        ("10 Right presses", [("keyDown", "ArrowRight", False), ("keyUp", "ArrowRight", False)] * 10, 50),
        ("Left held: a press, 4 auto-repeats, a release",
         [("keyDown", "ArrowLeft", False)] + [("keyDown", "ArrowLeft", True)] * 4 + [("keyUp", "ArrowLeft", False)],
         -25),
        ("Up and Down", [("keyDown", "ArrowUp", False), ("keyUp", "ArrowUp", False),
                         ("keyDown", "ArrowDown", False), ("keyUp", "ArrowDown", False)], 0),
    ]
    for what, events, movement in cases:
        before = settle(page, scale).paddle.centre[0]
        for kind, code, repeat in events:
            page.key(kind, code, repeat)
        target = before + movement
        scene = settle(page, scale, lambda s: s.paddle.centre[0] == target, tries=20)
        check(scene.paddle.centre[0] == target,
              f"{what} move the paddle by {movement} (from {before} to {scene.paddle.centre[0]})")
    scrolled = page.script("return [scrollX, scrollY, document.scrollingElement.scrollTop]")
    check(scrolled == [0, 0, 0], "the arrow keys do not scroll the page")


def test_resize_and_freeze(page, scale):
    old = page.canvas_box()
    resized_at = time.monotonic()
    page.driver.set_window_size(820, 640)
    page.wait_for(f"return document.getElementById('window').getBoundingClientRect().width !== {old[2]}")
    _, _, width, height = page.canvas_box()
    scene = settle(page, scale, lambda s: s.width == width and s.height == height)
    since = scene.taken - resized_at
    backing = page.script("const c = document.getElementById('window'); return [c.width, c.height]")
    check(backing == [width, height] and (width, height) != tuple(old[2:]),
          f"the program follows the new canvas size ({old[2]}x{old[3]} to {backing})")
    check(near(scene.paddle.centre[0], width // 2, 2) and near(scene.paddle.centre[1], height - 20, 2),
          "after the resize the paddle is back in the middle")
    first = paints_after(scene, 0, int(100 * since) + 30, 100 * since)
    check(first is not None, f"the ball is where the re-centred scene puts it ({first} paints after the resize)")
    if first is None:
        return

    page.cdp("Page.setWebLifecycleState", {"state": "frozen"})
    time.sleep(1.0)
    page.cdp("Page.setWebLifecycleState", {"state": "active"})
    later = settle(page, scale)
    elapsed = later.taken - scene.taken
    expected = first + 100 * (elapsed - 1.0)
    paints = paints_after(later, first, first + int(100 * elapsed) + 30, expected)
    print(f"     {elapsed:.2f} s with 1 s frozen: {None if paints is None else paints - first} paints", flush=True)
    check(paints is not None and paints > first, "after the frozen second the ball carries on")
    check(paints is not None and paints - first <= 100 * (elapsed - 1.0) + 30,
          "the frozen second's ticks are skipped, not made up in a burst")


def set_hidden(page, hidden):
    """Tells the page it is hidden (or shown again), as a background tab is."""
    page.script(f"Object.defineProperty(document, 'hidden', {{value: {'true' if hidden else 'false'}, "
                "configurable: true}); document.dispatchEvent(new Event('visibilitychange'));")


def test_hidden(page, scale):
    set_hidden(page, True)
    # The paint on its way when the page hid may still land: the ball has
    # stopped once two screenshots agree.
    last = CanvasScene(page, scale)
    for _ in range(40):
        scene = CanvasScene(page, scale)
        if scene.ball.centre == last.ball.centre:
            break
        last = scene
    time.sleep(0.3)
    later = CanvasScene(page, scale)
    check(scene.ball.centre == last.ball.centre == later.ball.centre,
          f"while the page is hidden the program waits (ball at {last.ball.centre}, {scene.ball.centre}, "
          f"{later.ball.centre})")
    set_hidden(page, False)
    moved = settle(page, scale, lambda s: s.ball.centre != later.ball.centre, tries=20)
    check(moved.ball.centre != later.ball.centre, "shown again, the ball moves on")


def has_room(scene, margin=100):
    """The ball stands far enough from every edge and above the paddle's
    band that growing by 60 keeps it inside (a ball grown past an edge
    stays against it)."""
    ball = scene.ball
    return scene.ball_clear and margin < ball.left and ball.right < scene.width - margin and \
        margin < ball.top and ball.bottom < scene.height - 36 - margin


def stopped_scene(page, scale):
    """With the page hidden: the scene once two screenshots agree (a paint
    on its way when the page hid may still land)."""
    last = CanvasScene(page, scale)
    for _ in range(40):
        scene = CanvasScene(page, scale)
        if scene.ball.centre == last.ball.centre:
            return scene
        last = scene
    return scene


def click_ball(page, scale):
    """Clicks the ball's centre while the page is hidden, when the program
    paints nothing and the ball stands still, so that the click cannot miss
    however slow the machine: the click wakes the program, which handles
    input before its next tick, so it finds the ball where the screenshot
    showed it. The ball is stopped where it has room to grow."""
    for _ in range(20):
        settle(page, scale, has_room)
        set_hidden(page, True)
        try:
            scene = stopped_scene(page, scale)
            if has_room(scene):
                page.click(*scene.ball.centre)
                return
        finally:
            set_hidden(page, False)


def click_far(page, scale):
    scene = settle(page, scale)
    centre = scene.ball.centre
    corners = [(2, 2), (scene.width - 3, 2), (2, scene.height - 3), (scene.width - 3, scene.height - 3)]
    page.click(*max(corners, key=lambda c: (c[0] - centre[0]) ** 2 + (c[1] - centre[1]) ** 2))


def test_clicks(page, scale):
    click_ball(page, scale)
    grown = settle(page, scale, lambda s: near(s.ball.width, 204, 6) or near(s.ball.width, 22, 6))
    check(near(grown.ball.width, 204, 6), f"a click inside the ball makes its radius 100 ({grown.ball})")
    click_far(page, scale)
    shrunk = settle(page, scale, lambda s: near(s.ball.width, 104, 6))
    check(near(shrunk.ball.width, 104, 6), f"a click far from the ball makes its radius 50 ({shrunk.ball})")


def test_thread(page, thread):
    check(page.script("return self.pellomaThread") == thread, f"the program runs in the {thread}'s thread")
    if thread == "worker":
        check(page.script("return typeof WinlayerWeb") == "undefined", "the page itself loads no program")


def run(server, scale, fallback):
    thread = "page" if fallback else "worker"
    print(f"== device pixel ratio {scale}, the program in the {thread}", flush=True)
    page = Page(server.url, scale=scale, before_load=NO_OFFSCREEN_CANVAS if fallback else None)
    try:
        test_loads(page, scale)
        test_thread(page, thread)
        test_keys(page, scale)
        test_resize_and_freeze(page, scale)
        test_hidden(page, scale)
        test_clicks(page, scale)
        errors = page.errors()
        check(errors == [], f"no error reaches the console {errors}")
    finally:
        page.close()


def main():
    root = sys.argv[1]
    fallback = "--fallback" in sys.argv[2:]
    if not os.path.exists(os.path.join(root, "index.html")):
        print(f"no web build in {root}")
        return 2
    server = Server(root)
    try:
        for scale in (1,) if fallback else (1, 2):
            run(server, scale, fallback)
    finally:
        server.close()
    print("FAILED: " + "; ".join(failures) if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
