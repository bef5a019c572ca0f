// Prints what EnableWindow sends and returns: WM_CANCELMODE (whose default
// releases the window's capture), the focus it takes, WM_ENABLE, for a child
// with the focus and the capture, disabled twice and enabled twice; then
// SetFocus on a disabled window and on a child of one, and disabling a
// parent whose children hold the focus and the capture.
#include <windows.h>

#include <cstdio>

namespace {

// WinMain fills these as each CreateWindowExA returns, so messages sent during creation arrive
// before the handle is stored and could not be named. They go unprinted because printing is still
// false then.
HWND top, child, other;
bool printing = false;  // not while the windows are made, shown and destroyed

// Null is tested first because the globals start out null: without that test, a null handle would
// match top until the windows exist.
const char* NameOf(HWND hwnd) {
    if (hwnd == nullptr) {
        return "none";
    }
    return hwnd == top ? "top" : hwnd == child ? "child" : hwnd == other ? "other" : "another";
}

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!printing) {
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    switch (message) {
    case WM_ENABLE:
        std::printf("  %s: WM_ENABLE %d\n", NameOf(hwnd), static_cast<int>(wParam));
        break;
    case WM_CANCELMODE:
        std::printf("  %s: WM_CANCELMODE\n", NameOf(hwnd));
        break;
    case WM_KILLFOCUS:
        std::printf("  %s: WM_KILLFOCUS to %s\n", NameOf(hwnd), NameOf(reinterpret_cast<HWND>(wParam)));
        break;
    case WM_SETFOCUS:
        std::printf("  %s: WM_SETFOCUS from %s\n", NameOf(hwnd), NameOf(reinterpret_cast<HWND>(wParam)));
        break;
    case WM_CAPTURECHANGED:
        std::printf("  %s: WM_CAPTURECHANGED to %s\n", NameOf(hwnd), NameOf(reinterpret_cast<HWND>(lParam)));
        break;
    default:
        break;
    }
    // The line goes out before the default runs, so messages that the default itself causes, such
    // as WM_CAPTURECHANGED from WM_CANCELMODE, are listed below the one that caused them.
    std::fflush(stdout);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// The heading comes first because the messages arrive inside EnableWindow and print below it. The
// result tells whether the window was disabled before: disabling the enabled child gives 0, and
// enabling it afterwards gives nonzero.
void Enable(const char* what, HWND hwnd, BOOL enable) {
    std::printf("%s:\n", what);
    const BOOL result = EnableWindow(hwnd, enable);
    std::printf("  returned %d, focus %s, capture %s\n", result, NameOf(GetFocus()), NameOf(GetCapture()));
}

void Focus(const char* what, HWND hwnd) {
    // A null from SetFocus can mean either that nothing had the focus or that the call failed.
    // Clearing the last error first lets the printed error tell the two apart.
    SetLastError(0);
    const HWND previous = SetFocus(hwnd);
    // Read at once, before GetFocus and printf can change it.
    const DWORD error = GetLastError();
    std::printf("%s: returned %s, focus %s, error %lu\n", what, NameOf(previous), NameOf(GetFocus()),
                static_cast<unsigned long>(error));
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = instance;
    wc.lpszClassName = "EnableWindow";
    RegisterClassA(&wc);
    top = CreateWindowExA(0, "EnableWindow", "EnableWindow", WS_OVERLAPPEDWINDOW, 100, 100, 300, 200, nullptr,
                          nullptr, instance, nullptr);
    child = CreateWindowExA(0, "EnableWindow", nullptr, WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, top, nullptr, instance,
                            nullptr);
    other = CreateWindowExA(0, "EnableWindow", nullptr, WS_CHILD | WS_VISIBLE, 100, 10, 50, 50, top, nullptr,
                            instance, nullptr);
    ShowWindow(top, SW_SHOW);
    MSG msg;
    // No message loop runs after this one, so the lines printed later come from messages that
    // reach ProbeProc during the calls themselves.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&msg);
    }
    SetFocus(child);
    SetCapture(child);
    printing = true;
    Enable("disable the child with the focus and the capture", child, FALSE);
    Focus("focus the disabled child", child);
    Enable("disable it again", child, FALSE);
    Enable("enable it", child, TRUE);
    Enable("enable it again", child, TRUE);

    Focus("focus the other child", other);
    Enable("disable the parent", top, FALSE);
    // The next two lines start without a focus, whatever disabling the parent left behind. This
    // call has no heading, so its messages print under the step above.
    SetFocus(nullptr);
    Focus("focus a child of the disabled parent", other);
    Focus("focus the disabled parent", top);
    Enable("enable the parent", top, TRUE);

    std::printf("cancel mode to the parent with the capture:\n");
    // The parent is enabled here, which shows what the message does apart from EnableWindow.
    SetCapture(top);
    const LRESULT cancelled = SendMessageA(top, WM_CANCELMODE, 0, 0);
    std::printf("  returned %ld, capture %s\n", static_cast<long>(cancelled), NameOf(GetCapture()));
    SetFocus(child);
    SetCapture(child);
    Enable("disable the parent while a child has the focus and the capture", top, FALSE);
    Enable("enable the parent", top, TRUE);
    ReleaseCapture();
    SetLastError(0);
    // A made-up value that no call here returned, for the failing case.
    const BOOL bad = EnableWindow(reinterpret_cast<HWND>(0x1234), FALSE);
    const DWORD error = GetLastError();
    std::printf("no window: %d, error %lu\n", bad, static_cast<unsigned long>(error));
    printing = false;
    DestroyWindow(top);
    return 0;
}
