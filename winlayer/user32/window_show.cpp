// ShowWindow. Showing a hidden window makes its whole
// client area invalid and erases it during the call; the first showing also sends the WM_SIZE
// and WM_MOVE that an overlapped window's creation left owing. Restoring a
// window minimised from maximised maximises it again; hiding keeps the
// placement, so that a hidden window can be minimised or maximised.
#include "host_access.h"
#include "painting.h"
#include "window_geometry.h"
#include "window_table.h"

#include <optional>

namespace {

using winlayer::ShowState;

// The placement a command asks for; nothing for unknown commands.
std::optional<ShowState> TargetFor(int command, const winlayer::Window& window) {
    switch (command) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
        return ShowState::Minimized;
    case SW_SHOWMAXIMIZED:
        return ShowState::Maximized;
    case SW_SHOWNORMAL:
    case SW_SHOWNOACTIVATE:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
        if (window.placement == ShowState::Minimized && window.restoreToMaximized) {
            return ShowState::Maximized;
        }
        return ShowState::Normal;
    case SW_SHOW:
    case SW_SHOWNA:
        return window.placement;
    default:
        return std::nullopt;
    }
}

LPARAM PointParam(int32_t x, int32_t y) {
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

void SendOwedSize(winlayer::Window& window) {
    if (!window.sizePending) {
        return;
    }
    window.sizePending = false;
    const winlayer::PixelRect client = winlayer::ClientOnScreen(window);
    const WPARAM type = window.placement == ShowState::Minimized   ? SIZE_MINIMIZED
                        : window.placement == ShowState::Maximized ? SIZE_MAXIMIZED
                                                                   : SIZE_RESTORED;
    if (winlayer::Send(window, WM_SIZE, type, PointParam(window.client.width, window.client.height))) {
        (void)winlayer::Send(window, WM_MOVE, 0, PointParam(client.left, client.top));
    }
}

}  // namespace

BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow) {
    winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr || !winlayer::HasHost()) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const bool wasVisible = window->visible;
    if (nCmdShow == SW_HIDE) {
        if (wasVisible) {
            window->visible = false;
            winlayer::CurrentHost().Show(window->hostWindow, ShowState::Hidden);
        }
        return wasVisible ? TRUE : FALSE;
    }
    const std::optional<ShowState> target = TargetFor(nCmdShow, *window);
    if (!target) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!wasVisible) {
        window->visible = true;
        winlayer::Invalidate(*window, winlayer::PixelRect{0, 0, window->client.width, window->client.height}, true);
        winlayer::CurrentHost().Show(window->hostWindow, window->placement);
    }
    if (winlayer::ChangePlacement(*window, *target, true) && winlayer::EraseNow(*window)) {
        SendOwedSize(*window);
    }
    return wasVisible ? TRUE : FALSE;
}
