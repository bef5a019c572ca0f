"""A private X session for end-to-end tests: Xvfb, the openbox window
manager, and the means to drive and watch a program as a person would
(xdotool for keys, clicks and closing, ImageMagick for screenshots)."""

import os
import shutil
import signal
import subprocess
import tempfile
import time


# How long a test waits for what comes at once on an idle machine (a
# server, a window manager, a window): only a fault keeps it from coming,
# so the bound is generous, for a machine under any load.
EVENT_TIMEOUT = 120
# Wine's first start in a fresh prefix does much more work (wineboot).
WINE_START_TIMEOUT = 3 * EVENT_TIMEOUT

# An openbox configuration without key bindings, so that every key combination
# (Alt+F4 and Alt+Space included) reaches the program.
NO_KEY_BINDINGS = '<openbox_config xmlns="http://openbox.org/3.4/rc"><keyboard></keyboard></openbox_config>\n'


FONTS_CONF = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "fonts.conf")


class XSession:
    def __init__(self, width=1280, height=1024, depth=24, window_manager=True, window_manager_keys=True,
                 server_args=()):
        # A Wine prefix of the session's own, so that ending its wineserver
        # never touches another user's Wine programs.
        self.wine_prefix = tempfile.mkdtemp(prefix="pelloma-wine-")
        self.wm = None
        self.server_stopped = False
        self.window_manager_keys = window_manager_keys
        # With many servers starting and ending side by side on a loaded
        # machine, openbox now and then ends while it starts (a client can
        # reach, by the abstract socket Xlib tries first, another server
        # that is ending under the same number): it is started again, on a
        # new server. One that keeps running and never gets ready fails.
        for attempt in range(3):
            self._start_server(width, height, depth, server_args)
            if not window_manager:
                return
            try:
                self.start_window_manager()
                return
            except RuntimeError:
                lost = self.wm is not None and self.wm.poll() is not None and attempt < 2
                self._end_server()
                if not lost:
                    self.close()
                    raise

    def _start_server(self, width, height, depth, server_args):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            # -noreset: with no window manager, the server would reset each
            # time its last client (xprop, xdotool) leaves, and a program
            # connecting during a reset is dropped mid set-up.
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x{depth}", "-nolisten", "tcp",
             "-noreset",
             *server_args],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        self.env = dict(os.environ, DISPLAY=self.display, WINEPREFIX=self.wine_prefix)
        # The faces of the packages the tests install, and no others, since
        # Wine's metrics follow the faces it finds.
        self.env.setdefault("FONTCONFIG_FILE", FONTS_CONF)

    def _end_server(self):
        for process in (self.wm, self.xvfb):
            if process is not None and process.poll() is None:
                process.kill()
            if process is not None:
                process.wait()
        self.wm = None

    def start_window_manager(self):
        wm_command = ["openbox", "--sm-disable"]
        if not self.window_manager_keys:
            config = os.path.join(self.wine_prefix, "openbox-rc.xml")
            with open(config, "w") as rc:
                rc.write(NO_KEY_BINDINGS)
            wm_command += ["--config-file", config]
        self.wm_log = tempfile.TemporaryFile("w+")
        self.wm = subprocess.Popen(wm_command, env=self.env, stdout=subprocess.DEVNULL, stderr=self.wm_log)
        self._wait_for_window_manager()

    def kill_window_manager(self):
        """Ends this session's openbox at once, as a crash would."""
        self.wm.kill()
        self.wm.wait()
        self.wm = None

    def stop_server(self):
        os.kill(self.xvfb.pid, signal.SIGSTOP)
        self.server_stopped = True

    def continue_server(self):
        os.kill(self.xvfb.pid, signal.SIGCONT)
        self.server_stopped = False

    def _wait_for_window_manager(self):
        deadline = time.monotonic() + EVENT_TIMEOUT
        while time.monotonic() < deadline and self.wm.poll() is None:
            # openbox names its check window first and publishes the client
            # list later; a window mapped while it is still starting can stay
            # unmapped, so wait for both and a little more.
            probe = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK", "_NET_CLIENT_LIST"],
                                   env=self.env, capture_output=True, text=True)
            if "window id" in probe.stdout and "_NET_CLIENT_LIST(WINDOW)" in probe.stdout:
                time.sleep(0.3)
                return
            time.sleep(0.05)
        self.wm_log.seek(0)
        said = self.wm_log.read().strip()
        ended = "" if self.wm.poll() is None else f" (it ended with {self.wm.returncode})"
        raise RuntimeError("openbox did not start" + ended + (f": {said[-300:]}" if said else ""))

    def run(self, *args, check=True):
        return subprocess.run(list(args), env=self.env, capture_output=True, text=True, check=check)

    def find_window(self, title, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$", check=False)
            ids = found.stdout.split()
            if ids:
                return ids[-1]
            time.sleep(0.02)
        return None

    def window_name(self, window):
        return self.run("xdotool", "getwindowname", window).stdout.strip()

    def activate(self, window):
        self.run("xdotool", "windowactivate", "--sync", window, check=False)
        self.run("xdotool", "windowfocus", "--sync", window, check=False)

    def keys(self, *names, delay_ms=12):
        """Key presses to the focused window, as a keyboard sends them. Back
        once the server has handled them all (a reply on the same
        connection), so that their events precede any input sent later."""
        self.run("xdotool", "key", "--delay", str(delay_ms), *names, "getmouselocation")

    def click(self, window, x, y):
        self.run("xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1")

    def close_through_window_manager(self, window):
        self.activate(window)
        self.run("xdotool", "key", "alt+F4")

    def resize(self, window, width, height):
        self.run("xdotool", "windowsize", "--sync", window, str(width), str(height), check=False)

    def resize_unsynced(self, window, width, height):
        """Asks for the size without waiting for it (a window that never
        takes it would keep a synced resize waiting)."""
        self.run("xdotool", "windowsize", window, str(width), str(height), check=False)

    def minimize(self, window):
        self.run("xdotool", "windowminimize", "--sync", window, check=False)

    def screenshot(self, window):
        """The window's pixels as (width, height, rows of (r, g, b))."""
        data = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], env=self.env, capture_output=True,
                              check=True).stdout
        return parse_ppm(data)

    def fresh_wine_server(self):
        """Ends the wineserver of this session's prefix, so that the next Wine
        program starts one (and its desktop process) on this session's display."""
        self._end_wine_server()

    def _end_wine_server(self):
        subprocess.run(["wineserver", "-k"], env=self.env, capture_output=True)
        subprocess.run(["wineserver", "-w"], env=self.env, capture_output=True)

    def close(self):
        if self.server_stopped:
            self.continue_server()
        if os.path.isdir(os.path.join(self.wine_prefix, "drive_c")):
            self._end_wine_server()
        shutil.rmtree(self.wine_prefix, ignore_errors=True)
        processes = [p for p in (self.wm, self.xvfb) if p is not None]
        for process in processes:
            process.terminate()
        for process in processes:
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()


def parse_ppm(data):
    fields = []
    position = 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position)
            continue
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    position += 1
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError("not an 8-bit PPM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[position:position + width * height * 3]
    rows = [pixels[y * width * 3:(y + 1) * width * 3] for y in range(height)]
    return width, height, rows
