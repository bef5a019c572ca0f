// A classic Win32 program with a common slip: its WM_PAINT begins the paint
// and draws, but never ends it. Each click adds a green square, drawn by
// the next paint; with Shift held the square is blue.
#include <windows.h>
#include <windowsx.h>

namespace {

// Keeps a list of clicked points in a fixed array and redraws the whole picture from it. A left
// click appends a position with its Shift state and invalidates the window; WM_PAINT then draws a
// red ellipse and one small square for each stored entry, oldest first.
struct Mark {
    POINT at;
    bool shifted;
};
// The capacity 16 is repeated as a literal in the click test, so the two must change together.
Mark marks[16];
int markCount = 0;

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
        if (markCount < 16) {
            marks[markCount++] = Mark{POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, (wParam & MK_SHIFT) != 0};
            // FALSE skips erasing: marks are only added and stay put, so redrawing over the old
            // picture is enough.
            InvalidateRect(hwnd, nullptr, FALSE);
        }
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(hwnd, &ps);
        const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        const HGDIOBJ old = SelectObject(dc, red);
        Ellipse(dc, 20, 20, 120, 90);
        // The old brush goes back first, because a brush must not be deleted while selected into a
        // device context.
        SelectObject(dc, old);
        DeleteObject(red);
        for (int i = 0; i < markCount; ++i) {
            const HBRUSH brush = CreateSolidBrush(marks[i].shifted ? RGB(0, 0, 255) : RGB(0, 160, 0));
            // FillRect leaves out the right and bottom edges, so a click at (50, 40) covers x 45
            // to 54 and y 35 to 44.
            const RECT square{marks[i].at.x - 5, marks[i].at.y - 5, marks[i].at.x + 5, marks[i].at.y + 5};
            FillRect(dc, &square, brush);
            DeleteObject(brush);
        }
        return 0;  // no EndPaint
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
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "NoEndPaint";
    if (!RegisterClassA(&wc)) {
        return 1;
    }
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT outer{0, 0, 300, 200};
    AdjustWindowRect(&outer, style, FALSE);
    const HWND hwnd = CreateWindowExA(0, "NoEndPaint", "No EndPaint", style, 100, 100, outer.right - outer.left,
                                      outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
    ShowWindow(hwnd, showCommand);
    UpdateWindow(hwnd);
    MSG msg;
    // Zero means WM_QUIT and -1 an error; both end the loop.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
