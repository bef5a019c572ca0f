// Prints which window gets the mouse messages of clicks on disabled child
// windows and on the windows around them: the button messages, the
// WM_SETCURSOR each brings (its window and hit-test code) and the
// WM_PARENTNOTIFY the parents get; then what a click on the parent brings
// while the parent itself is disabled. Clicked by compare.py
// (disabled_input_probe.keys); it ends when the key is released.
#include <windows.h>

#include <cstdio>

namespace {

// P the parent; A an enabled child holding E, disabled; D a disabled child
// holding G, enabled; S an enabled sibling under D, overlapping it.
HWND windows[6];
const char* const kNames[] = {"P", "A", "E", "D", "G", "S"};
int parentReleases = 0;

const char* NameOf(HWND hwnd) {
    for (int i = 0; i < 6; ++i) {
        if (windows[i] == hwnd) {
            return kNames[i];
        }
    }
    return hwnd == nullptr ? "none" : "other";
}

const char* ButtonName(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN: return "left down";
    case WM_LBUTTONUP: return "left up";
    case WM_RBUTTONDOWN: return "right down";
    case WM_RBUTTONUP: return "right up";
    case WM_NCLBUTTONDOWN: return "nc left down";
    case WM_NCLBUTTONUP: return "nc left up";
    default: return nullptr;
    }
}

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const int x = static_cast<short>(LOWORD(lParam));
    const int y = static_cast<short>(HIWORD(lParam));
    if (const char* button = ButtonName(message)) {
        std::printf("%s: %s at %d %d\n", NameOf(hwnd), button, x, y);
        std::fflush(stdout);
        // The last click on the parent disables it, for one click more.
        if (message == WM_LBUTTONUP && hwnd == windows[0] && ++parentReleases == 4) {
            EnableWindow(hwnd, FALSE);
        }
        return 0;
    }
    switch (message) {
    case WM_SETCURSOR:
        if (HIWORD(lParam) != WM_MOUSEMOVE) {
            std::printf("%s: WM_SETCURSOR for %s, hit %d, message %04x\n", NameOf(hwnd),
                        NameOf(reinterpret_cast<HWND>(wParam)), static_cast<short>(LOWORD(lParam)), HIWORD(lParam));
            std::fflush(stdout);
            // The disabled parent's release enables it again, with the
            // focus, for the key that ends the probe.
            if (static_cast<short>(LOWORD(lParam)) == HTERROR && HIWORD(lParam) == WM_LBUTTONUP) {
                EnableWindow(hwnd, TRUE);
                SetFocus(hwnd);
            }
        }
        return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_ENABLE:
        std::printf("%s: WM_ENABLE %d\n", NameOf(hwnd), static_cast<int>(wParam));
        return 0;
    case WM_KEYUP:
        std::printf("%s: key up, focus %s\n", NameOf(hwnd), NameOf(GetFocus()));
        PostQuitMessage(0);
        return 0;
    case WM_PARENTNOTIFY:
        if (LOWORD(wParam) == WM_CREATE || LOWORD(wParam) == WM_DESTROY) {
            return 0;
        }
        std::printf("%s: WM_PARENTNOTIFY %04x at %d %d\n", NameOf(hwnd), LOWORD(wParam), x, y);
        std::fflush(stdout);
        return 0;
    case WM_TIMER:
        std::printf("timed out\n");
        PostQuitMessage(1);
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

HWND Child(HWND parent, DWORD style, int x, int y, int size, int id) {
    return CreateWindowExA(0, "DisabledInput", nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER | style, x, y, size, size,
                           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                           nullptr);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "DisabledInput";
    RegisterClassA(&wc);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT outer{0, 0, 300, 200};
    AdjustWindowRect(&outer, style, FALSE);
    windows[0] = CreateWindowExA(0, "DisabledInput", "DisabledInput", style, 100, 100, outer.right - outer.left,
                                 outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
    windows[1] = Child(windows[0], 0, 20, 20, 100, 1);
    windows[2] = Child(windows[1], WS_DISABLED, 10, 10, 40, 2);
    windows[3] = Child(windows[0], WS_DISABLED, 150, 20, 100, 3);
    windows[4] = Child(windows[3], 0, 10, 10, 40, 4);
    windows[5] = Child(windows[0], 0, 200, 60, 80, 5);
    ShowWindow(windows[0], SW_SHOW);
    UpdateWindow(windows[0]);
    SetFocus(windows[0]);
    SetTimer(windows[0], 1, 60000, nullptr);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
