// A classic program that reports on the display: a context made with
// CreateDCA("DISPLAY") answers GetDeviceCaps, and each answer is a line
// formatted with wsprintfA and drawn with TextOutA, one tmHeight apart,
// beside a bar per answer as many pixels long as the answer (a tenth of the
// screen's sizes), which are no text.
#include <windows.h>

namespace {

// The scale divides the answer to give the bar's length in pixels and has no effect on the number
// printed. It must not be zero.
struct Cap {
    const char* name;
    int index;
    int scale;
};
const Cap kCaps[] = {{"HORZRES", HORZRES, 10}, {"VERTRES", VERTRES, 10}, {"BITSPIXEL", BITSPIXEL, 1},
                     {"PLANES", PLANES, 1},   {"LOGPIXELSX", LOGPIXELSX, 1}, {"LOGPIXELSY", LOGPIXELSY, 1},
                     {"ASPECTXY", ASPECTXY, 1}, {"HORZSIZE", HORZSIZE, 4}};

LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(hwnd, &ps);
        // This context is separate from the one being painted on and is only asked for its
        // capabilities. Coming from CreateDCA, it is released with DeleteDC.
        const HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
        SetBkMode(dc, TRANSPARENT);
        TEXTMETRICA tm;
        GetTextMetricsA(dc, &tm);
        const int step = tm.tmHeight + tm.tmExternalLeading;
        const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        int row = 0;
        for (const Cap& cap : kCaps) {
            const int value = GetDeviceCaps(display, cap.index);
            // wsprintfA is not told the size of the buffer. The longest name has 10 characters and
            // the numbers add at most 25 more with their punctuation, so 64 is enough.
            char line[64];
            // An answer of 96 for LOGPIXELSX ends in "96 (0x60)".
            const int length = wsprintfA(line, "%-10s %5d (%#x)", cap.name, value, value);
            TextOutA(dc, 10, 10 + row * step, line, length);
            // The bar is four pixels shorter than the line step, which keeps neighbouring bars
            // apart. With a step of 16 the first runs from y 12 to 24, and a HORZRES of 1024 makes
            // it 102 pixels long.
            const RECT bar{220, 12 + row * step, 220 + value / cap.scale, 10 + (row + 1) * step - 2};
            FillRect(dc, &bar, red);
            ++row;
        }
        DeleteObject(red);
        // These are read before DeleteDC, after which the handle can no longer be queried.
        const int width = GetDeviceCaps(display, HORZRES);
        const int height = GetDeviceCaps(display, VERTRES);
        const int bits = GetDeviceCaps(display, BITSPIXEL);
        const BOOL deleted = DeleteDC(display);
        char summary[80];
        const int length = wsprintfA(summary, "%dx%d at %d bits, the context %s", width, height, bits,
                                     deleted ? "deleted" : "kept");
        SetTextColor(dc, RGB(0, 0, 255));
        // The loop leaves row at the number of answers, 8, so the summary goes one line below the
        // last answer with 10 pixels extra.
        TextOutA(dc, 10, 20 + row * step, summary, length);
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

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Procedure;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "DeviceReport";
    RegisterClassA(&wc);
    const HWND hwnd = CreateWindowExA(0, "DeviceReport", "Device report", WS_POPUP, 0, 0, 400, 300, nullptr,
                                      nullptr, instance, nullptr);
    // A show value of 0 is SW_HIDE, which would leave nothing to paint, so it is replaced by a
    // normal showing.
    ShowWindow(hwnd, show == 0 ? SW_SHOWNORMAL : show);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        DispatchMessageA(&msg);
    }
    return 0;
}
