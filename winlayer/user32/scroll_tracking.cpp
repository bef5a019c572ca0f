// Following a button held on a standard scroll bar, as DefWindowProcA's
// SC_VSCROLL / SC_HSCROLL does: a modal loop with the mouse captured that
// sends WM_VSCROLL / WM_HSCROLL. An arrow or the track scrolls at once, again
// after 200 ms and then every 50 ms while the pointer stays on that part
// (the platform's timings); the thumb follows the pointer with SB_THUMBTRACK
// (back to where it started while the pointer is far off the bar) and ends
// with SB_THUMBPOSITION; the release sends SB_ENDSCROLL. Every other
// message is dispatched meanwhile, so the window repaints as it scrolls.
#include <windowsx.h>

#include "frame_metrics.h"
#include "host_access.h"
#include "message_queue.h"
#include "scroll_bar_state.h"
#include "scroll_bars.h"
#include "window_geometry.h"
#include "window_table.h"

#include "../geometry/int32_arithmetic.h"

#include <algorithm>

namespace winlayer {

namespace {

constexpr uint64_t kFirstRepeatMs = 200;
constexpr uint64_t kRepeatMs = 50;

WORD CodeOf(BarPart part) {
    switch (part) {
    case BarPart::LineUp:
        return SB_LINEUP;
    case BarPart::PageUp:
        return SB_PAGEUP;
    case BarPart::PageDown:
        return SB_PAGEDOWN;
    case BarPart::LineDown:
        return SB_LINEDOWN;
    default:
        return SB_THUMBTRACK;
    }
}

bool ArrowDisabled(const ScrollBarState& state, BarPart part) {
    return (part == BarPart::LineUp && (state.disabledArrows & ESB_DISABLE_LTUP) != 0) ||
           (part == BarPart::LineDown && (state.disabledArrows & ESB_DISABLE_RTDN) != 0);
}

struct Tracking {
    HWND handle;
    bool vertical;
    UINT message;
    BarPart part;
    int32_t grab = 0;  // where the thumb was taken, from its start
    int32_t trackPos = 0;
    int32_t startPos = 0;  // where the thumb was when taken

