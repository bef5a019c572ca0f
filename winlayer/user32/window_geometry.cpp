// Window geometry: GetWindowRect, MoveWindow, SetWindowPos, IsWindowVisible,
// IsIconic and IsZoomed, and the one path every change of place or size
// takes, whether the program or the host asked for it. Uncovered parts of a
// shown window are erased during the call, as on the platform.
#include "window_geometry.h"

#include "host_access.h"
#include "frame_metrics.h"
#include "painting.h"
#include "scroll_bars.h"
#include "window_table.h"
#include "window_tree.h"
#include "non_client.h"

#include "../geometry/int32_arithmetic.h"

#include <algorithm>

namespace winlayer {

namespace {

constexpr int32_t kMinimizedWidth = 160;
constexpr int32_t kMinimizedHeight = 24;

int SizeTypeOf(ShowState placement) {
    switch (placement) {
    case ShowState::Minimized:
        return SIZE_MINIMIZED;
    case ShowState::Maximized:
        return SIZE_MAXIMIZED;
    default:
        return SIZE_RESTORED;
    }
}

LPARAM PointParam(int32_t x, int32_t y) {
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

PixelRect Sized(int32_t left, int32_t top, int32_t width, int32_t height) {
    return PixelRect{left, top, WrapAdd(left, width), WrapAdd(top, height)};
}

// SetWindowPos keeps places and sizes in the 16-bit range, as the platform does.
int32_t ClampPosition(int32_t value) {
    return std::clamp(value, -32768, 32767);
}

int32_t ClampSize(int32_t value) {
    return std::clamp(value, 0, 32767);
}

void InvalidateUncovered(Window& window, ClientSize old) {
    const ClientSize now = window.client;
    const bool widthChanged = old.width != now.width;
    const bool heightChanged = old.height != now.height;
    if (((window.classStyle & CS_HREDRAW) != 0 && widthChanged) ||
        ((window.classStyle & CS_VREDRAW) != 0 && heightChanged)) {
        Invalidate(window, PixelRect{0, 0, now.width, now.height}, true);
        return;
    }
    Invalidate(window, PixelRect{old.width, 0, now.width, now.height}, true);
    Invalidate(window, PixelRect{0, old.height, now.width, now.height}, true);
}

}  // namespace

bool TracksSize(DWORD style) {
    return (style & WS_THICKFRAME) != 0 || (style & (WS_POPUP | WS_CHILD)) == 0;
}

std::optional<MINMAXINFO> QueryMinMax(Window& window) {
    // A maximised window covers the work area with its edges (not its
    // caption) just outside it.
    MINMAXINFO info{};
    const PixelRect work = CurrentScreen().workArea;
    const FrameInsets frame = FrameFor(window.style, window.exStyle);
    info.ptMaxSize = POINT{work.right - work.left + frame.left + frame.right,
                           work.bottom - work.top + frame.left + frame.bottom};
    info.ptMaxPosition = POINT{work.left - frame.left, work.top - frame.left};
    info.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
    if (!Send(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info))) {
        return std::nullopt;
    }
    return info;
}

bool LimitOuterSize(Window& window, int32_t& width, int32_t& height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (!TracksSize(window.style)) {
        return true;
    }
    const std::optional<MINMAXINFO> info = QueryMinMax(window);
    if (!info) {
        return false;
    }
    // The maximum wins over a minimum above it, as on the platform.
    width = std::min(std::max(width, info->ptMinTrackSize.x), std::max<int32_t>(info->ptMaxTrackSize.x, 0));
    height = std::min(std::max(height, info->ptMinTrackSize.y), std::max<int32_t>(info->ptMaxTrackSize.y, 0));
    return true;
}

PixelRect ForHost(const PixelRect& client) {
    const int32_t width = std::clamp(WrapSub(client.right, client.left), 0, 65535);
    const int32_t height = std::clamp(WrapSub(client.bottom, client.top), 0, 65535);
    return PixelRect{client.left, client.top, SaturatingAdd(client.left, width), SaturatingAdd(client.top, height)};
}

bool ResizeBackBuffer(Window& window) {
    if (window.parent != nullptr) {
        UpdateViews(window);
        return true;
    }
    const PixelRect inside = InsideFrameOnScreen(window);
    const int32_t width = std::min(WrapSub(inside.right, inside.left), GetSystemMetrics(SM_CXMAXTRACK));
    const int32_t height = std::min(WrapSub(inside.bottom, inside.top), GetSystemMetrics(SM_CYMAXTRACK));
    if (window.backBuffer.Resize(width, height)) {
        return true;
    }
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return false;
}

PixelRect InsideFrameOnScreen(const Window& window) {
    if (window.placement == ShowState::Minimized) {
        return PixelRect{window.rect.left, window.rect.top, window.rect.left, window.rect.top};
    }
    return ClientOf(window.rect, FrameOf(window));
}

PixelRect ClientOnScreen(const Window& window) {
    if (window.parent != nullptr) {
        const POINT origin = ClientOriginOnScreen(window);
        return PixelRect{origin.x, origin.y, WrapAdd(origin.x, window.client.width),
                         WrapAdd(origin.y, window.client.height)};
    }
    const PixelRect inside = InsideFrameOnScreen(window);
    return ClientOf(inside, ScrollBarInsets(window.style, WrapSub(inside.right, inside.left),
                                            WrapSub(inside.bottom, inside.top)));
}

namespace {

// The client area where WM_MOVE reports it: on the screen, or in the
// parent's client area for a child.
PixelRect ClientPlace(const Window& window) {
    return window.parent != nullptr ? ClientInParent(window) : ClientOnScreen(window);
}

// A shown child that moved keeps the pixels that still show (as the
// platform copies them); what it newly shows is invalid in it and its
// children, and what it uncovered in its parent and their other children.
void RepaintMovedChild(Window& window, const Region& before, POINT moved, bool copy) {
    Window* parent = ParentOf(window);
    if (parent == nullptr) {
        return;
    }
    const Region after = ShownPart(window, true);
    Region kept;
    if (copy) {
        Region shifted = before;
        shifted.Offset(moved.x, moved.y);
        kept = Region::Combine(shifted, after, RegionOp::And);
        TopLevelOf(window).backBuffer.MovePixels(kept.Rects(), moved.x, moved.y);
    }
    InvalidateInTop(window, Region::Combine(after, kept, RegionOp::Diff), true, true);
    InvalidateInTop(*parent, Region::Combine(before, after, RegionOp::Diff), true, true);
}

// A child's outer rectangle in top coordinates: its corner.
POINT CornerInTop(const Window& window) {
    const Window* parent = ParentOf(window);
    const POINT base = parent != nullptr ? ClientOriginInTop(*parent) : POINT{0, 0};
    return POINT{WrapAdd(base.x, window.rect.left), WrapAdd(base.y, window.rect.top)};
}

}  // namespace

bool Reposition(Window& window, const PixelRect& outer, const Change& change) {
    const bool child = window.parent != nullptr;
    const bool shownChild = child && ShownInTree(window);
    const Region shownBefore = shownChild ? ShownPart(window, true) : Region{};
    const POINT cornerBefore = CornerInTop(window);
    const PixelRect before = ClientPlace(window);
    const PixelRect insideBefore = InsideFrameOnScreen(window);
    const PixelRect outerBefore = window.rect;
    window.rect = outer;
    if (window.placement == ShowState::Normal) {
        window.normalRect = outer;
    }
    // The procedure places the client area in a window whose size or frame
    // changed; a child that may activate hears that it does.
    // A change that keeps the place or the size says so, as the
    // platform's flags do.
    const bool sized = WrapSub(outer.right, outer.left) != WrapSub(outerBefore.right, outerBefore.left) ||
                       WrapSub(outer.bottom, outer.top) != WrapSub(outerBefore.bottom, outerBefore.top);
    const bool placed = outer.left != outerBefore.left || outer.top != outerBefore.top;
    const UINT flags = change.positionFlags.value_or(SWP_NOZORDER | SWP_NOACTIVATE) | (sized ? 0u : SWP_NOSIZE) |
                       (placed ? 0u : SWP_NOMOVE);
    if ((sized || (flags & SWP_FRAMECHANGED) != 0) && !CalcClientForChange(window, outerBefore, before, flags)) {
        return false;
    }
    if (child && (flags & SWP_NOACTIVATE) == 0 && !Send(window, WM_CHILDACTIVATE, 0, 0)) {
        return false;
    }
    const PixelRect after = ClientPlace(window);
    const ClientSize old = window.client;
    const ClientSize size{WrapSub(after.right, after.left), WrapSub(after.bottom, after.top)};
    const bool moved = before.left != after.left || before.top != after.top;
    const bool resized = old.width != size.width || old.height != size.height;
    // The native window shows a top-level window's scroll bars too.
    const PixelRect inside = InsideFrameOnScreen(window);
    const bool hostChanged = !child && inside != insideBefore;
    if (resized) {
        window.client = size;
    }
    if (resized || hostChanged) {
        ResizeBackBuffer(window);
    }
    if (child) {
        UpdateViews(window);
        window.framePending = true;
        if (shownChild) {
            const POINT cornerAfter = CornerInTop(window);
            RepaintMovedChild(window, shownBefore,
                              POINT{WrapSub(cornerAfter.x, cornerBefore.x), WrapSub(cornerAfter.y, cornerBefore.y)},
                              change.copyPixels);
        }
    }
    if (resized) {
        window.update.IntersectWith(PixelRect{0, 0, size.width, size.height});
        if (change.redraw) {
            // What was already invalid is erased again at the new size.
            window.erasePending = window.erasePending || !window.update.Empty();
            InvalidateUncovered(window, old);
        }
    }
    if (change.tellHost && HasHost() && window.placement == ShowState::Normal && hostChanged) {
        CurrentHost().PlaceWindow(window.hostWindow, ForHost(inside));
    }
    // A top-level window's frame is painted again when its size or frame
    // changes, not when it only moves.
    const bool insideResized = WrapSub(inside.right, inside.left) != WrapSub(insideBefore.right, insideBefore.left) ||
                               WrapSub(inside.bottom, inside.top) != WrapSub(insideBefore.bottom, insideBefore.top);
    if (!child && (insideResized || resized || (flags & SWP_FRAMECHANGED) != 0)) {
        window.framePending = true;
    }
    const int sizeType = SizeTypeOf(window.placement);
    // What the change uncovered is erased before the procedure hears of it,
    // in a child's parent first.
    if (Window* parent = ParentOf(window)) {
        const HWND handle = window.handle;
        (void)EraseTree(*parent);
        if (FindWindowRecord(handle) != &window) {
            return false;
        }
    }
    if (!(child ? EraseTree(window) : EraseNow(window))) {
        return false;
    }
    if (change.positionFlags) {
        const UINT clientFlags = (moved ? 0u : 0x1000u) | (resized ? 0u : 0x0800u);
        WINDOWPOS position{window.handle,
                           nullptr,
                           outer.left,
                           outer.top,
                           WrapSub(outer.right, outer.left),
                           WrapSub(outer.bottom, outer.top),
                           flags | clientFlags};
        if (!Send(window, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position))) {
            return false;
        }
    }
    if (moved && !Send(window, WM_MOVE, 0, PointParam(after.left, after.top))) {
        return false;
    }
    if (resized || change.placementChanged) {
        return Send(window, WM_SIZE, static_cast<WPARAM>(sizeType), PointParam(size.width, size.height));
    }
    return true;
}

