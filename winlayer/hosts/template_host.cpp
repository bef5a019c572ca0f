// The template for a new host: what each method of winlayer/host.h must do,
// over a host that compiles and works without any windowing system (its
// windows show nothing and no input ever comes; close signals still close
// them). It is built with the others, so it follows every change of the
// seam, and nothing opens it.
//
// To add a host NAME, copy this file to hosts/NAME_host.cpp (split it by
// concern once it grows: windows, presentation, events), declare
// OpenNameHost in include/winlayer/NAME_host.h with this checklist filled
// in (each line: what the host does, or "no" and why), give it a target in
// winlayer/CMakeLists.txt and a name in main/host_choice.cpp.
//
// Checklist (the Host methods and HostEvent kinds of winlayer/host.h):
//   NowMs               a monotonic clock (CLOCK_MONOTONIC)
//   OpenWindow          any number, 800 x 600 by default; shows nothing
//   Show                every state, taken as asked
//   CloseWindow         yes
//   AllocateBackBuffer  no: the surface maps its own
//   Present             no: nothing is shown
//   WaitForEvents       sleeps in poll() on the close-signal pipe until the
//                       deadline or a close signal
//   SetCursor           no: there is no pointer
//   Screen              the default: 1920 x 1080, all work area
//   PlaceWindow         takes the size; no position
//   BeginMove           the default: nothing
//   Sleep               the default: real time
//   KeyDown, KeyUp      no
//   ButtonDown, ButtonUp  no
//   MouseMove           no
//   Wheel               no
//   Resized             no
//   Minimized, Maximized, Restored  no
//   Exposed             no
//   CloseRequested      close signals
//   Moved               no
//   FocusLost           no
#include <winlayer/close_signals.h>
#include <winlayer/host.h>

#include <poll.h>
#include <time.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace winlayer {

namespace {

constexpr int32_t kDefaultWidth = 800;
constexpr int32_t kDefaultHeight = 600;

class TemplateHost final : public Host {
public:
    // The layer's clock for timers, GetTickCount and the deadlines it passes
    // to WaitForEvents: milliseconds that never go back. A host with a clock
    // of its own (a virtual one, a browser's) returns that.
    uint64_t NowMs() override {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec) / 1000000;
    }

    // A new native window, hidden, with the title the program gave and a
    // client area of width x height in the program's pixels
    // (-1 for either: the host's default). `resizable`: whether the user may
    // change its size. Ids are the host's own, never 0; 0 says no window can
    // be opened, and CreateWindowExA then fails.
    HostWindow OpenWindow(const char* title, int32_t width, int32_t height, bool resizable) override {
        (void)title;
        (void)resizable;
        const HostWindow id = nextWindow_++;
        windows_[id] = ClientSize{width < 0 ? kDefaultWidth : std::max(width, 1),
                                  height < 0 ? kDefaultHeight : std::max(height, 1)};
        return id;
    }

    // Hides, shows, minimises or maximises the window, and returns its
    // client size now (the layer sizes its back buffer by it). Unknown
    // windows give 0 x 0. A native size that changes later (a window
    // manager that maximises late) is reported with Resized or Maximized.
    ClientSize Show(HostWindow window, ShowState state) override {
        const auto found = windows_.find(window);
        if (found == windows_.end()) {
            return {};
        }
        return state == ShowState::Minimized ? ClientSize{} : found->second;
    }

    // The layer has destroyed the window: free what the host holds for it
    // and report nothing more about it.
    void CloseWindow(HostWindow window) override { windows_.erase(window); }

    // AllocateBackBuffer (optional): memory for a window's back buffer that
    // Present can show without a copy (shared memory with a server). The
    // default returns null and the surface maps its own.

    // Shows the `changed` rectangles (client coordinates, already clipped to
    // the buffer) of the back buffer, 0x00RRGGBB pixels, as one frame. Must
    // not block on a busy display: keep what cannot go out yet and send it
    // later (the X11 host waits for a completion event, the Wayland host for
    // a buffer release). The back buffer stays at one address until the
    // window is resized or closed.
    void Present(HostWindow window, const Surface& backBuffer, std::span<const PixelRect> changed) override {
        (void)window;
        (void)backBuffer;
        (void)changed;
    }

