#!/usr/bin/env python3
"""The message-box program's Linux build (on winlayer's X11 host, on its
Wayland host under weston, or its web build in headless Chromium) and its
Windows build (under Wine), each run in one private session: every box is
screenshotted once it is painted at its size under Wine and compared with
the other build's (the same size; the lines of text, its own, its buttons'
labels and its caption's, on the same rows and starting at the same columns
within the two pixels the faces' glyphs may differ by; every other pixel
the same, the icon's aside, which each draws its own way), then answered
with the same keys or clicks; what each MessageBoxA returned must be what
the input chose.

    compare.py [--host x11|wayland|web|web-page-thread]... LINUX_PROGRAM WINE WINDOWS_PROGRAM
On X11 and Wayland the box's client area is compared, the desktop drawing
the frame under Wine; on Wayland it is found, inside the frame the host
draws, in weston's output by the Windows build's box of the same run. In
the web page (LINUX_PROGRAM is then the page's directory; the program runs
in a worker, or on the page's thread in a browser made to lack
OffscreenCanvas) the whole box is compared, frame and caption included,
with Wine drawing its own frames, and its place on the page's canvas, as
large as Wine's screen, with Wine's place on the screen; one box is closed
with its caption's close button there. Exit 77 (skipped) when the Linux
program has not been built."""

import concurrent.futures
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from box_pictures import (BUTTON_ROW, CLIENT_ONLY, DIALOG_FRAME, button_centre, compare, outer_size,  # noqa: E402
                          painted, painted_shot)
from program_pair import SKIPPED  # noqa: E402
from wayland_session import WaylandSession  # noqa: E402
from wayland_shots import area_by_row  # noqa: E402
from xsession import FONTS_CONF, WINE_START_TIMEOUT, XSession  # noqa: E402

# How long a box under Wine may take to be painted whole at its size before
# Wine's run starts over (it paints one in well under a second unloaded).
WINE_BOX_TIMEOUT = 40


def key(*names):
    return [("key", *names)]


def click(button):
    return [("click", button)]


# Each box: whether it has an icon, its client size under Wine and its
# number of buttons, the input
# that answers it (("key", names...); ("click", n) for its n-th button, or
# its caption's close button for "close"; ("press", n), ("move", x, y) to
# a point of the client area and ("release",) for the left button; or
# "shot" for a second screenshot to compare) and what MessageBoxA must
# return.
BOXES = [
    (False, (92, 60, 1), key("Return"), 1),                      # MB_OK: Enter
    # MB_OKCANCEL: Tab moves the default to Cancel.
    (False, (214, 60, 2), key("Tab") + ["shot"] + key("Return"), 2),
    (False, (278, 60, 3), key("r"), 4),                           # MB_ABORTRETRYIGNORE: the mnemonic of &Retry
    (False, (304, 60, 3), key("Return"), 7),                      # MB_YESNOCANCEL | MB_DEFBUTTON2: Enter
    (False, (156, 60, 2), key("alt+y"), 6),                       # MB_YESNO: Alt and the mnemonic
    (False, (214, 60, 2), key("Escape"), 2),                      # MB_RETRYCANCEL: Escape
    (False, (418, 60, 3), key("Right") + key("space"), 10),       # MB_CANCELTRYCONTINUE: Right, then Space
    (True, (215, 80, 1), click(0), 1),                            # MB_ICONHAND: a click on OK
    (True, (188, 80, 2), click(1), 7),                            # MB_ICONQUESTION: a click on No
    # MB_ICONEXCLAMATION: pressed on OK and released off it, then a click on Cancel.
    (True, (214, 80, 2), [("press", 0), ("move", 4, 4), ("release",)] + click(1), 2),
    (True, (253, 80, 1), key("Return"), 1),                       # MB_ICONASTERISK, two lines
    (False, (304, 96, 3), key("n"), 7),                           # a long text that wraps
]
# Where the whole box is compared (the web page), the MB_RETRYCANCEL box is
# closed with its caption's close button instead: pushed in while held,
# raised again once the pointer leaves the box, and not closing it when let
# go there; then clicked.
WHOLE_BOX_STEPS = {5: [("press", "close"), "shot", ("move", 300, 100), "shot", ("release",), "shot",
                       ("click", "close")]}

class Process:
    """The program as a process whose output is read once it has ended."""

    def __init__(self, command, env):
        self.output = tempfile.TemporaryFile("w+")
        self.process = subprocess.Popen(command, env=env, stdout=self.output, stderr=subprocess.DEVNULL, text=True)

    def finish(self, wait):
        """What it printed, once it has ended after its last box (`wait`),
        or at once."""
        try:
            self.process.wait(timeout=60 if wait else 0)
        except subprocess.TimeoutExpired:
            if wait:
                print("the program did not end after its last box")
        finally:
            if self.process.poll() is None:
                self.process.kill()
                self.process.wait()
        self.output.seek(0)
        lines = self.output.read().split("\n")
        self.output.close()
        return lines


