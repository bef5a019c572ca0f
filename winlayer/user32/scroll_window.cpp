// ScrollWindow and ScrollWindowEx: the client area's pixels inside the
// scroll rectangle (and the clip rectangle) move by (dx, dy) within the clip
// rectangle; what they leave uncovered is reported and, with SW_INVALIDATE,
// invalidated (erased at the next paint with SW_ERASE). The part of the
// update region already there that moves goes with the pixels. As Wine
// does, the result is the kind of the update region before the call. With
// SW_SCROLLCHILDREN (ScrollWindow without a scroll rectangle) the children
// move too.
#include "../gdi32/window_context.h"
#include "painting.h"
#include "window_table.h"

#include "../geometry/int32_arithmetic.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace winlayer {

namespace {

// The rectangle moved by (dx, dy), stopping at the edges of int.
PixelRect Moved(const PixelRect& rect, int32_t dx, int32_t dy) {
    const auto shift = [](int32_t value, int32_t by) {
        return static_cast<int32_t>(std::clamp<int64_t>(int64_t(value) + by, INT32_MIN, INT32_MAX));
    };
    return PixelRect{shift(rect.left, dx), shift(rect.top, dy), shift(rect.right, dx), shift(rect.bottom, dy)};
}

// SW_SCROLLCHILDREN: each child whose rectangle meets the scroll rectangle
// (every child, without one) moves by (dx, dy) as SetWindowPos moves it
// without redrawing, in the order of the parent's children. How many
// moved, or nothing when the parent went meanwhile.
std::optional<int> ScrollChildren(HWND parent, int32_t dx, int32_t dy, const std::optional<PixelRect>& scroll) {
    const Window* window = FindWindowRecord(parent);
    if (window == nullptr) {
        return std::nullopt;
    }
    int moved = 0;
    for (HWND handle : std::vector<HWND>(window->children)) {
        const Window* child = FindWindowRecord(handle);
        if (child == nullptr || child->parent != parent || (scroll && Intersect(child->rect, *scroll).Empty())) {
            continue;
        }
        (void)SetWindowPos(handle, nullptr, WrapAdd(child->rect.left, dx), WrapAdd(child->rect.top, dy), 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_DEFERERASE);
        ++moved;
    }
    return FindWindowRecord(parent) != nullptr ? std::optional<int>(moved) : std::nullopt;
}

}  // namespace

}  // namespace winlayer

int WINAPI ScrollWindowEx(HWND hWnd, int dx, int dy, const RECT* prcScroll, const RECT* prcClip, HRGN hrgnUpdate,
                          LPRECT prcUpdate, UINT flags) {
    using namespace winlayer;
    Window* window = FindWindowRecord(hWnd);
    if (window == nullptr) {
        return ERROR;
    }
    const int before = gdi::RegionKind(window->update);
    const PixelRect client{0, 0, window->client.width, window->client.height};
    const PixelRect clip = prcClip != nullptr ? Intersect(Ordered(*prcClip), client) : client;
    const PixelRect source = Intersect(prcScroll != nullptr ? Ordered(*prcScroll) : client, clip);
    const PixelRect destination = Intersect(Moved(source, dx, dy), clip);
    window->backBuffer.MovePixels({destination}, dx, dy);
    Region uncovered(source);
    uncovered.Subtract(destination);
    if ((flags & SW_SCROLLCHILDREN) != 0) {
        const std::optional<PixelRect> scroll =
            prcScroll != nullptr ? std::optional<PixelRect>(Ordered(*prcScroll)) : std::nullopt;
        const std::optional<int> moved = ScrollChildren(hWnd, dx, dy, scroll);
        if (!moved || (window = FindWindowRecord(hWnd)) == nullptr) {
            return ERROR;
        }
        // When children moved and there is no scroll rectangle, Wine
        // reports the whole clip rectangle as uncovered.
        if (!scroll && *moved > 0) {
            uncovered = Region(clip);
        }
    }
    // The invalid pixels that moved stay invalid where they went.
    Region moving = window->update;
    moving.IntersectWith(source);
    if (!moving.Empty()) {
        window->update = Region::Combine(window->update, moving, RegionOp::Diff);
        moving.Offset(dx, dy);
        moving.IntersectWith(clip);
        window->update = Region::Combine(window->update, moving, RegionOp::Or);
    }
    if ((flags & SW_INVALIDATE) != 0 && !uncovered.Empty()) {
        window->update = Region::Combine(window->update, uncovered, RegionOp::Or);
        window->erasePending = window->erasePending || (flags & SW_ERASE) != 0;
    }
    if (hrgnUpdate != nullptr) {
        (void)gdi::SetRegion(hrgnUpdate, uncovered);
    }
    if (prcUpdate != nullptr) {
        const PixelRect box = uncovered.Bounds();
        *prcUpdate = RECT{box.left, box.top, box.right, box.bottom};
    }
    return before;
}

BOOL WINAPI ScrollWindow(HWND hWnd, int XAmount, int YAmount, const RECT* lpRect, const RECT* lpClipRect) {
    // Without a scroll rectangle, the children move too.
    const UINT children = lpRect == nullptr ? SW_SCROLLCHILDREN : 0;
    return ScrollWindowEx(hWnd, XAmount, YAmount, lpRect, lpClipRect, nullptr, nullptr,
                          SW_INVALIDATE | SW_ERASE | children);
}
