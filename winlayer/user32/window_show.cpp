// ShowWindow. Showing a hidden window makes its whole
// client area invalid and erases it during the call; the first showing also sends the WM_SIZE
// and WM_MOVE that an overlapped window's creation left owing. Restoring a
// window minimised from maximised maximises it again; hiding keeps the
// placement, so that a hidden window can be minimised or maximised.
#include "../geometry/int32_arithmetic.h"
#include "host_access.h"
#include "painting.h"
#include "window_geometry.h"
#include "window_table.h"
#include "window_tree.h"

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

// Sends WM_WINDOWPOSCHANGING for a show or hide (nothing moves), or, with
// `changed`, WM_WINDOWPOSCHANGED with the window's rectangle; false when the
// procedure destroyed the window.
bool SendShowPosition(winlayer::Window& window, bool show, bool changed) {
    // A child is shown and hidden without activation or a change of order.
    const UINT childFlags = window.parent != nullptr ? SWP_NOACTIVATE | SWP_NOZORDER : 0;
    const UINT flags = (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) | SWP_NOMOVE | SWP_NOSIZE | childFlags;
    WINDOWPOS position{window.handle, nullptr, 0, 0, 0, 0, flags};
    if (changed) {
        position.x = window.rect.left;
        position.y = window.rect.top;
        position.cx = winlayer::WrapSub(window.rect.right, window.rect.left);
        position.cy = winlayer::WrapSub(window.rect.bottom, window.rect.top);
        position.flags |= SWP_NOZORDER | winlayer::kClientUnchangedFlags;
    }
    return winlayer::Send(window, changed ? WM_WINDOWPOSCHANGED : WM_WINDOWPOSCHANGING, 0,
                          reinterpret_cast<LPARAM>(&position));
}

// WM_SHOWWINDOW and WM_WINDOWPOSCHANGING, in the platform's order, before a
// window is shown or hidden; false when the procedure destroyed it.
bool AnnounceShow(winlayer::Window& window, bool show) {
    return winlayer::Send(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0) && SendShowPosition(window, show, false);
}

// A child has no native window and no placement of its own: showing makes
// it and its children invalid and erases them; hiding makes what it showed
// invalid in its parent (and the siblings under it), erased at once.
BOOL ShowChild(winlayer::Window& window, int command) {
    using namespace winlayer;
    const bool wasVisible = window.visible;
    const Window* above = ParentOf(window);
    if (above != nullptr && !ShownInTree(*above) && (command == SW_HIDE || TargetFor(command, window))) {
        // Under a hidden parent only WM_SHOWWINDOW tells of it, as on the
        // platform: nothing shows either way.
        const bool show = command != SW_HIDE;
        if (wasVisible != show && Send(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0)) {
            window.visible = show;
            window.framePending = true;
            window.frameWhole = true;
            if (show) {
                InvalidateWithChildren(window, PixelRect{0, 0, window.client.width, window.client.height}, true,
                                       true);
            }
        }
        return wasVisible ? TRUE : FALSE;
    }
    if (command == SW_HIDE) {
        if (!wasVisible) {
            return FALSE;
        }
        const Region shown = ShownInTree(window) ? ShownPart(window, true) : Region{};
        if (AnnounceShow(window, false)) {
            window.visible = false;
            if (Window* parent = ParentOf(window)) {
                InvalidateInTop(*parent, shown, true, true);
                const HWND handle = window.handle;
                (void)EraseTree(*parent);
                if (FindWindowRecord(handle) != &window) {
                    return TRUE;
                }
            }
            (void)SendShowPosition(window, false, true);
        }
        return TRUE;
    }
    if (!TargetFor(command, window)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!wasVisible && AnnounceShow(window, true)) {
        window.visible = true;
        window.framePending = true;
        window.frameWhole = true;
        InvalidateWithChildren(window, PixelRect{0, 0, window.client.width, window.client.height}, true, true);
        if (EraseTree(window)) {
            (void)SendShowPosition(window, true, true);
        }
    }
    return wasVisible ? TRUE : FALSE;
}

}  // namespace

BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow) {
    winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr || !winlayer::HasHost()) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (window->parent != nullptr) {
        return ShowChild(*window, nCmdShow);
    }
    const bool wasVisible = window->visible;
    if (nCmdShow == SW_HIDE) {
        if (wasVisible && AnnounceShow(*window, false)) {
            window->visible = false;
            winlayer::CurrentHost().Show(window->hostWindow, ShowState::Hidden);
            (void)SendShowPosition(*window, false, true);
        }
        return wasVisible ? TRUE : FALSE;
    }
    const std::optional<ShowState> target = TargetFor(nCmdShow, *window);
    if (!target) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!wasVisible) {
        if (!AnnounceShow(*window, true)) {
            return FALSE;
        }
        window->visible = true;
        window->framePending = true;
        window->frameWhole = true;
        winlayer::InvalidateWithChildren(*window, winlayer::PixelRect{0, 0, window->client.width, window->client.height},
                                         true, true);
        winlayer::CurrentHost().Show(window->hostWindow, window->placement);
    }
    if (winlayer::ChangePlacement(*window, *target, true) && winlayer::EraseNow(*window) &&
        (wasVisible || SendShowPosition(*window, true, true))) {
        SendOwedSize(*window);
    }
    return wasVisible ? TRUE : FALSE;
}
