// A Win32 program that prints what GetDeviceCaps answers for the screen (the
// sizes as their difference from the screen's metrics), on
// a window's context and on one from CreateDCA("DISPLAY", ...), and what
// CreateDCA and DeleteDC return for good and bad arguments. Built for
// Windows it runs under Wine; built against winlayer on each host; the two
// outputs must be the same.
#include <windows.h>

#include <cstdio>

namespace {

// The screen's size differs between runs, so the indexes that follow it are
// printed as their difference from what the screen's metrics make them.
int Expected(int index) {
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    switch (index) {
    case HORZRES:
    case DESKTOPHORZRES:
        return width;
    case VERTRES:
    case DESKTOPVERTRES:
        return height;
    case HORZSIZE:
        // An inch is 25.4 mm, so the size is width * 25.4 / 96, scaled by ten to stay in integers;
        // adding 480, half the divisor, rounds to the nearest. A height of 1080 is 285.75 mm and
        // gives 286.
        return (width * 254 + 480) / 960;  // millimetres at 96 dpi
    case VERTSIZE:
        return (height * 254 + 480) / 960;
    default:
        // Zero leaves the other indexes as they are, so ReportCaps prints their plain values.
        return 0;
    }
}

// Prints one line per index, with name telling which context was asked. A null context is allowed:
// nothing is subtracted then, so the function's bare answer shows.
void ReportCaps(const char* name, HDC dc) {
    const struct {
        const char* name;
        int index;
    } indexes[] = {
        {"DRIVERVERSION", DRIVERVERSION}, {"TECHNOLOGY", TECHNOLOGY},     {"HORZSIZE", HORZSIZE},
        {"VERTSIZE", VERTSIZE},           {"HORZRES", HORZRES},           {"VERTRES", VERTRES},
        {"BITSPIXEL", BITSPIXEL},         {"PLANES", PLANES},             {"NUMBRUSHES", NUMBRUSHES},
        {"NUMPENS", NUMPENS},             {"NUMFONTS", NUMFONTS},         {"NUMCOLORS", NUMCOLORS},
        {"PDEVICESIZE", PDEVICESIZE},     {"CURVECAPS", CURVECAPS},       {"LINECAPS", LINECAPS},
        {"POLYGONALCAPS", POLYGONALCAPS}, {"TEXTCAPS", TEXTCAPS},         {"CLIPCAPS", CLIPCAPS},
        {"RASTERCAPS", RASTERCAPS},       {"ASPECTX", ASPECTX},           {"ASPECTY", ASPECTY},
        {"ASPECTXY", ASPECTXY},           {"LOGPIXELSX", LOGPIXELSX},     {"LOGPIXELSY", LOGPIXELSY},
        {"SIZEPALETTE", SIZEPALETTE},     {"NUMRESERVED", NUMRESERVED},   {"COLORRES", COLORRES},
        {"PHYSICALWIDTH", PHYSICALWIDTH}, {"PHYSICALHEIGHT", PHYSICALHEIGHT}, {"PHYSICALOFFSETX", PHYSICALOFFSETX},
        {"PHYSICALOFFSETY", PHYSICALOFFSETY}, {"VREFRESH", VREFRESH},     {"DESKTOPVERTRES", DESKTOPVERTRES},
        {"DESKTOPHORZRES", DESKTOPHORZRES}, {"BLTALIGNMENT", BLTALIGNMENT}, {"SHADEBLENDCAPS", SHADEBLENDCAPS},
        {"COLORMGMTCAPS", COLORMGMTCAPS}, {"unknown_1", 1},               {"unknown_200", 200},
        {"negative", -4},
    };
    for (const auto& i : indexes) {
        // Cleared for each index, so that an error left by one query is not printed for the next.
        SetLastError(0);
        // On a screen 1920 wide, a HORZRES of 1920 prints 0; a result other than 0 for a size is
        // its distance from the metrics.
        const int value = GetDeviceCaps(dc, i.index) - (dc != nullptr ? Expected(i.index) : 0);
        std::printf("%s %s: %d err %lu\n", name, i.name, value, static_cast<unsigned long>(GetLastError()));
    }
}

// The whole probe runs inside the first WM_PAINT, where a window context is at hand. It then
// destroys the window, and WM_DESTROY posts the quit message that ends the loop in WinMain.
LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(hwnd, &paint);
        ReportCaps("paint", dc);
        const HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
        std::printf("createdc display: %s\n", display != nullptr ? "dc" : "null");
        // Runs even if CreateDCA returned null, in which case the plain answers for a null context
        // are printed.
        ReportCaps("display", display);
        std::printf("display type: %lu\n", static_cast<unsigned long>(GetObjectType(display)));
        SetLastError(0);
        std::printf("deletedc: %d err %lu\n", DeleteDC(display), static_cast<unsigned long>(GetLastError()));
        SetLastError(0);
        std::printf("deletedc again: %d err %lu\n", DeleteDC(display), static_cast<unsigned long>(GetLastError()));
        SetLastError(0);
        // A stock pen is a valid GDI handle of the wrong kind, unlike the deleted context tried
        // before it.
        std::printf("deletedc pen: %d err %lu\n", DeleteDC(static_cast<HDC>(GetStockObject(BLACK_PEN))),
                    static_cast<unsigned long>(GetLastError()));
        SetLastError(0);
        std::printf("caps null: %d err %lu\n", GetDeviceCaps(nullptr, HORZRES),
                    static_cast<unsigned long>(GetLastError()));
        // Tries whether the driver name is matched without regard to case; the context is deleted
        // only if one was made.
        const HDC lower = CreateDCA("display", nullptr, nullptr, nullptr);
        std::printf("createdc lower case: %s\n", lower != nullptr ? "dc" : "null");
        if (lower != nullptr) {
            DeleteDC(lower);
        }
        std::fflush(stdout);
        // The paint has to end while the window still exists, so EndPaint comes before
        // DestroyWindow.
        EndPaint(hwnd, &paint);
        DestroyWindow(hwnd);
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

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "DeviceCapsProbe";
    RegisterClassA(&wc);
    const HWND hwnd = CreateWindowExA(0, "DeviceCapsProbe", "Device caps probe", WS_POPUP, 0, 0, 200, 100,
                                      nullptr, nullptr, instance, nullptr);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    // Sends WM_PAINT directly if the window needs painting, so the probe may be over and the
    // window gone before the loop starts; the loop then only has to take the quit message.
    UpdateWindow(hwnd);
    MSG msg;
    // Comparing with 0 ends the loop on the quit message and also on the -1 that GetMessageA
    // returns for an error.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        DispatchMessageA(&msg);
    }
    return 0;
}
