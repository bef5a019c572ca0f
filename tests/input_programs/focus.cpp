// A classic Win32 program of the keyboard focus: the window takes the focus
// with SetFocus, and its frame is blue while it has it and grey once Escape
// gives it away (SetFocus(NULL)); a click takes it back. Every WM_SETFOCUS
// and WM_KILLFOCUS adds a square to a row along the bottom (green and red,
// dark when wParam names no window). Letters typed while it has the focus
// mark the field that Tab last chose, which a click also chooses.
#include <windows.h>
#include <windowsx.h>

namespace {

const RECT kFields[2] = {{20, 20, 140, 120}, {160, 20, 280, 120}};
int field = 0;
bool focused = false;
int marks[2] = {0, 0};
COLORREF history[12];
int historyCount = 0;

void Remember(HWND hwnd, COLORREF colour) {
    if (historyCount < 12) {
        history[historyCount++] = colour;
    }
    InvalidateRect(hwnd, nullptr, TRUE);
}

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

void Paint(HDC dc) {
    const HBRUSH frame = CreateSolidBrush(focused ? RGB(0, 0, 255) : RGB(128, 128, 128));
    const RECT outer{4, 4, 296, 136};
    FrameRect(dc, &outer, frame);
    DeleteObject(frame);
    for (int i = 0; i < 2; ++i) {
        const HBRUSH edge = CreateSolidBrush(i == field ? RGB(0, 0, 0) : RGB(192, 192, 192));
        FrameRect(dc, &kFields[i], edge);
        DeleteObject(edge);
        for (int m = 0; m < marks[i]; ++m) {
            const RECT mark{kFields[i].left + 6 + 14 * m, kFields[i].top + 40, kFields[i].left + 16 + 14 * m,
                            kFields[i].top + 60};
            Fill(dc, mark, RGB(255, 128, 0));
        }
    }
    for (int i = 0; i < historyCount; ++i) {
        Fill(dc, RECT{10 + 20 * i, 160, 26 + 20 * i, 176}, history[i]);
    }
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETFOCUS:
        focused = true;
        Remember(hwnd, wParam == 0 ? RGB(0, 96, 0) : RGB(0, 224, 0));
        return 0;
    case WM_KILLFOCUS:
        focused = false;
        Remember(hwnd, wParam == 0 ? RGB(128, 0, 0) : RGB(255, 0, 0));
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) {
            SetFocus(nullptr);
        } else if (wParam == VK_TAB) {
            field = 1 - field;
            InvalidateRect(hwnd, nullptr, TRUE);
        }
        return 0;
    case WM_CHAR:
        if (GetFocus() == hwnd && wParam >= 'a' && wParam <= 'z' && marks[field] < 8) {
            ++marks[field];
            InvalidateRect(hwnd, nullptr, TRUE);
        }
        return 0;
    case WM_LBUTTONDOWN: {
        const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        for (int i = 0; i < 2; ++i) {
            if (PtInRect(&kFields[i], at)) {
                field = i;
            }
        }
        SetFocus(hwnd);
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(hwnd, &ps);
        Paint(dc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = WndProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_IBEAM);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "Focus";
    if (!RegisterClassA(&wc)) {
        return 1;
    }
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT outer{0, 0, 300, 200};
    AdjustWindowRect(&outer, style, FALSE);
    const HWND hwnd = CreateWindowExA(0, "Focus", "Focus", style, 100, 100, outer.right - outer.left,
                                      outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
    ShowWindow(hwnd, showCommand);
    SetFocus(hwnd);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
