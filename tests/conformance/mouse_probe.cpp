// A Win32 program that prints every mouse message its window gets (buttons,
// double clicks, the wheel, moves to a new place or with new flags) with
// wParam and where the pointer was in the client area, the WM_SETCURSOR
// each button and wheel message brings with what DefWindowProcA answers and
// the cursor it leaves, and the WM_CONTEXTMENU that a right release brings
// through DefWindowProcA, and what GetKeyState says of the three buttons
// while each is handled. The input comes from outside (compare.py gives
// it, mouse_probe.keys); the key Q prints the cursor calls' results and
// ends the program. Printing starts at the first press, so that where the
// pointer was when the window appeared does not count.
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <initializer_list>

namespace {

HCURSOR classCursor = nullptr;
bool pressed = false;  // the first press came: from here on messages are printed
POINT clientOrigin{0, 0};  // the client area's corner on the screen
WPARAM lastMoveKeys = ~WPARAM(0);
LPARAM lastMovePlace = 0;

void Print(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
    std::fflush(stdout);
}

const char* MouseName(UINT message) {
    switch (message) {
    case WM_MOUSEMOVE: return "WM_MOUSEMOVE";
    case WM_LBUTTONDOWN: return "WM_LBUTTONDOWN";
    case WM_LBUTTONUP: return "WM_LBUTTONUP";
    case WM_LBUTTONDBLCLK: return "WM_LBUTTONDBLCLK";
    case WM_RBUTTONDOWN: return "WM_RBUTTONDOWN";
    case WM_RBUTTONUP: return "WM_RBUTTONUP";
    case WM_RBUTTONDBLCLK: return "WM_RBUTTONDBLCLK";
    case WM_MBUTTONDOWN: return "WM_MBUTTONDOWN";
    case WM_MBUTTONUP: return "WM_MBUTTONUP";
    case WM_MBUTTONDBLCLK: return "WM_MBUTTONDBLCLK";
    case WM_MOUSEWHEEL: return "WM_MOUSEWHEEL";
    default: return nullptr;
    }
}

// A point in lParam, in screen coordinates, as a place in the client area.
void PrintScreenPoint(LPARAM lParam) {
    Print(" at client %d,%d", static_cast<short>(LOWORD(lParam)) - static_cast<int>(clientOrigin.x),
          static_cast<short>(HIWORD(lParam)) - static_cast<int>(clientOrigin.y));
}

// GetKeyState of the left, right and middle buttons: the state as of the
// messages read so far, toggle bit included.
void PrintButtonStates() {
    Print(" state L%04x R%04x M%04x", static_cast<unsigned>(static_cast<USHORT>(GetKeyState(VK_LBUTTON))),
          static_cast<unsigned>(static_cast<USHORT>(GetKeyState(VK_RBUTTON))),
          static_cast<unsigned>(static_cast<USHORT>(GetKeyState(VK_MBUTTON))));
}

void PrintCursorCalls() {
    Print("GetCursor is the class cursor %d\n", GetCursor() == classCursor);
    const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    Print("SetCursor(arrow) returns the class cursor %d\n", SetCursor(arrow) == classCursor);
    Print("GetCursor is the arrow %d\n", GetCursor() == arrow);
    Print("SetCursor(null) returns the arrow %d, GetCursor null %d\n", SetCursor(nullptr) == arrow,
          GetCursor() == nullptr);
    SetCursor(arrow);
    for (const BOOL show : {FALSE, FALSE, TRUE, TRUE, TRUE, FALSE}) {
        const int count = ShowCursor(show);
        Print("ShowCursor(%d) %d\n", show, count);
    }
    Print("GetDoubleClickTime %u\n", GetDoubleClickTime());
    Print("SM_CXDOUBLECLK %d SM_CYDOUBLECLK %d\n", GetSystemMetrics(SM_CXDOUBLECLK), GetSystemMetrics(SM_CYDOUBLECLK));
}

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    pressed = pressed || message == WM_LBUTTONDOWN;
    if (const char* name = pressed ? MouseName(message) : nullptr) {
        if (message == WM_MOUSEWHEEL) {
            Print("%s keys %04x delta %d", name, static_cast<unsigned>(GET_KEYSTATE_WPARAM(wParam)),
                  static_cast<int>(GET_WHEEL_DELTA_WPARAM(wParam)));
            PrintScreenPoint(lParam);
            PrintButtonStates();
            Print("\n");
        } else if (message != WM_MOUSEMOVE || wParam != lastMoveKeys || lParam != lastMovePlace) {
            Print("%s %04lx at %d,%d", name, static_cast<unsigned long>(wParam), static_cast<short>(LOWORD(lParam)),
                  static_cast<short>(HIWORD(lParam)));
            PrintButtonStates();
            Print("\n");
        }
    }
    if (message == WM_MOUSEMOVE) {
        lastMoveKeys = wParam;
        lastMovePlace = lParam;
        // Where the client area is on the screen, from a move's place.
        POINT cursor;
        GetCursorPos(&cursor);
        clientOrigin = POINT{cursor.x - static_cast<short>(LOWORD(lParam)), cursor.y - static_cast<short>(HIWORD(lParam))};
    }
    switch (message) {
    case WM_SETCURSOR: {
        const UINT mouse = HIWORD(lParam);
        const bool printed = pressed && mouse != WM_MOUSEMOVE && MouseName(mouse) != nullptr;
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        const LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
        if (printed) {
            Print("  WM_SETCURSOR %s hit %d for %s -> %ld, class cursor %d\n",
                  reinterpret_cast<HWND>(wParam) == hwnd ? "this window" : "another window",
                  static_cast<short>(LOWORD(lParam)), MouseName(mouse), static_cast<long>(result),
                  GetCursor() == classCursor);
        }
        return result;
    }
    case WM_CONTEXTMENU:
        Print("  WM_CONTEXTMENU %s", reinterpret_cast<HWND>(wParam) == hwnd ? "this window" : "another window");
        PrintScreenPoint(lParam);
        Print("\n");
        return 0;
    case WM_CHAR:
        if (wParam == 'q') {
            Print("at the end:");
            PrintButtonStates();
            Print(", GetAsyncKeyState L%d R%d M%d\n", (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0,
                  (GetAsyncKeyState(VK_RBUTTON) & 0x8000) != 0, (GetAsyncKeyState(VK_MBUTTON) & 0x8000) != 0);
            PrintCursorCalls();
            DestroyWindow(hwnd);
        }
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    if (pressed && MouseName(message) != nullptr) {
        Print("  -> DefWindowProcA\n");
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    classCursor = LoadCursorA(nullptr, IDC_CROSS);
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = instance;
    wc.hCursor = classCursor;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "MouseProbe";
    if (RegisterClassA(&wc) == 0) {
        return 1;
    }
    const HWND window = CreateWindowExA(0, "MouseProbe", "Mouse probe", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                        CW_USEDEFAULT, 320, 200, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return 1;
    }
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    SetFocus(window);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
