// The family of a window: GetParent, SetParent, IsChild, GetDlgItem,
// GetDlgCtrlID, GetWindow, GetTopWindow and EnumChildWindows. Children are
// kept in Z order, the top first; a new child goes to the bottom.
#include "painting.h"
#include "window_geometry.h"
#include "window_table.h"
#include "window_tree.h"

#include "../geometry/int32_arithmetic.h"

#include <algorithm>

namespace {

using winlayer::Window;

Window* WindowOrError(HWND hWnd) {
    Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    }
    return window;
}

// The windows at the window's level: its parent's children, or every
// top-level window.
std::vector<HWND> Siblings(const Window& window) {
    if (const Window* parent = winlayer::ParentOf(window)) {
        return parent->children;
    }
    std::vector<HWND> topLevel = winlayer::WindowHandles();
    std::erase_if(topLevel, [](HWND handle) { return winlayer::FindWindowRecord(handle)->parent != nullptr; });
    return topLevel;
}

// Every window inside `window`, parents before their children.
void Descendants(const Window& window, std::vector<HWND>& into) {
    for (HWND child : window.children) {
        into.push_back(child);
        if (const Window* record = winlayer::FindWindowRecord(child)) {
            Descendants(*record, into);
        }
    }
}

}  // namespace

// A child's parent; a pop-up's owner; nothing for an overlapped window.
HWND WINAPI GetParent(HWND hWnd) {
    const Window* window = WindowOrError(hWnd);
    if (window == nullptr) {
        return nullptr;
    }
    if (window->parent != nullptr) {
        return window->parent;
    }
    return (window->style & WS_POPUP) != 0 ? window->owner : nullptr;
}

// Moves a child to another parent, at the top of its new siblings and at
// the same place in the new parent's client area, as the platform does: a
// shown child is hidden first and shown again after, and the move is
// announced as SetWindowPos(SWP_NOSIZE) would. A top-level window does not
// become a child, nor a child a top-level window (ERROR_INVALID_PARAMETER).
HWND WINAPI SetParent(HWND hWndChild, HWND hWndNewParent) {
    using namespace winlayer;
    Window* window = WindowOrError(hWndChild);
    Window* parent = window != nullptr ? WindowOrError(hWndNewParent) : nullptr;
    if (parent == nullptr) {
        return nullptr;
    }
    if (window->parent == nullptr || parent == window || IsDescendant(*parent, hWndChild)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const HWND old = window->parent;
    const bool wasVisible = window->visible;
    if (wasVisible) {
        ShowWindow(hWndChild, SW_HIDE);
    }
    // The procedures ran: both are looked up again.
    window = FindWindowRecord(hWndChild);
    parent = FindWindowRecord(hWndNewParent);
    if (window == nullptr || parent == nullptr || IsDescendant(*parent, hWndChild)) {
        return window != nullptr ? old : nullptr;
    }
    UnlinkChild(*window);
    window->parent = hWndNewParent;
    parent->children.insert(parent->children.begin(), hWndChild);
    UpdateViews(*window);
    window->framePending = true;
    WINDOWPOS position{hWndChild, nullptr, window->rect.left, window->rect.top, 0, 0, SWP_NOSIZE};
    if (!Send(*window, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position))) {
        return old;
    }
    position = WINDOWPOS{hWndChild,
                         nullptr,
                         window->rect.left,
                         window->rect.top,
                         WrapSub(window->rect.right, window->rect.left),
                         WrapSub(window->rect.bottom, window->rect.top),
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | 0x0800};
    const PixelRect client = ClientInParent(*window);
    if (!Send(*window, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position)) ||
        !Send(*window, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(client.left), static_cast<WORD>(client.top)))) {
        return old;
    }
    if (wasVisible) {
        ShowWindow(hWndChild, SW_SHOW);
    }
    return old;
}

BOOL WINAPI IsChild(HWND hWndParent, HWND hWnd) {
    const Window* window = winlayer::FindWindowRecord(hWnd);
    return window != nullptr && hWndParent != nullptr && winlayer::IsDescendant(*window, hWndParent) ? TRUE : FALSE;
}

// The first direct child with the identifier.
HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem) {
    const Window* window = WindowOrError(hDlg);
    if (window == nullptr) {
        return nullptr;
    }
    for (HWND child : window->children) {
        const Window* record = winlayer::FindWindowRecord(child);
        if (record != nullptr && static_cast<int>(record->id) == nIDDlgItem) {
            return child;
        }
    }
    return nullptr;
}

int WINAPI GetDlgCtrlID(HWND hWnd) {
    const Window* window = WindowOrError(hWnd);
    return window != nullptr ? static_cast<int>(window->id) : 0;
}

HWND WINAPI GetWindow(HWND hWnd, UINT uCmd) {
    const Window* window = WindowOrError(hWnd);
    if (window == nullptr) {
        return nullptr;
    }
    if (uCmd == GW_CHILD) {
        return window->children.empty() ? nullptr : window->children.front();
    }
    if (uCmd == GW_OWNER) {
        return window->owner;
    }
    const std::vector<HWND> level = Siblings(*window);
    const auto at = std::find(level.begin(), level.end(), hWnd);
    switch (uCmd) {
    case GW_HWNDFIRST:
        return level.front();
    case GW_HWNDLAST:
        return level.back();
    case GW_HWNDNEXT:
        return at + 1 != level.end() ? *(at + 1) : nullptr;
    case GW_HWNDPREV:
        return at != level.begin() ? *(at - 1) : nullptr;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

// The top child, or with no window the first top-level window.
HWND WINAPI GetTopWindow(HWND hWnd) {
    if (hWnd == nullptr) {
        const std::vector<HWND> handles = winlayer::WindowHandles();
        for (HWND handle : handles) {
            if (winlayer::FindWindowRecord(handle)->parent == nullptr) {
                return handle;
            }
        }
        return nullptr;
    }
    return GetWindow(hWnd, GW_CHILD);
}

// Every window inside the parent (every window, for no parent), parents
// before their children, listed before the first call; windows destroyed
// meanwhile are passed over. FALSE when the callback stopped it.
BOOL WINAPI EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam) {
    if (lpEnumFunc == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::vector<HWND> windows;
    if (hWndParent == nullptr) {
        for (HWND handle : winlayer::WindowHandles()) {
            const Window* record = winlayer::FindWindowRecord(handle);
            if (record->parent == nullptr) {
                windows.push_back(handle);
                Descendants(*record, windows);
            }
        }
    } else {
        const Window* parent = WindowOrError(hWndParent);
        if (parent == nullptr) {
            return FALSE;
        }
        Descendants(*parent, windows);
    }
    for (HWND handle : windows) {
        if (winlayer::FindWindowRecord(handle) != nullptr && !lpEnumFunc(handle, lParam)) {
            return FALSE;
        }
    }
    return TRUE;
}
