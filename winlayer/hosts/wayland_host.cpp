// Wayland host: the layer's windows on a Wayland compositor, through
// libwayland-client alone (no X11, no toolkit).
//
// Supports: what wayland_window.cpp (toplevels, decorations, states),
// wayland_buffers.cpp (presentation) and wayland_input.cpp (pointer,
// keyboard, repeat) list; the first output's size as the screen (in
// surface-local units, all of it work area); window sizes that the layer
// sets; close signals (close_signals.h) as close requests; message boxes
// are the layer's own windows.
// Does not support: window positions (a Wayland client neither sets nor
// learns them), more than one output.
// Waiting: one wake-up per tick, three system calls (the poll, one read,
// one write). The host sleeps in poll() until the deadline, the next key
// repeat (generated here, so it has its own deadline), a close signal or the
// compositor's next message, and reads what the compositor has sent when it
// wakes (prepare_read, poll, read_events, dispatch_pending). After a commit
// that message is the release of the buffer shown before, which needs no
// wake-up of its own: that sleep leaves the connection out, for one tick at
// most, and the release is read when the tick wakes the host. Requests are
// flushed before every sleep; the close-signal pipe is read only when the
// poll finds it readable. Round trips happen only while
// connecting and while a window waits for its first configure.
// A connection that breaks ends the process with a non-zero status, never a
// hang or a process without its window.
#include <winlayer/close_signals.h>
#include <winlayer/wayland_host.h>

#include "wayland_input.h"
#include "wayland_window.h"

#include "xdg-decoration-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

#include <wayland-client.h>

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>

namespace winlayer {

namespace {

using wayland::Connection;
using wayland::Seat;
using wayland::WaylandWindow;

constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 600;
constexpr uint32_t kCompositorVersion = 4;  // wl_surface.damage_buffer
constexpr uint32_t kSeatVersion = 4;        // wl_keyboard.repeat_info
constexpr uint32_t kOutputVersion = 2;      // wl_output.scale
// How long a sleep after a commit may leave the connection out: a tick at
// 100 a second, so that input waits for at most one.
constexpr uint64_t kReleaseWaitMs = 10;

std::string DisplayName() {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    return name != nullptr && name[0] != '\0' ? name : "wayland-0";
}

[[noreturn]] void ConnectionLost(wl_display* display) {
    const int error = wl_display_get_error(display);
    std::fprintf(stderr, "wayland host: the connection to the compositor broke (%s)\n",
                 std::strerror(error != 0 ? error : EPIPE));
    std::exit(1);
}

class WaylandHost final : public Host {
public:
    explicit WaylandHost(wl_display* display) : display_(display) { connection_.display = display; }

    ~WaylandHost() override {
        windows_.clear();
        seat_.reset();
        if (connection_.decorationManager != nullptr) {
            zxdg_decoration_manager_v1_destroy(connection_.decorationManager);
        }
        if (connection_.wmBase != nullptr) {
            xdg_wm_base_destroy(connection_.wmBase);
        }
        if (connection_.shm != nullptr) {
            wl_shm_destroy(connection_.shm);
        }
        if (connection_.compositor != nullptr) {
            wl_compositor_destroy(connection_.compositor);
        }
        if (output_ != nullptr) {
            wl_output_destroy(output_);
        }
        if (registry_ != nullptr) {
            wl_registry_destroy(registry_);
        }
        wl_display_disconnect(display_);
    }

    // Finds the globals; on failure says which are missing.
    bool Start(std::string& missing) {
        static const wl_registry_listener listener = {
            .global = &WaylandHost::OnGlobal,
            .global_remove = &WaylandHost::OnGlobalRemove,
        };
        registry_ = wl_display_get_registry(display_);
        wl_registry_add_listener(registry_, &listener, this);
        if (wl_display_roundtrip(display_) < 0) {
            missing = "the compositor closed the connection";
            return false;
        }
        // The output's mode and scale.
        if (output_ != nullptr && wl_display_roundtrip(display_) < 0) {
            missing = "the compositor closed the connection";
            return false;
        }
        if (connection_.compositor == nullptr) {
            missing += " wl_compositor (version 4)";
        }
        if (connection_.shm == nullptr) {
            missing += " wl_shm";
        }
        if (connection_.wmBase == nullptr) {
            missing += " xdg_wm_base";
        }
        if (!missing.empty()) {
            missing = "it lacks" + missing;
            return false;
        }
        if (seatName_ != 0) {
            connection_.seat =
                static_cast<wl_seat*>(wl_registry_bind(registry_, seatName_, &wl_seat_interface, seatVersion_));
            seat_ = std::make_unique<Seat>(
                connection_.seat, connection_.compositor, connection_.shm,
                [this](wl_surface* surface) { return WindowOf(surface); }, queued_, [this] { return NowMs(); },
                [this](wl_surface* surface, WaylandWindow::PointerAction action, int32_t& x, int32_t& y,
                       uint32_t serial) {
                    WaylandWindow* window = Find(WindowOf(surface));
                    return window != nullptr && window->FramePointer(action, x, y, serial);
                });
        }
        connection_.appId = program_invocation_short_name;
        return true;
    }