    // The host's whole event loop. Appends the events that come until the
    // deadline (nullopt: wait as long as it takes) and returns as soon as
    // there is at least one; a deadline in the past only collects what is
    // already there. It must also wake for CloseSignalFd() (close_signals.h):
    // when TakeCloseSignal() says a signal came, append CloseRequested for
    // every window, so SIGTERM, SIGINT and SIGHUP close the program with exit
    // code 0. Sleep in the kernel (poll on the display's descriptor and the
    // pipe), never spin. A display that is lost ends the process with a
    // message naming it and a non-zero status.
    // Events: keys carry the physical key (USB HID usage), repeat, NumLock
    // and the character typed; buttons (left, right, middle), motion and
    // the wheel are in client coordinates of the program's pixels, the
    // wheel in WHEEL_DELTA units of 120 a notch, positive away from the
    // user (a host with finer steps adds them up); a button event whose
    // system stamps it carries that time on NowMs's clock (event_clock.h),
    // so that double clicks count from when the presses happened; Resized, Minimized,
    // Maximized and Restored carry the client size; Exposed asks for the
    // back buffer to be shown again; Moved carries the client area's new
    // corner on the screen; FocusLost comes whenever the window loses the
    // keyboard.
    void WaitForEvents(std::optional<uint64_t> deadlineMs, std::vector<HostEvent>& events) override {
        const uint64_t now = NowMs();
        int timeout = -1;
        if (deadlineMs) {
            timeout = *deadlineMs <= now ? 0 : static_cast<int>(std::min<uint64_t>(*deadlineMs - now, INT_MAX));
        }
        // Without the pipe (-1, no signals caught) poll just waits.
        pollfd signals{CloseSignalFd(), POLLIN, 0};
        poll(&signals, 1, timeout);
        if (TakeCloseSignal()) {
            for (const auto& [id, size] : windows_) {
                events.push_back(HostEvent{HostEvent::Kind::CloseRequested, id});
            }
        }
    }

    // The pointer's shape over the window's client area: the host's own
    // cursor that matches (a theme's "left_ptr", "xterm", "watch" ... or
    // the system's), none for Hidden. It holds until the next call for the
    // window, and a new window starts with the arrow.
    void SetCursor(HostWindow window, CursorShape shape) override {
        (void)window;
        (void)shape;
    }

    // Screen (optional): the primary screen, its work area (less panels and
    // docks) and the bounding box of all screens, in the program's pixels;
    // they place CW_USEDEFAULT windows and bound window sizes. The default
    // is a 1920 x 1080 screen that is all work area.

    // PlaceWindow (optional): puts the client area at `client`, screen
    // coordinates in the program's pixels. The layer already counts the
    // window as there; where the native window ends up elsewhere, report it
    // with Moved or Resized. The default does nothing.
    void PlaceWindow(HostWindow window, const PixelRect& client) override {
        const auto found = windows_.find(window);
        if (found != windows_.end()) {
            found->second = ClientSize{std::max(client.right - client.left, 1), std::max(client.bottom - client.top, 1)};
        }
    }

    // Sleep (optional): kernel32's Sleep, about `ms` of the host's clock
    // without events. The default sleeps in real time; a host with a clock
    // of its own moves it on, a browser's yields.

private:
    std::map<HostWindow, ClientSize> windows_;
    HostWindow nextWindow_ = 1;
};

}  // namespace

// Declared in the host's header. Fails (null, with the reason in `error`,
// naming the display and the cause) when the windowing system cannot be
// used; the start-up prints the reason and ends with status 1.
std::unique_ptr<Host> OpenTemplateHost(std::string& error) {
    (void)error;
    return std::make_unique<TemplateHost>();
}

}  // namespace winlayer
