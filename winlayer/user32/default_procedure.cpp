// DefWindowProcA: erasing with the class brush, painting that only validates,
// closing that destroys the window, and the keyboard's system keys
// (system_keys.cpp), the class cursor, the context menu asked for on
// releasing the right button, a child's context menu, wheel and cursor
// passed to its parent, a click on a scroll bar, which WM_NCLBUTTONDOWN
// turns into WM_SYSCOMMAND's SC_VSCROLL / SC_HSCROLL as on the platform, to
// be followed there (scroll_tracking.cpp), and one on a caption, which
// becomes SC_MOVE, the host's move of the window; the non-client area's
// size (WM_NCCALCSIZE), parts (WM_NCHITTEST) and painting (WM_NCPAINT),
// and a click's activation (WM_MOUSEACTIVATE); every other message gives 0.
#include <windows.h>
#include <windowsx.h>

#include "../gdi32/window_context.h"
#include "hit_test.h"
#include "non_client.h"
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
// class cursor over the client area, a sizing frame's arrows over its sides
// and corners, and the arrow elsewhere. The answer is FALSE then, as Wine
// gives it.
LRESULT ChooseCursor(HWND hWnd, WPARAM wParam, LPARAM lParam) {
    if (const HWND parent = ParentOf(hWnd); parent != nullptr && SendMessageA(parent, WM_SETCURSOR, wParam, lParam)) {
        return TRUE;
    }
    const winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr) {
        return FALSE;
    }
    switch (static_cast<short>(LOWORD(lParam))) {
    case HTCLIENT:
        if (window->classCursor != nullptr) {
            SetCursor(window->classCursor);
        }
        break;
    case HTLEFT:
    case HTRIGHT:
        SetCursor(LoadCursorA(nullptr, IDC_SIZEWE));
        break;
    case HTTOP:
    case HTBOTTOM:
        SetCursor(LoadCursorA(nullptr, IDC_SIZENS));
        break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        SetCursor(LoadCursorA(nullptr, IDC_SIZENWSE));
        break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        SetCursor(LoadCursorA(nullptr, IDC_SIZENESW));
        break;
    default:
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        break;
    }
    return FALSE;
}

// A child's parent chooses first; else a click on a caption does not
// activate, and any other does.
LRESULT ChooseActivation(HWND hWnd, WPARAM wParam, LPARAM lParam) {
    if (const HWND parent = ParentOf(hWnd)) {
        if (const LRESULT answer = SendMessageA(parent, WM_MOUSEACTIVATE, wParam, lParam)) {
            return answer;
        }
    }
    return static_cast<short>(LOWORD(lParam)) == HTCAPTION ? MA_NOACTIVATE : MA_ACTIVATE;
}

// WM_NCCALCSIZE: the client area inside the style's frame and the scroll
// bars, in place of the window's rectangle (the new one, when wParam is
// TRUE).
LRESULT CalcSize(HWND hWnd, WPARAM wParam, LPARAM lParam) {
    const winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr || lParam == 0) {
        return 0;
    }
    RECT& rect = wParam != FALSE ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                                 : *reinterpret_cast<RECT*>(lParam);
    const winlayer::PixelRect client =
        winlayer::DefaultClientRect(*window, winlayer::PixelRect{rect.left, rect.top, rect.right, rect.bottom});
    rect = RECT{client.left, client.top, client.right, client.bottom};
    return 0;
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
    if (Msg == WM_NCLBUTTONDOWN && wParam == HTCAPTION) {
        SendMessageA(hWnd, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, lParam);
        return 0;
    }
    if (Msg == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_MOVE) {
        winlayer::MoveByPointer(hWnd);
        return 0;
    }
    // A double click on a bar scrolls again, as a press does.
    if ((Msg == WM_NCLBUTTONDOWN || Msg == WM_NCLBUTTONDBLCLK) && (wParam == HTVSCROLL || wParam == HTHSCROLL)) {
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
    case WM_NCCALCSIZE:
        return CalcSize(hWnd, wParam, lParam);
    case WM_NCHITTEST: {
        const winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
        return window != nullptr ? winlayer::DefaultHitTest(*window, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})
                                 : HTNOWHERE;
    }
    case WM_NCPAINT:
        if (winlayer::Window* window = winlayer::FindWindowRecord(hWnd)) {
            winlayer::DrawNonClient(*window);
        }
        return 0;
    case WM_MOUSEACTIVATE:
        return ChooseActivation(hWnd, wParam, lParam);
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