bool ChangePlacement(Window& window, ShowState target, bool tellHost, std::optional<ClientSize> hostClient) {
    if (window.placement == target) {
        return true;
    }
    const ShowState from = window.placement;
    const std::optional<MINMAXINFO> info = QueryMinMax(window);
    if (!info) {
        return false;
    }
    PixelRect outer = window.normalRect;
    switch (target) {
    case ShowState::Minimized:
        window.restoreToMaximized = from == ShowState::Maximized;
        outer = Sized(kMinimizedPosition, kMinimizedPosition, kMinimizedWidth, kMinimizedHeight);
        break;
    case ShowState::Maximized:
        outer = Sized(info->ptMaxPosition.x, info->ptMaxPosition.y, info->ptMaxSize.x, info->ptMaxSize.y);
        break;
    default:
        break;
    }
    if (hostClient && target != ShowState::Minimized) {
        const FrameInsets frame = FrameOf(window);
        outer.right = outer.left + hostClient->width + frame.left + frame.right;
        outer.bottom = outer.top + hostClient->height + frame.top + frame.bottom;
    }
    window.placement = target;
    if (tellHost && HasHost() && window.visible) {
        CurrentHost().Show(window.hostWindow, target);
    }
    return Reposition(window, outer, Change{true, true, tellHost});
}