    uint64_t NowMs() override {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec) / 1000000;
    }

    HostWindow OpenWindow(const char* title, int32_t width, int32_t height, bool resizable) override {
        const ClientSize size{width < 0 ? kDefaultWidth : std::max(width, 1),
                              height < 0 ? kDefaultHeight : std::max(height, 1)};
        const HostWindow id = nextWindow_++;
        windows_[id] = std::make_unique<WaylandWindow>(connection_, id, title, size, resizable, queued_);
        return id;
    }

    ClientSize Show(HostWindow id, ShowState state) override {
        WaylandWindow* window = Find(id);
        ClientSize size;
        if (window != nullptr && !window->Show(state, size)) {
            std::fprintf(stderr, "wayland host: the compositor on \"%s\" never configured the window\n",
                         DisplayName().c_str());
            std::exit(1);
        }
        return size;
    }

    void CloseWindow(HostWindow id) override {
        if (WaylandWindow* window = Find(id)) {
            if (seat_ != nullptr) {
                seat_->Forget(window->WlSurface());
            }
            windows_.erase(id);
            wl_display_flush(display_);
        }
    }

    void Present(HostWindow id, const Surface& backBuffer, std::span<const PixelRect> changed) override {
        if (WaylandWindow* window = Find(id)) {
            window->Present(backBuffer, changed);
        }
    }

    void WaitForEvents(std::optional<uint64_t> deadlineMs, std::vector<HostEvent>& events) override {
        // The connection is read only after a poll: what arrived while the
        // program ran wakes that poll at once when it is watched, and waits
        // for the tick when it is not (just after a commit).
        for (bool read = false;; read = true) {
            if (seat_ != nullptr) {
                seat_->RepeatDue(NowMs());
            }
            TakeCloseSignals();
            const uint64_t now = NowMs();
            const bool due = deadlineMs && *deadlineMs <= now;
            if (!queued_.empty() || (due && read)) {
                break;
            }
            std::optional<uint64_t> wake = deadlineMs;
            if (const auto repeat = seat_ != nullptr ? seat_->NextRepeatMs() : std::nullopt) {
                wake = wake ? std::min(*wake, *repeat) : *repeat;
            }
            const bool releaseDue = connection_.committed;
            if (releaseDue) {
                wake = std::min(wake.value_or(UINT64_MAX), now + kReleaseWaitMs);
            }
            int timeout = -1;
            if (wake) {
                timeout = *wake <= now ? 0 : static_cast<int>(std::min<uint64_t>(*wake - now, INT_MAX));
            }
            // A look that does not sleep leaves the release due for the
            // sleep that follows.
            if (timeout != 0) {
                connection_.committed = false;
            }
            SleepAndRead(timeout, !releaseDue);
        }
        events.insert(events.end(), queued_.begin(), queued_.end());
        queued_.clear();
    }

    void BeginMove(HostWindow id) override {
        if (WaylandWindow* window = Find(id); window != nullptr && seat_ != nullptr) {
            window->BeginMove(seat_->PressSerial());
        }
    }

    void PlaceWindow(HostWindow id, const PixelRect& client) override {
        // Wayland clients cannot place their windows, only size them.
        if (WaylandWindow* window = Find(id)) {
            window->Resize(ClientSize{client.right - client.left, client.bottom - client.top});
        }
    }

    // The first output in surface-local units; Wayland tells of no panels.
    ScreenGeometry Screen() override {
        if (outputWidth_ <= 0 || outputHeight_ <= 0) {
            return Host::Screen();
        }
        const int32_t scale = std::max(outputScale_, 1);
        const PixelRect screen{0, 0, outputWidth_ / scale, outputHeight_ / scale};
        return ScreenGeometry{screen, screen, screen};
    }

    void SetCursor(HostWindow id, CursorShape shape) override {
        if (seat_ != nullptr) {
            seat_->ShowCursor(id, shape);
        }
    }

private:
    static void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
                         uint32_t version) {
        auto* self = static_cast<WaylandHost*>(data);
        Connection& connection = self->connection_;
        const std::string_view which = interface;
        if (which == wl_compositor_interface.name && version >= kCompositorVersion) {
            connection.compositor = static_cast<wl_compositor*>(
                wl_registry_bind(registry, name, &wl_compositor_interface, kCompositorVersion));
        } else if (which == wl_shm_interface.name) {
            connection.shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
        } else if (which == xdg_wm_base_interface.name) {
            connection.wmBase = static_cast<xdg_wm_base*>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
            static const xdg_wm_base_listener listener = {.ping = &WaylandHost::OnPing};
            xdg_wm_base_add_listener(connection.wmBase, &listener, nullptr);
        } else if (which == zxdg_decoration_manager_v1_interface.name) {
            connection.decorationManager = static_cast<zxdg_decoration_manager_v1*>(
                wl_registry_bind(registry, name, &zxdg_decoration_manager_v1_interface, 1));
        } else if (which == wl_output_interface.name && self->output_ == nullptr) {
            static const wl_output_listener outputListener = {
                .geometry = &WaylandHost::OnOutputGeometry,
                .mode = &WaylandHost::OnOutputMode,
                .done = &WaylandHost::OnOutputDone,
                .scale = &WaylandHost::OnOutputScale,
            };
            self->output_ = static_cast<wl_output*>(
                wl_registry_bind(registry, name, &wl_output_interface, std::min(version, kOutputVersion)));
            wl_output_add_listener(self->output_, &outputListener, self);
        } else if (which == wl_seat_interface.name && self->seatName_ == 0) {
            self->seatName_ = name;
            self->seatVersion_ = std::min(version, kSeatVersion);
        }
    }

