// Prints the mouse messages that clicks in child windows bring: which
// window gets each button message and where, the WM_PARENTNOTIFY its
// parents get, and where the focus is after each (clicks do not move it);
// then, with the focus given to the grandchild, which window a key goes
// to. Clicked and typed at by compare.py (child_input_probe.keys); it ends
// when the key is released.
#include <windows.h>

#include <cstdio>

namespace {

// Filled in creation order by WinMain: P is the top-level window, A its child, G a child of A, and
// Q a child of P with WS_EX_NOPARENTNOTIFY. Index i goes with kNames[i].
HWND windows[4];
const char* const kNames[] = {"P", "A", "G", "Q"};
int releases = 0;

const char* NameOf(HWND hwnd) {
    for (int i = 0; i < 4; ++i) {
        if (windows[i] == hwnd) {
            return kNames[i];
        }
    }
    return "other";
}

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The cast to short keeps the sign: a low word of 0xFFFB prints as -5, not 65531.
    const int x = static_cast<short>(LOWORD(lParam));
    const int y = static_cast<short>(HIWORD(lParam));
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        std::printf("%s: %s at %d %d, button %d\n", NameOf(hwnd), message == WM_LBUTTONDOWN ? "down" : "up", x, y,
                    (wParam & MK_LBUTTON) != 0);
        // Flushed line by line, so a reader on a pipe gets each line while the probe still waits
        // for input.
        std::fflush(stdout);
        if (message == WM_LBUTTONUP) {
            std::printf("  focus %s\n", NameOf(GetFocus()));
            std::fflush(stdout);
            // Releases are counted over all windows. The fourth one moves the focus to G after its
            // own focus line is printed, so that line still shows what the click left.
            if (++releases == 4) {
                SetFocus(windows[2]);
            }
        }
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
        std::printf("%s: %s %d\n", NameOf(hwnd),
                    message == WM_KEYDOWN ? "key down" : message == WM_KEYUP ? "key up" : "character",
                    static_cast<int>(wParam));
        std::fflush(stdout);
        if (message == WM_KEYUP) {
            PostQuitMessage(0);
        }
        return 0;
    case WM_PARENTNOTIFY:
        // Creating or destroying a child also notifies its parents; dropping those leaves the
        // notices that clicks cause.
        if (LOWORD(wParam) == WM_CREATE || LOWORD(wParam) == WM_DESTROY) {
            return 0;
        }
        std::printf("%s: WM_PARENTNOTIFY %04x at %d %d\n", NameOf(hwnd), LOWORD(wParam), x, y);
        std::fflush(stdout);
        return 0;
    // Reached when the 60000 ms timer on P fires before a key is released; exit code 1 tells this
    // end from the normal 0.
    case WM_TIMER:
        std::printf("timed out\n");
        PostQuitMessage(1);
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

HWND Child(HWND parent, DWORD exStyle, int x, int y, int size, int id) {
    // For a WS_CHILD window the menu parameter carries the child identifier.
    return CreateWindowExA(exStyle, "ChildInput", nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, x, y, size, size,
                           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                           nullptr);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "ChildInput";
    RegisterClassA(&wc);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT outer{0, 0, 300, 200};
    // Grows the rectangle so that the client area is 300 by 200. Left and top can turn negative,
    // so the sizes passed on are differences.
    AdjustWindowRect(&outer, style, FALSE);
    windows[0] = CreateWindowExA(0, "ChildInput", "ChildInput", style, 100, 100, outer.right - outer.left,
                                 outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
    windows[1] = Child(windows[0], 0, 20, 20, 100, 1);
    windows[2] = Child(windows[1], 0, 10, 10, 40, 2);
    windows[3] = Child(windows[0], WS_EX_NOPARENTNOTIFY, 150, 20, 60, 3);
    ShowWindow(windows[0], SW_SHOW);
    UpdateWindow(windows[0]);
    SetFocus(windows[0]);
    SetTimer(windows[0], 1, 60000, nullptr);
    MSG msg;
    // GetMessageA gives 0 for WM_QUIT and -1 on failure; both end the loop.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        // Makes the WM_CHAR that ProbeProc prints out of the key-down message.
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
