// One window of the Wayland host: see wayland_window.cpp.
#pragma once

#include "wayland_buffers.h"

#include <winlayer/host.h>
#include <winlayer/surface.h>
#include <winlayer/window_frame.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

struct wl_array;
struct wl_compositor;
struct wl_display;
struct wl_seat;
struct wl_shm;
struct wl_surface;
struct xdg_wm_base;
struct xdg_surface;
struct xdg_toplevel;
struct zxdg_decoration_manager_v1;
struct zxdg_toplevel_decoration_v1;

namespace winlayer::wayland {

// What a window needs of the connection.
struct Connection {
    wl_display* display = nullptr;
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    xdg_wm_base* wmBase = nullptr;
    // Null when the compositor leaves decorations to clients.
    zxdg_decoration_manager_v1* decorationManager = nullptr;
    wl_seat* seat = nullptr;  // for moving and resizing from the window's own frame
    std::string appId;
    int32_t outputScale = 1;  // the output's, which the compositor scales windows by
    // Set by every commit of a window's picture, cleared by the host once it
    // has read the connection after it: until then, what the compositor
    // sends next is the buffer release, which is no reason to wake up.
    bool committed = false;
};

class WaylandWindow {
public:
    // Creates the surface and its toplevel, titled, not yet mapped. Events
    // for the layer (size, state, close) are appended to `events`.
    WaylandWindow(Connection& connection, HostWindow id, const char* title, ClientSize size, bool resizable,
           std::vector<HostEvent>& events);
    ~WaylandWindow();
    WaylandWindow(const WaylandWindow&) = delete;
    WaylandWindow& operator=(const WaylandWindow&) = delete;

    wl_surface* WlSurface() const { return surface_; }
    // False when the compositor never configured the window.
    bool Show(ShowState state, ClientSize& size);
    // The layer has given the window this client size.
    void Resize(ClientSize size);
    // The back buffer must stay at one address while the window is open: a
    // change that finds every buffer with the compositor is committed from
    // it when one comes back (read when the host next wakes).
    void Present(const Surface& backBuffer, std::span<const PixelRect> changed);

    enum class PointerAction { Move, Press, Release, Leave };
    // The pointer at (x, y) on the window's surface: true when the frame the
    // window draws itself took it; otherwise (x, y) becomes client-area
    // coordinates. `serial` is the press's, for moving and resizing.
    bool FramePointer(PointerAction action, int32_t& x, int32_t& y, uint32_t serial);
    // The compositor's move, from the press with `serial`.
    void BeginMove(uint32_t serial);

private:
    static void OnXdgSurfaceConfigure(void* data, xdg_surface* surface, uint32_t serial);
    static void OnToplevelConfigure(void* data, xdg_toplevel* toplevel, int32_t width, int32_t height,
                                    wl_array* states);
    static void OnToplevelClose(void* data, xdg_toplevel* toplevel);
    static void OnDecorationConfigure(void* data, zxdg_toplevel_decoration_v1* decoration, uint32_t mode);

    // A configuration: the suggested size of the window (0: the client
    // picks) and state.
    void Configure(int32_t width, int32_t height, bool maximized, bool activated);
    FrameEdges Edges() const;
    // Minimum and maximum size of a fixed-size window, frame included.
    void HoldSize(ClientSize size);
    // Acts on a press and release on the same part of the frame.
    void Activate(FramePart part, uint32_t serial);
    bool Map();
    void CommitPending();
    void Push(HostEvent::Kind kind, ClientSize size);

    Connection& connection_;
    HostWindow id_;
    bool resizable_;
    std::vector<HostEvent>& events_;
    wl_surface* surface_ = nullptr;
    xdg_surface* xdgSurface_ = nullptr;
    xdg_toplevel* toplevel_ = nullptr;
    zxdg_toplevel_decoration_v1* decoration_ = nullptr;
    // The frame drawn here when the compositor leaves it to the client.
    std::unique_ptr<WindowFrame> frame_;
    std::string title_;
    bool active_ = false;
    FramePart held_ = FramePart::Client;     // the frame's button held down
    FramePart pointerOn_ = FramePart::Client;  // under the pointer
    bool clientHeld_ = false;  // a press went to the client: so does its release

    // What the last toplevel configure asked, until its xdg_surface configure.
    int32_t pendingWidth_ = 0;
    int32_t pendingHeight_ = 0;
    bool pendingMaximized_ = false;
    bool pendingActivated_ = false;

    bool configured_ = false;
    bool mapped_ = false;
    bool maximized_ = false;
    // xdg-shell never says that a window was minimised or restored: after
    // the program minimises it, the window counts as minimised until the
    // compositor activates it again.
    enum class MinimizeWatch { None, Requested, Deactivated } minimize_ = MinimizeWatch::None;
    ClientSize normal_;   // the floating size
    ClientSize current_;  // the size the layer has

    ShmBuffers buffers_;
    RectList pending_;  // changed rectangles not yet committed, in the buffer's coordinates
    const Surface* source_ = nullptr;
};

}  // namespace winlayer::wayland
