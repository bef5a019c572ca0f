// CreateWindowExA and DestroyWindow: a top-level window with a native window
// behind it for its client area, or a child window drawn into its top-level
// window's; WM_CREATE on the way in, WM_DESTROY on the way out (after the
// windows it owns are gone), to the window before its children, and
// WM_NCDESTROY to the children before the window.
#include "../gdi32/window_context.h"
#include "host_access.h"
#include "caret.h"
#include "classes.h"
#include "frame_metrics.h"
#include "message_queue.h"
#include "pointer.h"
#include "timers.h"
#include "window_geometry.h"
#include "painting.h"
#include "scroll_bars.h"
#include "window_table.h"
#include "window_tree.h"
#include "non_client.h"

#include "../geometry/int32_arithmetic.h"

#include <algorithm>

namespace {

struct Placement {
    int32_t x, y, width, height;
};

// CW_USEDEFAULT in X places the window at the work area's corner (and Y is
// ignored); in the width it makes the window reach three quarters of the
// way across and down the work area (and the height is ignored). Pop-ups
// take 0 for both.
Placement Requested(bool popup, int X, int Y, int nWidth, int nHeight) {
    const winlayer::PixelRect work = winlayer::CurrentScreen().workArea;
    Placement placement{X, Y, nWidth, nHeight};
    if (X == CW_USEDEFAULT) {
        placement.x = popup ? 0 : work.left;
        placement.y = popup ? 0 : work.top;
    }
    if (nWidth == CW_USEDEFAULT) {
        // The platform's differences wrap for a place near the edge of int.
        placement.width = popup ? 0 : winlayer::WrapSub(work.left + (work.right - work.left) * 3 / 4, placement.x);
        placement.height = popup ? 0 : winlayer::WrapSub(work.top + (work.bottom - work.top) * 3 / 4, placement.y);
    }
    return placement;
}

LPARAM PointParam(int32_t x, int32_t y) {
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

// The record of a new window of the class, before it has a native window.
winlayer::Window NewRecord(const winlayer::WindowClass& windowClass, DWORD style, DWORD exStyle, HWND owner,
                           HMENU menu, HINSTANCE instance) {
    winlayer::Window record;
    record.procedure = windowClass.procedure;
    record.classAtom = windowClass.atom;
    record.classStyle = windowClass.style;
    record.background = windowClass.background;
    record.classCursor = windowClass.cursor;
    record.style = style;
    record.exStyle = exStyle;
    record.owner = owner;
    record.instance = instance;
    record.id = reinterpret_cast<LONG_PTR>(menu);
    record.extraBytes.assign(static_cast<size_t>(windowClass.windowExtra), 0);
    record.sizePending = (style & WS_POPUP) == 0;
    return record;
}

// Opens the native window, no larger than the largest tracking size (placing
// it later gives it its final size), and points the back buffer at the
// host's memory for it; false when the host has no window to give.
bool OpenNative(winlayer::Window& record, const char* title, const Placement& placement) {
    using namespace winlayer;
    record.hostWindow = CurrentHost().OpenWindow(title, std::clamp(placement.width, 0, GetSystemMetrics(SM_CXMAXTRACK)),
                                                 std::clamp(placement.height, 0, GetSystemMetrics(SM_CYMAXTRACK)),
                                                 (record.style & WS_THICKFRAME) != 0);
    if (record.hostWindow == 0) {
        return false;
    }
    const HostWindow hostWindow = record.hostWindow;
    record.backBuffer.SetAllocator([hostWindow](int32_t width, int32_t height) {
        return HasHost() ? CurrentHost().AllocateBackBuffer(hostWindow, width, height) : nullptr;
    });
    return true;
}

// A shown window is hidden before it is destroyed: WM_WINDOWPOSCHANGING and
// WM_WINDOWPOSCHANGED, without WM_SHOWWINDOW; false when the procedure
// destroyed the window meanwhile.
bool HideForDestruction(winlayer::Window& window) {
    using namespace winlayer;
    const UINT flags = SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE;
    WINDOWPOS position{window.handle, nullptr, 0, 0, 0, 0, flags};
    if (!Send(window, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position))) {
        return false;
    }
    window.visible = false;
    position = WINDOWPOS{window.handle,
                         nullptr,
                         window.rect.left,
                         window.rect.top,
                         winlayer::WrapSub(window.rect.right, window.rect.left),
                         winlayer::WrapSub(window.rect.bottom, window.rect.top),
                         flags | kClientUnchangedFlags};
    return Send(window, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
}

}  // namespace

HWND WINAPI CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int X, int Y,
                            int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance,
                            LPVOID lpParam) {
    using namespace winlayer;
    const WindowClass* windowClass = FindClass(lpClassName);
    if (windowClass == nullptr) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return nullptr;
    }
    if (hWndParent != nullptr && FindWindowRecord(hWndParent) == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    const bool child = (dwStyle & (WS_CHILD | WS_POPUP)) == WS_CHILD;
    if (child && hWndParent == nullptr) {
        SetLastError(ERROR_TLW_WITH_WSCHILD);
        return nullptr;
    }
    if (!HasHost()) {
        return nullptr;
    }
    // Top-level windows clip their siblings, and overlapped ones always have
    // a caption.
    DWORD style = dwStyle & ~static_cast<DWORD>(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    const bool popup = (style & WS_POPUP) != 0;
    if (!child) {
        style |= WS_CLIPSIBLINGS | (popup ? 0 : WS_CAPTION);
    }
    Placement placement = Requested(popup || child, X, Y, nWidth, nHeight);
    // Windows with a raised frame get the raised edge style.
    const bool raisedEdge = (style & (WS_THICKFRAME | WS_DLGFRAME)) != 0 || (dwExStyle & WS_EX_DLGMODALFRAME) != 0;
    const DWORD exStyle = dwExStyle | (raisedEdge ? WS_EX_WINDOWEDGE : 0);

    Window record = NewRecord(*windowClass, style, exStyle, child ? nullptr : hWndParent, hMenu, hInstance);
    record.parent = child ? hWndParent : nullptr;
    record.title = lpWindowName != nullptr ? lpWindowName : "";
    record.sizePending = !popup && !child;
    if (!child && !OpenNative(record, lpWindowName != nullptr ? lpWindowName : "", placement)) {
        return nullptr;
    }
    const HWND handle = AddWindow(std::move(record));
    Window& window = *FindWindowRecord(handle);
    if (child) {
        LinkChild(*FindWindowRecord(hWndParent), handle);
    }

    if (!LimitOuterSize(window, placement.width, placement.height)) {
        return nullptr;
    }
    // The far edges stop at INT_MAX, as on the platform.
    const PixelRect outer{placement.x, placement.y, SaturatingAdd(placement.x, placement.width),
                          SaturatingAdd(placement.y, placement.height)};
    const PixelRect inside = ClientOf(outer, FrameFor(style, dwExStyle));
    window.rect = outer;
    window.normalRect = outer;
    // A top-level window's native window shows its scroll bars too, which
    // take their space from its client area.
    PixelRect client = child ? inside : ClientOnScreen(window);
    int32_t width = WrapSub(client.right, client.left);
    int32_t height = WrapSub(client.bottom, client.top);
    if (!child) {
        CurrentHost().PlaceWindow(window.hostWindow, ForHost(inside));
    }
    window.client = ClientSize{width, height};
    if (!ResizeBackBuffer(window)) {
        CurrentHost().CloseWindow(window.hostWindow);
        RemoveWindow(handle);
        return nullptr;
    }
    window.framePending = true;
    window.frameWhole = true;

    // The procedure sees the placement after the defaults and the tracking
    // sizes, the style as asked and the extended style as the window has it.
    CREATESTRUCTA create{lpParam,
                         hInstance,
                         hMenu,
                         hWndParent,
                         placement.height,
                         placement.width,
                         placement.y,
                         placement.x,
                         static_cast<LONG>(dwStyle),
                         lpWindowName,
                         lpClassName,
                         exStyle};
    LRESULT accepted = 0;
    if (!Send(window, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create), &accepted)) {
        return nullptr;
    }
    if (accepted == 0) {
        DestroyWindow(handle);
        return nullptr;
    }
    if (!CalcClientAtCreation(window)) {
        return nullptr;
    }
    if (window.programFrame) {
        // The procedure placed the client area itself.
        client = child ? ClientInParent(window) : ClientOnScreen(window);
        width = std::max(WrapSub(client.right, client.left), 0);
        height = std::max(WrapSub(client.bottom, client.top), 0);
        window.client = ClientSize{width, height};
        (void)ResizeBackBuffer(window);
        if (!child) {
            CurrentHost().PlaceWindow(window.hostWindow, ForHost(InsideFrameOnScreen(window)));
        }
    }
    LRESULT created = 0;
    bool alive = Send(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create), &created);
    if (created == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    if (!alive) {
        return nullptr;
    }
    if (popup || child) {
        alive = Send(window, WM_SIZE, SIZE_RESTORED, PointParam(width, height)) &&
                Send(window, WM_MOVE, 0, PointParam(client.left, client.top));
    }
    if (alive && child && (exStyle & WS_EX_NOPARENTNOTIFY) == 0) {
        // The parent hears of the new child, by its identifier.
        SendMessageA(hWndParent, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, LOWORD(reinterpret_cast<UINT_PTR>(hMenu))),
                     reinterpret_cast<LPARAM>(handle));
        alive = IsWindow(handle) != FALSE;
    }
    if (alive && (dwStyle & WS_MAXIMIZE) != 0) {
        alive = ChangePlacement(window, ShowState::Maximized, true);
    } else if (alive && (dwStyle & WS_MINIMIZE) != 0) {
        alive = ChangePlacement(window, ShowState::Minimized, true);
    }
    // By handle: a window destroyed on the way fails here as it always did.
    if ((dwStyle & WS_VISIBLE) != 0) {
        ShowWindow(handle, SW_SHOW);
    }
    return IsWindow(handle) ? handle : nullptr;
}

