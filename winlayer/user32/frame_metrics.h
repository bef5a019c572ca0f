// The frame the layer gives a window of each style, and the system metrics
// that follow from it and from the host's screen. The host's native window
// is the client area; the outer rectangle is that grown by these insets.
#pragma once

#include <windows.h>
#include <winlayer/host.h>
#include <winlayer/rect.h>

namespace winlayer {

struct FrameInsets {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

FrameInsets FrameFor(DWORD style, DWORD exStyle, bool menu = false);
struct Window;
// The window's frame: what its procedure's WM_NCCALCSIZE answered, else its
// style's.
FrameInsets FrameOf(const Window& window);
PixelRect ClientOf(const PixelRect& outer, const FrameInsets& frame);
PixelRect OuterOf(const PixelRect& client, const FrameInsets& frame);

// The width of a vertical scroll bar and the height of a horizontal one
// (and of their arrows and thumbs), as Wine reports them.
constexpr int32_t kScrollBarSize = 17;

// The space the standard scroll bars take from the area inside the frame
// (width x height), on its right and bottom: a vertical bar once that area
// is at least as wide as the bar, a horizontal one once it is taller, as
// on the platform.
FrameInsets ScrollBarInsets(DWORD style, int32_t width, int32_t height);

// The host's screen; without a host, a 1920 x 1080 one.
ScreenGeometry CurrentScreen();

// The rectangle around a first click in which a second makes a double
// click (SM_CXDOUBLECLK, SM_CYDOUBLECLK).
constexpr int32_t kDoubleClickSize = 4;

// Where a minimised window's outer rectangle goes, as on the platform.
constexpr int32_t kMinimizedPosition = -32000;

}  // namespace winlayer
