// DefWindowProcA: erasing with the class brush, painting that only validates,
// closing that destroys the window, and the keyboard's system keys
// (system_keys.cpp), and a click on a scroll bar, which WM_NCLBUTTONDOWN
// turns into WM_SYSCOMMAND's SC_VSCROLL / SC_HSCROLL as on the platform, to
// be followed there (scroll_tracking.cpp); every other message gives 0.
#include <windows.h>

#include "../gdi32/window_context.h"
#include "scroll_bars.h"
#include "system_keys.h"
#include "window_table.h"

namespace {

LRESULT EraseBackground(HWND hWnd, HDC dc) {
    const winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr || window->background == nullptr) {
        return 0;
    }
    return winlayer::gdi::FillClipBox(dc, window->background) ? 1 : 0;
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
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    default:
        return 0;
    }
}