class OnX11:
    """The boxes in the private X session: found by their captions, driven
    with xdotool; their client areas screenshotted, or the whole box once
    Wine draws its frames itself (draw_frames)."""

    def __init__(self):
        self.session = XSession(window_manager_keys=False)
        self.env = self.session.env
        self.frame = CLIENT_ONLY
        # Whether a box left at the size it was created with is given its
        # size (Wine's boxes, see painted_shot).
        self.resize_stuck = False

    def draw_frames(self, wine):
        """Has Wine draw its windows' frames and captions itself, the
        desktop none (this first Wine command also creates the prefix)."""
        subprocess.run([wine, "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Decorated", "/t", "REG_SZ",
                        "/d", "N", "/f"], env=self.env, capture_output=True, check=True, timeout=WINE_START_TIMEOUT)
        self.session.fresh_wine_server()
        self.frame = DIALOG_FRAME

    def launch(self, command):
        return Process(command, self.env)

    def find(self, index):
        return self.session.find_window(f"Box {index}", WINE_START_TIMEOUT)

    def shot(self, window, size):
        if self.resize_stuck:
            return painted_shot(self.session, window, size, self.frame, self.session.resize_unsynced,
                                WINE_BOX_TIMEOUT)
        return painted_shot(self.session, window, size, self.frame)

    def place(self, window):
        """The whole box's top-left corner on the screen; None for a client
        area, which the window manager's frame puts where it likes."""
        if self.frame == CLIENT_ONLY:
            return None
        geometry = self.session.run("xdotool", "getwindowgeometry", "--shell", window).stdout
        fields = dict(line.split("=", 1) for line in geometry.split())
        return int(fields["X"]), int(fields["Y"])

    def answer(self, window, shot, steps, shots, size):
        """Sends a box its input; "shot" steps add a screenshot to `shots`."""
        session = self.session
        session.activate(window)
        for step in steps:
            if step == "shot":
                shots.append(self.shot(window, size))
                continue
            kind, *args = step
            if kind == "key":
                session.run("xdotool", "key", *args)
            elif kind in ("click", "press"):
                x, y = button_centre(shot, args[0], self.frame)
                session.run("xdotool", "mousemove", "--window", window, str(x), str(y),
                            "click" if kind == "click" else "mousedown", "1")
            elif kind == "move":
                session.run("xdotool", "mousemove", "--window", window, str(args[0] + self.frame[0]),
                            str(args[1] + self.frame[1]))
            else:
                session.run("xdotool", "mouseup", "1")
            # Each step reaches the server before the next (a reply on the same
            # connection; the box may be gone, so not a screenshot of it, and
            # an error about a window gone under the pointer is a reply too).
            session.run("xdotool", "getmouselocation", check=False)

    def close(self):
        self.session.close()


def locate(output, picture):
    """(left, top, width, height) in weston's `output` where the box of
    `picture` lies, or None: where its row of the buttons' top edges, which
    holds no text and differs from box to box, lies."""
    return area_by_row(output, picture, picture[1] - BUTTON_ROW)


class OnWayland:
    """The boxes on weston: each found by the Windows build's screenshot of
    it (`theirs`), driven through weston's X11 seat; the pointer, which
    weston draws into its output, kept in a corner for the screenshots."""

    def __init__(self, theirs):
        self.theirs = theirs
        # The output as large as the X session's screen.
        self.session = WaylandSession(width=1280, height=1024)
        self.env = dict(self.session.env)
        self.env.setdefault("FONTCONFIG_FILE", FONTS_CONF)
        self.frame = CLIENT_ONLY

    def launch(self, command):
        return Process(command, self.env)

    def place(self, area):
        return None

    def find(self, index):
        if index >= len(self.theirs):
            return None
        deadline = time.monotonic() + WINE_START_TIMEOUT
        self.park_pointer()
        while time.monotonic() < deadline:
            area = locate(self.session.screenshot(), self.theirs[index][0])
            if area is not None:
                return area
            time.sleep(0.05)
        return None

    def park_pointer(self):
        self.session.move_pointer(self.session.width - 3, self.session.height - 3)
        self.session.pass_on_input()

    def shot(self, area, size):
        self.park_pointer()
        return painted_shot(self.session, area, size, self.frame)

    def answer(self, area, shot, steps, shots, size):
        session, (left, top, _, _) = self.session, area
        for step in steps:
            if step == "shot":
                shots.append(self.shot(area, size))
                continue
            kind, *args = step
            if kind == "key":
                session.keys(*args)
                continue
            if kind in ("click", "press"):
                x, y = button_centre(shot, args[0], self.frame)
                (session.click if kind == "click" else session.press)(left + x, top + y)
            elif kind == "move":
                session.move_pointer(left + args[0], top + args[1])
            else:
                session.release()
            session.pass_on_input()

    def close(self):
        self.session.close()


class WineStuck(Exception):
    """Under Wine, a box that was never painted whole at its size."""


