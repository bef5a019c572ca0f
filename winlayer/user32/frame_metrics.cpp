// Frame insets, GetSystemMetrics and AdjustWindowRect(Ex), with the sizes of
// the classic Win32 frame: 1-pixel border, 3-pixel dialog frame, 4-pixel
// sizing frame, 19-pixel caption and menu bar, 2-pixel client edge.
#include "frame_metrics.h"

#include "host_access.h"
#include "window_table.h"

#include "../geometry/int32_arithmetic.h"

#include <algorithm>

namespace winlayer {

namespace {

constexpr int32_t kBorder = 1;
constexpr int32_t kDialogFrame = 3;
constexpr int32_t kSizingFrame = 4;
constexpr int32_t kCaption = 19;
constexpr int32_t kMenuBar = 19;
constexpr int32_t kClientEdge = 2;
// Wine derives the minimum tracking width from its caption face; 112 is
// its width with Liberation Sans, the face Debian's free fonts give it.
constexpr int32_t kMinTrackWidth = 112;
constexpr int32_t kMinTrackHeight = 27;
constexpr int32_t kMinimizedWidth = 160;
constexpr int32_t kMinimizedHeight = 24;

// A sizing frame includes the border when the style has one; a dialog frame
// always does.
int32_t EdgeWidth(DWORD style) {
    if ((style & WS_THICKFRAME) != 0) {
        return kSizingFrame - kBorder + ((style & WS_BORDER) != 0 ? kBorder : 0);
    }
    if ((style & WS_DLGFRAME) != 0) {
        return kDialogFrame;
    }
    return (style & WS_BORDER) != 0 ? kBorder : 0;
}

}  // namespace

ScreenGeometry CurrentScreen() {
    if (HasHost()) {
        return CurrentHost().Screen();
    }
    const PixelRect screen{0, 0, 1920, 1080};
    return ScreenGeometry{screen, screen, screen};
}

FrameInsets FrameOf(const Window& window) {
    return window.programFrame.value_or(FrameFor(window.style, window.exStyle));
}

FrameInsets FrameFor(DWORD style, DWORD exStyle, bool menu) {
    int32_t edge = EdgeWidth(style);
    if ((exStyle & WS_EX_CLIENTEDGE) != 0) {
        edge += kClientEdge;
    }
    int32_t top = edge;
    if ((style & WS_CAPTION) == WS_CAPTION) {
        top += kCaption;
    }
    if (menu) {
        top += kMenuBar;
    }
    return FrameInsets{edge, top, edge, edge};
}

FrameInsets ScrollBarInsets(DWORD style, int32_t width, int32_t height) {
    FrameInsets bars;
    if ((style & WS_VSCROLL) != 0 && width >= kScrollBarSize) {
        bars.right = kScrollBarSize;
    }
    if ((style & WS_HSCROLL) != 0 && height > kScrollBarSize) {
        bars.bottom = kScrollBarSize;
    }
    return bars;
}

// Both wrap at the edges of int as on the platform, so a window reaching
// INT_MAX can have a client area the wrapped sums make negative.
PixelRect ClientOf(const PixelRect& outer, const FrameInsets& frame) {
    const int32_t left = WrapAdd(outer.left, frame.left);
    const int32_t top = WrapAdd(outer.top, frame.top);
    return PixelRect{left, top, std::max(left, WrapSub(outer.right, frame.right)),
                     std::max(top, WrapSub(outer.bottom, frame.bottom))};
}

PixelRect OuterOf(const PixelRect& client, const FrameInsets& frame) {
    return PixelRect{WrapSub(client.left, frame.left), WrapSub(client.top, frame.top),
                     WrapAdd(client.right, frame.right), WrapAdd(client.bottom, frame.bottom)};
}

}  // namespace winlayer

int WINAPI GetSystemMetrics(int nIndex) {
    using namespace winlayer;
    const ScreenGeometry screen = CurrentScreen();
    // The largest tracking size: the virtual screen, a sizing frame on each
    // side and two pixels more on each.
    const int32_t trackMargin = 2 * kSizingFrame + 4;
    switch (nIndex) {
    case SM_CXSCREEN:
        return screen.screen.right - screen.screen.left;
    case SM_CYSCREEN:
        return screen.screen.bottom - screen.screen.top;
    case SM_CYCAPTION:
        return kCaption;
    case SM_CXVSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
        return kScrollBarSize;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return kBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return kDialogFrame;
    case SM_CYMENU:
        return kMenuBar;
    case SM_CXMIN:
    case SM_CXMINTRACK:
        return kMinTrackWidth;
    case SM_CYMIN:
    case SM_CYMINTRACK:
        return kMinTrackHeight;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return kSizingFrame;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return kClientEdge;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        return kDoubleClickSize;
    case SM_CXMINIMIZED:
        return kMinimizedWidth;
    case SM_CYMINIMIZED:
        return kMinimizedHeight;
    case SM_CXMAXTRACK:
        return screen.virtualScreen.right - screen.virtualScreen.left + trackMargin;
    case SM_CYMAXTRACK:
        return screen.virtualScreen.bottom - screen.virtualScreen.top + trackMargin;
    case SM_XVIRTUALSCREEN:
        return screen.virtualScreen.left;
    case SM_YVIRTUALSCREEN:
        return screen.virtualScreen.top;
    case SM_CXVIRTUALSCREEN:
        return screen.virtualScreen.right - screen.virtualScreen.left;
    case SM_CYVIRTUALSCREEN:
        return screen.virtualScreen.bottom - screen.virtualScreen.top;
    default:
        return 0;
    }
}

BOOL WINAPI AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle) {
    if (lpRect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const winlayer::FrameInsets frame = winlayer::FrameFor(dwStyle, dwExStyle, bMenu != FALSE);
    // The platform's sums wrap at the edges of int.
    lpRect->left = winlayer::WrapSub(lpRect->left, frame.left);
    lpRect->top = winlayer::WrapSub(lpRect->top, frame.top);
    lpRect->right = winlayer::WrapAdd(lpRect->right, frame.right);
    lpRect->bottom = winlayer::WrapAdd(lpRect->bottom, frame.bottom);
    return TRUE;
}

BOOL WINAPI AdjustWindowRect(LPRECT lpRect, DWORD dwStyle, BOOL bMenu) {
    return AdjustWindowRectEx(lpRect, dwStyle, bMenu, 0);
}
