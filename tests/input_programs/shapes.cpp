// A classic Win32 program of shapes: ellipses, rounded rectangles, arcs,
// chords, pies and polygons in both fill modes, with thin and wide pens.
// The space bar turns the arcs' direction round (SetArcDirection), so that
// the arcs, chords and pies take the other part of their ellipses, and the
// thin pen turns green.
#include <windows.h>

namespace {

int direction = AD_COUNTERCLOCKWISE;

void Paint(HDC dc) {
    SetArcDirection(dc, direction);
    const HPEN thin = CreatePen(PS_SOLID, 1, direction == AD_CLOCKWISE ? RGB(0, 128, 0) : RGB(0, 0, 0));
    const HPEN wide = CreatePen(PS_SOLID, 4, RGB(0, 0, 200));
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    const HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
    const HGDIOBJ oldPen = SelectObject(dc, thin);
    const HGDIOBJ oldBrush = SelectObject(dc, red);
    Ellipse(dc, 10, 10, 70, 50);
    RoundRect(dc, 80, 10, 150, 50, 20, 14);
    Pie(dc, 160, 10, 220, 60, 220, 10, 160, 35);
    Chord(dc, 230, 10, 290, 60, 290, 60, 230, 10);
    Arc(dc, 10, 60, 70, 110, 70, 60, 10, 110);
    SelectObject(dc, wide);
    SelectObject(dc, yellow);
    Ellipse(dc, 80, 60, 150, 100);
    RoundRect(dc, 160, 65, 220, 105, 30, 30);
    Pie(dc, 230, 65, 290, 115, 260, 65, 290, 90);
    Arc(dc, 10, 120, 80, 190, 10, 155, 80, 155);
    Chord(dc, 90, 120, 150, 190, 150, 120, 90, 190);
    // A five-pointed star in each fill mode: WINDING fills its middle too.
    const POINT star[5] = {{190, 120}, {215, 190}, {155, 145}, {225, 145}, {165, 190}};
    SelectObject(dc, thin);
    SelectObject(dc, red);
    SetPolyFillMode(dc, ALTERNATE);
    Polygon(dc, star, 5);
    POINT moved[5];
    for (int i = 0; i < 5; ++i) {
        moved[i] = POINT{star[i].x + 70, star[i].y};
    }
    SetPolyFillMode(dc, WINDING);
    Polygon(dc, moved, 5);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(yellow);
    DeleteObject(red);
    DeleteObject(wide);
    DeleteObject(thin);
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN:
        if (wParam == VK_SPACE) {
            direction = direction == AD_COUNTERCLOCKWISE ? AD_CLOCKWISE : AD_COUNTERCLOCKWISE;
            InvalidateRect(hwnd, nullptr, TRUE);
        }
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
    wc.lpszClassName = "Shapes";
    if (!RegisterClassA(&wc)) {
        return 1;
    }
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT outer{0, 0, 300, 200};
    AdjustWindowRect(&outer, style, FALSE);
    const HWND hwnd = CreateWindowExA(0, "Shapes", "Shapes", style, 100, 100, outer.right - outer.left,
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