def run(host, command, label, stuck_raises=False):
    """Shows every box of the program on `host` (named `label` in what it
    prints), answering each; returns
    the screenshots of each box, where each was placed (None where the host
    cannot tell) and what the program printed. With `stuck_raises`, a box
    never painted whole at its size raises WineStuck."""
    shots, places = [], []
    program = host.launch(command)
    shown = False
    try:
        for index, (_, size, steps, _) in enumerate(BOXES):
            if host.frame != CLIENT_ONLY:
                steps = WHOLE_BOX_STEPS.get(index, steps)
            window = host.find(index)
            if window is None:
                print(f"{label}: box {index} did not appear")
                break
            box_shots = [host.shot(window, size)]
            if stuck_raises and not (box_shots[0][:2] == outer_size(size, host.frame) and
                                     painted(box_shots[0], host.frame, size[2])):
                raise WineStuck(f"box {index} was not painted whole at its size")
            places.append(host.place(window))
            if box_shots[0][:2] != outer_size(size, host.frame):
                # Not at its size however long it was waited for: each
                # box after it would wait as long.
                print(f"{label}: box {index}: {box_shots[0][0]} x {box_shots[0][1]}, not its size under Wine")
                shots.append(box_shots)
                break
            host.answer(window, box_shots[0], steps, box_shots, size)
            shots.append(box_shots)
        shown = True
    finally:
        # After a failure, the program is not waited for.
        output = program.finish(shown)
    return shots, places, output


LABELS = {"x11": "X11", "wayland": "Wayland", "web": "the web page", "web-page-thread": "the web page, on its own thread"}


def on_host(name, linux, theirs):
    """The Linux build's run on a host with a display of its own: weston,
    finding each box by Wine's screenshot of it in `theirs`, or the web page
    in the worker ("web") or on the page's thread ("web-page-thread")."""
    if name == "wayland":
        host = OnWayland(theirs[0])
    else:
        from on_web import OnWeb
        host = OnWeb(linux, "worker" if name == "web" else "page")
    try:
        return run(host, [linux], LABELS[name])
    finally:
        host.close()


def main(argv):
    # Each line as it comes: a run that ends in a timeout still says how far it got.
    sys.stdout.reconfigure(line_buffering=True)
    hosts = []
    while argv[1] == "--host":
        hosts.append(argv[2])
        del argv[1:3]
    hosts = hosts or ["x11"]
    whole_box = hosts[0].startswith("web")
    if any(name.startswith("web") != whole_box for name in hosts):
        print("the web page's hosts cannot be compared in the same run as the desktop's")
        return 1
    linux, wine, windows = argv[1:4]
    if not os.path.exists(linux):
        print(f"skipped: {linux} is not built")
        return SKIPPED
    if whole_box:
        # Selenium, in Debian's python3 alone.
        sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "web"))
    ours = {}
    with concurrent.futures.ThreadPoolExecutor() as pool:
        # The web page's runs need nothing of Wine's, so they go on beside it.
        pages = {LABELS[name]: pool.submit(on_host, name, linux, None) for name in hosts if name.startswith("web")}
        x11 = OnX11()
        try:
            if "x11" in hosts:
                ours["X11"] = run(x11, [linux], "X11")
                x11.session.fresh_wine_server()
            if whole_box:
                x11.draw_frames(wine)
            x11.resize_stuck = True
            try:
                theirs = run(x11, [wine, windows], "Wine", stuck_raises=True)
            except WineStuck as stuck:
                # Under load Wine now and then leaves a box unpainted or at
                # the size it was created with for good; its run, the
                # reference, starts over once with a fresh Wine server.
                print(f"Wine: {stuck}; Wine's run starts over")
                x11.session.fresh_wine_server()
                theirs = run(x11, [wine, windows], "Wine")
        finally:
            x11.close()
        if "wayland" in hosts:
            ours["Wayland"] = on_host("wayland", linux, theirs)
        ours.update({label: page.result() for label, page in pages.items()})
    problems = []
    for label, (our_shots, our_places, our_output) in ours.items():
        problems += [f"{label}: {problem}" for problem in judge(our_shots, our_places, our_output, theirs, x11.frame)]
    for problem in problems:
        print(f"  {problem}")
    print(f"message boxes on {', '.join(ours)} " + ("FAILED" if problems else "passed"))
    return 1 if problems else 0


def judge(our_shots, our_places, our_output, theirs, frame):
    """The problems of one host's run against Wine's."""
    their_shots, their_places, their_output = theirs
    problems = []
    for index, (icon, _, _, chosen) in enumerate(BOXES):
        expected = f"box {index} returned {chosen}"
        for build, output in (("winlayer", our_output), ("Wine", their_output)):
            if not any(expected in line for line in output):
                problems.append(f"{build}: '{expected}' not printed")
        if index >= len(our_shots) or index >= len(their_shots):
            problems.append(f"box {index}: not shown by both builds")
            continue
        for turn, (mine, wine_shot) in enumerate(zip(our_shots[index], their_shots[index])):
            problems += compare(f"box {index}" + (f" after its input ({turn})" if turn else ""), mine, wine_shot,
                                icon, frame)
        if our_places[index] is not None and our_places[index] != their_places[index]:
            problems.append(f"box {index}: placed at {our_places[index]}, under Wine at {their_places[index]}")
    return problems


if __name__ == "__main__":
    sys.exit(main(sys.argv))