    static void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

    static void OnOutputGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*,
                                 const char*, int32_t) {}
    static void OnOutputMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
        if ((flags & WL_OUTPUT_MODE_CURRENT) != 0) {
            static_cast<WaylandHost*>(data)->outputWidth_ = width;
            static_cast<WaylandHost*>(data)->outputHeight_ = height;
        }
    }
    static void OnOutputDone(void*, wl_output*) {}
    static void OnOutputScale(void* data, wl_output*, int32_t factor) {
        auto* self = static_cast<WaylandHost*>(data);
        self->outputScale_ = factor;
        self->connection_.outputScale = factor;
    }

    static void OnPing(void*, xdg_wm_base* wmBase, uint32_t serial) { xdg_wm_base_pong(wmBase, serial); }

    WaylandWindow* Find(HostWindow id) const {
        const auto found = windows_.find(id);
        return found == windows_.end() ? nullptr : found->second.get();
    }

    HostWindow WindowOf(wl_surface* surface) const {
        if (surface == nullptr) {
            return 0;
        }
        for (const auto& [id, window] : windows_) {
            if (window->WlSurface() == surface) {
                return id;
            }
        }
        return 0;
    }

    void DispatchQueued() {
        if (wl_display_dispatch_pending(display_) < 0) {
            ConnectionLost(display_);
        }
    }

    // A close signal asks every window to close. The pipe is read only
    // when the last poll found it readable (and once at the start).
    void TakeCloseSignals() {
        if (!closeSignalReadable_) {
            return;
        }
        closeSignalReadable_ = false;
        if (!TakeCloseSignal()) {
            return;
        }
        for (const auto& [id, window] : windows_) {
            queued_.push_back(HostEvent{HostEvent::Kind::CloseRequested, id});
        }
    }

    // Flushes, sleeps up to `timeout` ms, and reads what the compositor has
    // sent. The poll wakes early for the compositor when `watchConnection`,
    // whenever requests wait for room to be sent, and for a close signal.
    // When the connection was left out, the tick reads it anyway: the
    // buffer release is there by then. Reading never waits (the
    // connection's reads do not block), so a wake-up for another reason
    // costs one read that finds nothing.
    void SleepAndRead(int timeout, bool watchConnection) {
        while (wl_display_prepare_read(display_) != 0) {
            DispatchQueued();
        }
        const bool blocked = wl_display_flush(display_) < 0 && errno == EAGAIN;
        const short watched = static_cast<short>((watchConnection ? POLLIN : 0) | (blocked ? POLLOUT : 0));
        // poll() leaves out a negative descriptor.
        const int fd = wl_display_get_fd(display_);
        pollfd fds[2] = {{watched != 0 ? fd : -1, watched, 0}, {CloseSignalFd(), POLLIN, 0}};
        const int ready = poll(fds, 2, timeout);
        closeSignalReadable_ = ready > 0 && (fds[1].revents & POLLIN) != 0;
        const bool readable = ready > 0 && (fds[0].revents & (POLLIN | POLLERR | POLLHUP)) != 0;
        if (!readable && watchConnection) {
            wl_display_cancel_read(display_);
        } else if (wl_display_read_events(display_) < 0) {
            ConnectionLost(display_);
        }
        DispatchQueued();
    }

    wl_display* display_;
    wl_registry* registry_ = nullptr;
    Connection connection_;
    wl_output* output_ = nullptr;
    int32_t outputWidth_ = 0;  // the current mode, in pixels
    int32_t outputHeight_ = 0;
    int32_t outputScale_ = 1;
    uint32_t seatName_ = 0;  // the first seat's global, bound once the others are
    uint32_t seatVersion_ = 0;
    std::unique_ptr<Seat> seat_;
    std::map<HostWindow, std::unique_ptr<WaylandWindow>> windows_;
    HostWindow nextWindow_ = 1;
    std::vector<HostEvent> queued_;
    bool closeSignalReadable_ = true;
};

}  // namespace

std::unique_ptr<Host> OpenWaylandHost(std::string& error) {
    const std::string name = DisplayName();
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        const bool placed = name[0] == '/' || (runtime != nullptr && runtime[0] != '\0');
        error = "cannot connect to Wayland display \"" + name + "\" (" +
                (placed ? std::strerror(errno) : "XDG_RUNTIME_DIR is not set") + ")";
        return nullptr;
    }
    auto host = std::make_unique<WaylandHost>(display);
    std::string reason;
    if (!host->Start(reason)) {
        error = "cannot use Wayland display \"" + name + "\": " + reason;
        return nullptr;
    }
    return host;
}

}  // namespace winlayer
