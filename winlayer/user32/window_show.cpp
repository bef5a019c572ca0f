// ShowWindow and GetClientRect. The first showing reports the client size
// with WM_SIZE (0 x 0 and SIZE_MINIMIZED when shown minimised) and makes the
// whole client area invalid with erase.
#include "../core/host_access.h"
#include "sizing.h"
#include "window_table.h"

namespace {

winlayer::ShowState StateFor(int command, winlayer::ShowState current) {
    using winlayer::ShowState;
    switch (command) {
    case SW_HIDE:
        return ShowState::Hidden;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
        return ShowState::Minimized;
    case SW_SHOWMAXIMIZED:
        return ShowState::Maximized;
    case SW_SHOW:
    case SW_SHOWNA:
        return current == ShowState::Hidden ? ShowState::Normal : current;
    default:
        return ShowState::Normal;
    }
}

int SizeTypeFor(winlayer::ShowState state) {
    switch (state) {
    case winlayer::ShowState::Minimized:
        return SIZE_MINIMIZED;
    case winlayer::ShowState::Maximized:
        return SIZE_MAXIMIZED;
    default:
        return SIZE_RESTORED;
    }
}

}  // namespace

BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow) {
    winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr || !winlayer::HasHost()) {
        return FALSE;
    }
    const bool wasVisible = window->show != winlayer::ShowState::Hidden;
    const winlayer::ShowState state = StateFor(nCmdShow, window->show);
    if (state == window->show) {
        return wasVisible ? TRUE : FALSE;
    }
    window->show = state;
    winlayer::ClientSize size = winlayer::CurrentHost().Show(window->hostWindow, state);
    if (state == winlayer::ShowState::Hidden) {
        return wasVisible ? TRUE : FALSE;
    }
    if (state == winlayer::ShowState::Minimized) {
        size = {};
    }
    winlayer::ApplyClientSize(hWnd, size, SizeTypeFor(state));
    return wasVisible ? TRUE : FALSE;
}

BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect) {
    const winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr || lpRect == nullptr) {
        return FALSE;
    }
    *lpRect = RECT{0, 0, window->client.width, window->client.height};
    return TRUE;
}