void HostResized(Window& window, ClientSize size) {
    if (window.placement == ShowState::Minimized) {
        return;
    }
    // The largest tracking size bounds the window, even when the desktop made
    // the native window bigger: the layer draws that much and asks the host
    // to bring the native window back to it (a desktop that insists keeps
    // its size, and the layer keeps drawing the part it can).
    const FrameInsets frame = FrameOf(window);
    const int32_t asked = SaturatingAdd(size.width, frame.left + frame.right);
    const int32_t askedHeight = SaturatingAdd(size.height, frame.top + frame.bottom);
    const int32_t width = std::min(asked, GetSystemMetrics(SM_CXMAXTRACK));
    const int32_t height = std::min(askedHeight, GetSystemMetrics(SM_CYMAXTRACK));
    const bool limited = width < asked || height < askedHeight;
    const PixelRect outer = Sized(window.rect.left, window.rect.top, std::max(width, 0), std::max(height, 0));
    if (Reposition(window, outer, Change{true, false, false}) && limited && HasHost()) {
        CurrentHost().PlaceWindow(window.hostWindow, ForHost(InsideFrameOnScreen(window)));
    }
}

bool FrameChanged(Window& window) {
    const UINT flags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
    WINDOWPOS asked{window.handle, nullptr, 0, 0, 0, 0, flags};
    if (!Send(window, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&asked))) {
        return false;
    }
    Change change;
    change.positionFlags = flags;
    return Reposition(window, window.rect, change);
}

