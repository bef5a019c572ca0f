// Where windows are and how big: the outer rectangle, the client area inside
// its frame, minimised / maximised / normal placement, and the messages that
// tell a window procedure about changes (WM_GETMINMAXINFO, WM_MOVE, WM_SIZE).
#pragma once

#include <windows.h>
#include <winlayer/host.h>

#include <optional>

namespace winlayer {

struct Window;

// Position flags the platform adds to WM_WINDOWPOSCHANGED when the client
// area neither moved nor changed size.
constexpr UINT kClientUnchangedFlags = 0x0800 | 0x1000;

// Whether the style has tracking sizes (WM_GETMINMAXINFO, size limits):
// sizing frames and every window that is not a pop-up.
bool TracksSize(DWORD style);
// Sends WM_GETMINMAXINFO with the defaults for the window's style and the
// host's screen, and returns what the procedure leaves in it; nothing when
// the procedure destroyed the window.
[[nodiscard]] std::optional<MINMAXINFO> QueryMinMax(Window& window);
// Limits an outer size to the tracking sizes of a window that has them;
// false when the window was destroyed meanwhile.
[[nodiscard]] bool LimitOuterSize(Window& window, int32_t& width, int32_t& height);

// The area inside the frame in screen coordinates: the client area and the
// scroll bars, which the host's native window shows (empty, at the icon's
// corner, when minimised).
PixelRect InsideFrameOnScreen(const Window& window);
// The client area in screen coordinates: the area inside the frame less
// the scroll bars.
PixelRect ClientOnScreen(const Window& window);

// The client area as a host is given it: at most 65535 pixels each way,
// its far edges stopping at INT_MAX, so that a host's arithmetic on it
// cannot overflow.
PixelRect ForHost(const PixelRect& client);

// Sizes the back buffer for the area inside the frame, no larger than the largest
// tracking size: what cannot be shown needs no pixels. False, with
// ERROR_NOT_ENOUGH_MEMORY, when the process's pixel budget or the system
// has no memory for it.
bool ResizeBackBuffer(Window& window);

struct Change {
    bool redraw = true;            // invalidate what a size change uncovers (or all, for CS_HREDRAW / CS_VREDRAW)
    bool placementChanged = false;  // WM_SIZE even when the size stays
    bool tellHost = true;           // false for changes the host reported
    bool copyPixels = true;         // a moved child keeps what still shows of its pixels (not SWP_NOCOPYBITS)
    // A child's frame and what the change uncovers in it are painted at its
    // next WM_PAINT rather than during the call (a scroll bar shown or
    // hidden, as Wine does it).
    bool paintLater = false;
    // The SetWindowPos flags of a change the program asked for, which
    // WM_WINDOWPOSCHANGED reports; nothing sends no position messages.
    std::optional<UINT> positionFlags = std::nullopt;
};

// Each of these sends messages, whose procedure may destroy the window:
// false says it did, and the record is not to be touched again.

// Gives the window a new outer rectangle (screen coordinates): client size,
// back buffer, update region, the host's native window, then
// WM_WINDOWPOSCHANGED (with `positionFlags`), WM_MOVE and WM_SIZE for what
// changed.
[[nodiscard]] bool Reposition(Window& window, const PixelRect& outer, const Change& change);
// Minimises, maximises or restores (target Normal). `hostClient` is the
// client size the host reports when the change came from it.
[[nodiscard]] bool ChangePlacement(Window& window, ShowState target, bool tellHost,
                                   std::optional<ClientSize> hostClient = {});
// The frame changed (a scroll bar shown or hidden): WM_WINDOWPOSCHANGING and
// WM_WINDOWPOSCHANGED with SWP_FRAMECHANGED around the new client area, and
// WM_SIZE; false when the procedure destroyed the window.
[[nodiscard]] bool FrameChanged(Window& window);
// Applies a size (of the area inside the frame) or position that the host
// reports.
void HostResized(Window& window, ClientSize size);
void HostMoved(Window& window, int32_t x, int32_t y);

}  // namespace winlayer