namespace {

// WM_DESTROY to the window, then to its children, each before its own.
void SendDestroy(HWND handle) {
    using namespace winlayer;
    // The window's caret goes before WM_DESTROY, as on the platform.
    DestroyCaretOf(handle);
    Window* window = FindWindowRecord(handle);
    if (window == nullptr || !Send(*window, WM_DESTROY, 0, 0)) {
        return;
    }
    for (HWND child : std::vector<HWND>(window->children)) {
        SendDestroy(child);
    }
}

// WM_NCDESTROY to the children, then to the window, each record freed
// after its message.
void Free(HWND handle) {
    using namespace winlayer;
    Window* window = FindWindowRecord(handle);
    if (window == nullptr) {
        return;
    }
    for (HWND child : std::vector<HWND>(window->children)) {
        Free(child);
    }
    window = FindWindowRecord(handle);
    if (window == nullptr || !Send(*window, WM_NCDESTROY, 0, 0)) {
        return;
    }
    KillWindowTimers(handle);
    DropWindowMessages(handle);
    ForgetInputWindow(handle);
    if (HasHost() && window->parent == nullptr) {
        CurrentHost().CloseWindow(window->hostWindow);
    }
    gdi::DetachCanvas(window->backBuffer);
    UnlinkChild(*window);
    RemoveWindow(handle);
}

void MarkDestroying(winlayer::Window& window) {
    window.destroying = true;
    for (HWND child : window.children) {
        if (winlayer::Window* record = winlayer::FindWindowRecord(child)) {
            MarkDestroying(*record);
        }
    }
}

}  // namespace

