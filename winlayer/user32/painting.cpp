// InvalidateRect, ValidateRect, GetUpdateRect, UpdateWindow, BeginPaint and
// EndPaint.
#include "painting.h"

#include "host_access.h"
#include "../gdi32/window_context.h"
#include "window_table.h"

#include <algorithm>

namespace winlayer {

namespace {

// A RECT as a pixel rectangle with its corners in order.
PixelRect Ordered(const RECT& rect) {
    return PixelRect{std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
                     std::max(rect.top, rect.bottom)};
}

PixelRect ClientArea(const Window& window) {
    return PixelRect{0, 0, window.client.width, window.client.height};
}

RECT AsRect(const PixelRect& rect) {
    return RECT{rect.left, rect.top, rect.right, rect.bottom};
}

}  // namespace

bool EraseNow(Window& window) {
    if (!window.visible || !window.erasePending || window.update.Empty()) {
        return true;
    }
    window.erasePending = false;
    const HDC dc = gdi::CreatePaintContext(window.handle, window.backBuffer, window.update);
    const bool alive = Send(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    gdi::ReleasePaintContext(dc);
    if (alive) {
        PresentChanges(window);
    }
    return alive;
}

void Invalidate(Window& window, const PixelRect& area, bool erase) {
    const PixelRect clipped = Intersect(area, ClientArea(window));
    if (clipped.Empty()) {
        return;
    }
    window.update.Add(clipped);
    window.erasePending = window.erasePending || erase;
}

HWND WindowNeedingPaint(HWND filter) {
    for (HWND handle : WindowHandles()) {
        const Window* window = FindWindowRecord(handle);
        if ((filter == nullptr || filter == handle) && !window->update.Empty()) {
            return handle;
        }
    }
    return nullptr;
}

void PresentChanges(Window& window) {
    if (HasHost() && !window.backBuffer.Damage().empty()) {
        CurrentHost().Present(window.hostWindow, window.backBuffer, window.backBuffer.Damage());
    }
    window.backBuffer.ClearDamage();
}

void PresentAllChanges() {
    for (HWND handle : WindowHandles()) {
        PresentChanges(*FindWindowRecord(handle));
    }
}

}  // namespace winlayer

BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase) {
    using namespace winlayer;
    const auto invalidate = [&](Window& window) {
        Invalidate(window, lpRect == nullptr ? ClientArea(window) : Ordered(*lpRect), bErase != FALSE);
    };
    if (hWnd == nullptr) {
        // Every top-level window, erased before the call returns.
        const std::vector<HWND> handles = WindowHandles();
        for (HWND handle : handles) {
            invalidate(*FindWindowRecord(handle));
        }
        if (bErase != FALSE) {
            for (HWND handle : handles) {
                if (Window* window = FindWindowRecord(handle)) {
                    (void)EraseNow(*window);
                }
            }
        }
        return TRUE;
    }
    Window* window = FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    invalidate(*window);
    return TRUE;
}

// The region's pixels inside the client area join the update region; a
// null region is the whole client area and a null window every window, as
// for InvalidateRect.
BOOL WINAPI InvalidateRgn(HWND hWnd, HRGN hRgn, BOOL bErase) {
    using namespace winlayer;
    if (hWnd == nullptr || hRgn == nullptr) {
        return InvalidateRect(hWnd, nullptr, bErase);
    }
    Window* window = FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const Region* shape = gdi::RegionOf(hRgn);
    if (shape == nullptr) {
        return FALSE;
    }
    Region added = *shape;
    added.IntersectWith(ClientArea(*window));
    if (!added.Empty()) {
        window->update = Region::Combine(window->update, added, RegionOp::Or);
        window->erasePending = window->erasePending || bErase != FALSE;
    }
    return TRUE;
}

BOOL WINAPI ValidateRect(HWND hWnd, const RECT* lpRect) {
    using namespace winlayer;
    if (hWnd == nullptr) {
        // As documented: with no window, every window is invalidated and
        // erased instead.
        return InvalidateRect(nullptr, nullptr, TRUE);
    }
    Window* window = FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (lpRect == nullptr) {
        window->update.Clear();
    } else {
        window->update.Subtract(Ordered(*lpRect));
    }
    if (window->update.Empty()) {
        window->erasePending = false;
    }
    return TRUE;
}

BOOL WINAPI GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase) {
    using namespace winlayer;
    Window* window = FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const bool any = !window->update.Empty();
    if (lpRect != nullptr) {
        *lpRect = AsRect(window->update.Bounds());
    }
    if (any && bErase != FALSE) {
        (void)EraseNow(*window);
    }
    return any ? TRUE : FALSE;
}

// Copies the update region into the region handle; the result is the kind
// of region it is, ERROR for an unknown window or region.
int WINAPI GetUpdateRgn(HWND hWnd, HRGN hRgn, BOOL bErase) {
    using namespace winlayer;
    Window* window = FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return ERROR;
    }
    if (!gdi::SetRegion(hRgn, window->update)) {
        return ERROR;
    }
    const Region& update = *gdi::RegionOf(hRgn);
    const int kind = update.Empty() ? NULLREGION : (update.Simple() ? SIMPLEREGION : COMPLEXREGION);
    if (kind != NULLREGION && bErase != FALSE) {
        (void)EraseNow(*window);
    }
    return kind;
}

BOOL WINAPI UpdateWindow(HWND hWnd) {
    winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (!window->update.Empty()) {
        (void)winlayer::Send(*window, WM_PAINT, 0, 0);
    }
    return TRUE;
}

// Takes the update region: the device context is clipped to exactly it and
// rcPaint is its bounding box. Without a PAINTSTRUCT the region is still
// validated, and there is no device context.
HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
    winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    // The window's caret stays off while the program paints (without one,
    // the call leaves ERROR_ACCESS_DENIED, as Wine's BeginPaint does).
    (void)HideCaret(hWnd);
    const winlayer::Region area = std::move(window->update);
    const bool erase = window->erasePending;
    window->update.Clear();
    window->erasePending = false;
    if (lpPaint == nullptr) {
        return nullptr;
    }
    const HDC dc = winlayer::gdi::CreatePaintContext(hWnd, window->backBuffer, area);
    *lpPaint = PAINTSTRUCT{};
    lpPaint->hdc = dc;
    lpPaint->rcPaint = winlayer::AsRect(area.Bounds());
    if (erase) {
        // Drawing on the context after the procedure destroyed the window
        // does nothing: the context no longer has the window's canvas.
        LRESULT erased = 0;
        (void)winlayer::Send(*window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0, &erased);
        lpPaint->fErase = erased == 0 ? TRUE : FALSE;
    }
    return dc;
}

BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint) {
    if (lpPaint == nullptr) {
        return FALSE;
    }
    (void)ShowCaret(hWnd);
    winlayer::gdi::ReleasePaintContext(lpPaint->hdc);
    winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr) {
        return FALSE;
    }
    winlayer::PresentChanges(*window);
    return TRUE;
}
