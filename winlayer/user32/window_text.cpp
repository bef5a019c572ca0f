// FindWindowA, GetWindowTextA and GetWindowTextLengthA: a top-level window
// by its class and text; and EnableWindow / IsWindowEnabled, whose disabled
// windows take no mouse or key input.
#include "classes.h"
#include "window_table.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

namespace {

bool ClassMatches(const winlayer::Window& window, LPCSTR className) {
    if (className == nullptr) {
        return true;
    }
    const winlayer::WindowClass* windowClass = winlayer::FindClass(className);
    return windowClass != nullptr && windowClass->atom == window.classAtom;
}

}  // namespace

// The newest window first, as the platform searches from the top of the Z
// order, which the newest window is when nothing has been raised.
HWND WINAPI FindWindowA(LPCSTR lpClassName, LPCSTR lpWindowName) {
    using namespace winlayer;
    std::vector<HWND> handles = WindowHandles();
    std::reverse(handles.begin(), handles.end());
    for (HWND handle : handles) {
        const Window& window = *FindWindowRecord(handle);
        if (window.parent == nullptr && ClassMatches(window, lpClassName) && (lpWindowName == nullptr || window.title == lpWindowName)) {
            return handle;
        }
    }
    return nullptr;
}

int WINAPI GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount) {
    const winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if (lpString == nullptr || nMaxCount <= 0) {
        return 0;
    }
    const size_t copied = std::min(window->title.size(), static_cast<size_t>(nMaxCount) - 1);
    std::memcpy(lpString, window->title.data(), copied);
    lpString[copied] = '\0';
    return static_cast<int>(copied);
}

int WINAPI GetWindowTextLengthA(HWND hWnd) {
    const winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return static_cast<int>(window->title.size());
}

// Returns whether the window was disabled before; sends WM_ENABLE when the
// state changes. Disabling first sends WM_CANCELMODE (also to a window
// already disabled), whose default releases the window's capture, then
// takes the focus from the window if it has it, as Wine does.
BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable) {
    using namespace winlayer;
    Window* window = FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const bool wasDisabled = (window->style & WS_DISABLED) != 0;
    if (bEnable == FALSE) {
        if (!Send(*window, WM_CANCELMODE, 0, 0)) {
            return wasDisabled ? TRUE : FALSE;
        }
        window->style |= WS_DISABLED;
        if (GetFocus() == hWnd) {
            SetFocus(nullptr);
        }
        window = FindWindowRecord(hWnd);
    } else if (wasDisabled) {
        window->style &= ~WS_DISABLED;
    }
    if (window != nullptr && wasDisabled == (bEnable != FALSE)) {
        (void)Send(*window, WM_ENABLE, bEnable != FALSE ? TRUE : FALSE, 0);
    }
    return wasDisabled ? TRUE : FALSE;
}

BOOL WINAPI IsWindowEnabled(HWND hWnd) {
    const winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    return window != nullptr && (window->style & WS_DISABLED) == 0 ? TRUE : FALSE;
}