void HostMoved(Window& window, int32_t x, int32_t y) {
    if (window.placement == ShowState::Minimized) {
        return;
    }
    const PixelRect client = ClientOnScreen(window);
    // The outer rectangle moves with the client area, wrapping as the
    // platform's sums do for a window that reaches the edge of int.
    const int32_t dx = WrapSub(x, client.left);
    const int32_t dy = WrapSub(y, client.top);
    const PixelRect outer{WrapAdd(window.rect.left, dx), WrapAdd(window.rect.top, dy), WrapAdd(window.rect.right, dx),
                          WrapAdd(window.rect.bottom, dy)};
    (void)Reposition(window, outer, Change{false, false, false});
}

}  // namespace winlayer

namespace {

// The window whose rectangle a call asks for, or null with the last error set.
const winlayer::Window* RectangleSource(HWND hWnd, LPRECT lpRect) {
    const winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if (lpRect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return window;
}

}  // namespace

BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect) {
    using winlayer::WrapAdd;
    const winlayer::Window* window = RectangleSource(hWnd, lpRect);
    if (window == nullptr) {
        return FALSE;
    }
    // A child's rectangle is kept in its parent's client area.
    const winlayer::Window* parent = winlayer::ParentOf(*window);
    const POINT base = parent != nullptr ? winlayer::ClientOriginOnScreen(*parent) : POINT{0, 0};
    *lpRect = RECT{WrapAdd(window->rect.left, base.x), WrapAdd(window->rect.top, base.y),
                   WrapAdd(window->rect.right, base.x), WrapAdd(window->rect.bottom, base.y)};
    return TRUE;
}

BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect) {
    const winlayer::Window* window = RectangleSource(hWnd, lpRect);
    if (window == nullptr) {
        return FALSE;
    }
    *lpRect = RECT{0, 0, window->client.width, window->client.height};
    return TRUE;
}

namespace {

// Puts a child after `after` among its siblings (HWND_TOP and
// HWND_TOPMOST: first; HWND_BOTTOM: last); what it shows that it did not
// is invalid in it. False when the order stays.
bool Restack(winlayer::Window& window, HWND after) {
    using namespace winlayer;
    Window* parent = ParentOf(window);
    if (parent == nullptr) {
        return false;
    }
    std::vector<HWND> order = parent->children;
    std::erase(order, window.handle);
    auto place = order.begin();
    if (after == HWND_BOTTOM) {
        place = order.end();
    } else if (after != HWND_TOP && after != HWND_TOPMOST && after != HWND_NOTOPMOST) {
        const auto sibling = std::find(order.begin(), order.end(), after);
        if (sibling == order.end()) {
            return false;
        }
        place = sibling + 1;
    }
    order.insert(place, window.handle);
    if (order == parent->children) {
        return false;
    }
    const Region before = ShownPart(window, true);
    parent->children = std::move(order);
    window.framePending = true;
    if (ShownInTree(window)) {
        InvalidateInTop(window, Region::Combine(ShownPart(window, true), before, RegionOp::Diff), true, true);
    }
    return true;
}

}  // namespace

BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags) {
    using namespace winlayer;
    Window* window = FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // Top-level windows have no Z order among them here; children do.
    const bool restack = window->parent != nullptr && (uFlags & SWP_NOZORDER) == 0;
    const bool moveOrSize =
        (uFlags & (SWP_NOSIZE | SWP_NOMOVE)) != (SWP_NOSIZE | SWP_NOMOVE) || (uFlags & SWP_FRAMECHANGED) != 0;
    // A minimised window keeps its icon's place.
    if (window->placement != ShowState::Minimized && (moveOrSize || restack)) {
        // The procedure hears of the change first and may alter it.
        WINDOWPOS asked{hWnd, hWndInsertAfter, X, Y, cx, cy, uFlags & ~static_cast<UINT>(SWP_SHOWWINDOW | SWP_HIDEWINDOW)};
        if ((uFlags & SWP_NOSENDCHANGING) == 0 &&
            !Send(*window, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&asked))) {
            return TRUE;
        }
        const bool restacked = restack && Restack(*window, asked.hwndInsertAfter);
        bool alive = true;
        int32_t width = WrapSub(window->rect.right, window->rect.left);
        int32_t height = WrapSub(window->rect.bottom, window->rect.top);
        int32_t left = window->rect.left;
        int32_t top = window->rect.top;
        if ((uFlags & SWP_NOMOVE) == 0) {
            left = ClampPosition(asked.x);
            top = ClampPosition(asked.y);
        }
        if ((uFlags & SWP_NOSIZE) == 0) {
            width = ClampSize(asked.cx);
            height = ClampSize(asked.cy);
            alive = LimitOuterSize(*window, width, height);
        }
        if (alive && moveOrSize) {
            // The record is not used after this: showing below looks the handle up.
            Change change{(uFlags & SWP_NOREDRAW) == 0};
            change.positionFlags = asked.flags;
            change.copyPixels = (uFlags & SWP_NOCOPYBITS) == 0;
            (void)Reposition(*window, Sized(left, top, width, height), change);
        } else if (alive && restacked) {
            // A child that may activate hears that it does, as when it moves.
            if ((uFlags & SWP_NOACTIVATE) == 0 && !Send(*window, WM_CHILDACTIVATE, 0, 0)) {
                return TRUE;
            }
            WINDOWPOS position{hWnd, nullptr, window->rect.left, window->rect.top,
                               WrapSub(window->rect.right, window->rect.left),
                               WrapSub(window->rect.bottom, window->rect.top), asked.flags | kClientUnchangedFlags};
            (void)Send(*window, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
        }
    }
    if ((uFlags & SWP_SHOWWINDOW) != 0) {
        ShowWindow(hWnd, SW_SHOWNA);
    } else if ((uFlags & SWP_HIDEWINDOW) != 0) {
        ShowWindow(hWnd, SW_HIDE);
    }
    return TRUE;
}

BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint) {
    return SetWindowPos(hWnd, nullptr, X, Y, nWidth, nHeight,
                        SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint != FALSE ? 0 : SWP_NOREDRAW));
}

// A child shows only while its ancestors do.
BOOL WINAPI IsWindowVisible(HWND hWnd) {
    const winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    return window != nullptr && winlayer::ShownInTree(*window) ? TRUE : FALSE;
}

BOOL WINAPI IsIconic(HWND hWnd) {
    const winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    return window != nullptr && window->placement == winlayer::ShowState::Minimized ? TRUE : FALSE;
}

BOOL WINAPI IsZoomed(HWND hWnd) {
    const winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    return window != nullptr && window->placement == winlayer::ShowState::Maximized ? TRUE : FALSE;
}
