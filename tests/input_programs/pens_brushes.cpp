// A classic Win32 program of pens and brushes: lines and rectangles in every
// pen style, lines of several widths, the null pen, a pen drawn inside its
// frame, the six hatches opaque and transparent with a moved brush origin,
// and lines mixed into the pixels by XOR. Each click draws one more XOR line
// across the hatches, so that a second one takes the first away.
#include <windows.h>
#include <windowsx.h>

namespace {

int clicks = 0;

void Line(HDC dc, HPEN pen, int x0, int y0, int x1, int y1) {
    const HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
    SelectObject(dc, old);
}

void Paint(HDC dc) {
    const int styles[5] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT};
    SetBkColor(dc, RGB(255, 255, 0));
    for (int i = 0; i < 5; ++i) {
        const HPEN pen = CreatePen(styles[i], 1, RGB(0, 0, 160));
        Line(dc, pen, 10, 10 + 6 * i, 140, 10 + 6 * i);
        SetBkMode(dc, i % 2 == 0 ? OPAQUE : TRANSPARENT);
        const HGDIOBJ old = SelectObject(dc, pen);
        const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, 150 + 12 * i, 8, 200 + 12 * i, 40 + 4 * i);
        SelectObject(dc, oldBrush);
        SelectObject(dc, old);
        DeleteObject(pen);
    }
    SetBkMode(dc, OPAQUE);
    const int widths[4] = {0, 2, 4, 7};
    for (int i = 0; i < 4; ++i) {
        const HPEN pen = CreatePen(PS_SOLID, widths[i], RGB(200, 0, 0));
        Line(dc, pen, 10 + 30 * i, 50, 30 + 30 * i, 90);
        DeleteObject(pen);
    }
    // The null pen leaves the brush alone; an inside-frame pen stays in the box.
    const HBRUSH teal = CreateSolidBrush(RGB(0, 128, 128));
    const HGDIOBJ oldBrush = SelectObject(dc, teal);
    const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    Rectangle(dc, 130, 55, 170, 90);
    const HPEN inside = CreatePen(PS_INSIDEFRAME, 6, RGB(0, 160, 0));
    SelectObject(dc, inside);
    Rectangle(dc, 180, 55, 230, 90);
    Ellipse(dc, 240, 50, 290, 95);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(inside);
    DeleteObject(teal);
    // The hatches, opaque on the top row and transparent on a grey band below.
    const RECT band{0, 150, 300, 200};
    const HBRUSH grey = CreateSolidBrush(RGB(192, 192, 192));
    FillRect(dc, &band, grey);
    DeleteObject(grey);
    SetBkColor(dc, RGB(255, 220, 220));
    for (int i = 0; i < 6; ++i) {
        const HBRUSH hatch = CreateHatchBrush(HS_HORIZONTAL + i, RGB(0, 0, 0));
        SetBkMode(dc, OPAQUE);
        const RECT top{10 + 48 * i, 105, 50 + 48 * i, 145};
        FillRect(dc, &top, hatch);
        SetBkMode(dc, TRANSPARENT);
        SetBrushOrgEx(dc, 3, 5, nullptr);
        const HGDIOBJ old = SelectObject(dc, hatch);
        Ellipse(dc, 10 + 48 * i, 152, 50 + 48 * i, 196);
        SelectObject(dc, old);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        DeleteObject(hatch);
    }
    SetBkMode(dc, OPAQUE);
    // XOR lines: each click one more, the same each time.
    SetROP2(dc, R2_XORPEN);
    const HPEN xorPen = CreatePen(PS_SOLID, 3, RGB(255, 255, 255));
    for (int i = 0; i < clicks; ++i) {
        Line(dc, xorPen, 0, 100, 299, 199);
    }
    DeleteObject(xorPen);
    SetROP2(dc, R2_COPYPEN);
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
        ++clicks;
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
    wc.lpszClassName = "PensBrushes";
    if (!RegisterClassA(&wc)) {
        return 1;
    }
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT outer{0, 0, 300, 200};
    AdjustWindowRect(&outer, style, FALSE);
    const HWND hwnd = CreateWindowExA(0, "PensBrushes", "Pens and brushes", style, 100, 100,
                                      outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance,
                                      nullptr);
    ShowWindow(hwnd, showCommand);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
