// A classic Win32 program of Bezier curves: PolyBezier and PolyBezierTo
// under thin, wide, dashed and dotted pens; an arch, an S, a loop and a
// cusp, joined curves, a curve that carries on from the current position,
// one that is a single point, and one whose end a click moves.
#include <windows.h>
#include <windowsx.h>

namespace {

// Draws eight fixed figures in a client area of 300 by 200, the last of them ending at this point.
// Paint hands each set of points to Curves, which makes a pen for it, draws and cleans up. A left
// click stores a new end point and invalidates the window, so the following WM_PAINT redraws the
// whole picture from the stored state.
POINT tip{280, 180};

// The count must be one start point plus three for each curve, so 4 gives one curve and 7 gives
// two.
void Curves(HDC dc, int style, int width, COLORREF colour, const POINT* points, int count, bool fromCurrent) {
    const HPEN pen = CreatePen(style, width, colour);
    const HGDIOBJ old = SelectObject(dc, pen);
    if (fromCurrent) {
        MoveToEx(dc, points[0].x, points[0].y, nullptr);
        // The start comes from the current position, so only the remaining points are passed. The
        // call leaves the position at the curve's end, and the line below therefore runs from
        // there back to the start.
        PolyBezierTo(dc, points + 1, count - 1);
        LineTo(dc, points[0].x, points[0].y);
    } else {
        PolyBezier(dc, points, count);
    }
    SelectObject(dc, old);
    DeleteObject(pen);
}

void Paint(HDC dc) {
    const POINT arch[4] = {{10, 20}, {10, 80}, {70, 80}, {70, 20}};
    Curves(dc, PS_SOLID, 1, RGB(0, 0, 0), arch, 4, false);
    const POINT s[4] = {{90, 20}, {130, 100}, {150, -20}, {190, 70}};
    Curves(dc, PS_SOLID, 5, RGB(255, 0, 0), s, 4, false);
    const POINT loop[4] = {{200, 80}, {300, 10}, {180, 10}, {285, 80}};
    // CreatePen honours dashes and dots only up to a width of 1, so the broken styles here use
    // that width.
    Curves(dc, PS_DASH, 1, RGB(0, 0, 255), loop, 4, false);
    // The curves share 80,110. The control points on either side, 60,85 and 100,135, lie 20,25
    // away in opposite directions, so the join is smooth.
    const POINT joined[7] = {{10, 110}, {30, 85}, {60, 85}, {80, 110}, {100, 135}, {130, 135}, {150, 110}};
    Curves(dc, PS_DOT, 1, RGB(0, 0, 255), joined, 7, false);
    const POINT back[4] = {{20, 130}, {20, 195}, {90, 120}, {130, 190}};
    Curves(dc, PS_SOLID, 3, RGB(0, 160, 0), back, 4, true);
    const POINT cusp[4] = {{160, 130}, {235, 190}, {160, 190}, {235, 130}};
    Curves(dc, PS_SOLID, 1, RGB(0, 0, 0), cusp, 4, false);
    const POINT point[4] = {{250, 100}, {250, 100}, {250, 100}, {250, 100}};
    Curves(dc, PS_SOLID, 9, RGB(128, 0, 128), point, 4, false);
    // The second control point keeps its offset from the tip: a tip of 280,180 puts it at 250,200.
    const POINT toTip[4] = {{150, 180}, {200, 100}, {tip.x - 30, tip.y + 20}, {tip.x, tip.y}};
    Curves(dc, PS_SOLID, 2, RGB(255, 128, 0), toTip, 4, false);
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
        tip = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // TRUE erases the background, which removes the curve to the old tip.
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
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
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "Beziers";
    if (!RegisterClassA(&wc)) {
        return 1;
    }
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT outer{0, 0, 300, 200};
    // Grows the rectangle by the frame and caption, so that the client area comes out at 300 by
    // 200. Left and top turn negative, so the size is taken by subtraction.
    AdjustWindowRect(&outer, style, FALSE);
    const HWND hwnd = CreateWindowExA(0, "Beziers", "Beziers", style, 100, 100, outer.right - outer.left,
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
