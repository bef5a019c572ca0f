// SetCapture, ReleaseCapture, GetCapture, SetFocus and GetFocus, with the
// messages they send: WM_CAPTURECHANGED to the window losing the capture
// (also when it captures again), WM_KILLFOCUS and WM_SETFOCUS as the focus
// moves.
#include "pointer.h"
#include "window_table.h"
#include "window_tree.h"

namespace winlayer {

namespace {

struct InputWindows {
    HWND capture = nullptr;
    HWND focus = nullptr;
};

InputWindows& Input() {
    static InputWindows input;
    return input;
}

// Sends to a window known only by handle, if it still exists.
void SendTo(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (Window* window = FindWindowRecord(handle)) {
        (void)Send(*window, message, wParam, lParam);
    }
}

}  // namespace

HWND CaptureWindow() {
    return Input().capture;
}

HWND KeyboardWindow(HWND topLevel) {
    const Window* focus = FindWindowRecord(Input().focus);
    return focus != nullptr && IsDescendant(*focus, topLevel) ? focus->handle : topLevel;
}

void ForgetInputWindow(HWND window) {
    if (Input().capture == window) {
        Input().capture = nullptr;
    }
    if (Input().focus == window) {
        Input().focus = nullptr;
    }
}

void LoseInputFocus() {
    const HWND old = Input().focus;
    Input().focus = nullptr;
    SendTo(old, WM_KILLFOCUS, 0, 0);
}

void ResetInputWindows() {
    Input() = InputWindows{};
}

}  // namespace winlayer

HWND WINAPI SetCapture(HWND hWnd) {
    using namespace winlayer;
    if (FindWindowRecord(hWnd) == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const HWND old = Input().capture;
    Input().capture = hWnd;
    SendTo(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
    return old;
}

BOOL WINAPI ReleaseCapture(void) {
    using namespace winlayer;
    const HWND old = Input().capture;
    Input().capture = nullptr;
    SendTo(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND WINAPI GetCapture(void) {
    return winlayer::Input().capture;
}

// A top-level window is activated first, which gives it the focus; so the
// previous focus the call reports is the window itself, as on the platform.
// A child reports the window that had the focus.
HWND WINAPI SetFocus(HWND hWnd) {
    using namespace winlayer;
    if (hWnd != nullptr && FindWindowRecord(hWnd) == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    // A disabled window, or one inside a disabled window, takes no focus.
    for (const Window* w = FindWindowRecord(hWnd); w != nullptr; w = ParentOf(*w)) {
        if ((w->style & WS_DISABLED) != 0) {
            return nullptr;
        }
    }
    const HWND old = Input().focus;
    if (old == hWnd) {
        return old;
    }
    Input().focus = hWnd;
    SendTo(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0);
    if (hWnd == nullptr) {
        return old;
    }
    SendTo(hWnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    const Window* window = FindWindowRecord(hWnd);
    return Input().focus == hWnd && window != nullptr && window->parent == nullptr ? hWnd : old;
}

HWND WINAPI GetFocus(void) {
    return winlayer::Input().focus;
}
