// SetScrollInfo, GetScrollInfo, SetScrollPos, GetScrollPos, SetScrollRange,
// GetScrollRange, ShowScrollBar and EnableScrollBar for the standard bars.
// The arithmetic is Wine's: the page is held to the range plus one in
// wrapping 32-bit sums, the position to the range less the page, and a bar
// whose range or page changes is shown when it can scroll and hidden (or,
// with SIF_DISABLENOSCROLL, disabled) when it cannot; a hidden bar is shown
// again only by a call that sets the range.
#include "frame_metrics.h"
#include "scroll_bar_state.h"
#include "scroll_bars.h"
#include "window_geometry.h"
#include "window_table.h"

#include "../geometry/int32_arithmetic.h"

#include <algorithm>

namespace winlayer {

namespace {

int64_t SignedPage(uint32_t page) {
    return static_cast<int32_t>(page);
}

void ClampPosition(ScrollBarState& state) {
    const int64_t pageLess = std::max<int64_t>(SignedPage(state.page) - 1, 0);
    const int64_t last = std::max<int64_t>(int64_t(state.max) - pageLess, state.min);
    state.pos = static_cast<int32_t>(std::clamp<int64_t>(state.pos, state.min, last));
    state.trackPos = state.pos;
}

DWORD StyleBit(bool vertical) {
    return vertical ? WS_VSCROLL : WS_HSCROLL;
}

// Shows or hides bars (the WS_VSCROLL / WS_HSCROLL bits in `bits`); a change
// of the frame sends its messages. False when the window was destroyed.
bool ShowBars(Window& window, DWORD bits, bool show) {
    const DWORD style = show ? window.style | bits : window.style & ~bits;
    if (style == window.style) {
        return true;
    }
    window.style = style;
    return FrameChanged(window);
}

// Applies a SCROLLINFO to one bar; the new position, or nothing when the
// window was destroyed meanwhile.
std::optional<int> Apply(Window& window, bool vertical, const SCROLLINFO& info, bool redraw) {
    ScrollBarState& state = BarState(window, vertical);
    if ((info.fMask & SIF_PAGE) != 0) {
        state.page = SignedPage(info.nPage) < 0 ? 0 : info.nPage;
    }
    if ((info.fMask & SIF_RANGE) != 0) {
        const bool ordered = info.nMin <= info.nMax;
        state.min = ordered ? info.nMin : 0;
        state.max = ordered ? info.nMax : 0;
    }
    if ((info.fMask & (SIF_PAGE | SIF_RANGE)) != 0) {
        const int32_t span = WrapAdd(WrapSub(state.max, state.min), 1);
        if (SignedPage(state.page) > span) {
            state.page = static_cast<uint32_t>(span);
        }
    }
    if ((info.fMask & SIF_POS) != 0) {
        state.pos = info.nPos;
    }
    ClampPosition(state);
    const int pos = state.pos;
    if ((info.fMask & (SIF_PAGE | SIF_RANGE)) != 0) {
        const bool shown = (window.style & StyleBit(vertical)) != 0;
        if (Scrollable(state)) {
            if ((info.fMask & SIF_DISABLENOSCROLL) != 0) {
                state.disabledArrows = 0;
            }
            // Wine shows a hidden bar again only when the range is set.
            if ((info.fMask & SIF_RANGE) != 0 && !ShowBars(window, StyleBit(vertical), true)) {
                return std::nullopt;
            }
        } else if ((info.fMask & SIF_DISABLENOSCROLL) != 0) {
            state.disabledArrows = shown ? ESB_DISABLE_BOTH : state.disabledArrows;
        } else if (!ShowBars(window, StyleBit(vertical), false)) {
            return std::nullopt;
        }
    }
    if (redraw) {
        DrawScrollBars(window);
    }
    return pos;
}

// The window and whether the bar is a standard one (SB_VERT or SB_HORZ).
Window* StandardBar(HWND hwnd, int bar) {
    return bar == SB_VERT || bar == SB_HORZ ? FindWindowRecord(hwnd) : nullptr;
}

}  // namespace

bool Scrollable(const ScrollBarState& state) {
    return state.min < state.max && SignedPage(state.page) <= int64_t(state.max) - state.min;
}

ScrollBarState& BarState(Window& window, bool vertical) {
    return vertical ? window.verticalBar : window.horizontalBar;
}

}  // namespace winlayer

