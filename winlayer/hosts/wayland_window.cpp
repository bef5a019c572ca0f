// A Wayland host window: a wl_surface with an xdg_toplevel, made through
// plain xdg-shell when the compositor draws decorations (it offers
// xdg-decoration; server-side mode is asked for) and through libdecor
// otherwise, which draws them on the client's side.
//
// Supports: the title and app id; fixed-size windows (minimum and maximum
// size, no resize capability); configure events as size changes, maximise
// and restore; minimising on request (see MinimizeWatch: xdg-shell cannot
// report it); hiding by unmapping (a null buffer); the compositor's close
// request. Sizes are in surface-local units and buffers are attached at
// scale 1, so on a scaled output the compositor scales the window, as a
// desktop does for a program that is not DPI-aware.
// Does not support: fullscreen, an unminimise request (xdg-shell has none),
// popups, parent windows, tiled states (treated as floating).
#include "wayland_window.h"

#include "xdg-decoration-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

#include <libdecor.h>
#include <wayland-client.h>

namespace winlayer::wayland {

namespace {

// Enough for any compositor to answer the first commit; a compositor that
// has not configured the window after this many round trips never will.
constexpr int kConfigureRoundTrips = 50;

}  // namespace

WaylandWindow::WaylandWindow(Connection& connection, HostWindow id, const char* title, ClientSize size,
                             bool resizable, std::vector<HostEvent>& events)
    : connection_(connection),
      id_(id),
      resizable_(resizable),
      events_(events),
      normal_(size),
      current_(size),
      buffers_(connection.shm, [this] { CommitPending(); }) {
    surface_ = wl_compositor_create_surface(connection.compositor);
    if (connection.decorator != nullptr) {
        static libdecor_frame_interface frameInterface = {
            .configure = &WaylandWindow::OnFrameConfigure,
            .close = &WaylandWindow::OnFrameClose,
            .commit = &WaylandWindow::OnFrameCommit,
            .dismiss_popup = &WaylandWindow::OnFrameDismissPopup,
        };
        frame_ = libdecor_decorate(connection.decorator, surface_, &frameInterface, this);
        libdecor_frame_set_title(frame_, title);
        libdecor_frame_set_app_id(frame_, connection.appId.c_str());
        if (!resizable) {
            libdecor_frame_unset_capabilities(frame_, LIBDECOR_ACTION_RESIZE);
            libdecor_frame_set_min_content_size(frame_, size.width, size.height);
            libdecor_frame_set_max_content_size(frame_, size.width, size.height);
        }
        return;
    }
    static const xdg_surface_listener surfaceListener = {.configure = &WaylandWindow::OnXdgSurfaceConfigure};
    static const xdg_toplevel_listener toplevelListener = {
        .configure = &WaylandWindow::OnToplevelConfigure,
        .close = &WaylandWindow::OnToplevelClose,
    };
    xdgSurface_ = xdg_wm_base_get_xdg_surface(connection.wmBase, surface_);
    xdg_surface_add_listener(xdgSurface_, &surfaceListener, this);
    toplevel_ = xdg_surface_get_toplevel(xdgSurface_);
    xdg_toplevel_add_listener(toplevel_, &toplevelListener, this);
    xdg_toplevel_set_title(toplevel_, title);
    xdg_toplevel_set_app_id(toplevel_, connection.appId.c_str());
    if (!resizable) {
        xdg_toplevel_set_min_size(toplevel_, size.width, size.height);
        xdg_toplevel_set_max_size(toplevel_, size.width, size.height);
    }
    if (connection.decorationManager != nullptr) {
        decoration_ = zxdg_decoration_manager_v1_get_toplevel_decoration(connection.decorationManager, toplevel_);
        zxdg_toplevel_decoration_v1_set_mode(decoration_, ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
    }
}

WaylandWindow::~WaylandWindow() {
    if (frame_ != nullptr) {
        libdecor_frame_unref(frame_);
    }
    if (decoration_ != nullptr) {
        zxdg_toplevel_decoration_v1_destroy(decoration_);
    }
    if (toplevel_ != nullptr) {
        xdg_toplevel_destroy(toplevel_);
    }
    if (xdgSurface_ != nullptr) {
        xdg_surface_destroy(xdgSurface_);
    }
    wl_surface_destroy(surface_);
}

void WaylandWindow::Push(HostEvent::Kind kind, ClientSize size) {
    HostEvent event{kind, id_};
    event.size = size;
    events_.push_back(event);
}

void WaylandWindow::OnToplevelConfigure(void* data, xdg_toplevel*, int32_t width, int32_t height,
                                        wl_array* states) {
    auto* self = static_cast<WaylandWindow*>(data);
    self->pendingWidth_ = width;
    self->pendingHeight_ = height;
    self->pendingMaximized_ = false;
    self->pendingActivated_ = false;
    const auto* state = static_cast<const uint32_t*>(states->data);
    for (size_t i = 0; i < states->size / sizeof(uint32_t); ++i) {
        self->pendingMaximized_ = self->pendingMaximized_ || state[i] == XDG_TOPLEVEL_STATE_MAXIMIZED;
        self->pendingActivated_ = self->pendingActivated_ || state[i] == XDG_TOPLEVEL_STATE_ACTIVATED;
    }
}

void WaylandWindow::OnXdgSurfaceConfigure(void* data, xdg_surface* surface, uint32_t serial) {
    auto* self = static_cast<WaylandWindow*>(data);
    xdg_surface_ack_configure(surface, serial);
    self->Configure(self->pendingWidth_, self->pendingHeight_, self->pendingMaximized_, self->pendingActivated_);
}

void WaylandWindow::OnToplevelClose(void* data, xdg_toplevel*) {
    auto* self = static_cast<WaylandWindow*>(data);
    self->Push(HostEvent::Kind::CloseRequested, self->current_);
}

void WaylandWindow::OnFrameConfigure(libdecor_frame* frame, libdecor_configuration* configuration, void* data) {
    auto* self = static_cast<WaylandWindow*>(data);
    int width = 0;
    int height = 0;
    if (!libdecor_configuration_get_content_size(configuration, frame, &width, &height)) {
        width = height = 0;
    }
    libdecor_window_state state = LIBDECOR_WINDOW_STATE_NONE;
    libdecor_configuration_get_window_state(configuration, &state);
    const bool maximized = (state & LIBDECOR_WINDOW_STATE_MAXIMIZED) != 0;
    const bool activated = (state & LIBDECOR_WINDOW_STATE_ACTIVE) != 0;
    self->Configure(width, height, maximized, activated);
    libdecor_state* committed = libdecor_state_new(self->current_.width, self->current_.height);
    libdecor_frame_commit(frame, committed, configuration);
    libdecor_state_free(committed);
}

void WaylandWindow::OnFrameClose(libdecor_frame*, void* data) {
    OnToplevelClose(data, nullptr);
}

void WaylandWindow::OnFrameCommit(libdecor_frame*, void* data) {
    wl_surface_commit(static_cast<WaylandWindow*>(data)->surface_);
}

void WaylandWindow::OnFrameDismissPopup(libdecor_frame*, const char*, void*) {}

void WaylandWindow::Configure(int32_t width, int32_t height, bool maximized, bool activated) {
    ClientSize size = normal_;
    if (width > 0 && height > 0 && (resizable_ || maximized)) {
        size = {width, height};
    }
    if (!maximized) {
        normal_ = size;
    }
    configured_ = true;
    if (minimize_ == MinimizeWatch::Requested && !activated) {
        minimize_ = MinimizeWatch::Deactivated;
    } else if (minimize_ == MinimizeWatch::Deactivated && activated) {
        minimize_ = MinimizeWatch::None;
        Push(maximized ? HostEvent::Kind::Maximized : HostEvent::Kind::Restored, size);
    } else if (maximized && !maximized_) {
        Push(HostEvent::Kind::Maximized, size);
    } else if (!maximized && maximized_) {
        Push(HostEvent::Kind::Restored, size);
    } else if (size.width != current_.width || size.height != current_.height) {
        Push(HostEvent::Kind::Resized, size);
    }
    current_ = size;
    maximized_ = maximized;
}

bool WaylandWindow::Map() {
    if (mapped_) {
        return true;
    }
    configured_ = false;
    if (frame_ != nullptr) {
        libdecor_frame_map(frame_);
    } else {
        wl_surface_commit(surface_);
    }
    for (int i = 0; i < kConfigureRoundTrips && !configured_; ++i) {
        if (wl_display_roundtrip(connection_.display) < 0) {
            return false;
        }
    }
    mapped_ = configured_;
    return mapped_;
}

bool WaylandWindow::Show(ShowState state, ClientSize& size) {
    if (state == ShowState::Hidden) {
        if (mapped_) {
            wl_surface_attach(surface_, nullptr, 0, 0);
            wl_surface_commit(surface_);
            mapped_ = false;
        }
        size = current_;
        return true;
    }
    if (state == ShowState::Maximized && !maximized_) {
        if (frame_ != nullptr) {
            libdecor_frame_set_maximized(frame_);
        } else {
            xdg_toplevel_set_maximized(toplevel_);
        }
    }
    if (state == ShowState::Normal && maximized_) {
        if (frame_ != nullptr) {
            libdecor_frame_unset_maximized(frame_);
        } else {
            xdg_toplevel_unset_maximized(toplevel_);
        }
    }
    if (!Map()) {
        return false;
    }
    if (state == ShowState::Minimized) {
        if (frame_ != nullptr) {
            libdecor_frame_set_minimized(frame_);
        } else {
            xdg_toplevel_set_minimized(toplevel_);
        }
        minimize_ = MinimizeWatch::Requested;
    }
    size = current_;
    return true;
}

void WaylandWindow::Resize(ClientSize size) {
    if (size.width <= 0 || size.height <= 0 || (size.width == current_.width && size.height == current_.height)) {
        return;
    }
    current_ = size;
    if (!maximized_) {
        normal_ = size;
    }
    if (!resizable_) {
        if (frame_ != nullptr) {
            libdecor_frame_set_min_content_size(frame_, size.width, size.height);
            libdecor_frame_set_max_content_size(frame_, size.width, size.height);
        } else {
            xdg_toplevel_set_min_size(toplevel_, size.width, size.height);
            xdg_toplevel_set_max_size(toplevel_, size.width, size.height);
        }
    }
    // The buffers follow the back buffer's size; libdecor also needs to
    // know, for the decorations and the window geometry.
    if (frame_ != nullptr && configured_) {
        libdecor_state* state = libdecor_state_new(size.width, size.height);
        libdecor_frame_commit(frame_, state, nullptr);
        libdecor_state_free(state);
    }
}

void WaylandWindow::Present(const Surface& backBuffer, std::span<const PixelRect> changed) {
    source_ = &backBuffer;
    for (const PixelRect& rect : changed) {
        pending_.Add(rect);
    }
    CommitPending();
}

void WaylandWindow::CommitPending() {
    // Nothing may be attached before the first configure is acknowledged.
    if (!mapped_ || source_ == nullptr || pending_.Empty()) {
        return;
    }
    if (!source_->HasPixels() || source_->Width() <= 0 || source_->Height() <= 0) {
        pending_.Clear();
        return;
    }
    if (buffers_.Commit(surface_, *source_, pending_.Rects(), connection_.outputScale > 1 ? 1 : 0)) {
        pending_.Clear();
        connection_.committed = true;
    }
}

}  // namespace winlayer::wayland
