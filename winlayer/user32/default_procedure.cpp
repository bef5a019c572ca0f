// DefWindowProcA: erasing with the class brush, painting that only validates,
// closing that destroys the window, and the keyboard's system keys
// (system_keys.cpp), the class cursor, the context menu asked for on
// releasing the right button, a child's context menu, wheel and cursor
// passed to its parent, and a click on a scroll bar, which WM_NCLBUTTONDOWN
// turns into WM_SYSCOMMAND's SC_VSCROLL / SC_HSCROLL as on the platform, to
// be followed there (scroll_tracking.cpp); every other message gives 0.
#include <windows.h>
#include <windowsx.h>

#include "../gdi32/window_context.h"
#include "scroll_bars.h"
#include "system_keys.h"
#include "window_geometry.h"
#include "window_table.h"

namespace {

LRESULT EraseBackground(HWND hWnd, HDC dc) {
    const winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr || window->background == nullptr) {
        return 0;
    }
    return winlayer::gdi::FillClipBox(dc, window->background) ? 1 : 0;
}

HWND ParentOf(HWND hWnd) {
    const winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    return window != nullptr ? window->parent : nullptr;
}

// A child's parent chooses first, and its TRUE ends the matter; else the
// class cursor over the client area. The answer is FALSE then, as Wine
// gives it.
LRESULT ChooseCursor(HWND hWnd, WPARAM wParam, LPARAM lParam) {
    if (const HWND parent = ParentOf(hWnd); parent != nullptr && SendMessageA(parent, WM_SETCURSOR, wParam, lParam)) {
        return TRUE;
    }
    const winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window != nullptr && LOWORD(lParam) == HTCLIENT && window->classCursor != nullptr) {
        SetCursor(window->classCursor);
    }
    return FALSE;
}

// What a child leaves undone goes to its parent (the context menu, the
// wheel); a top-level window's ends here.
LRESULT PassToParent(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND parent = ParentOf(hWnd);
    return parent != nullptr ? SendMessageA(parent, message, wParam, lParam) : 0;
}

// A right button released over the client area asks for the context menu at
// the pointer's place on the screen.
void AskForContextMenu(HWND hWnd, LPARAM lParam) {
    const winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr) {
        return;
    }
    const winlayer::PixelRect client = winlayer::ClientOnScreen(*window);
    const int32_t x = static_cast<int32_t>(static_cast<uint32_t>(client.left) + static_cast<uint32_t>(GET_X_LPARAM(lParam)));
    const int32_t y = static_cast<int32_t>(static_cast<uint32_t>(client.top) + static_cast<uint32_t>(GET_Y_LPARAM(lParam)));
    SendMessageA(hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd),
                 MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
}

}  // namespace

LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    if (Msg == WM_NCLBUTTONDOWN && (wParam == HTVSCROLL || wParam == HTHSCROLL)) {
        SendMessageA(hWnd, WM_SYSCOMMAND, (wParam == HTVSCROLL ? SC_VSCROLL : SC_HSCROLL) + wParam, lParam);
        return 0;
    }
    if (Msg == WM_SYSCOMMAND && ((wParam & 0xFFF0) == SC_VSCROLL || (wParam & 0xFFF0) == SC_HSCROLL)) {
        const POINT screen{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        winlayer::TrackScrollBar(hWnd, (wParam & 0xFFF0) == SC_VSCROLL, screen);
        return 0;
    }
    if (const auto answer = winlayer::DefaultKeyboardMessage(hWnd, Msg, wParam, lParam)) {
        return *answer;
    }
    switch (Msg) {
    case WM_ERASEBKGND:
        return EraseBackground(hWnd, reinterpret_cast<HDC>(wParam));
    case WM_PAINT: {
        PAINTSTRUCT paint;
        if (BeginPaint(hWnd, &paint) != nullptr) {
            EndPaint(hWnd, &paint);
        }
        return 0;
    }
    case WM_NCCREATE:
        return TRUE;
    case WM_CANCELMODE:
        if (GetCapture() == hWnd) {
            ReleaseCapture();
        }
        return 0;
    case WM_SETCURSOR:
        return ChooseCursor(hWnd, wParam, lParam);
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL:
        return PassToParent(hWnd, Msg, wParam, lParam);
    case WM_RBUTTONUP:
        AskForContextMenu(hWnd, lParam);
        return 0;
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    default:
        return 0;
    }
}
