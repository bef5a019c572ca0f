// DefWindowProcA: erasing with the class brush, painting that only validates,
// closing that destroys the window, and the keyboard's system keys
// (system_keys.cpp); every other message gives 0.
#include <windows.h>

#include "../gdi32/window_context.h"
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
