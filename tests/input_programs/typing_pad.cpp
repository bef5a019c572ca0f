// A classic Win32 program: a typing pad. Each letter typed puts a coloured
// cell at the caret, which moves with the arrow keys, Home and End, and to
// a cell clicked with the left button; Backspace takes the cell before it.
// The right button clears the pad (on the WM_CONTEXTMENU that its release
// brings through DefWindowProcA), the middle button frames the cells, and
// the wheel makes the cells bigger or smaller (by more with Ctrl held).
// Escape hides the caret and marks the bottom right corner with a grey
// square. The caret is made when the window gets the focus and destroyed
// when it loses it.
#include <windows.h>
#include <windowsx.h>

#include <algorithm>

namespace {

constexpr int kMargin = 6;
constexpr int kMaxCells = 200;
constexpr COLORREF kPalette[] = {RGB(255, 0, 0),   RGB(0, 160, 0),  RGB(0, 0, 255),
                                 RGB(255, 128, 0), RGB(128, 0, 128), RGB(0, 128, 128)};

char text[kMaxCells];
int length = 0;
int caretAt = 0;  // the cell before which the caret stands
int cell = 16;    // a cell's side, in pixels
bool framed = false;
bool hasCaret = false;
bool caretHidden = false;  // Escape hid it: the corner is marked

int Columns(HWND hwnd) {
    RECT client;
    GetClientRect(hwnd, &client);
    return std::max(1, static_cast<int>(client.right - 2 * kMargin) / cell);
}

POINT CellCorner(HWND hwnd, int index) {
    const int columns = Columns(hwnd);
    return POINT{kMargin + (index % columns) * cell, kMargin + (index / columns) * cell};
}

void PlaceCaret(HWND hwnd) {
    if (hasCaret) {
        const POINT corner = CellCorner(hwnd, caretAt);
        SetCaretPos(corner.x, corner.y);
    }
}

void MakeCaret(HWND hwnd) {
    CreateCaret(hwnd, nullptr, 2, cell - 2);
    hasCaret = true;
    PlaceCaret(hwnd);
    ShowCaret(hwnd);
}

void Changed(HWND hwnd) {
    PlaceCaret(hwnd);
    InvalidateRect(hwnd, nullptr, TRUE);
}

void Type(HWND hwnd, char letter) {
    if (length == kMaxCells) {
        return;
    }
    for (int i = length; i > caretAt; --i) {
        text[i] = text[i - 1];
    }
    text[caretAt++] = letter;
    ++length;
    Changed(hwnd);
}

void Key(HWND hwnd, WPARAM key) {
    switch (key) {
    case VK_LEFT: caretAt = std::max(0, caretAt - 1); break;
    case VK_RIGHT: caretAt = std::min(length, caretAt + 1); break;
    case VK_HOME: caretAt = 0; break;
    case VK_END: caretAt = length; break;
    case VK_ESCAPE:
        if (!caretHidden) {
            HideCaret(hwnd);
            caretHidden = true;
            InvalidateRect(hwnd, nullptr, FALSE);
        }
        return;
    default:
        return;
    }
    PlaceCaret(hwnd);
}

void Backspace(HWND hwnd) {
    if (caretAt == 0) {
        return;
    }
    for (int i = caretAt - 1; i < length - 1; ++i) {
        text[i] = text[i + 1];
    }
    --caretAt;
    --length;
    Changed(hwnd);
}

void Click(HWND hwnd, int x, int y) {
    const int column = std::min(std::max(0, (x - kMargin) / cell), Columns(hwnd) - 1);
    const int row = std::max(0, (y - kMargin) / cell);
    caretAt = std::min(length, row * Columns(hwnd) + column);
    PlaceCaret(hwnd);
}

void Wheel(HWND hwnd, WPARAM wParam) {
    const int step = (GET_KEYSTATE_WPARAM(wParam) & MK_CONTROL) != 0 ? 8 : 4;
    cell = std::min(40, std::max(8, cell + GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA * step));
    if (hasCaret) {
        DestroyCaret();
        MakeCaret(hwnd);
    }
    Changed(hwnd);
}

void Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(hwnd, &ps);
    for (int i = 0; i < length; ++i) {
        const POINT corner = CellCorner(hwnd, i);
        const RECT square{corner.x + 2, corner.y, corner.x + cell - 1, corner.y + cell - 2};
        const HBRUSH brush = CreateSolidBrush(kPalette[(text[i] - 'a') % 6]);
        FillRect(dc, &square, brush);
        DeleteObject(brush);
        if (framed) {
            FrameRect(dc, &square, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        }
    }
    if (caretHidden) {
        RECT client;
        GetClientRect(hwnd, &client);
        const RECT mark{client.right - 10, client.bottom - 10, client.right, client.bottom};
        const HBRUSH grey = CreateSolidBrush(RGB(64, 64, 64));
        FillRect(dc, &mark, grey);
        DeleteObject(grey);
    }
    EndPaint(hwnd, &ps);
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETFOCUS:
        MakeCaret(hwnd);
        return 0;
    case WM_KILLFOCUS:
        DestroyCaret();
        hasCaret = false;
        return 0;
    case WM_CHAR:
        if (wParam >= 'a' && wParam <= 'z') {
            Type(hwnd, static_cast<char>(wParam));
        } else if (wParam == '\b') {
            Backspace(hwnd);
        }
        return 0;
    case WM_KEYDOWN:
        Key(hwnd, wParam);
        return 0;
    case WM_LBUTTONDOWN:
        Click(hwnd, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_MBUTTONDOWN:
        framed = !framed;
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_CONTEXTMENU:
        length = 0;
        caretAt = 0;
        Changed(hwnd);
        return 0;
    case WM_MOUSEWHEEL:
        Wheel(hwnd, wParam);
        return 0;
    case WM_PAINT:
        Paint(hwnd);
        return 0;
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
    wc.lpszClassName = "TypingPad";
    if (!RegisterClassA(&wc)) {
        return 1;
    }
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT outer{0, 0, 320, 200};
    AdjustWindowRect(&outer, style, FALSE);
    const HWND hwnd = CreateWindowExA(0, "TypingPad", "Typing pad", style, 100, 100, outer.right - outer.left,
                                      outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
    ShowWindow(hwnd, showCommand);
    UpdateWindow(hwnd);
    SetFocus(hwnd);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