int WINAPI SetScrollInfo(HWND hwnd, int nBar, LPCSCROLLINFO lpsi, BOOL redraw) {
    winlayer::Window* window = winlayer::StandardBar(hwnd, nBar);
    if (window == nullptr || lpsi == nullptr || lpsi->cbSize != sizeof(SCROLLINFO)) {
        return 0;
    }
    return winlayer::Apply(*window, nBar == SB_VERT, *lpsi, redraw != FALSE).value_or(0);
}

BOOL WINAPI GetScrollInfo(HWND hwnd, int nBar, LPSCROLLINFO lpsi) {
    if (nBar == SB_CTL && winlayer::FindWindowRecord(hwnd) != nullptr) {
        // A window that is no scroll bar control: Wine answers TRUE and
        // leaves the structure as it was.
        return TRUE;
    }
    winlayer::Window* window = winlayer::StandardBar(hwnd, nBar);
    if (window == nullptr || lpsi == nullptr || lpsi->cbSize != sizeof(SCROLLINFO) || (lpsi->fMask & SIF_ALL) == 0) {
        return FALSE;
    }
    const winlayer::ScrollBarState& state = winlayer::BarState(*window, nBar == SB_VERT);
    if ((lpsi->fMask & SIF_RANGE) != 0) {
        lpsi->nMin = state.min;
        lpsi->nMax = state.max;
    }
    if ((lpsi->fMask & SIF_PAGE) != 0) {
        lpsi->nPage = state.page;
    }
    if ((lpsi->fMask & SIF_POS) != 0) {
        lpsi->nPos = state.pos;
    }
    if ((lpsi->fMask & SIF_TRACKPOS) != 0) {
        lpsi->nTrackPos = state.trackPos;
    }
    return TRUE;
}

int WINAPI SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw) {
    winlayer::Window* window = winlayer::StandardBar(hWnd, nBar);
    if (window == nullptr) {
        return 0;
    }
    const int old = winlayer::BarState(*window, nBar == SB_VERT).pos;
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, nPos, 0};
    (void)winlayer::Apply(*window, nBar == SB_VERT, info, bRedraw != FALSE);
    return old;
}

int WINAPI GetScrollPos(HWND hWnd, int nBar) {
    winlayer::Window* window = winlayer::StandardBar(hWnd, nBar);
    return window == nullptr ? 0 : winlayer::BarState(*window, nBar == SB_VERT).pos;
}

BOOL WINAPI SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw) {
    winlayer::Window* window = winlayer::StandardBar(hWnd, nBar);
    if (window == nullptr) {
        return FALSE;
    }
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, nMinPos, nMaxPos, 0, 0, 0};
    (void)winlayer::Apply(*window, nBar == SB_VERT, info, bRedraw != FALSE);
    return TRUE;
}

BOOL WINAPI GetScrollRange(HWND hWnd, int nBar, LPINT lpMinPos, LPINT lpMaxPos) {
    winlayer::Window* window = winlayer::StandardBar(hWnd, nBar);
    if (window == nullptr) {
        return FALSE;
    }
    const winlayer::ScrollBarState& state = winlayer::BarState(*window, nBar == SB_VERT);
    if (lpMinPos != nullptr) {
        *lpMinPos = state.min;
    }
    if (lpMaxPos != nullptr) {
        *lpMaxPos = state.max;
    }
    return TRUE;
}

BOOL WINAPI ShowScrollBar(HWND hWnd, int wBar, BOOL bShow) {
    winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const DWORD bits = wBar == SB_VERT   ? WS_VSCROLL
                       : wBar == SB_HORZ ? WS_HSCROLL
                       : wBar == SB_BOTH ? WS_VSCROLL | WS_HSCROLL
                                         : 0;
    (void)winlayer::ShowBars(*window, bits, bShow != FALSE);
    return TRUE;
}

BOOL WINAPI EnableScrollBar(HWND hWnd, UINT wSBflags, UINT wArrows) {
    winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    bool changed = false;
    for (const bool vertical : {true, false}) {
        if (wSBflags == (vertical ? SB_VERT : SB_HORZ) || wSBflags == SB_BOTH) {
            winlayer::ScrollBarState& state = winlayer::BarState(*window, vertical);
            changed = changed || state.disabledArrows != (wArrows & ESB_DISABLE_BOTH);
            state.disabledArrows = wArrows & ESB_DISABLE_BOTH;
        }
    }
    winlayer::DrawScrollBars(*window);
    return changed ? TRUE : FALSE;
}
