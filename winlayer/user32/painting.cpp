// InvalidateRect, UpdateWindow, BeginPaint and EndPaint.
#include "painting.h"

#include "../core/host_access.h"
#include "../gdi32/objects.h"
#include "window_table.h"

namespace winlayer {

void Invalidate(Window& window, const PixelRect& area, bool erase) {
    const PixelRect clipped = Intersect(area, PixelRect{0, 0, window.client.width, window.client.height});
    if (clipped.Empty()) {
        return;
    }
    window.update = Union(window.update, clipped);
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

}  // namespace winlayer

BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase) {
    const auto invalidate = [&](winlayer::Window& window) {
        const winlayer::PixelRect area = lpRect == nullptr
                                             ? winlayer::PixelRect{0, 0, window.client.width, window.client.height}
                                             : winlayer::PixelRect{lpRect->left, lpRect->top, lpRect->right,
                                                                   lpRect->bottom};
        winlayer::Invalidate(window, area, bErase != FALSE);
    };
    if (hWnd == nullptr) {
        for (HWND handle : winlayer::WindowHandles()) {
            invalidate(*winlayer::FindWindowRecord(handle));
        }
        return TRUE;
    }
    winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr) {
        return FALSE;
    }
    invalidate(*window);
    return TRUE;
}

BOOL WINAPI UpdateWindow(HWND hWnd) {
    const winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr) {
        return FALSE;
    }
    if (!window->update.Empty()) {
        SendMessageA(hWnd, WM_PAINT, 0, 0);
    }
    return TRUE;
}

HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
    winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr || lpPaint == nullptr) {
        return nullptr;
    }
    const winlayer::PixelRect area = window->update;
    const bool erase = window->erasePending;
    window->update = {};
    window->erasePending = false;

    const HDC dc = winlayer::gdi::CreatePaintContext(hWnd, area);
    *lpPaint = PAINTSTRUCT{};
    lpPaint->hdc = dc;
    lpPaint->rcPaint = RECT{area.left, area.top, area.right, area.bottom};
    if (erase) {
        lpPaint->fErase = SendMessageA(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) == 0 ? TRUE : FALSE;
    }
    return dc;
}

BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint) {
    if (lpPaint == nullptr) {
        return FALSE;
    }
    winlayer::gdi::ReleasePaintContext(lpPaint->hdc);
    winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr) {
        return FALSE;
    }
    winlayer::PresentChanges(*window);
    return TRUE;
}
