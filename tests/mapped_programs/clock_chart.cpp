// A classic Win32 program that draws in logical units: a clock face in
// MM_ISOTROPIC (1000 units from the centre to the rim, whatever the
// window's shape) and, under it, a bar chart in MM_LOMETRIC (tenths of a
// millimetre, y upwards). The clock shows a fixed time; each click moves it
// on by five minutes.
#include <windows.h>

namespace {

int minutes = 10 * 60 + 10;  // 10:10

// The sine of `sixtieths` of a turn, in millionths, from a table (so that
// both builds place every point alike, whatever their maths libraries).
long long Sine(int sixtieths) {
    static const long long quarter[] = {0,      104528, 207912, 309017, 406737, 500000, 587785, 669131,
                                        743145, 809017, 866025, 913545, 951057, 978148, 994522, 1000000};
    const int k = (sixtieths % 60 + 60) % 60;
    return k <= 15 ? quarter[k] : k <= 30 ? quarter[30 - k] : k <= 45 ? -quarter[k - 30] : -quarter[60 - k];
}

LONG Scaled(int length, long long millionths) {
    const long long product = length * millionths;
    return static_cast<LONG>((product >= 0 ? product + 500000 : product - 500000) / 1000000);
}

// A point `length` units from the centre, `sixtieths` of a turn clockwise
// from twelve o'clock, with y upwards.
POINT OnDial(int sixtieths, int length) {
    return POINT{Scaled(length, Sine(sixtieths)), Scaled(length, Sine(sixtieths + 15))};
}

void DrawHand(HDC dc, int sixtieths, int length, int width, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    const HGDIOBJ oldBrush = SelectObject(dc, brush);
    const POINT tip = OnDial(sixtieths, length);
    const POINT left = OnDial(sixtieths - 15, width);
    const POINT right = OnDial(sixtieths + 15, width);
    const POINT tail = OnDial(sixtieths + 30, width * 2);
    const POINT hand[] = {tip, left, tail, right};
    Polygon(dc, hand, 4);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
}

void DrawClock(HDC dc, int width, int height) {
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExtEx(dc, 1000, 1000, nullptr);
    SetViewportExtEx(dc, width / 2, -height / 2, nullptr);
    SetViewportOrgEx(dc, width / 2, height / 2, nullptr);

    const HBRUSH face = CreateSolidBrush(RGB(255, 255, 224));
    const HPEN rim = CreatePen(PS_SOLID, 20, RGB(0, 0, 128));
    HGDIOBJ oldBrush = SelectObject(dc, face);
    const HGDIOBJ oldPen = SelectObject(dc, rim);
    Ellipse(dc, -980, 980, 980, -980);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    for (int mark = 0; mark < 60; ++mark) {
        const POINT at = OnDial(mark, 860);
        const int size = mark % 5 == 0 ? 50 : 15;
        if (mark % 5 == 0) {
            Rectangle(dc, at.x - size, at.y + size, at.x + size, at.y - size);
        } else {
            Ellipse(dc, at.x - size, at.y + size, at.x + size, at.y - size);
        }
    }
    DrawHand(dc, (minutes % 720) / 12, 500, 60, RGB(128, 0, 0));
    DrawHand(dc, minutes % 60, 780, 40, RGB(0, 96, 0));
    const HPEN second = CreatePen(PS_SOLID, 8, RGB(255, 0, 0));
    SelectObject(dc, second);
    MoveToEx(dc, 0, 0, nullptr);
    const POINT tip = OnDial(minutes % 60 + 30, 300);
    LineTo(dc, tip.x, tip.y);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(second);
    DeleteObject(rim);
    DeleteObject(face);
}

// Bars 5 mm wide and 2 mm apart, their heights in tenths of a millimetre,
// standing on an axis 5 mm above the window's bottom.
void DrawChart(HDC dc, int bottom) {
    SetMapMode(dc, MM_LOMETRIC);
    SetViewportOrgEx(dc, 0, bottom, nullptr);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    const int heights[] = {120, 260, 180, 320, 90, 240, 150};
    const COLORREF colours[] = {RGB(200, 0, 0), RGB(0, 128, 0), RGB(0, 0, 200)};
    int x = 50;
    int i = 0;
    for (const int height : heights) {
        const HBRUSH brush = CreateSolidBrush(colours[i++ % 3]);
        const RECT bar{x, 50, x + 50, 50 + height};
        FillRect(dc, &bar, brush);
        FrameRect(dc, &bar, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        DeleteObject(brush);
        x += 70;
    }
    MoveToEx(dc, 20, 50, nullptr);
    LineTo(dc, x, 50);
    MoveToEx(dc, 40, 30, nullptr);
    LineTo(dc, 40, 360);
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
        minutes += 5;
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(hwnd, &ps);
        RECT client;
        GetClientRect(hwnd, &client);
        DrawClock(dc, client.right, client.bottom - 60);
        DrawChart(dc, client.bottom);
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
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "ClockChart";
    if (!RegisterClassA(&wc)) {
        return 1;
    }
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT outer{0, 0, 360, 320};
    AdjustWindowRect(&outer, style, FALSE);
    const HWND hwnd = CreateWindowExA(0, "ClockChart", "Clock and chart", style, 100, 100, outer.right - outer.left,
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
