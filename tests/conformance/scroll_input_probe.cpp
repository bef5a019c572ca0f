// Prints the messages that clicks and a drag on the standard scroll bars
// bring (compare.py gives it the same xdotool input under Wine and on
// winlayer): the scroll messages with their codes, collapsed where one
// repeats (how often an arrow repeats depends on how long the button is
// held), the capture, and the position the program keeps after each scroll.
// A click in the client area ends it.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

char last[128] = "";

void Print(const char* line) {
    if (std::strcmp(line, last) != 0) {
        std::printf("%s\n", line);
        std::fflush(stdout);
        std::snprintf(last, sizeof last, "%s", line);
    }
}

const char* CodeName(int code) {
    static const char* const names[] = {"SB_LINEUP",        "SB_LINEDOWN",   "SB_PAGEUP", "SB_PAGEDOWN",
                                        "SB_THUMBPOSITION", "SB_THUMBTRACK", "SB_TOP",    "SB_BOTTOM",
                                        "SB_ENDSCROLL"};
    return code >= 0 && code <= 8 ? names[code] : "?";
}

// What a classic program does with a scroll message: moves its position.
void Scroll(HWND hwnd, int bar, WPARAM wParam) {
    SCROLLINFO info{sizeof info, SIF_ALL};
    GetScrollInfo(hwnd, bar, &info);
    int pos = info.nPos;
    switch (LOWORD(wParam)) {
    case SB_LINEUP:
        pos -= 1;
        break;
    case SB_LINEDOWN:
        pos += 1;
        break;
    case SB_PAGEUP:
        pos -= static_cast<int>(info.nPage);
        break;
    case SB_PAGEDOWN:
        pos += static_cast<int>(info.nPage);
        break;
    case SB_THUMBPOSITION:
        pos = HIWORD(wParam);
        break;
    default:
        break;
    }
    SetScrollPos(hwnd, bar, pos, TRUE);
}

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    char line[128];
    switch (message) {
    case WM_VSCROLL:
    case WM_HSCROLL: {
        const int bar = message == WM_VSCROLL ? SB_VERT : SB_HORZ;
        const int code = LOWORD(wParam);
        if (code == SB_THUMBPOSITION) {
            std::snprintf(line, sizeof line, "%s %s %d", bar == SB_VERT ? "WM_VSCROLL" : "WM_HSCROLL",
                          CodeName(code), HIWORD(wParam));
        } else {
            std::snprintf(line, sizeof line, "%s %s", bar == SB_VERT ? "WM_VSCROLL" : "WM_HSCROLL", CodeName(code));
        }
        Print(line);
        Scroll(hwnd, bar, wParam);
        if (code == SB_ENDSCROLL) {
            std::snprintf(line, sizeof line, "  position %d", GetScrollPos(hwnd, bar));
            Print(line);
        }
        return 0;
    }
    case WM_CAPTURECHANGED:
        Print("WM_CAPTURECHANGED");
        break;
    case WM_NCLBUTTONDOWN:
        std::snprintf(line, sizeof line, "WM_NCLBUTTONDOWN %d", static_cast<int>(wParam));
        Print(line);
        break;
    case WM_SYSCOMMAND:
        std::snprintf(line, sizeof line, "WM_SYSCOMMAND %#x", static_cast<unsigned>(wParam));
        Print(line);
        break;
    case WM_LBUTTONDOWN:
        Print("WM_LBUTTONDOWN: done");
        DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "ScrollInputProbe";
    RegisterClassA(&wc);
    const HWND hwnd = CreateWindowExA(0, "ScrollInputProbe", "Scroll input probe", WS_POPUP | WS_VSCROLL | WS_HSCROLL,
                                      100, 100, 240, 180, nullptr, nullptr, instance, nullptr);
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 100, 10, 0, 0};
    SetScrollInfo(hwnd, SB_VERT, &info, FALSE);
    info.nMax = 50;
    SetScrollInfo(hwnd, SB_HORZ, &info, FALSE);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
