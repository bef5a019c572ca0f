// X11 host: the layer's windows on an X server through xcb. This file holds
// the host's seam methods and its wait for events; the windows are managed
// in x11_window.cpp, presented in x11_presentation.cpp and their events
// translated in x11_events.cpp.
//
// Waiting: the host polls the connection and the close-signal pipe. While a
// completion is due, no frame waits for it and a timer deadline is near, it
// sleeps until the deadline without watching the connection and reads it
// once then: one wake-up per tick. The connection is read only when poll()
// says it has input, and nothing in the steady state waits for a reply.
// A lost connection ends the process with status 1 and a message naming the
// display.
#include <winlayer/close_signals.h>
#include <winlayer/x11_host.h>

#include "x11_cursors.h"
#include "x11_display.h"
#include "x11_events.h"
#include "x11_window.h"

#include <xcb/xcb.h>

#include <poll.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace winlayer {

namespace {

using x11::Display;
using x11::NativeWindow;

// How near a deadline must be for the host to sleep until it without
// watching the connection: a tick at 100 a second, so that input waits for
// at most one (a program whose next timer is a second away still gets its
// input at once).
constexpr int kNearDeadlineMs = 10;

class X11Host final : public Host {
public:
    explicit X11Host(std::shared_ptr<Display> display)
        : display_(std::move(display)), c_(display_->connection), gc_(CreateGc(*display_)), windows_(display_, gc_),
          translation_(*display_, windows_, [this] { return NowMs(); }), cursors_(c_, display_->screen->root) {}

    ~X11Host() override {
        windows_.DestroyAll();
        xcb_free_gc(c_, gc_);
        xcb_flush(c_);
    }

    X11Host(const X11Host&) = delete;
    X11Host& operator=(const X11Host&) = delete;

    uint64_t NowMs() override {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec) / 1000000;
    }

    HostWindow OpenWindow(const char* title, int32_t width, int32_t height, bool resizable) override {
        return windows_.Open(title, width, height, resizable);
    }

    ClientSize Show(HostWindow id, ShowState state) override {
        NativeWindow* window = windows_.Find(id);
        if (window == nullptr) {
            return {};
        }
        windows_.Show(*window, state, NowMs());
        return window->size;
    }

    void CloseWindow(HostWindow id) override { windows_.Close(id); }

    void SetCursor(HostWindow id, CursorShape shape) override {
        if (NativeWindow* window = windows_.Find(id)) {
            cursors_.Show(window->id, shape);
        }
    }

    void Present(HostWindow id, const Surface& backBuffer, std::span<const PixelRect> changed) override {
        if (NativeWindow* window = windows_.Find(id)) {
            window->presentation.Present(backBuffer, changed, window->mapped);
        }
    }

    void WaitForEvents(std::optional<uint64_t> deadlineMs, std::vector<HostEvent>& events) override {
        for (xcb_generic_event_t* event; (event = xcb_poll_for_queued_event(c_)) != nullptr;) {
            translation_.Translate(event, events);
        }
        if (!events.empty()) {
            return;
        }
        int timeout = -1;
        if (deadlineMs) {
            const uint64_t now = NowMs();
            timeout = *deadlineMs <= now ? 0 : static_cast<int>(std::min<uint64_t>(*deadlineMs - now, INT_MAX));
        }
        windows_.RepeatUnansweredMaps(NowMs(), timeout);
        Poll(timeout, events);
    }

    // The first screen and the work area, in the program's pixels.
    ScreenGeometry Screen() override {
        const int32_t s = display_->scale;
        const int32_t* area = display_->workArea;
        const PixelRect screen{0, 0, display_->screen->width_in_pixels / s, display_->screen->height_in_pixels / s};
        const PixelRect work{area[0] / s, area[1] / s, (area[0] + area[2]) / s, (area[1] + area[3]) / s};
        return ScreenGeometry{screen, work.Empty() ? screen : work, screen};
    }

    void BeginMove(HostWindow id) override {
        if (NativeWindow* window = windows_.Find(id)) {
            windows_.BeginMove(*window);
        }
    }

    void PlaceWindow(HostWindow id, const PixelRect& client) override {
        if (NativeWindow* window = windows_.Find(id)) {
            windows_.Place(*window, client);
        }
    }

private:
    // Waits up to `timeout` ms (-1: no limit) for the connection or a close
    // signal, and reads what came. The completion of the last frame needs no
    // wake-up of its own: it is read with whatever else has come when the
    // deadline is reached. A frame waiting for it goes out as soon as it
    // comes.
    void Poll(int timeout, std::vector<HostEvent>& events) {
        const bool readAtDeadline = OnlyCompletionDue() && timeout > 0 && timeout <= kNearDeadlineMs;
        pollfd fds[2] = {{xcb_get_file_descriptor(c_), static_cast<short>(readAtDeadline ? 0 : POLLIN), 0},
                         {CloseSignalFd(), POLLIN, 0}};
        const nfds_t count = fds[1].fd >= 0 ? 2 : 1;
        if (poll(fds, count, timeout) < 0 || readAtDeadline) {
            fds[0].events = POLLIN;
            poll(fds, count, 0);
        }
        if (fds[0].revents != 0) {
            Read(events);
        }
        if (count == 2 && fds[1].revents != 0 && TakeCloseSignal()) {
            for (const auto& [id, window] : windows_) {
                events.push_back(HostEvent{HostEvent::Kind::CloseRequested, id});
            }
        }
    }

    // A frame's completion is due, and no frame waits for one.
    bool OnlyCompletionDue() {
        bool completionDue = false;
        bool frameWaiting = false;
        for (const auto& [id, window] : windows_) {
            completionDue = completionDue || window.presentation.CompletionDue();
            frameWaiting = frameWaiting || window.presentation.FrameWaiting();
        }
        return completionDue && !frameWaiting;
    }

    static xcb_gcontext_t CreateGc(const Display& display) {
        const xcb_gcontext_t gc = xcb_generate_id(display.connection);
        const uint32_t noExposures = 0;
        xcb_create_gc(display.connection, gc, display.screen->root, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
        return gc;
    }

    void Read(std::vector<HostEvent>& events) {
        for (xcb_generic_event_t* event = xcb_poll_for_event(c_); event != nullptr;
             event = xcb_poll_for_queued_event(c_)) {
            translation_.Translate(event, events);
        }
        CheckConnection();
        translation_.TakeReplies(events);
    }

    void CheckConnection() {
        if (xcb_connection_has_error(c_) != 0) {
            std::fprintf(stderr, "%s: lost the connection to display \"%s\"\n", program_invocation_short_name,
                         display_->name.c_str());
            std::exit(1);
        }
    }

    std::shared_ptr<Display> display_;
    xcb_connection_t* c_;
    xcb_gcontext_t gc_;
    x11::Windows windows_;
    x11::EventTranslation translation_;
    x11::Cursors cursors_;
};

}  // namespace

std::unique_ptr<Host> OpenX11Host(std::string& error) {
    std::unique_ptr<Display> display = x11::OpenDisplay(error);
    if (!display) {
        return nullptr;
    }
    return std::make_unique<X11Host>(std::shared_ptr<Display>(std::move(display)));
}

}  // namespace winlayer
