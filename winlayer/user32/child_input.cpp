#include "child_input.h"

#include "window_tree.h"

#include <windowsx.h>

#include "../geometry/int32_arithmetic.h"

namespace winlayer {

bool InClientArea(const Window& window, POINT inTop) {
    if (window.parent == nullptr) {
        return true;
    }
    const POINT corner = ClientOriginInTop(window);
    const int64_t x = int64_t(inTop.x) - corner.x;
    const int64_t y = int64_t(inTop.y) - corner.y;
    return x >= 0 && y >= 0 && x < window.client.width && y < window.client.height;
}

UINT NonClientMessage(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN:
        return WM_NCLBUTTONDOWN;
    case WM_LBUTTONUP:
        return WM_NCLBUTTONUP;
    default:
        return 0;
    }
}

void NoteButtonRead(const MSG& msg) {
    // Every press, a double click told as the press it is.
    UINT press = msg.message;
    switch (msg.message) {
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        press -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
        break;
    case WM_NCLBUTTONDOWN:
        press = WM_LBUTTONDOWN;
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        break;
    default:
        return;
    }
    const Window* window = FindWindowRecord(msg.hwnd);
    if (window == nullptr || window->parent == nullptr) {
        return;
    }
    // Where the press was on the screen: the non-client form carries it.
    POINT screen{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    if (msg.message != WM_NCLBUTTONDOWN) {
        const POINT corner = ClientOriginOnScreen(*window);
        screen = POINT{WrapAdd(screen.x, corner.x), WrapAdd(screen.y, corner.y)};
    }
    HWND handle = msg.hwnd;
    for (;;) {
        window = FindWindowRecord(handle);
        if (window == nullptr || window->parent == nullptr || (window->exStyle & WS_EX_NOPARENTNOTIFY) != 0) {
            return;
        }
        const HWND parent = window->parent;
        const POINT corner = ClientOriginOnScreen(*FindWindowRecord(parent));
        const LPARAM point = MAKELPARAM(static_cast<WORD>(WrapSub(screen.x, corner.x)),
                                        static_cast<WORD>(WrapSub(screen.y, corner.y)));
        SendMessageA(parent, WM_PARENTNOTIFY, press, point);
        handle = parent;
    }
}

}  // namespace winlayer
