/*
 * Works out how much of a window's outer rectangle is client area, and has the rest painted. Both
 * WM_NCCALCSIZE paths let the window's procedure edit the outer rectangle, then pass the answer to
 * Adopt, which stores a frame in programFrame only when the answer differs from DefaultClientRect.
 * For painting, PaintNonClient turns the pending flags into WM_NCPAINT, while DrawNonClient does
 * the drawing itself. Where Send fails, the functions return false without touching the window
 * again.
 */
#include "non_client.h"

#include "../geometry/int32_arithmetic.h"
#include "child_frame.h"
#include "frame_metrics.h"
#include "hit_test.h"
#include "host_access.h"
#include "scroll_bars.h"
#include "window_geometry.h"
#include "window_table.h"
#include "window_tree.h"

#include <algorithm>

namespace winlayer {

namespace {

RECT AsRect(const PixelRect& rect) {
    return RECT{rect.left, rect.top, rect.right, rect.bottom};
}

PixelRect FromRect(const RECT& rect) {
    return PixelRect{rect.left, rect.top, rect.right, rect.bottom};
}

FrameInsets InsetsBetween(const PixelRect& outer, const PixelRect& inner) {
    return FrameInsets{WrapSub(inner.left, outer.left), WrapSub(inner.top, outer.top),
                       WrapSub(outer.right, inner.right), WrapSub(outer.bottom, inner.bottom)};
}

// Takes the procedure's client area for the outer rectangle: the window
// keeps its style's frame while the answer is DefWindowProcA's, else the
// frame the answer leaves (less the scroll bars, which the layer keeps
// beside the client area).
void Adopt(Window& window, const PixelRect& outer, PixelRect answered) {
    // Cleared first, so an answer equal to the usual one leaves no earlier override behind.
    window.programFrame.reset();
    const PixelRect usual = DefaultClientRect(window, outer);
    if (answered == usual) {
        return;
    }
    // A rectangle the procedure turned inside out is an empty client area.
    answered.right = std::max(answered.right, answered.left);
    answered.bottom = std::max(answered.bottom, answered.top);
    // With 4-pixel borders and a 16-pixel bar at the right, bars is 0, 0, 16, 0. An answer that
    // leaves 10, 10, 26, 10 is then stored as 10 on every side.
    const FrameInsets bars = InsetsBetween(ClientOf(outer, FrameOf(window)), usual);
    const FrameInsets all = InsetsBetween(outer, answered);
    window.programFrame = FrameInsets{WrapSub(all.left, bars.left), WrapSub(all.top, bars.top),
                                      WrapSub(all.right, bars.right), WrapSub(all.bottom, bars.bottom)};
}

}  // namespace

PixelRect DefaultClientRect(const Window& window, const PixelRect& outer) {
    const PixelRect inside = ClientOf(outer, FrameFor(window.style, window.exStyle));
    if (window.parent != nullptr) {
        return inside;
    }
    // The bars are sized from what the frame leaves, so the frame has to come off first.
    return ClientOf(inside, ScrollBarInsets(window.style, WrapSub(inside.right, inside.left),
                                            WrapSub(inside.bottom, inside.top)));
}

bool CalcClientAtCreation(Window& window) {
    const PixelRect outer = WindowOnScreen(window);
    RECT rect = AsRect(outer);
    if (!Send(window, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&rect))) {
        return false;
    }
    Adopt(window, outer, FromRect(rect));
    return true;
}

bool CalcClientForChange(Window& window, const PixelRect& oldOuter, const PixelRect& oldClient, UINT flags) {
    // The caller must have put the new rectangle in window.rect already; the old ones come as
    // arguments.
    const PixelRect outer = window.rect;
    WINDOWPOS position{window.handle, nullptr, outer.left, outer.top, WrapSub(outer.right, outer.left),
                       WrapSub(outer.bottom, outer.top), flags | kClientUnchangedFlags};
    NCCALCSIZE_PARAMS params{{AsRect(outer), AsRect(oldOuter), AsRect(oldClient)}, &position};
    if (!Send(window, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params))) {
        return false;
    }
    // Only the first rectangle is read back; changes to the other two or to position have no
    // effect.
    Adopt(window, outer, FromRect(params.rgrc[0]));
    return true;
}

bool PaintNonClient(Window& window) {
    // A hidden window keeps framePending, so its frame is still due once it shows.
    if (!window.framePending || !ShownInTree(window)) {
        return true;
    }
    // Both flags are cleared before the send, so a repaint requested while the procedure runs
    // stays pending.
    window.framePending = false;
    const bool whole = window.frameWhole;
    window.frameWhole = false;
    HRGN region = nullptr;
    if (!whole) {
        const PixelRect rect = WindowOnScreen(window);
        region = CreateRectRgn(rect.left, rect.top, rect.right, rect.bottom);
    }
    // As wParam, 1 stands for the whole frame; otherwise the region, in screen coordinates, stays
    // owned here and is deleted even when Send fails.
    const bool alive = Send(window, WM_NCPAINT, whole ? 1 : reinterpret_cast<WPARAM>(region), 0);
    if (region != nullptr) {
        DeleteObject(region);
    }
    return alive;
}

void DrawNonClient(Window& window) {
    if (!ShownInTree(window)) {
        return;
    }
    if (window.parent == nullptr) {
        DrawScrollBars(window);
        return;
    }
    DrawChildFrame(window);
}

// Does nothing for a dead handle, a child or a missing host.
void MoveByPointer(HWND handle) {
    const Window* window = FindWindowRecord(handle);
    if (window != nullptr && window->parent == nullptr && HasHost()) {
        CurrentHost().BeginMove(window->hostWindow);
    }
}

}  // namespace winlayer
