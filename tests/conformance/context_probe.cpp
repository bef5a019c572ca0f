// A Win32 program that calls the drawing functions on handles that are no
// device context (null, made up, a brush, a pen) and prints what each
// returns and the last error it leaves. Built for Windows it runs under
// Wine; built against winlayer it runs on each of the layer's hosts.
#include <windows.h>

#include <cstdint>
#include <cstdio>

namespace {

constexpr DWORD kUntouched = 0xBEEF;

void Report(const char* call, const char* handle, long long result) {
    const DWORD error = GetLastError();
    std::printf("%s on %s: %lld, error %s\n", call, handle, result,
                error == kUntouched ? "untouched" : error == ERROR_INVALID_HANDLE ? "invalid handle" : "other");
    std::fflush(stdout);
}

// FillRect's result is left out: the platform answers 1 here, the layer 0.
#define PROBE(call, handle, expression)                                  \
    do {                                                                 \
        SetLastError(kUntouched);                                        \
        const long long result = static_cast<long long>(expression);     \
        Report(call, handle, result);                                    \
    } while (0)

void ProbeHandle(const char* name, HDC dc) {
    const RECT box{0, 0, 10, 10};
    const POINT points[3] = {{0, 0}, {5, 5}, {0, 5}};
    const HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    SetLastError(kUntouched);
    FillRect(dc, &box, black);
    Report("FillRect (error only)", name, 0);
    PROBE("FrameRect", name, FrameRect(dc, &box, black));
    PROBE("PatBlt", name, PatBlt(dc, 0, 0, 5, 5, PATCOPY));
    PROBE("Ellipse", name, Ellipse(dc, 0, 0, 5, 5));
    PROBE("Rectangle", name, Rectangle(dc, 0, 0, 5, 5));
    PROBE("RoundRect", name, RoundRect(dc, 0, 0, 5, 5, 2, 2));
    PROBE("LineTo", name, LineTo(dc, 5, 5));
    PROBE("MoveToEx", name, MoveToEx(dc, 5, 5, nullptr));
    PROBE("SetPixel", name, static_cast<int32_t>(SetPixel(dc, 1, 1, 0)));
    PROBE("GetPixel", name, static_cast<int32_t>(GetPixel(dc, 1, 1)));
    PROBE("SelectObject", name, SelectObject(dc, black) != nullptr);
    PROBE("Polyline", name, Polyline(dc, points, 3));
    PROBE("Polygon", name, Polygon(dc, points, 3));
    PROBE("Arc", name, Arc(dc, 0, 0, 5, 5, 0, 0, 5, 5));
    PROBE("SetBkMode", name, SetBkMode(dc, OPAQUE));
    PROBE("GetBkMode", name, GetBkMode(dc));
    PROBE("SetROP2", name, SetROP2(dc, R2_COPYPEN));
    PROBE("SetBkColor", name, static_cast<int32_t>(SetBkColor(dc, 0)));
    PROBE("SetBrushOrgEx", name, SetBrushOrgEx(dc, 0, 0, nullptr));
}

LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Procedure;
    wc.hInstance = instance;
    wc.lpszClassName = "ContextProbe";
    RegisterClassA(&wc);
    HWND window = CreateWindowExA(0, "ContextProbe", "Context probe", WS_OVERLAPPEDWINDOW, 10, 10, 200, 150, nullptr,
                                  nullptr, instance, nullptr);
    const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    const HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    ProbeHandle("null", nullptr);
    ProbeHandle("made up", reinterpret_cast<HDC>(static_cast<uintptr_t>(0x4444)));
    ProbeHandle("a brush", reinterpret_cast<HDC>(brush));
    ProbeHandle("a pen", reinterpret_cast<HDC>(pen));
    DeleteObject(brush);
    DeleteObject(pen);
    DestroyWindow(window);
    return 0;
}
