// A classic Win32 program of timers: two window timers of their own periods
// each add a square to their row at every tick and kill themselves after a
// count, and a third, with a callback, keeps erasing and painting a band for
// as long as the program runs. Once both rows are full a red bar shows it.
#include <windows.h>

namespace {

// Counts timer ticks and paints the counts as two rows of squares, with a hatched band below.
// Creating the window starts three timers; blue and green ticks arrive in the window procedure,
// which raises a counter, while the band's ticks go to a callback that only invalidates. Painting
// reads the counters and never changes them.
constexpr UINT_PTR kBlueTimer = 1;
constexpr UINT_PTR kGreenTimer = 2;
constexpr UINT_PTR kBandTimer = 3;
constexpr int kBlueTicks = 10;
constexpr int kGreenTicks = 6;
int blueTicks = 0;
int greenTicks = 0;
// Shared by the callback and the painting, so the area invalidated is exactly the area hatched.
const RECT kBand{10, 130, 290, 160};

void Square(HDC dc, int x, int y, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    const RECT square{x, y, x + 20, y + 20};
    FillRect(dc, &square, brush);
    DeleteObject(brush);
}

void CALLBACK RepaintBand(HWND hwnd, UINT, UINT_PTR, DWORD) {
    InvalidateRect(hwnd, &kBand, TRUE);
}

void Paint(HWND hwnd, HDC dc) {
    // With all ten ticks counted, the last square spans x 262 to 282, inside the 300-pixel client
    // area.
    for (int i = 0; i < blueTicks; ++i) {
        Square(dc, 10 + 28 * i, 10, RGB(0, 0, 255));
    }
    for (int i = 0; i < greenTicks; ++i) {
        Square(dc, 10 + 28 * i, 40, RGB(0, 160, 0));
    }
    const HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(128, 0, 128));
    FillRect(dc, &kBand, hatch);
    DeleteObject(hatch);
    // The bar needs both counters at their limits, so whichever row fills last brings it up.
    if (blueTicks == kBlueTicks && greenTicks == kGreenTicks) {
        RECT client;
        GetClientRect(hwnd, &client);
        const RECT bar{10, 80, client.right - 10, 110};
        const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(dc, &bar, red);
        DeleteObject(red);
    }
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        SetTimer(hwnd, kBlueTimer, 20, nullptr);
        SetTimer(hwnd, kGreenTimer, 35, nullptr);
        // Given a callback, DispatchMessageA calls it directly, so this timer's ticks do not reach
        // the WM_TIMER case below.
        SetTimer(hwnd, kBandTimer, 15, RepaintBand);
        return 0;
    case WM_TIMER:
        if (wParam == kBlueTimer || wParam == kGreenTimer) {
            // The reference lets both timers share one path: the increment changes the chosen
            // counter itself.
            int& ticks = wParam == kBlueTimer ? blueTicks : greenTicks;
            if (++ticks == (wParam == kBlueTimer ? kBlueTicks : kGreenTicks)) {
                KillTimer(hwnd, wParam);
            }
            // No erasing is needed, as squares and the bar are only ever added.
            InvalidateRect(hwnd, nullptr, FALSE);
        }
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(hwnd, &ps);
        Paint(hwnd, dc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_DESTROY:
        // The band timer has no tick limit, so it is stopped here.
        KillTimer(hwnd, kBandTimer);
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
    wc.lpszClassName = "Timers";
    if (!RegisterClassA(&wc)) {
        return 1;
    }
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT outer{0, 0, 300, 200};
    AdjustWindowRect(&outer, style, FALSE);
    // WM_CREATE is handled inside this call, so the timers are already set when it returns.
    const HWND hwnd = CreateWindowExA(0, "Timers", "Timers", style, 100, 100, outer.right - outer.left,
                                      outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
    ShowWindow(hwnd, showCommand);
    UpdateWindow(hwnd);
    MSG msg;
    // Ticks are delivered through this loop, both to the window procedure and to the callback.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
