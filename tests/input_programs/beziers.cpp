// A classic Win32 program of Bezier curves: PolyBezier and PolyBezierTo
// under thin, wide and dashed pens, joined curves, a curve that carries on
// from the current position and one that is a single point, and a curve
// whose end a click moves. Its curves are straight or meet at corners: the
// points at which curved ones are flattened into lines differ from the
// platform's (see tests/conformance/shapes_known_to_differ.txt).
#include <windows.h>
#include <windowsx.h>

namespace {

POINT tip{280, 180};

void Curves(HDC dc, int style, int width, COLORREF colour, const POINT* points, int count, bool fromCurrent) {
    const HPEN pen = CreatePen(style, width, colour);
    const HGDIOBJ old = SelectObject(dc, pen);
    if (fromCurrent) {
        MoveToEx(dc, points[0].x, points[0].y, nullptr);
        PolyBezierTo(dc, points + 1, count - 1);
        LineTo(dc, points[0].x, points[0].y);
    } else {
        PolyBezier(dc, points, count);
    }
    SelectObject(dc, old);
    DeleteObject(pen);
}

void Paint(HDC dc) {
    const POINT across[4] = {{10, 20}, {60, 20}, {100, 20}, {150, 20}};
    Curves(dc, PS_SOLID, 1, RGB(0, 0, 0), across, 4, false);
    const POINT joined[7] = {{10, 40}, {40, 40}, {70, 40}, {100, 40}, {100, 60}, {100, 80}, {100, 100}};
    Curves(dc, PS_SOLID, 5, RGB(255, 0, 0), joined, 7, false);
    const POINT dashed[7] = {{160, 20}, {200, 20}, {240, 20}, {290, 20}, {290, 50}, {290, 80}, {290, 110}};
    Curves(dc, PS_DASH, 1, RGB(0, 0, 255), dashed, 7, false);
    const POINT back[7] = {{20, 120}, {20, 140}, {20, 160}, {20, 190}, {60, 190}, {90, 190}, {130, 190}};
    Curves(dc, PS_SOLID, 3, RGB(0, 160, 0), back, 7, true);
    const POINT point[4] = {{200, 80}, {200, 80}, {200, 80}, {200, 80}};
    Curves(dc, PS_SOLID, 9, RGB(128, 0, 128), point, 4, false);
    const POINT toTip[4] = {{150, 180}, {150, 180}, {tip.x, tip.y}, {tip.x, tip.y}};
    Curves(dc, PS_SOLID, 2, RGB(255, 128, 0), toTip, 4, false);
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
        tip = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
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
