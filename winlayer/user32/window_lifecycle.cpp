// CreateWindowExA and DestroyWindow: a top-level window with a native window
// behind it, WM_CREATE on the way in, WM_DESTROY on the way out.
#include "../core/host_access.h"
#include "classes.h"
#include "message_queue.h"
#include "timers.h"
#include "window_table.h"

namespace {
constexpr int kHostDefault = -1;

int RequestedSize(int value) {
    return value == CW_USEDEFAULT || value < 0 ? kHostDefault : (value > 65535 ? 65535 : value);
}
}  // namespace

HWND WINAPI CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int X, int Y,
                            int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance,
                            LPVOID lpParam) {
    const winlayer::WindowClass* windowClass = winlayer::FindClass(lpClassName);
    if (windowClass == nullptr || !winlayer::HasHost()) {
        return nullptr;
    }
    const char* title = lpWindowName != nullptr ? lpWindowName : "";
    const winlayer::HostWindow hostWindow = winlayer::CurrentHost().OpenWindow(
        title, RequestedSize(nWidth), RequestedSize(nHeight), (dwStyle & WS_THICKFRAME) != 0);
    if (hostWindow == 0) {
        return nullptr;
    }
    winlayer::Window window;
    window.procedure = windowClass->procedure;
    window.classStyle = windowClass->style;
    window.background = windowClass->background;
    window.style = dwStyle & ~static_cast<DWORD>(WS_VISIBLE);
    window.hostWindow = hostWindow;
    window.backBuffer.SetAllocator([hostWindow](int32_t width, int32_t height) {
        return winlayer::HasHost() ? winlayer::CurrentHost().AllocateBackBuffer(hostWindow, width, height) : nullptr;
    });
    const HWND handle = winlayer::AddWindow(std::move(window));

    CREATESTRUCTA create{lpParam,
                         hInstance,
                         hMenu,
                         hWndParent,
                         nHeight,
                         nWidth,
                         Y,
                         X,
                         static_cast<LONG>(dwStyle),
                         lpWindowName,
                         lpClassName,
                         dwExStyle};
    if (SendMessageA(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    if (!IsWindow(handle)) {
        return nullptr;
    }
    if ((dwStyle & WS_VISIBLE) != 0) {
        ShowWindow(handle, SW_SHOW);
    }
    return handle;
}

BOOL WINAPI DestroyWindow(HWND hWnd) {
    winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr || window->destroying) {
        return FALSE;
    }
    window->destroying = true;
    SendMessageA(hWnd, WM_DESTROY, 0, 0);
    window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr) {
        return TRUE;
    }
    winlayer::KillWindowTimers(hWnd);
    winlayer::DropWindowMessages(hWnd);
    if (winlayer::HasHost()) {
        winlayer::CurrentHost().CloseWindow(window->hostWindow);
    }
    winlayer::RemoveWindow(hWnd);
    return TRUE;
}
