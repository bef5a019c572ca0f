// The web build's text, run under node on the headless host: the stock
// fonts report the metrics Wine reports, the advances add up to Wine's
// extents, and TextOutA draws glyphs.
#include <windows.h>
#include <winlayer/headless_host.h>

#include <cstdio>
#include <vector>

namespace {

// The order of the fields from height to helloWorld is also the order in which main fills its two
// vectors, so a new metric has to be added at the same place in both.
struct Expected {
    const char* name;
    int stock;
    LONG height, ascent, descent, internal, ave, max, weight;
    BYTE pitch;
    LONG helloWorld;  // the extent of "Hello, World"
};

// In each row ascent plus descent gives height, as 13 + 3 = 16 for SYSTEM_FONT.
constexpr Expected kFonts[] = {
    {"SYSTEM_FONT", SYSTEM_FONT, 16, 13, 3, 2, 7, 19, 700, 39, 71},
    {"SYSTEM_FIXED_FONT", SYSTEM_FIXED_FONT, 16, 12, 4, 2, 8, 17, 400, 54, 96},
    {"ANSI_VAR_FONT", ANSI_VAR_FONT, 12, 10, 2, 1, 6, 20, 400, 39, 58},
    {"ANSI_FIXED_FONT", ANSI_FIXED_FONT, 12, 9, 3, 1, 7, 13, 400, 54, 84},
    {"OEM_FIXED_FONT", OEM_FIXED_FONT, 12, 9, 3, 1, 7, 13, 400, 54, 84},
    {"DEFAULT_GUI_FONT", DEFAULT_GUI_FONT, 12, 10, 2, 1, 6, 20, 400, 39, 58},
    {"DEVICE_DEFAULT_FONT", DEVICE_DEFAULT_FONT, 16, 13, 3, 2, 9, 25, 700, 39, 83},
};

LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

int main() {
    winlayer::headless::Start();
    WNDCLASSA wc{};
    wc.lpfnWndProc = Procedure;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "TextMetrics";
    RegisterClassA(&wc);
    // A WS_POPUP window without a border has no frame, so all 200 by 50 pixels are client area,
    // and the class's white brush gives the ground that the ink count below relies on.
    const HWND hwnd =
        CreateWindowExA(0, "TextMetrics", "Text", WS_POPUP, 0, 0, 200, 50, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(hwnd, SW_SHOW);
    const HDC dc = GetDC(hwnd);
    int failures = 0;
    for (const Expected& e : kFonts) {
        SelectObject(dc, GetStockObject(e.stock));
        TEXTMETRICA tm{};
        SIZE size{};
        GetTextMetricsA(dc, &tm);
        // The 12 is the length of "Hello, World" without its terminator.
        GetTextExtentPoint32A(dc, "Hello, World", 12, &size);
        // Everything is widened to LONG, the pitch byte included, so one vector comparison covers
        // all nine values.
        const std::vector<LONG> got{tm.tmHeight, tm.tmAscent, tm.tmDescent, tm.tmInternalLeading, tm.tmAveCharWidth,
                                    tm.tmMaxCharWidth, tm.tmWeight, tm.tmPitchAndFamily, size.cx};
        const std::vector<LONG> want{e.height, e.ascent, e.descent, e.internal, e.ave, e.max, e.weight, e.pitch,
                                     e.helloWorld};
        const bool same = got == want;
        failures += same ? 0 : 1;
        std::printf("%s %s: height %d ascent %d descent %d internal %d ave %d max %d weight %d pitch %d extent %d\n",
                    same ? "ok" : "DIFFERS", e.name, int(got[0]), int(got[1]), int(got[2]), int(got[3]), int(got[4]),
                    int(got[5]), int(got[6]), int(got[7]), int(got[8]));
    }
    // The loop leaves DEVICE_DEFAULT_FONT selected, so the drawing check picks its own font.
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 5, 5, "Ink", 3);
    int ink = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Only exact black counts, each such pixel adding one.
            ink += GetPixel(dc, x, y) == RGB(0, 0, 0);
        }
    }
    // The bound asks for 21 black pixels or more; it shows that glyphs were drawn, not that their
    // shapes are right.
    std::printf("%s TextOutA: %d pixels of ink\n", ink > 20 ? "ok" : "DIFFERS", ink);
    failures += ink > 20 ? 0 : 1;
    ReleaseDC(hwnd, dc);
    // The exit status carries the result: one differing font or too little ink makes it 1.
    return failures == 0 ? 0 : 1;
}
