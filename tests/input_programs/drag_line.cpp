// A classic Win32 program: pressing the left button captures the mouse;
// releasing it, anywhere, draws a red line from where the drag began to
// where it ended and a blue square halfway between where it began and the
// last move seen with the button held. Losing the capture paints a green bar along the top.
#include <windows.h>
#include <windowsx.h>

namespace {

// Tracks one mouse drag at a time and draws its results directly as the messages arrive. The
// button press takes the capture and records the start, moves update the last position, and the
// release draws the line and the midpoint square before giving the capture up. Nothing is stored
// for repainting, so marks in an area that is erased later do not come back.
POINT dragStart;
POINT lastMove;

void Square(HDC dc, POINT at, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    // FillRect leaves out the right and bottom edges, so this covers 7 by 7 pixels centred on the
    // point.
    const RECT square{at.x - 3, at.y - 3, at.x + 4, at.y + 4};
    FillRect(dc, &square, brush);
    DeleteObject(brush);
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN: {
        // Keeps mouse messages coming to this window when the pointer leaves it, so a release
        // outside still ends the drag.
        SetCapture(hwnd);
        dragStart = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // Without any move, the midpoint then falls on the start itself.
        lastMove = dragStart;
        const HDC dc = GetDC(hwnd);
        Square(dc, dragStart, RGB(0, 0, 0));
        ReleaseDC(hwnd, dc);
        return 0;
    }
    case WM_MOUSEMOVE:
        if ((wParam & MK_LBUTTON) != 0 && GetCapture() == hwnd) {
            lastMove = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        }
        return 0;
    case WM_LBUTTONUP: {
        // A release after the capture was lost draws nothing.
        if (GetCapture() != hwnd) {
            return 0;
        }
        const HDC dc = GetDC(hwnd);
        const HPEN pen = CreatePen(PS_SOLID, 3, RGB(255, 0, 0));
        const HGDIOBJ old = SelectObject(dc, pen);
        MoveToEx(dc, dragStart.x, dragStart.y, nullptr);
        LineTo(dc, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        SelectObject(dc, old);
        DeleteObject(pen);
        // A start of 20,30 and a last move to 120,80 put the square at 70,55. The release point
        // does not enter into it.
        Square(dc, POINT{(dragStart.x + lastMove.x) / 2, (dragStart.y + lastMove.y) / 2}, RGB(0, 0, 255));
        ReleaseDC(hwnd, dc);
        // Sends WM_CAPTURECHANGED, so an ordinary release paints the green bar too. It comes last,
        // after the drawing is done and the context released.
        ReleaseCapture();
        return 0;
    }
    case WM_CAPTURECHANGED: {
        const HDC dc = GetDC(hwnd);
        // As wide as the client area that WinMain sets up.
        const RECT bar{0, 0, 300, 6};
        const HBRUSH green = CreateSolidBrush(RGB(0, 160, 0));
        FillRect(dc, &bar, green);
        DeleteObject(green);
        ReleaseDC(hwnd, dc);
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
    wc.hCursor = LoadCursorA(nullptr, IDC_CROSS);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "DragLine";
    if (!RegisterClassA(&wc)) {
        return 1;
    }
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT outer{0, 0, 300, 200};
    AdjustWindowRect(&outer, style, FALSE);
    const HWND hwnd = CreateWindowExA(0, "DragLine", "Drag line", style, 100, 100, outer.right - outer.left,
                                      outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
    ShowWindow(hwnd, showCommand);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
