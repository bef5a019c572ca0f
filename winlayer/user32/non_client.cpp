#include "non_client.h"

#include "../geometry/int32_arithmetic.h"
#include "frame_metrics.h"
#include "hit_test.h"
#include "host_access.h"
#include "painting.h"
#include "scroll_bars.h"
#include "window_table.h"
#include "window_tree.h"

namespace winlayer {

namespace {

// The colour the platform frames a WS_BORDER window with (its window frame
// colour, as Wine has it).
constexpr uint32_t kBorderColour = 0x009E9E9E;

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
void Adopt(Window& window, const PixelRect& outer, const PixelRect& answered) {
    window.programFrame.reset();
    const PixelRect usual = DefaultClientRect(window, outer);
    if (answered == usual) {
        return;
    }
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
    const PixelRect outer = window.rect;
    WINDOWPOS position{window.handle, nullptr, outer.left, outer.top, WrapSub(outer.right, outer.left),
                       WrapSub(outer.bottom, outer.top), flags | 0x0800 | 0x1000};
    NCCALCSIZE_PARAMS params{{AsRect(outer), AsRect(oldOuter), AsRect(oldClient)}, &position};
    if (!Send(window, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params))) {
        return false;
    }
    Adopt(window, outer, FromRect(params.rgrc[0]));
    return true;
}

bool PaintNonClient(Window& window) {
    if (!window.framePending || !ShownInTree(window)) {
        return true;
    }
    window.framePending = false;
    const bool whole = window.frameWhole;
    window.frameWhole = false;
    HRGN region = nullptr;
    if (!whole) {
        const PixelRect rect = WindowOnScreen(window);
        region = CreateRectRgn(rect.left, rect.top, rect.right, rect.bottom);
    }
    const bool alive =
        Send(window, WM_NCPAINT, whole ? 1 : reinterpret_cast<WPARAM>(region), 0);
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
    if ((window.style & WS_BORDER) == 0) {
        return;
    }
    // What shows of its rectangle outside its client area.
    const POINT origin = ClientOriginInTop(window);
    Region border = ShownPart(window, true);
    border.Subtract(PixelRect{origin.x, origin.y, WrapAdd(origin.x, window.client.width),
                              WrapAdd(origin.y, window.client.height)});
    Canvas& canvas = TopLevelOf(window).backBuffer;
    for (const PixelRect& rect : border.Rects()) {
        canvas.Fill(rect, kBorderColour);
    }
    PresentChanges(window);
}

void MoveByPointer(HWND handle) {
    const Window* window = FindWindowRecord(handle);
    if (window != nullptr && window->parent == nullptr && HasHost()) {
        CurrentHost().BeginMove(window->hostWindow);
    }
}

}  // namespace winlayer
