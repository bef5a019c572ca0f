"""A private Wayland session for end-to-end tests: weston with its X11
backend in a private Xvfb (so that the seat has a real keyboard and pointer,
driven with xdotool), its own XDG_RUNTIME_DIR and socket name, and the means
to find a client's window in weston's output and to read its pixels."""

import ctypes
import ctypes.util
import os
import re
import shutil
import subprocess
import tempfile
import time

from xsession import EVENT_TIMEOUT


WHITE_RUN = re.compile(rb"(?:\xff\xff\xff)+")

# Solid, and unlike white, red and green, so that the window's client area
# stands out from the desktop.
BACKGROUND = 0x204080

WESTON_INI = f"""[core]
idle-time=0

[shell]
background-color=0xff{BACKGROUND:06x}
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none

[keyboard]
repeat-rate=40
repeat-delay=400
"""


class WaylandSession:
    def __init__(self, width=1200, height=900, scale=1):
        self.width, self.height = width, height
        self.dir = tempfile.mkdtemp(prefix="pelloma-wayland-")
        self.runtime = os.path.join(self.dir, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.socket = f"pelloma-test-{os.getpid()}"
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width * scale}x{height * scale}x24",
             "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.x_env = dict(os.environ, DISPLAY=":" + number)
        config = os.path.join(self.dir, "weston.ini")
        with open(config, "w") as f:
            f.write(WESTON_INI)
        self.log = open(os.path.join(self.dir, "weston.log"), "w")
        self.weston = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman", f"--socket={self.socket}", f"--config={config}",
             f"--width={width}", f"--height={height}", f"--scale={scale}"],
            env=dict(self.x_env, XDG_RUNTIME_DIR=self.runtime), stdout=self.log, stderr=self.log)
        # What a client of this session sees: Wayland only, no X server.
        self.env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WINLAYER_HOST")}
        self.env.update(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket)
        self.x = None
        self.output = self._wait_for_output()

    def _wait_for_output(self):
        """The X window that shows weston's output, as weston logs it."""
        deadline = time.monotonic() + EVENT_TIMEOUT
        while time.monotonic() < deadline and self.weston.poll() is None:
            found = re.search(r"x11 output .*window id (\d+)", self.weston_log())
            if found and os.path.exists(os.path.join(self.runtime, self.socket)):
                self.output = found.group(1)
                self._enter_output()
                return self.output
            time.sleep(0.05)
        log = self.weston_log()
        self.close()
        raise RuntimeError("weston did not start; its log:\n" + log)

    def _enter_output(self):
        """Moves the pointer out of the output window and back in, and waits
        until weston has read that. Weston's X11 backend takes the pointer's
        position from an EnterNotify and only moves it by the motion deltas
        after that; when the window maps under the pointer without one
        (seen in about 1 run in 16: weston logs the window before X has
        mapped it), weston's pointer stays where it started while X's moves,
        and passes its clients no pointer event over their windows. So
        this waits until X shows the window. The output fills the screen,
        so the pointer leaves it into a 1x1 input-only window of this
        process over its corner. Over the output, X also gives it the
        keyboard."""
        deadline = time.monotonic() + EVENT_TIMEOUT
        while "IsViewable" not in subprocess.run(["xwininfo", "-id", self.output], env=self.x_env,
                                                 capture_output=True, text=True).stdout:
            if time.monotonic() > deadline:
                raise RuntimeError("weston's output window did not map")
            time.sleep(0.02)
        self.pass_on_input()
        self._x().cross_out_and_in(0, 0, 5, 5)
        self.pass_on_input()

    def weston_log(self):
        self.log.flush()
        with open(self.log.name) as f:
            return f.read()

    def screenshot(self, area=None):
        """Weston's output, or the (left, top, width, height) part of it, as
        (width, height, rows of (r, g, b))."""
        return self._x().grab(area or (0, 0, self.width, self.height))

    def _x(self):
        if self.x is None:
            self.x = XConnection(self.x_env["DISPLAY"], int(self.output))
        return self.x

    def keys(self, *names, delay_ms=12):
        """Key presses, back once weston has passed them on to its clients
        (the X server has handled them all: a reply on the same connection)."""
        subprocess.run(["xdotool", "key", "--delay", str(delay_ms), *names, "getmouselocation"], env=self.x_env,
                       check=True, stdout=subprocess.DEVNULL)
        self.pass_on_input()

    def hold_key(self, name, seconds):
        """A key held for `seconds`, back once weston has passed it on."""
        subprocess.run(["xdotool", "keydown", name, "sleep", str(seconds), "keyup", name, "getmouselocation"],
                       env=self.x_env, check=True, stdout=subprocess.DEVNULL)
        self.pass_on_input()

    def move_pointer(self, x, y):
        """To output coordinates: the output window sits at the root's origin
        (there is no window manager)."""
        subprocess.run(["xdotool", "mousemove", str(x), str(y)], env=self.x_env, check=True)

    def click(self, x, y):
        self._x().click(x, y)

    def press(self, x, y):
        """The left button pressed at output coordinates."""
        self._x().press(x, y)

    def release(self):
        self._x().release()

    def drag(self, start, end, client_pid):
        """Presses the left button at `start` and, once the client has read
        the press and weston has read what the client asked in answer (a
        move or a resize of its window), moves to `end` in steps and lets
        go; back once weston has passed that on."""
        x = self._x()
        x.press(*start)
        self.pass_on_input()
        deadline = time.monotonic() + EVENT_TIMEOUT
        while unread_bytes(client_pid) != 0 or not sleeping(client_pid):
            if time.monotonic() > deadline:
                raise RuntimeError("the client did not read the press")
            time.sleep(0.002)
        self.pass_on_input()
        steps = 8
        for step in range(1, steps + 1):
            x.move(start[0] + (end[0] - start[0]) * step // steps, start[1] + (end[1] - start[1]) * step // steps)
        x.release()
        self.pass_on_input()

    def pass_on_input(self):
        """Back once weston has passed on to its clients the input the X
        server holds for it: the server has handled this process's
        requests (and sent weston the events they made), and weston waits
        for more with nothing left unread on any of its sockets (it sends
        its clients what it has before it waits)."""
        self._x().sync()
        deadline = time.monotonic() + EVENT_TIMEOUT
        while time.monotonic() < deadline:
            # Read in this order: weston waiting after it has read all it
            # was sent, not before.
            if unread_bytes(self.weston.pid) == 0 and waiting_for_events(self.weston.pid):
                return
            time.sleep(0.002)
        raise RuntimeError("weston did not pass the input on")

    def close(self):
        if self.x is not None:
            self.x.close()
        for process in (self.weston, self.xvfb):
            process.terminate()
        for process in (self.weston, self.xvfb):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
        self.log.close()
        shutil.rmtree(self.dir, ignore_errors=True)


def unread_bytes(pid):
    """The bytes waiting to be read on the process's Unix sockets."""
    inodes = set()
    for fd in os.listdir(f"/proc/{pid}/fd"):
        try:
            target = os.readlink(f"/proc/{pid}/fd/{fd}")
        except OSError:
            continue
        if target.startswith("socket:["):
            inodes.add(target[len("socket:["):-1])
    # Netid State Recv-Q Send-Q Local-Address Port Peer-Address Port; the
    # local port of a Unix socket is its inode.
    listing = subprocess.run(["ss", "-xnaH"], capture_output=True, text=True, check=True).stdout
    return sum(int(fields[2]) for fields in map(str.split, listing.splitlines())
               if len(fields) >= 6 and fields[5] in inodes and fields[1] != "LISTEN")


def sleeping(pid):
    """Whether the (single-threaded) process sleeps."""
    with open(f"/proc/{pid}/stat") as f:
        return f.read().rsplit(")", 1)[1].split()[0] == "S"


def waiting_for_events(pid):
    """Whether the (single-threaded) process sleeps in epoll_wait."""
    with open(f"/proc/{pid}/stat") as f:
        state = f.read().rsplit(")", 1)[1].split()[0]
    with open(f"/proc/{pid}/wchan") as f:
        return state == "S" and f.read() == "do_epoll_wait"


def client_area(shot):
    """The client area in a shot of the output: (left, top, width, height),
    or None. Its top edge is a row's white run (white wherever the ball is
    not) that runs down, as long as its left and right columns hold the
    scene's colours, over the largest area; a frame's white highlight line
    runs down no further than itself. Only white, red and green pixels hold
    0xff bytes, so runs of them are runs of white pixels."""
    width, height, rows = shot
    scene = {b"\xff\xff\xff", b"\xff\x00\x00", b"\x00\xff\x00"}

    def extent(left, top, run):
        right = left + run - 1
        bottom = top
        while bottom + 1 < height and rows[bottom + 1][3 * left:3 * left + 3] in scene and \
                rows[bottom + 1][3 * right:3 * right + 3] in scene:
            bottom += 1
        return bottom - top + 1

    best, best_area = None, 0
    covered = {}  # runs already measured from a row above: (left, run) -> last row
    for y in range(height):
        for match in WHITE_RUN.finditer(rows[y]):
            start, end = -(-match.start() // 3), match.end() // 3
            run = end - start
            if run < 50 or covered.get((start, run), -1) >= y:
                continue
            tall = extent(start, y, run)
            covered[(start, run)] = y + tall - 1
            if run * tall > best_area:
                best, best_area = (start, y, run, tall), run * tall
    return best


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
                ("obdata", ctypes.c_void_p), ("create_image", ctypes.c_void_p), ("destroy_image", ctypes.c_void_p)]


class _XSetWindowAttributes(ctypes.Structure):
    _fields_ = [("background_pixmap", ctypes.c_ulong), ("background_pixel", ctypes.c_ulong),
                ("border_pixmap", ctypes.c_ulong), ("border_pixel", ctypes.c_ulong), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("event_mask", ctypes.c_long),
                ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("cursor", ctypes.c_ulong)]


class XConnection:
    """Reads the output window's pixels with XGetImage and clicks with XTest,
    in this process: a screenshot and a click in milliseconds, where tools
    started for each take long enough for the ball to move from under the
    pointer."""

    def __init__(self, display, window):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.xtest = ctypes.CDLL(ctypes.util.find_library("Xtst"))
        self.xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                    ctypes.c_ulong]
        self.xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XGetImage.restype = ctypes.POINTER(_XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XCreateWindow.restype = ctypes.c_ulong
        self.x.XCreateWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                         ctypes.c_uint, ctypes.c_uint, ctypes.c_int, ctypes.c_uint, ctypes.c_void_p,
                                         ctypes.c_ulong, ctypes.c_void_p]
        self.x.XMapRaised.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.display = self.x.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError(f"cannot open {display}")
        self.window = window

    def grab(self, area):
        left, top, width, height = area
        all_planes, z_pixmap = 0xFFFFFFFF, 2
        image = self.x.XGetImage(self.display, self.window, left, top, width, height, all_planes, z_pixmap)
        if not image:
            raise RuntimeError("XGetImage failed")
        try:
            if image.contents.bits_per_pixel != 32 or image.contents.byte_order != 0:
                raise RuntimeError("expected 32-bit little-endian pixels")
            stride = image.contents.bytes_per_line
            data = ctypes.string_at(image.contents.data, stride * height)
        finally:
            ctypes.CFUNCTYPE(ctypes.c_int, ctypes.POINTER(_XImage))(image.contents.destroy_image)(image)
        rows = []
        for y in range(height):
            pixels = data[y * stride:y * stride + 4 * width]
            row = bytearray(3 * width)
            row[0::3], row[1::3], row[2::3] = pixels[2::4], pixels[1::4], pixels[0::4]
            rows.append(bytes(row))
        return width, height, rows

    def press(self, x, y):
        self.xtest.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.xtest.XTestFakeButtonEvent(self.display, 1, True, 0)
        self.x.XFlush(self.display)

    def move(self, x, y):
        self.xtest.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.x.XFlush(self.display)

    def release(self):
        self.xtest.XTestFakeButtonEvent(self.display, 1, False, 0)
        self.x.XFlush(self.display)

    def click(self, x, y):
        """A left click at root (here: output) coordinates."""
        self.xtest.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.xtest.XTestFakeButtonEvent(self.display, 1, True, 0)
        self.xtest.XTestFakeButtonEvent(self.display, 1, False, 0)
        self.x.XFlush(self.display)

    def cross_out_and_in(self, out_x, out_y, in_x, in_y):
        """The pointer into a 1x1 input-only window at (out_x, out_y) (so it
        leaves the window under it) and on to (in_x, in_y) (so it enters
        that window again); the input-only window is gone afterwards."""
        input_only, cw_override_redirect = 2, 0x200
        attributes = _XSetWindowAttributes(override_redirect=1)
        root = self.x.XDefaultRootWindow(self.display)
        window = self.x.XCreateWindow(self.display, root, out_x, out_y, 1, 1, 0, 0, input_only, None,
                                      cw_override_redirect, ctypes.byref(attributes))
        self.x.XMapRaised(self.display, window)
        self.sync()
        self.move(out_x, out_y)
        self.sync()
        self.move(in_x, in_y)
        self.x.XDestroyWindow(self.display, window)
        self.sync()

    def sync(self):
        """Back once the server has handled every request sent so far."""
        self.x.XSync(self.display, False)

    def close(self):
        self.x.XCloseDisplay(self.display)
