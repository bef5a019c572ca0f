#include "hit_test.h"

#include "../geometry/int32_arithmetic.h"
#include "frame_metrics.h"
#include "scroll_bars.h"
#include "window_geometry.h"
#include "window_table.h"
#include "window_tree.h"

#include <vector>

namespace winlayer {

namespace {

// How far a sizing frame's corner reaches along each edge, and the caption
// band's height without its bottom line, in the classic metrics.
constexpr int32_t kCornerReach = 22;
constexpr int32_t kCaptionBand = 18;
constexpr int32_t kButtonWidth = 16;

bool Inside(const PixelRect& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

int SizingCode(const PixelRect& outer, POINT point, int32_t edge) {
    const int64_t x = point.x;
    const int64_t y = point.y;
    const bool left = x < int64_t(outer.left) + edge;
    const bool right = x >= int64_t(outer.right) - edge;
    const bool top = y < int64_t(outer.top) + edge;
    const bool bottom = y >= int64_t(outer.bottom) - edge;
    if (!left && !right && !top && !bottom) {
        return HTNOWHERE;
    }
    const bool nearLeft = x < int64_t(outer.left) + kCornerReach;
    const bool nearRight = x >= int64_t(outer.right) - kCornerReach;
    const bool nearTop = y < int64_t(outer.top) + kCornerReach;
    const bool nearBottom = y >= int64_t(outer.bottom) - kCornerReach;
    if ((top && nearLeft) || (left && nearTop)) {
        return HTTOPLEFT;
    }
    if ((top && nearRight) || (right && nearTop)) {
        return HTTOPRIGHT;
    }
    if ((bottom && nearLeft) || (left && nearBottom)) {
        return HTBOTTOMLEFT;
    }
    if ((bottom && nearRight) || (right && nearBottom)) {
        return HTBOTTOMRIGHT;
    }
    return left ? HTLEFT : right ? HTRIGHT : top ? HTTOP : HTBOTTOM;
}

// The caption's parts: the system menu's icon at its left, the buttons at
// its right (close, then maximise and minimise where the style has them).
int CaptionCode(const Window& window, const PixelRect& band, POINT point) {
    if ((window.style & WS_SYSMENU) == 0) {
        return HTCAPTION;
    }
    const int64_t x = point.x;
    if (x < int64_t(band.left) + kCaptionBand) {
        return HTSYSMENU;
    }
    const int64_t close = int64_t(band.right) - 2 - kButtonWidth;
    if (x >= close) {
        return HTCLOSE;
    }
    if ((window.style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) != 0) {
        const int64_t maximize = close - 2 - kButtonWidth;
        if (x >= maximize) {
            return HTMAXBUTTON;
        }
        if (x >= maximize - kButtonWidth) {
            return HTMINBUTTON;
        }
    }
    return HTCAPTION;
}

}  // namespace

PixelRect WindowOnScreen(const Window& window) {
    const Window* parent = ParentOf(window);
    const POINT base = parent != nullptr ? ClientOriginOnScreen(*parent) : POINT{0, 0};
    return PixelRect{WrapAdd(window.rect.left, base.x), WrapAdd(window.rect.top, base.y),
                     WrapAdd(window.rect.right, base.x), WrapAdd(window.rect.bottom, base.y)};
}

int DefaultHitTest(const Window& window, POINT screen) {
    const PixelRect outer = WindowOnScreen(window);
    if (!Inside(outer, screen)) {
        return HTNOWHERE;
    }
    if (Inside(ClientOnScreen(window), screen)) {
        return HTCLIENT;
    }
    if (window.parent == nullptr) {
        const PixelRect inside = InsideFrameOnScreen(window);
        if (Inside(inside, screen)) {
            return HitScrollBars(window, POINT{WrapSub(screen.x, inside.left), WrapSub(screen.y, inside.top)});
        }
    }
    // The frame's outer edge (border, dialog or sizing frame) is the
    // border, or the sizing frame's sides and corners; below it the
    // caption; anything else there (a client edge, the caption's bottom
    // line, a frame the procedure made) is no part.
    const int32_t edge = FrameFor(window.style, 0).left;
    const PixelRect inner{WrapAdd(outer.left, edge), WrapAdd(outer.top, edge), WrapSub(outer.right, edge),
                          WrapSub(outer.bottom, edge)};
    if (!Inside(inner, screen)) {
        return (window.style & WS_THICKFRAME) != 0 ? SizingCode(outer, screen, edge) : HTBORDER;
    }
    if ((window.style & WS_CAPTION) == WS_CAPTION) {
        const PixelRect band{inner.left, inner.top, inner.right, WrapAdd(inner.top, kCaptionBand)};
        if (Inside(band, screen)) {
            return CaptionCode(window, band, screen);
        }
    }
    return HTNOWHERE;
}

namespace {

// The hit in `window` or its children: nothing when all are transparent
// there (`gone` says the top-level window was destroyed meanwhile).
std::optional<Hit> HitIn(HWND handle, HWND top, POINT inTop, POINT screen, bool& gone) {
    Window* window = FindWindowRecord(handle);
    if (window == nullptr) {
        return std::nullopt;
    }
    const POINT origin = ClientOriginInTop(*window);
    const PixelRect client{origin.x, origin.y, WrapAdd(origin.x, window->client.width),
                           WrapAdd(origin.y, window->client.height)};
    if (Inside(client, inTop)) {
        for (HWND child : std::vector<HWND>(window->children)) {
            const Window* candidate = FindWindowRecord(child);
            if (candidate == nullptr || !candidate->visible) {
                continue;
            }
            const PixelRect rect = WindowOnScreen(*candidate);
            if (!Inside(rect, screen)) {
                continue;
            }
            if (auto hit = HitIn(child, top, inTop, screen, gone)) {
                return hit;
            }
            if (gone) {
                return std::nullopt;
            }
        }
    }
    window = FindWindowRecord(handle);
    if (window == nullptr) {
        gone = FindWindowRecord(top) == nullptr;
        return std::nullopt;
    }
    LRESULT code = HTNOWHERE;
    if (!Send(*window, WM_NCHITTEST, 0, MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)),
              &code)) {
        gone = FindWindowRecord(top) == nullptr;
        return std::nullopt;
    }
    if (static_cast<int>(code) == HTTRANSPARENT) {
        return std::nullopt;
    }
    return Hit{handle, static_cast<int>(code)};
}

}  // namespace

std::optional<Hit> HitTestAt(Window& top, POINT inTop, POINT screen) {
    bool gone = false;
    return HitIn(top.handle, top.handle, inTop, screen, gone);
}

}  // namespace winlayer