BOOL WINAPI DestroyWindow(HWND hWnd) {
    using namespace winlayer;
    Window* window = FindWindowRecord(hWnd);
    if (window == nullptr || window->destroying) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    MarkDestroying(*window);
    for (HWND other : WindowHandles()) {
        const Window* owned = FindWindowRecord(other);
        if (owned != nullptr && owned->owner == hWnd) {
            DestroyWindow(other);
        }
    }
    // Their procedures ran: look the window up again.
    window = FindWindowRecord(hWnd);
    if (window == nullptr) {
        return TRUE;
    }
    if (window->parent != nullptr && (window->exStyle & WS_EX_NOPARENTNOTIFY) == 0) {
        SendMessageA(window->parent, WM_PARENTNOTIFY,
                     MAKEWPARAM(WM_DESTROY, LOWORD(static_cast<UINT_PTR>(window->id))), reinterpret_cast<LPARAM>(hWnd));
        window = FindWindowRecord(hWnd);
        if (window == nullptr) {
            return TRUE;
        }
    }
    if (window->parent != nullptr) {
        // A child is hidden as ShowWindow hides it, WM_SHOWWINDOW included.
        if (window->visible) {
            ShowWindow(hWnd, SW_HIDE);
        }
    } else if (window->visible && !HideForDestruction(*window)) {
        return TRUE;
    }
    SendDestroy(hWnd);
    Free(hWnd);
    return TRUE;
}
