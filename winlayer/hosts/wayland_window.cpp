// A Wayland host window: a wl_surface with an xdg_toplevel. Where the
// compositor offers xdg-decoration, server-side decorations are asked for;
// where it has none, or answers that the client decorates, the window draws
// the classic frame itself (WindowFrame: the layer's GDI), in the same
// buffers as the client area: the caption's buttons minimise, maximise or
// restore and close, the caption moves the window (xdg_toplevel.move) and
// the sizing frame resizes it (xdg_toplevel.resize).
//
// Supports: the title and app id; fixed-size windows (minimum and maximum
// size, no sizing frame); configure events as size changes, maximise
// and restore; minimising on request (see MinimizeWatch: xdg-shell cannot
// report it); hiding by unmapping (a null buffer); the compositor's close
// request. Sizes are in surface-local units and buffers are attached at
// scale 1, so on a scaled output the compositor scales the window, as a
// desktop does for a program that is not DPI-aware.
// Does not support: fullscreen, an unminimise request (xdg-shell has none),
// popups, parent windows, tiled states (treated as floating), the window
// menu, a double click on the caption, resize cursors on the frame.
#include "wayland_window.h"

#include "xdg-decoration-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

#include <wayland-client.h>

namespace winlayer::wayland {

namespace {

// Enough for any compositor to answer the first commit; a compositor that
// has not configured the window after this many round trips never will.
constexpr int kConfigureRoundTrips = 50;

uint32_t ResizeEdge(FramePart part) {
    switch (part) {
    case FramePart::Left:
        return XDG_TOPLEVEL_RESIZE_EDGE_LEFT;
    case FramePart::Right:
        return XDG_TOPLEVEL_RESIZE_EDGE_RIGHT;
    case FramePart::Top:
        return XDG_TOPLEVEL_RESIZE_EDGE_TOP;
    case FramePart::Bottom:
        return XDG_TOPLEVEL_RESIZE_EDGE_BOTTOM;
    case FramePart::TopLeft:
        return XDG_TOPLEVEL_RESIZE_EDGE_TOP_LEFT;
    case FramePart::TopRight:
        return XDG_TOPLEVEL_RESIZE_EDGE_TOP_RIGHT;
    case FramePart::BottomLeft:
        return XDG_TOPLEVEL_RESIZE_EDGE_BOTTOM_LEFT;
    case FramePart::BottomRight:
        return XDG_TOPLEVEL_RESIZE_EDGE_BOTTOM_RIGHT;
    default:
        return XDG_TOPLEVEL_RESIZE_EDGE_NONE;
    }
}

bool IsButton(FramePart part) {
    return part == FramePart::MinimizeButton || part == FramePart::MaximizeButton || part == FramePart::CloseButton;
}

}  // namespace

WaylandWindow::WaylandWindow(Connection& connection, HostWindow id, const char* title, ClientSize size,
                             bool resizable, std::vector<HostEvent>& events)
    : connection_(connection),
      id_(id),
      resizable_(resizable),
      events_(events),
      title_(title != nullptr ? title : ""),
      normal_(size),
      current_(size),
      buffers_(connection.shm, [this] { CommitPending(); }) {
    surface_ = wl_compositor_create_surface(connection.compositor);
    static const xdg_surface_listener surfaceListener = {.configure = &WaylandWindow::OnXdgSurfaceConfigure};
    static const xdg_toplevel_listener toplevelListener = {
        .configure = &WaylandWindow::OnToplevelConfigure,
        .close = &WaylandWindow::OnToplevelClose,
    };
    xdgSurface_ = xdg_wm_base_get_xdg_surface(connection.wmBase, surface_);
    xdg_surface_add_listener(xdgSurface_, &surfaceListener, this);
    toplevel_ = xdg_surface_get_toplevel(xdgSurface_);
    xdg_toplevel_add_listener(toplevel_, &toplevelListener, this);
    xdg_toplevel_set_title(toplevel_, title_.c_str());
    xdg_toplevel_set_app_id(toplevel_, connection.appId.c_str());
    if (connection.decorationManager != nullptr) {
        static const zxdg_toplevel_decoration_v1_listener decorationListener = {
            .configure = &WaylandWindow::OnDecorationConfigure,
        };
        decoration_ = zxdg_decoration_manager_v1_get_toplevel_decoration(connection.decorationManager, toplevel_);
        zxdg_toplevel_decoration_v1_add_listener(decoration_, &decorationListener, this);
        zxdg_toplevel_decoration_v1_set_mode(decoration_, ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
    } else {
        frame_ = std::make_unique<WindowFrame>(resizable);
    }
    if (!resizable) {
        HoldSize(size);
    }
}

WaylandWindow::~WaylandWindow() {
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

FrameEdges WaylandWindow::Edges() const {
    return frame_ != nullptr ? frame_->Edges(maximized_) : FrameEdges{};
}

void WaylandWindow::HoldSize(ClientSize size) {
    const FrameEdges edges = frame_ != nullptr ? frame_->Edges(false) : FrameEdges{};
    const int32_t width = size.width + edges.left + edges.right;
    const int32_t height = size.height + edges.top + edges.bottom;
    xdg_toplevel_set_min_size(toplevel_, width, height);
    xdg_toplevel_set_max_size(toplevel_, width, height);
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

// The compositor decides: a client-side answer (before the first configure)
// has the window draw its frame.
void WaylandWindow::OnDecorationConfigure(void* data, zxdg_toplevel_decoration_v1*, uint32_t mode) {
    auto* self = static_cast<WaylandWindow*>(data);
    const bool own = mode == ZXDG_TOPLEVEL_DECORATION_V1_MODE_CLIENT_SIDE;
    if (own == (self->frame_ != nullptr) || self->mapped_) {
        return;
    }
    self->frame_ = own ? std::make_unique<WindowFrame>(self->resizable_) : nullptr;
    if (!self->resizable_) {
        self->HoldSize(self->normal_);
    }
}

void WaylandWindow::Configure(int32_t width, int32_t height, bool maximized, bool activated) {
    // The suggested size is the window's, frame included.
    const FrameEdges edges = frame_ != nullptr ? frame_->Edges(maximized) : FrameEdges{};
    width -= edges.left + edges.right;
    height -= edges.top + edges.bottom;
    ClientSize size = normal_;
    if (width > 0 && height > 0 && (resizable_ || maximized)) {
        size = {width, height};
    }
    if (!maximized) {
        normal_ = size;
    }
    configured_ = true;
    active_ = activated;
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
    const bool same = size.width == current_.width && size.height == current_.height && maximized == maximized_;
    current_ = size;
    maximized_ = maximized;
    // A frame that only turned active or inactive is shown now; a new size
    // or state waits for the layer's picture of it, since a commit of the
    // old size would not match what was acknowledged.
    if (same) {
        CommitPending();
    }
}

bool WaylandWindow::Map() {
    if (mapped_) {
        return true;
    }
    configured_ = false;
    wl_surface_commit(surface_);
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
        xdg_toplevel_set_maximized(toplevel_);
    }
    if (state == ShowState::Normal && maximized_) {
        xdg_toplevel_unset_maximized(toplevel_);
    }
    if (!Map()) {
        return false;
    }
    if (state == ShowState::Minimized) {
        xdg_toplevel_set_minimized(toplevel_);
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
        HoldSize(size);
    }
}

void WaylandWindow::Present(const Surface& backBuffer, std::span<const PixelRect> changed) {
    source_ = &backBuffer;
    const FrameEdges edges = Edges();
    for (const PixelRect& rect : changed) {
        pending_.Add(PixelRect{rect.left + edges.left, rect.top + edges.top, rect.right + edges.left,
                               rect.bottom + edges.top});
    }
    CommitPending();
}

void WaylandWindow::BeginMove(uint32_t serial) {
    if (connection_.seat != nullptr) {
        xdg_toplevel_move(toplevel_, connection_.seat, serial);
    }
}

bool WaylandWindow::FramePointer(PointerAction action, int32_t& x, int32_t& y, uint32_t serial) {
    if (frame_ == nullptr || source_ == nullptr) {
        return false;
    }
    const FrameEdges edges = Edges();
    const FramePart part =
        action == PointerAction::Leave ? FramePart::Client
                                       : frame_->PartAt(x, y, source_->Width(), source_->Height(), maximized_);
    pointerOn_ = part;
    const bool held = held_ != FramePart::Client;
    bool taken = !clientHeld_ && (held || part != FramePart::Client);
    if (action == PointerAction::Press && part == FramePart::Client) {
        clientHeld_ = true;
        taken = false;
    } else if (action == PointerAction::Release && clientHeld_) {
        clientHeld_ = false;
        taken = false;
    } else if (action == PointerAction::Press && IsButton(part)) {
        held_ = part;
    } else if (action == PointerAction::Press && part == FramePart::Caption) {
        xdg_toplevel_move(toplevel_, connection_.seat, serial);
    } else if (action == PointerAction::Press && ResizeEdge(part) != XDG_TOPLEVEL_RESIZE_EDGE_NONE) {
        xdg_toplevel_resize(toplevel_, connection_.seat, serial, ResizeEdge(part));
    } else if (action == PointerAction::Release && held) {
        const FramePart released = held_;
        held_ = FramePart::Client;
        if (part == released) {
            Activate(released, serial);
        }
    } else if (action == PointerAction::Leave) {
        held_ = FramePart::Client;
    }
    if (held || held_ != FramePart::Client) {
        CommitPending();  // the button's look follows the pointer
    }
    if (!taken) {
        x -= edges.left;
        y -= edges.top;
    }
    return taken;
}

void WaylandWindow::Activate(FramePart part, uint32_t) {
    switch (part) {
    case FramePart::MinimizeButton:
        xdg_toplevel_set_minimized(toplevel_);
        minimize_ = MinimizeWatch::Requested;
        Push(HostEvent::Kind::Minimized, current_);
        break;
    case FramePart::MaximizeButton:
        if (maximized_) {
            xdg_toplevel_unset_maximized(toplevel_);
        } else {
            xdg_toplevel_set_maximized(toplevel_);
        }
        break;
    case FramePart::CloseButton:
        Push(HostEvent::Kind::CloseRequested, current_);
        break;
    default:
        break;
    }
}

void WaylandWindow::CommitPending() {
    // Nothing may be attached before the first configure is acknowledged.
    if (!mapped_ || source_ == nullptr) {
        return;
    }
    if (!source_->HasPixels() || source_->Width() <= 0 || source_->Height() <= 0) {
        pending_.Clear();
        return;
    }
    // A maximised window's commits must have the size the compositor gave
    // it, or the compositor ends the connection: a picture the layer made
    // before it took that size waits for the next one.
    if (maximized_ && (source_->Width() != current_.width || source_->Height() != current_.height)) {
        return;
    }
    const FrameEdges edges = Edges();
    if (frame_ != nullptr) {
        const FramePart pressed = held_ != FramePart::Client && pointerOn_ == held_ ? held_ : FramePart::Client;
        if (frame_->Update(source_->Width(), title_, active_, maximized_, pressed)) {
            const int32_t width = source_->Width() + edges.left + edges.right;
            const int32_t bottom = edges.top + source_->Height();
            pending_.Add(PixelRect{0, 0, width, edges.top});
            pending_.Add(PixelRect{0, edges.top, edges.left, bottom});
            pending_.Add(PixelRect{width - edges.right, edges.top, width, bottom});
            pending_.Add(PixelRect{0, bottom, width, bottom + edges.bottom});
        }
    }
    if (pending_.Empty()) {
        return;
    }
    const Picture picture{*source_, frame_ != nullptr ? &frame_->Picture() : nullptr, edges};
    if (buffers_.Commit(surface_, picture, pending_.Rects(), connection_.outputScale > 1 ? 1 : 0)) {
        pending_.Clear();
        connection_.committed = true;
    }
}

}  // namespace winlayer::wayland
