// A classic Win32 program in the system colours, with a disabled child: the
// parent, in the button face colour, shows a row of swatches of the system
// colours framed in the window frame colour, a locked pane (disabled at
// first) and a switch pane that enables or disables the locked one. A click
// on the locked pane while it is disabled reaches the parent, which counts
// it in a bar along its bottom; once enabled, the locked pane marks where it
// is clicked, and the parent counts what its panes tell it of in a second bar.
#include <windows.h>
#include <windowsx.h>

namespace {

// The system colours the swatches show; those the input brings are left out,
// so that they show only when it arrived.
const int kSwatches[] = {
    COLOR_SCROLLBAR,  COLOR_ACTIVECAPTION, COLOR_INACTIVECAPTION,     COLOR_MENU,      COLOR_WINDOW,
    COLOR_WINDOWFRAME, COLOR_APPWORKSPACE, COLOR_BTNSHADOW,           COLOR_GRAYTEXT,  COLOR_INACTIVECAPTIONTEXT,
    COLOR_3DDKSHADOW, COLOR_3DLIGHT,       COLOR_INFOBK,              COLOR_HOTLIGHT,  COLOR_GRADIENTINACTIVECAPTION,
    COLOR_MENUBAR,
};
constexpr int kLockedId = 1;
constexpr int kSwitchId = 2;

HWND locked;
POINT lockedMark{-1, -1};
int parentClicks = 0;
int notified = 0;

HBRUSH SystemBrush(int index) {
    return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(index + 1));
}

void Fill(HDC dc, int left, int top, int right, int bottom, HBRUSH brush) {
    const RECT rect{left, top, right, bottom};
    FillRect(dc, &rect, brush);
}

// A raised edge one pixel wide, lit from the top left.
void RaisedEdge(HDC dc, const RECT& r) {
    Fill(dc, r.left, r.top, r.right, r.top + 1, GetSysColorBrush(COLOR_3DHILIGHT));
    Fill(dc, r.left, r.top, r.left + 1, r.bottom, GetSysColorBrush(COLOR_3DHILIGHT));
    Fill(dc, r.left, r.bottom - 1, r.right, r.bottom, GetSysColorBrush(COLOR_3DSHADOW));
    Fill(dc, r.right - 1, r.top, r.right, r.bottom, GetSysColorBrush(COLOR_3DSHADOW));
}

void PaintLocked(HWND hwnd, HDC dc) {
    RECT client;
    GetClientRect(hwnd, &client);
    if (IsWindowEnabled(hwnd)) {
        FillRect(dc, &client, GetSysColorBrush(COLOR_HIGHLIGHT));
        if (lockedMark.x >= 0) {
            Fill(dc, lockedMark.x - 3, lockedMark.y - 3, lockedMark.x + 4, lockedMark.y + 4,
                 GetSysColorBrush(COLOR_INFOTEXT));
        }
        return;
    }
    // Disabled: a cross in the grey text colour.
    const HPEN pen = CreatePen(PS_SOLID, 3, GetSysColor(COLOR_GRAYTEXT));
    const HGDIOBJ kept = SelectObject(dc, pen);
    MoveToEx(dc, 10, 10, nullptr);
    LineTo(dc, client.right - 10, client.bottom - 10);
    MoveToEx(dc, client.right - 10, 10, nullptr);
    LineTo(dc, 10, client.bottom - 10);
    SelectObject(dc, kept);
    DeleteObject(pen);
}

LRESULT CALLBACK PaneProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
        if (GetDlgCtrlID(hwnd) == kSwitchId) {
            EnableWindow(locked, !IsWindowEnabled(locked));
        } else {
            lockedMark = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            InvalidateRect(hwnd, nullptr, TRUE);
        }
        return 0;
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(hwnd, &paint);
        if (GetDlgCtrlID(hwnd) == kLockedId) {
            PaintLocked(hwnd, dc);
        } else {
            RECT client;
            GetClientRect(hwnd, &client);
            InflateRect(&client, -6, -6);
            RaisedEdge(dc, client);
        }
        EndPaint(hwnd, &paint);
        return 0;
    }
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

HWND Pane(HWND parent, HINSTANCE instance, DWORD style, int x, int id, int classBackground) {
    WNDCLASSA pane{};
    pane.lpfnWndProc = PaneProc;
    pane.hInstance = instance;
    pane.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    pane.hbrBackground = SystemBrush(classBackground);
    pane.lpszClassName = id == kLockedId ? "LockedPane" : "SwitchPane";
    RegisterClassA(&pane);
    return CreateWindowExA(0, pane.lpszClassName, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER | style, x, 80, 140, 90,
                           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
}

void PaintParent(HDC dc) {
    for (int i = 0; i < static_cast<int>(sizeof kSwatches / sizeof kSwatches[0]); ++i) {
        const int left = 10 + (i % 8) * 42;
        const int top = 10 + (i / 8) * 30;
        const RECT frame{left, top, left + 36, top + 24};
        FrameRect(dc, &frame, SystemBrush(COLOR_WINDOWFRAME));
        Fill(dc, left + 1, top + 1, left + 35, top + 23, GetSysColorBrush(kSwatches[i]));
    }
    Fill(dc, 10, 190, 10 + parentClicks * 20, 202, GetSysColorBrush(COLOR_BACKGROUND));
    Fill(dc, 10, 210, 10 + notified * 20, 222, SystemBrush(COLOR_GRADIENTACTIVECAPTION));
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        const HINSTANCE instance = reinterpret_cast<const CREATESTRUCTA*>(lParam)->hInstance;
        locked = Pane(hwnd, instance, WS_DISABLED, 20, kLockedId, COLOR_3DSHADOW);
        Pane(hwnd, instance, 0, 200, kSwitchId, COLOR_WINDOW);
        return 0;
    }
    case WM_PARENTNOTIFY:
        if (LOWORD(wParam) == WM_LBUTTONDOWN) {
            ++notified;
            InvalidateRect(hwnd, nullptr, TRUE);
        }
        return 0;
    case WM_LBUTTONDOWN:
        ++parentClicks;
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(hwnd, &paint);
        PaintParent(dc);
        EndPaint(hwnd, &paint);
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
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = SystemBrush(COLOR_BTNFACE);
    wc.lpszClassName = "SystemPanel";
    if (!RegisterClassA(&wc)) {
        return 1;
    }
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT outer{0, 0, 360, 240};
    AdjustWindowRect(&outer, style, FALSE);
    const HWND window = CreateWindowExA(0, "SystemPanel", "System panel", style, 100, 100, outer.right - outer.left,
                                        outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return 1;
    }
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