    // The distance of a back-buffer point along the bar.
    int32_t Along(const BarLayout& layout, POINT point) const {
        const int64_t along = int64_t(vertical ? point.y : point.x) - layout.start();
        return static_cast<int32_t>(std::clamp<int64_t>(along, INT32_MIN, INT32_MAX));
    }
    // Whether a dragged thumb still follows the pointer: within eight bar
    // widths across the bar and two along it (one pixel more past its end),
    // as Wine measures; farther off, the thumb goes back where it started.
    bool Near(const BarLayout& layout, POINT point) const {
        // In 64 bits: a bar can end at the edge of int.
        const int64_t across = 8 * kScrollBarSize;
        const int64_t along = 2 * kScrollBarSize;
        const int64_t x = point.x;
        const int64_t y = point.y;
        const PixelRect& bar = layout.bar;
        if (vertical) {
            return x >= bar.left - across && x < bar.right + across && y >= bar.top - along &&
                   y < int64_t(bar.bottom) + along + 1;
        }
        return x >= bar.left - along && x < int64_t(bar.right) + along + 1 && y >= bar.top - across &&
               y < int64_t(bar.bottom) + across;
    }
    bool Over(const BarLayout& layout, POINT point) const {
        return point.x >= layout.bar.left && point.x < layout.bar.right && point.y >= layout.bar.top &&
               point.y < layout.bar.bottom;
    }
    // False when the window is gone.
    bool Send(WORD code, int32_t pos = 0) const {
        Window* window = FindWindowRecord(handle);
        return window != nullptr &&
               winlayer::Send(*window, message, MAKEWPARAM(code, static_cast<WORD>(pos)), 0);
    }
    // An arrow or the track again, while the pointer stays on the part
    // pressed; false when the window is gone.
    bool Repeat(const BarLayout& layout, POINT point) const {
        const bool stays = Over(layout, point) && PartAt(layout, Along(layout, point)) == part;
        return !stays || Send(CodeOf(part));
    }
    // The thumb dragged with the pointer at `point`: SB_THUMBTRACK when its
    // position changes; false when the window is gone.
    bool FollowThumb(Window& window, const BarLayout& layout, POINT point) {
        const int32_t thumbStart = WrapSub(Along(layout, point), grab);
        const int32_t pos = Near(layout, point) ? PositionForThumb(window, vertical, layout, thumbStart) : startPos;
        if (pos == trackPos) {
            return true;
        }
        trackPos = pos;
        BarState(window, vertical).trackPos = pos;
        DrawScrollBars(window, BarPart::Thumb, vertical, pos);
        return Send(SB_THUMBTRACK, pos);
    }
};

// Only a press whose release is still to come or waiting in the queue is
// followed: a SC_VSCROLL sent with no button held would wait for ever.
bool ButtonHeldOrReleaseQueued(HWND handle) {
    MSG msg;
    return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0 ||
           PeekMessageA(&msg, handle, WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE) ||
           PeekMessageA(&msg, handle, WM_NCLBUTTONUP, WM_NCLBUTTONUP, PM_NOREMOVE);
}

// Where a mouse message of the window puts the pointer in its back buffer;
// nothing for other messages. A press and release read together reach the
// window before the capture, as non-client messages.
std::optional<POINT> PointerOf(const MSG& msg, const Window& window) {
    if (msg.hwnd != window.handle) {
        return std::nullopt;
    }
    const POINT at{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP) {
        return at;
    }
    if (msg.message == WM_NCMOUSEMOVE || msg.message == WM_NCLBUTTONUP) {
        const PixelRect inside = InsideFrameOnScreen(window);
        return POINT{WrapSub(at.x, inside.left), WrapSub(at.y, inside.top)};
    }
    return std::nullopt;
}

}  // namespace

void TrackScrollBar(HWND handle, bool vertical, POINT screen) {
    Window* window = FindWindowRecord(handle);
    if (window == nullptr || !HasHost() || !ButtonHeldOrReleaseQueued(handle)) {
        return;
    }
    ScrollBarState& state = BarState(*window, vertical);
    const PixelRect inside = InsideFrameOnScreen(*window);
    POINT point{WrapSub(screen.x, inside.left), WrapSub(screen.y, inside.top)};
    const std::optional<BarLayout> start = LayoutOf(*window, vertical, state.pos);
    if (!start || !Scrollable(state) || state.disabledArrows == ESB_DISABLE_BOTH) {
        return;
    }
    Tracking tracking{handle, vertical, static_cast<UINT>(vertical ? WM_VSCROLL : WM_HSCROLL), BarPart::Thumb};
    tracking.part = PartAt(*start, tracking.Along(*start, point));
    if (ArrowDisabled(state, tracking.part)) {
        return;
    }
    tracking.grab = WrapSub(tracking.Along(*start, point), start->thumbStart);
    tracking.trackPos = state.pos;
    tracking.startPos = state.pos;
    SetCapture(handle);
    state.held = tracking.part;
    DrawScrollBars(*window, tracking.part, vertical);
    const bool thumb = tracking.part == BarPart::Thumb;
    if (!thumb && !tracking.Send(CodeOf(tracking.part))) {
        return;
    }
    uint64_t deadline = CurrentHost().NowMs() + kFirstRepeatMs;
    for (;;) {
        const std::optional<MSG> msg = NextMessageUntil(thumb ? std::nullopt : std::optional<uint64_t>(deadline));
        window = FindWindowRecord(handle);
        if (window == nullptr) {
            return;
        }
        const std::optional<BarLayout> layout =
            LayoutOf(*window, vertical, thumb ? tracking.trackPos : BarState(*window, vertical).pos);
        if (!layout) {
            break;
        }
        if (!msg) {
            if ((GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0) {
                break;
            }
            deadline = CurrentHost().NowMs() + kRepeatMs;
            if (!tracking.Repeat(*layout, point)) {
                return;
            }
            continue;
        }
        if (msg->message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg->wParam));
            break;
        }
        const std::optional<POINT> moved = PointerOf(*msg, *window);
        if (!moved) {
            TranslateMessage(&*msg);
            DispatchMessageA(&*msg);
        } else {
            point = *moved;
            if (thumb && !tracking.FollowThumb(*window, *layout, point)) {
                return;
            }
            if (msg->message == WM_LBUTTONUP || msg->message == WM_NCLBUTTONUP) {
                break;
            }
        }
        if (GetCapture() != handle) {
            break;
        }
    }
    if ((window = FindWindowRecord(handle)) != nullptr) {
        BarState(*window, vertical).held.reset();
    }
    if (GetCapture() == handle) {
        ReleaseCapture();
    }
    if (thumb && !tracking.Send(SB_THUMBPOSITION, tracking.trackPos)) {
        return;
    }
    if (!tracking.Send(SB_ENDSCROLL)) {
        return;
    }
    if ((window = FindWindowRecord(handle)) != nullptr) {
        BarState(*window, vertical).trackPos = BarState(*window, vertical).pos;
        DrawScrollBars(*window);
    }
}

}  // namespace winlayer
