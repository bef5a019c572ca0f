// Which window, and which part of it, lies under the pointer: WM_NCHITTEST
// sent to the deepest window there and, while the answer is HTTRANSPARENT,
// to the windows below it; and DefWindowProcA's own answer.
#pragma once

#include <windows.h>
#include <winlayer/rect.h>

#include <optional>

namespace winlayer {

struct Window;

// The window's outer rectangle on the screen.
PixelRect WindowOnScreen(const Window& window);

// DefWindowProcA's WM_NCHITTEST: the part of the window at a point of the
// screen (HTNOWHERE outside it).
int DefaultHitTest(const Window& window, POINT screen);

struct Hit {
    HWND window = nullptr;
    int code = HTNOWHERE;
};

// Asks the deepest shown window under a point of the top-level window's
// client area (top coordinates; `screen` the same point on the screen)
// what lies there; a window that answers HTTRANSPARENT passes the question
// to its siblings below it there, then to its parent. Nothing when every
// window there is transparent, or the top-level window went meanwhile.
std::optional<Hit> HitTestAt(Window& top, POINT inTop, POINT screen);

}  // namespace winlayer
