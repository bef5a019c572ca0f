// A classic Win32 program of regions: rectangles, ellipses and polygons made
// into regions, combined, filled, painted, framed and clipped to. A click
// changes the background colour and invalidates only an elliptic region
// around the click, so only that region is painted again.
#include <windows.h>
#include <windowsx.h>

namespace {

COLORREF background = RGB(255, 255, 192);
HRGN MakeStar() {
    const POINT star[5] = {{250, 110}, {280, 190}, {210, 140}, {290, 140}, {220, 190}};
    return CreatePolygonRgn(star, 5, WINDING);
}

void Fill(HDC dc, HRGN region, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRgn(dc, region, brush);
    DeleteObject(brush);
}

void Paint(HDC dc) {
    const RECT all{0, 0, 300, 200};
    const HBRUSH back = CreateSolidBrush(background);
    FillRect(dc, &all, back);
    DeleteObject(back);
    // A frame: one rectangle less another.
    const HRGN frame = CreateRectRgn(10, 10, 110, 70);
    const HRGN hole = CreateRectRgn(25, 22, 95, 58);
    CombineRgn(frame, frame, hole, RGN_DIFF);
    Fill(dc, frame, RGB(0, 0, 255));
    // Two ellipses: where only one lies, hatched; where both lie, framed.
    const HRGN left = CreateEllipticRgn(130, 10, 210, 90);
    const HRGN right = CreateEllipticRgn(170, 30, 250, 110);
    const HRGN either = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(either, left, right, RGN_XOR);
    const HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(160, 0, 160));
    FillRgn(dc, either, hatch);
    DeleteObject(hatch);
    const HRGN both = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(both, left, right, RGN_AND);
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FrameRgn(dc, both, red, 2, 3);
    DeleteObject(red);
    // A star, painted with the selected brush, and an offset copy of it filled.
    const HRGN star = MakeStar();
    const HBRUSH green = CreateSolidBrush(RGB(0, 160, 0));
    const HGDIOBJ oldBrush = SelectObject(dc, green);
    PaintRgn(dc, star);
    SelectObject(dc, oldBrush);
    DeleteObject(green);
    OffsetRgn(star, -60, 0);
    Fill(dc, star, RGB(0, 128, 128));
    // Stripes clipped to a ring: an ellipse less a smaller one, united with a bar.
    const HRGN ring = CreateEllipticRgn(10, 90, 130, 190);
    const HRGN inside = CreateEllipticRgn(40, 115, 100, 165);
    CombineRgn(ring, ring, inside, RGN_DIFF);
    const HRGN bar = CreateRectRgn(60, 80, 70, 198);
    CombineRgn(ring, ring, bar, RGN_OR);
    SelectClipRgn(dc, ring);
    for (int x = 0; x < 140; x += 8) {
        const RECT stripe{x, 80, x + 4, 200};
        const HBRUSH stripeBrush = CreateSolidBrush(x % 16 == 0 ? RGB(0, 0, 0) : RGB(255, 128, 0));
        FillRect(dc, &stripe, stripeBrush);
        DeleteObject(stripeBrush);
    }
    SelectClipRgn(dc, nullptr);
    const HRGN made[] = {frame, hole, left, right, either, both, star, ring, inside, bar};
    for (const HRGN region : made) {
        DeleteObject(region);
    }
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN: {
        background = background == RGB(255, 255, 192) ? RGB(192, 255, 255) : RGB(255, 255, 192);
        const int x = GET_X_LPARAM(lParam);
        const int y = GET_Y_LPARAM(lParam);
        const HRGN around = CreateEllipticRgn(x - 50, y - 30, x + 50, y + 30);
        InvalidateRgn(hwnd, around, FALSE);
        DeleteObject(around);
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
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "Regions";
    if (!RegisterClassA(&wc)) {
        return 1;
    }
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT outer{0, 0, 300, 200};
    AdjustWindowRect(&outer, style, FALSE);
    const HWND hwnd = CreateWindowExA(0, "Regions", "Regions", style, 100, 100, outer.right - outer.left,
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
