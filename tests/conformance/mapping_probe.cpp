// A Win32 program that sets every mapping mode, the window and viewport
// extents and origins, and prints what each call returns (the last error
// too), what the isotropic mode makes of the extents, what LPtoDP and
// DPtoLP give for points that round at halves and for extents near the
// ends of int, and the pixels of figures drawn under several modes, row by
// row. Built for Windows it runs under Wine; built against winlayer on each
// host; the two outputs must be the same. The metric modes follow the
// screen's size, so it runs on a screen of 1920 x 1080, the headless host's.
#include <windows.h>

#include <climits>
#include <cstdio>
#include <initializer_list>

namespace {

// The window is a popup without a frame, so these are both its size and its client size. The pixel
// loops run to them, and ink outside is not seen.
constexpr int kClientWidth = 320;
constexpr int kClientHeight = 240;

unsigned long Error() {
    return static_cast<unsigned long>(GetLastError());
}

// The sizes and points start at -7, which no mapping here sets as an extent or origin in this
// pairing, so a getter that fails and writes nothing can be told from one that gives 0. The four
// results a to d are printed beside their values.
void ReportExtents(HDC dc, const char* name) {
    SIZE window{-7, -7}, viewport{-7, -7};
    POINT windowOrg{-7, -7}, viewportOrg{-7, -7};
    const BOOL a = GetWindowExtEx(dc, &window), b = GetViewportExtEx(dc, &viewport);
    const BOOL c = GetWindowOrgEx(dc, &windowOrg), d = GetViewportOrgEx(dc, &viewportOrg);
    std::printf("%s: mode %d wext %d %ld %ld vext %d %ld %ld worg %d %ld %ld vorg %d %ld %ld\n", name,
                GetMapMode(dc), a, static_cast<long>(window.cx), static_cast<long>(window.cy), b,
                static_cast<long>(viewport.cx), static_cast<long>(viewport.cy), c, static_cast<long>(windowOrg.x),
                static_cast<long>(windowOrg.y), d, static_cast<long>(viewportOrg.x),
                static_cast<long>(viewportOrg.y));
}

// MM_TEXT brings the extents back to 1:1 but leaves the origins as they are, so those are cleared
// one by one. The probes call this when done, so that the next starts from the default mapping.
void ResetMapping(HDC dc) {
    SetMapMode(dc, MM_TEXT);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
}

// SetMapMode's answers and the extents each mode starts with.
void Modes(HDC dc) {
    std::printf("default mode %d\n", GetMapMode(dc));
    ReportExtents(dc, "default");
    // The rows run in order, and each prints the mode it replaced. The last four are not modes;
    // "high" has 1 in its low 16 bits, the value of MM_TEXT, so it shows whether the upper bits
    // are looked at.
    const struct {
        const char* name;
        int mode;
    } modes[] = {{"lometric", MM_LOMETRIC},   {"himetric", MM_HIMETRIC}, {"loenglish", MM_LOENGLISH},
                 {"hienglish", MM_HIENGLISH}, {"twips", MM_TWIPS},       {"isotropic", MM_ISOTROPIC},
                 {"anisotropic", MM_ANISOTROPIC}, {"text", MM_TEXT},     {"zero", 0},
                 {"nine", 9},                 {"negative", -1},          {"high", 0x10001}};
    for (const auto& m : modes) {
        SetLastError(0);
        const int previous = SetMapMode(dc, m.mode);
        std::printf("setmapmode %s: %d err %lu\n", m.name, previous, Error());
        ReportExtents(dc, m.name);
    }
    // Anisotropic keeps the extents of the mode before it.
    SetMapMode(dc, MM_HIENGLISH);
    SetMapMode(dc, MM_ANISOTROPIC);
    ReportExtents(dc, "anisotropic_after_hienglish");
    // Extents that differ from the ones just reported, so that choosing the same mode once more
    // shows whether it resets them.
    SetWindowExtEx(dc, 3, 5, nullptr);
    SetMapMode(dc, MM_ANISOTROPIC);
    ReportExtents(dc, "anisotropic_again");
    SetMapMode(dc, MM_ISOTROPIC);
    ReportExtents(dc, "isotropic_after_anisotropic");
    // The same question for the isotropic mode, which has starting extents of its own.
    SetWindowExtEx(dc, 3, 5, nullptr);
    SetMapMode(dc, MM_ISOTROPIC);
    ReportExtents(dc, "isotropic_again");
    SetMapMode(dc, MM_ANISOTROPIC);
    ReportExtents(dc, "anisotropic_after_isotropic");
    ResetMapping(dc);
}

// The extent and origin setters: what they return, give back and change.
void Setters(HDC dc) {
    SIZE old{-7, -7};
    POINT oldPoint{-7, -7};
    SetLastError(0);
    // Printed in two steps because the call fills old: as arguments of one printf, old could be
    // read before the call has written it.
    std::printf("text setwindowext: %d", SetWindowExtEx(dc, 10, 20, &old));
    std::printf(" old %ld %ld err %lu\n", static_cast<long>(old.cx), static_cast<long>(old.cy), Error());
    std::printf("text setviewportext: %d\n", SetViewportExtEx(dc, 10, 20, nullptr));
    std::printf("text scalewindowext: %d\n", ScaleWindowExtEx(dc, 2, 1, 2, 1, nullptr));
    ReportExtents(dc, "text_after_setters");
    // The metric modes have fixed extents. The setter's return value alone would not show whether
    // it changed them, so they are read back afterwards.
    SetMapMode(dc, MM_LOMETRIC);
    std::printf("lometric setwindowext: %d\n", SetWindowExtEx(dc, 10, 20, nullptr));
    ReportExtents(dc, "lometric_after_setters");

    SetMapMode(dc, MM_ANISOTROPIC);
    // The extents carry over from row to row, so the old values of one row are what the row before
    // left. After the rows with a zero, they show whether the zero was taken or refused.
    const struct {
        const char* name;
        int x, y;
    } extents[] = {{"plain", 10, 20}, {"negative", -30, 40}, {"zero_x", 0, 5}, {"zero_y", 5, 0},
                   {"zero_both", 0, 0}, {"max", INT_MAX, INT_MIN}, {"one", 1, 1}};
    for (const auto& e : extents) {
        // Set back to -7 before each call, so that a call that writes nothing does not show the
        // values of the one before.
        old = {-7, -7};
        SetLastError(0);
        const BOOL windowSet = SetWindowExtEx(dc, e.x, e.y, &old);
        std::printf("setwindowext %s: %d old %ld %ld err %lu\n", e.name, windowSet, static_cast<long>(old.cx),
                    static_cast<long>(old.cy), Error());
        old = {-7, -7};
        SetLastError(0);
        const BOOL viewportSet = SetViewportExtEx(dc, e.x, e.y, &old);
        std::printf("setviewportext %s: %d old %ld %ld err %lu\n", e.name, viewportSet, static_cast<long>(old.cx),
                    static_cast<long>(old.cy), Error());
        ReportExtents(dc, e.name);
    }
    // The starting point for the scale rows, set again at the end of each round so that the rows
    // do not build on each other.
    SetWindowExtEx(dc, 100, 200, nullptr);
    SetViewportExtEx(dc, 300, -50, nullptr);
    // An extent is multiplied by the first number and divided by the second. "double" takes the
    // window from 100, 200 to 200, 600; "to_zero" gives 100 / 1000, which is 0 in whole numbers;
    // "overflow" goes past int.
    const struct {
        const char* name;
        int xNum, xDenom, yNum, yDenom;
    } scales[] = {{"double", 2, 1, 3, 1},      {"half", 1, 2, 1, 3},       {"negative", -1, 1, 1, -1},
                  {"zero_num", 0, 1, 1, 1},    {"zero_denom", 1, 0, 1, 1}, {"to_zero", 1, 1000, 1, 1},
                  {"overflow", INT_MAX, 1, 2, 1}};
    for (const auto& s : scales) {
        old = {-7, -7};
        SetLastError(0);
        const BOOL window = ScaleWindowExtEx(dc, s.xNum, s.xDenom, s.yNum, s.yDenom, &old);
        std::printf("scalewindowext %s: %d old %ld %ld err %lu\n", s.name, window, static_cast<long>(old.cx),
                    static_cast<long>(old.cy), Error());
        old = {-7, -7};
        SetLastError(0);
        const BOOL viewport = ScaleViewportExtEx(dc, s.xNum, s.xDenom, s.yNum, s.yDenom, &old);
        std::printf("scaleviewportext %s: %d old %ld %ld err %lu\n", s.name, viewport, static_cast<long>(old.cx),
                    static_cast<long>(old.cy), Error());
        ReportExtents(dc, s.name);
        SetWindowExtEx(dc, 100, 200, nullptr);
        SetViewportExtEx(dc, 300, -50, nullptr);
    }

    SetLastError(0);
    std::printf("setwindoworg: %d", SetWindowOrgEx(dc, 5, -6, &oldPoint));
    std::printf(" old %ld %ld err %lu\n", static_cast<long>(oldPoint.x), static_cast<long>(oldPoint.y), Error());
    std::printf("setviewportorg: %d", SetViewportOrgEx(dc, -7, 8, &oldPoint));
    std::printf(" old %ld %ld\n", static_cast<long>(oldPoint.x), static_cast<long>(oldPoint.y));
    // The offset adds to what was set: the window origin goes from 5, -6 to 15, 4 and, two lines
    // on, the viewport origin from -7, 8 to -17, -2. The old point shows the values before.
    std::printf("offsetwindoworg: %d", OffsetWindowOrgEx(dc, 10, 10, &oldPoint));
    std::printf(" old %ld %ld\n", static_cast<long>(oldPoint.x), static_cast<long>(oldPoint.y));
    std::printf("offsetviewportorg: %d", OffsetViewportOrgEx(dc, -10, -10, &oldPoint));
    std::printf(" old %ld %ld\n", static_cast<long>(oldPoint.x), static_cast<long>(oldPoint.y));
    ReportExtents(dc, "origins");
    // Both origins are put at the ends of int, so that an offset of 1 steps past them; the report
    // below shows what is stored.
    SetWindowOrgEx(dc, INT_MAX, INT_MIN, nullptr);
    std::printf("offsetwindoworg wrap: %d\n", OffsetWindowOrgEx(dc, 1, -1, nullptr));
    SetViewportOrgEx(dc, INT_MIN, INT_MAX, nullptr);
    std::printf("offsetviewportorg wrap: %d\n", OffsetViewportOrgEx(dc, -1, 1, nullptr));
    ReportExtents(dc, "origins_wrapped");
    ResetMapping(dc);

    // A value that no call here returned. The size and the point below start at -7 and are printed
    // once at the end, which shows whether a failed call wrote to them.
    const HDC bad = reinterpret_cast<HDC>(0x1234);
    SIZE size{-7, -7};
    POINT point{-7, -7};
    SetLastError(0);
    std::printf("bad setmapmode: %d err %lu\n", SetMapMode(bad, MM_TEXT), Error());
    SetLastError(0);
    std::printf("bad getmapmode: %d err %lu\n", GetMapMode(bad), Error());
    SetLastError(0);
    std::printf("bad setwindowext: %d err %lu\n", SetWindowExtEx(bad, 1, 1, &size), Error());
    SetLastError(0);
    std::printf("bad getviewportext: %d err %lu\n", GetViewportExtEx(bad, &size), Error());
    SetLastError(0);
    std::printf("bad setviewportorg: %d err %lu\n", SetViewportOrgEx(bad, 1, 1, &point), Error());
    SetLastError(0);
    std::printf("bad offsetwindoworg: %d err %lu\n", OffsetWindowOrgEx(bad, 1, 1, &point), Error());
    SetLastError(0);
    std::printf("bad scaleviewportext: %d err %lu\n", ScaleViewportExtEx(bad, 1, 1, 1, 1, &size), Error());
    SetLastError(0);
    std::printf("bad lptodp: %d err %lu\n", LPtoDP(bad, &point, 1), Error());
    SetLastError(0);
    std::printf("bad dptolp: %d err %lu\n", DPtoLP(bad, &point, 1), Error());
    std::printf("bad left: %ld %ld %ld %ld\n", static_cast<long>(size.cx), static_cast<long>(size.cy),
                static_cast<long>(point.x), static_cast<long>(point.y));
}

// What the isotropic mode makes of extents set in either order.
void Isotropic(HDC dc) {
    // The isotropic mode shrinks one viewport extent until both axes have the same scale. With
    // square pixels, "square" goes from 320, -240 to 240, -240, and "tall" to 24, 240. In
    // "rounds_to_zero" the y extent would be 300 / 100000, or 0.003, which rounds to nothing.
    const struct {
        const char* name;
        int windowX, windowY, viewportX, viewportY;
        bool viewportFirst;
    } cases[] = {
        {"square", 1000, 1000, 320, -240, false}, {"tall", 100, 1000, 320, 240, false},
        {"viewport_first", 1000, 1000, 320, -240, true}, {"negative", -500, 200, 320, 240, false},
        {"tiny", 1, 1, 1, 1000, false}, {"rounds_to_zero", 100000, 1, 300, 300, false},
        {"rounds_to_zero_neg", 100000, 1, -300, 300, false}, {"huge", INT_MAX, 1, INT_MAX, INT_MAX, false},
        {"halves", 4, 4, 6, 3, false}, {"odd", 3, 7, 11, 13, true},
    };
    for (const auto& c : cases) {
        SetMapMode(dc, MM_ISOTROPIC);
        // The shrinking uses the window extents of the moment, so the order of the two calls can
        // change the outcome. "square" and "viewport_first" have the same numbers and differ only
        // in the order.
        if (c.viewportFirst) {
            SetViewportExtEx(dc, c.viewportX, c.viewportY, nullptr);
            SetWindowExtEx(dc, c.windowX, c.windowY, nullptr);
        } else {
            SetWindowExtEx(dc, c.windowX, c.windowY, nullptr);
            SetViewportExtEx(dc, c.viewportX, c.viewportY, nullptr);
        }
        char name[64];
        std::snprintf(name, sizeof name, "isotropic %s", c.name);
        ReportExtents(dc, name);
        ResetMapping(dc);
    }
}

// Reads the last error but does not clear it: the caller must set it to 0 just before the
// conversion. The result is passed in because the points have already been converted in place.
void ReportPoints(const char* name, const POINT* points, int count, BOOL result) {
    std::printf("%s: %d", name, result);
    for (int i = 0; i < count; ++i) {
        std::printf(" (%ld,%ld)", static_cast<long>(points[i].x), static_cast<long>(points[i].y));
    }
    std::printf(" err %lu\n", Error());
}

// LPtoDP and DPtoLP under mappings that round at halves, flip an axis, or
// reach past int.
void Transforms(HDC dc) {
    // Small odd values land on halves when the scale is one half: 1 gives 0.5, -1 gives -0.5 and
    // -3 gives -1.5, which shows which way halves go on both sides of zero. The last two points
    // sit at the ends of int.
    const POINT samples[] = {{0, 0},  {1, 1},   {-1, -1}, {2, 3},   {-3, -2}, {5, -5},
                             {7, 9}, {-7, -9}, {101, -101}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}};
    constexpr int kCount = sizeof samples / sizeof samples[0];
    // A device point is the logical one less the window origin, times viewport extent over window
    // extent, plus the viewport origin. In "text_origins", (1, 1) becomes (1 - 3 + 10, 1 + 4 +
    // 20), or (8, 25). In "far_origin", even x = 0 ends up beyond int.
    const struct {
        const char* name;
        int mode, windowX, windowY, viewportX, viewportY, windowOrgX, windowOrgY, viewportOrgX, viewportOrgY;
    } mappings[] = {
        {"text_origins", MM_TEXT, 0, 0, 0, 0, 3, -4, 10, 20},
        {"half", MM_ANISOTROPIC, 2, 2, 1, 1, 0, 0, 0, 0},
        {"half_flipped", MM_ANISOTROPIC, 2, -2, 1, 1, 1, 0, 0, 0},
        {"third", MM_ANISOTROPIC, 3, 3, 1, -1, 0, 0, 5, 5},
        {"double", MM_ANISOTROPIC, 1, 1, 2, 2, 0, 0, 0, 0},
        {"large", MM_ANISOTROPIC, 1, 1, INT_MAX, INT_MAX, 0, 0, 0, 0},
        {"large_negative", MM_ANISOTROPIC, 1, 1, INT_MIN, 1, 0, 0, 0, 0},
        {"small", MM_ANISOTROPIC, INT_MAX, INT_MAX, 1, 1, 0, 0, 0, 0},
        {"far_origin", MM_ANISOTROPIC, 1, 1, 1, 1, INT_MIN, 0, INT_MAX, 0},
        {"lometric", MM_LOMETRIC, 0, 0, 0, 0, 0, 0, 0, 0},
        {"himetric", MM_HIMETRIC, 0, 0, 0, 0, 0, 0, 0, 0},
        {"loenglish", MM_LOENGLISH, 0, 0, 0, 0, 0, 0, 0, 0},
        {"hienglish", MM_HIENGLISH, 0, 0, 0, 0, 0, 0, 0, 0},
        {"twips", MM_TWIPS, 0, 0, 0, 0, 10, 10, 100, 200},
        {"isotropic", MM_ISOTROPIC, 10, 10, 300, -240, 0, 0, 160, 120},
    };
    for (const auto& m : mappings) {
        SetMapMode(dc, m.mode);
        // A window extent of 0 in the table means that the row keeps the extents its mode sets, as
        // the text and metric rows do.
        if (m.windowX != 0) {
            SetWindowExtEx(dc, m.windowX, m.windowY, nullptr);
            SetViewportExtEx(dc, m.viewportX, m.viewportY, nullptr);
        }
        SetWindowOrgEx(dc, m.windowOrgX, m.windowOrgY, nullptr);
        SetViewportOrgEx(dc, m.viewportOrgX, m.viewportOrgY, nullptr);
        POINT points[kCount];
        char name[64];
        for (int i = 0; i < kCount; ++i) {
            // Copied afresh before each conversion, since LPtoDP and DPtoLP overwrite the array
            // they are given.
            points[i] = samples[i];
        }
        SetLastError(0);
        BOOL result = LPtoDP(dc, points, kCount);
        std::snprintf(name, sizeof name, "lptodp %s", m.name);
        ReportPoints(name, points, kCount, result);
        for (int i = 0; i < kCount; ++i) {
            points[i] = samples[i];
        }
        SetLastError(0);
        result = DPtoLP(dc, points, kCount);
        std::snprintf(name, sizeof name, "dptolp %s", m.name);
        ReportPoints(name, points, kCount, result);
        ResetMapping(dc);
    }
    POINT point{4, 4};
    SetMapMode(dc, MM_ANISOTROPIC);
    // The window extents are still 1, 1 from MM_TEXT, so this mapping doubles: a call that
    // converted the point despite a count of 0 or -1 would change its 4, 4.
    SetViewportExtEx(dc, 2, 2, nullptr);
    SetLastError(0);
    std::printf("lptodp counts: %d %d %d", LPtoDP(dc, &point, 0), LPtoDP(dc, &point, -1),
                LPtoDP(dc, nullptr, 0));
    std::printf(" %d %d %d err %lu point %ld %ld\n", DPtoLP(dc, &point, 0), DPtoLP(dc, &point, -1),
                DPtoLP(dc, nullptr, 0), Error(), static_cast<long>(point.x), static_cast<long>(point.y));
    ResetMapping(dc);
}

// Prints the client area's pixels that are not white, row by row, as runs
// of one colour: "x0-x1 colour".
void ReportPixels(HWND hwnd, const char* name) {
    // A fresh DC from GetDC has the default mapping, so GetPixel counts in pixels here whatever
    // mapping the caller's DC has.
    const HDC dc = GetDC(hwnd);
    long count = 0;
    for (int y = 0; y < kClientHeight; ++y) {
        char line[4096];
        int length = std::snprintf(line, sizeof line, "%s %d:", name, y);
        bool any = false;
        // Goes from run to run, not pixel by pixel: end is the first column of another colour, and
        // x continues there.
        for (int x = 0; x < kClientWidth;) {
            const COLORREF colour = GetPixel(dc, x, y);
            int end = x + 1;
            while (end < kClientWidth && GetPixel(dc, end, y) == colour) {
                ++end;
            }
            // Colours print with blue first and red last, as COLORREF holds them: a red run over
            // columns 5 to 29 reads "5-29 0000ff".
            if (colour != RGB(255, 255, 255)) {
                count += end - x;
                any = true;
                // A run takes at most 15 characters, as in " 319-319 ffffff", so 32 spare bytes
                // are enough. Without the check, length could pass the end of the buffer, as
                // snprintf returns what it wanted to write. Runs left out here are still counted.
                if (length < static_cast<int>(sizeof line) - 32) {
                    length += std::snprintf(line + length, sizeof line - length, " %d-%d %06lx", x, end - 1,
                                            static_cast<unsigned long>(colour));
                }
            }
            x = end;
        }
        if (any) {
            std::printf("%s\n", line);
        }
    }
    // Printed even when no row was, so an empty picture shows as 0.
    std::printf("%s pixels: %ld\n", name, count);
    ReleaseDC(hwnd, dc);
}

// Uses a DC of its own, so the whole client area is filled in pixels even while the caller's DC
// has another mapping.
void Clear(HWND hwnd) {
    const HDC dc = GetDC(hwnd);
    const RECT client{0, 0, kClientWidth, kClientHeight};
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ReleaseDC(hwnd, dc);
}

// A mapping of its own for each set of figures, and the scale that takes
// the figures' 0..100 grid into its logical units.
struct Mapping {
    // Starts the printed lines of this mapping, so it should differ from the other rows.
    const char* name;
    int mode;
    int windowX, windowY, viewportX, viewportY;  // for the two scaling modes
    // The metric rows put the viewport origin at y 240, the bottom of the client area, since y
    // runs upwards in those modes.
    int windowOrgX, windowOrgY, viewportOrgX, viewportOrgY;
    int scaleX, scaleY, offsetX, offsetY;  // logical = grid * scale + offset
    int penWidth;                          // of the wide pen, in logical units
};

// A row must keep the grid's 0 to 100 within 320 by 240 pixels, or figures fall outside what is
// read back. In "text_origin", grid 100 gives x = 300 + 10 + 3 = 313 and y = 200 + 5 + 4 = 209. In
// "halves", x is (500 - 250) / 2 + 160 = 285 and y is (400 - 200) / -2 + 120 = 20.
const Mapping kMappings[] = {
    {"text_origin", MM_TEXT, 0, 0, 0, 0, -10, -5, 3, 4, 3, 2, 0, 0, 5},
    {"anisotropic_flipped", MM_ANISOTROPIC, 100, 100, 290, -210, 0, 0, 10, 225, 1, 1, 0, 0, 2},
    {"isotropic", MM_ISOTROPIC, 200, 200, 300, -220, 0, 0, 160, 120, 2, 2, -100, -100, 3},
    {"lometric", MM_LOMETRIC, 0, 0, 0, 0, 0, 0, 0, 240, 8, 6, 20, 20, 13},
    {"twips", MM_TWIPS, 0, 0, 0, 0, 0, 0, 0, 240, 45, 33, 150, 150, 75},
    {"halves", MM_ANISOTROPIC, 2, -2, 1, 1, 0, 0, 160, 120, 5, 4, -250, -200, 9},
    {"mirrored", MM_ANISOTROPIC, -1, 1, 1, 1, 0, 0, 310, 0, 3, 2, 0, 10, 5},
};

// Turns grid positions into logical ones for the mapping it refers to. It holds a reference, so
// the Mapping must outlive it. X and Y include the offset and so suit positions; lengths are
// multiplied by the scale alone.
struct Grid {
    const Mapping& m;
    int X(int x) const { return x * m.scaleX + m.offsetX; }
    int Y(int y) const { return y * m.scaleY + m.offsetY; }
    POINT P(int x, int y) const { return POINT{X(x), Y(y)}; }
};

// The mode comes first because the extents can be set only in the two scaling modes. The window
// extents go before the viewport's, as the isotropic mode fits the viewport to them. ResetMapping
// undoes all this afterwards.
void Apply(HDC dc, const Mapping& m) {
    SetMapMode(dc, m.mode);
    if (m.mode == MM_ISOTROPIC || m.mode == MM_ANISOTROPIC) {
        SetWindowExtEx(dc, m.windowX, m.windowY, nullptr);
        SetViewportExtEx(dc, m.viewportX, m.viewportY, nullptr);
    }
    SetWindowOrgEx(dc, m.windowOrgX, m.windowOrgY, nullptr);
    SetViewportOrgEx(dc, m.viewportOrgX, m.viewportOrgY, nullptr);
}

// Every kind of figure, each in its own part of the grid.
void Shapes(HDC dc, const Grid& g) {
    // Even a width of 1 is in logical units: under "anisotropic_flipped" it is scaled by 290 / 100
    // to about 3 pixels.
    const HPEN thin = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    const HPEN wide = CreatePen(PS_SOLID, g.m.penWidth, RGB(0, 0, 255));
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    const HBRUSH green = CreateSolidBrush(RGB(0, 160, 0));
    const HGDIOBJ oldPen = SelectObject(dc, thin);
    const HGDIOBJ oldBrush = SelectObject(dc, red);
    std::printf("rectangle %d\n", Rectangle(dc, g.X(5), g.Y(5), g.X(30), g.Y(25)));
    std::printf("ellipse %d\n", Ellipse(dc, g.X(35), g.Y(5), g.X(65), g.Y(25)));
    // The last two arguments are the size of the corner, a length, so they take the scale without
    // the offset.
    std::printf("roundrect %d\n", RoundRect(dc, g.X(70), g.Y(5), g.X(95), g.Y(25), 8 * g.m.scaleX, 6 * g.m.scaleY));
    std::printf("arc %d\n", Arc(dc, g.X(35), g.Y(55), g.X(65), g.Y(80), g.X(65), g.Y(55), g.X(35), g.Y(55)));
    std::printf("pie %d\n", Pie(dc, g.X(70), g.Y(55), g.X(95), g.Y(80), g.X(95), g.Y(67), g.X(82), g.Y(55)));
    std::printf("chord %d\n", Chord(dc, g.X(5), g.Y(82), g.X(30), g.Y(98), g.X(5), g.Y(82), g.X(30), g.Y(98)));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    POINT previous{-1, -1};
    std::printf("moveto %d", MoveToEx(dc, g.X(5), g.Y(30), &previous));
    std::printf(" lineto %d %d", LineTo(dc, g.X(30), g.Y(45)), LineTo(dc, g.X(10), g.Y(45)));
    MoveToEx(dc, 0, 0, &previous);
    std::printf(" position %ld %ld\n", static_cast<long>(previous.x), static_cast<long>(previous.y));
    const POINT star[] = {g.P(70, 30), g.P(95, 35), g.P(80, 50), g.P(75, 40)};
    std::printf("polygon %d\n", Polygon(dc, star, 4));
    // A straight level curve: where curves and slanted lines are flattened
    // is not yet Wine's.
    const POINT curve[] = {g.P(5, 75), g.P(5, 75), g.P(30, 75), g.P(30, 75)};
    std::printf("polybezier %d\n", PolyBezier(dc, curve, 4));
    SelectObject(dc, wide);
    const POINT path[] = {g.P(35, 30), g.P(50, 45), g.P(65, 30)};
    std::printf("polyline %d\n", Polyline(dc, path, 3));
    // From here on no pen is needed, and the thin and wide ones must be out of the DC before they
    // are deleted at the end.
    SelectObject(dc, oldPen);
    const RECT fill{g.X(35), g.Y(84), g.X(50), g.Y(98)};
    std::printf("fillrect %d\n", FillRect(dc, &fill, green));
    const RECT frame{g.X(52), g.Y(84), g.X(64), g.Y(98)};
    std::printf("framerect %d\n", FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
    // PatBlt takes the brush selected in the DC, whereas FillRect and FrameRect were handed
    // theirs.
    SelectObject(dc, green);
    // The negative height runs back from grid row 98 to row 86, so the block is described from its
    // other edge.
    std::printf("patblt %d\n", PatBlt(dc, g.X(66), g.Y(98), 12 * g.m.scaleX, -12 * g.m.scaleY, PATCOPY));
    std::printf("setpixel %06lx", static_cast<unsigned long>(SetPixel(dc, g.X(85), g.Y(85), RGB(0, 0, 255))));
    SetPixel(dc, g.X(86), g.Y(85), RGB(0, 0, 255));
    SetPixel(dc, g.X(90), g.Y(95), RGB(0, 0, 255));
    // Reads through the mapping as well: the first point is the blue pixel just set, the second
    // lies inside the green rectangle filled above, which covers 35 to 50 across and 84 to 98
    // down.
    std::printf(" getpixel %06lx %06lx\n", static_cast<unsigned long>(GetPixel(dc, g.X(85), g.Y(85))),
                static_cast<unsigned long>(GetPixel(dc, g.X(40), g.Y(90))));
    SelectObject(dc, oldBrush);
    DeleteObject(thin);
    DeleteObject(wide);
    DeleteObject(red);
    DeleteObject(green);
}

// Text in a font of a logical size: its metrics; TextOutA at a point of
// the grid, and DrawTextA's answers in a rectangle of the grid (its lines go
// down the window whichever way y runs); for each, where the ink starts and
// the rows it covers (the edges of glyphs are smoothed under Wine, so not
// its pixels, nor its right end).
void Text(HWND hwnd, HDC dc, const Grid& g, const char* name) {
    // Two rounds, TextOutA and then DrawTextA, each on a cleared window, so that the ink found
    // belongs to one of them.
    for (const bool drawText : {false, true}) {
        Clear(hwnd);
        Apply(dc, g.m);
        LOGFONTA font{};
        // A negative height asks for the size of the characters without the internal leading. It
        // is in logical units: under "text_origin" it is -24. The scales in the table are
        // positive, so the sign holds.
        font.lfHeight = -12 * g.m.scaleY;
        lstrcpyA(font.lfFaceName, "Liberation Sans");
        const HFONT created = CreateFontIndirectA(&font);
        const HGDIOBJ oldFont = SelectObject(dc, created);
        SetBkMode(dc, TRANSPARENT);
        if (!drawText) {
            TEXTMETRICA tm{};
            SIZE extent{};
            INT width = 0;
            GetTextMetricsA(dc, &tm);
            GetTextExtentPoint32A(dc, "Map 42", 6, &extent);
            GetCharWidth32A(dc, 'M', 'M', &width);
            std::printf("%s metrics: height %ld ascent %ld descent %ld leading %ld average %ld widest %ld"
                        " extent %ld %ld width %d\n",
                        name, static_cast<long>(tm.tmHeight), static_cast<long>(tm.tmAscent),
                        static_cast<long>(tm.tmDescent), static_cast<long>(tm.tmInternalLeading),
                        static_cast<long>(tm.tmAveCharWidth), static_cast<long>(tm.tmMaxCharWidth),
                        static_cast<long>(extent.cx), static_cast<long>(extent.cy), width);
            std::printf("%s textout: %d\n", name, TextOutA(dc, g.X(5), g.Y(50), "Map 42", 6));
        } else {
            RECT box{g.X(5), g.Y(10), g.X(95), g.Y(90)};
            // DT_CALCRECT draws nothing and writes the measured size into its rectangle, so it
            // gets a copy and box stays whole for the drawing.
            RECT measured = box;
            const int height = DrawTextA(dc, "Two\nlines", -1, &measured, DT_CALCRECT);
            std::printf("%s drawtext calcrect: %d %ld %ld %ld %ld\n", name, height, static_cast<long>(measured.left),
                        static_cast<long>(measured.top), static_cast<long>(measured.right),
                        static_cast<long>(measured.bottom));
            std::printf("%s drawtext: %d", name, DrawTextA(dc, "Two\nlines", -1, &box, DT_RIGHT));
            // Vertical centring works only together with DT_SINGLELINE. The word goes into the
            // same box, so the rows of ink reported below cover both texts.
            std::printf(" %d\n", DrawTextA(dc, "Mid", -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE));
        }
        SelectObject(dc, oldFont);
        DeleteObject(created);
        // The mapping is cleared before the next round, and the scan below uses a DC of its own so
        // that it counts in pixels.
        ResetMapping(dc);
        const HDC reader = GetDC(hwnd);
        // Starts outside the client area, so that the first inked pixel replaces all three. With
        // no ink at all, the line shows left 320 and rows 240 to -1.
        int left = kClientWidth, top = kClientHeight, bottom = -1;
        for (int y = 0; y < kClientHeight; ++y) {
            for (int x = 0; x < kClientWidth; ++x) {
                if (GetPixel(reader, x, y) != RGB(255, 255, 255)) {
                    left = x < left ? x : left;
                    top = y < top ? y : top;
                    bottom = y > bottom ? y : bottom;
                }
            }
        }
        ReleaseDC(hwnd, reader);
        // DrawTextA's leftmost ink is the smoothed end of a line placed from
        // the right where x runs leftwards: only its rows are compared.
        if (drawText) {
            std::printf("%s drawtext ink: rows %d-%d\n", name, top, bottom);
        } else {
            std::printf("%s textout ink: from %d rows %d-%d\n", name, left, top, bottom);
        }
    }
}

// Where runs of ink start across the client area (columns with any dark
// pixel: the smoothed edges of glyphs are not the same under Wine), and the
// rows the ink covers.
void ReportInk(HWND hwnd, const char* name) {
    // Goes column by column because the runs are looked for along x, and top and bottom are
    // gathered on the way.
    const HDC reader = GetDC(hwnd);
    std::printf("%s ink starts:", name);
    int top = kClientHeight, bottom = -1;
    bool before = false;
    for (int x = 0; x < kClientWidth; ++x) {
        bool ink = false;
        for (int y = 0; y < kClientHeight; ++y) {
            // The text is black on white, so one colour channel is enough to tell dark from light.
            // Below 128 means more than half covered, which leaves out faint edges.
            if (GetRValue(GetPixel(reader, x, y)) < 128) {
                ink = true;
                top = y < top ? y : top;
                bottom = y > bottom ? y : bottom;
            }
        }
        // Prints a column only where ink begins: ink in columns 10 to 12 and in 20 gives "10 20".
        // Letters that touch count as one run.
        if (ink && !before) {
            std::printf(" %d", x);
        }
        before = ink;
    }
    std::printf(" rows %d-%d\n", top, bottom);
    ReleaseDC(hwnd, reader);
}

// Text whose spacing is given in logical units: ExtTextOutA's spacing
// array, TabbedTextOutA's stops (given, and the default ones), a font of a
// set width, and DrawTextA's DT_BOTTOM; what each returns and where its ink
// lands.
void TextSpacing(HWND hwnd, HDC dc, const Grid& g, const char* name) {
    // Clears the window, sets the mapping and the font, runs the drawing and puts the DC back. The
    // ink stays in the window, so ReportInk must come after the call and before the next one,
    // which clears it. A width of 0 lets the font choose its own.
    const auto withFont = [&](int widthInGrid, const auto& draw) {
        Clear(hwnd);
        Apply(dc, g.m);
        LOGFONTA font{};
        font.lfHeight = -12 * g.m.scaleY;
        font.lfWidth = widthInGrid * g.m.scaleX;
        lstrcpyA(font.lfFaceName, "Liberation Sans");
        const HFONT created = CreateFontIndirectA(&font);
        const HGDIOBJ oldFont = SelectObject(dc, created);
        SetBkMode(dc, TRANSPARENT);
        draw();
        SelectObject(dc, oldFont);
        DeleteObject(created);
        ResetMapping(dc);
    };
    char label[96];
    withFont(0, [&] {
        // The spacing from each letter to the next, in logical units. The letters start 0, 7, 20
        // and 40 grid units after x 5; the final 3 follows the last letter and moves no ink.
        const INT spacing[] = {7 * g.m.scaleX, 13 * g.m.scaleX, 20 * g.m.scaleX, 3 * g.m.scaleX};
        std::printf("%s exttextout dx: %d\n", name,
                    ExtTextOutA(dc, g.X(5), g.Y(50), 0, nullptr, "llll", 4, spacing));
    });
    std::snprintf(label, sizeof label, "%s exttextout dx", name);
    ReportInk(hwnd, label);
    withFont(0, [&] {
        const INT stops[] = {20 * g.m.scaleX, 45 * g.m.scaleX};
        // The stops are measured from the last argument, not from where the text starts. With the
        // origin at grid 2 they fall at grid 22 and 47.
        const LONG given = TabbedTextOutA(dc, g.X(5), g.Y(50), "l\tl\tl", 5, 2, stops, g.X(2));
        // The result packs two sizes, the width in the low word and the height in the high word.
        std::printf("%s tabbed given: %ld %ld\n", name, static_cast<long>(LOWORD(given)),
                    static_cast<long>(HIWORD(given)));
    });
    std::snprintf(label, sizeof label, "%s tabbed given", name);
    ReportInk(hwnd, label);
    withFont(0, [&] {
        // Without stops of its own, the call places them at every eight average character widths
        // of the font.
        const LONG standard = TabbedTextOutA(dc, g.X(5), g.Y(50), "l\tl\tl", 5, 0, nullptr, 0);
        std::printf("%s tabbed default: %ld %ld\n", name, static_cast<long>(LOWORD(standard)),
                    static_cast<long>(HIWORD(standard)));
    });
    std::snprintf(label, sizeof label, "%s tabbed default", name);
    ReportInk(hwnd, label);
    // A set width: the metrics say how wide the font is made. Not its widest
    // glyph nor its ink: on some scales, those of a font stretched to a set
    // width are a pixel off Wine's.
    withFont(4, [&] {
        TEXTMETRICA tm{};
        SIZE extent{};
        GetTextMetricsA(dc, &tm);
        GetTextExtentPoint32A(dc, "Map 42", 6, &extent);
        std::printf("%s set width metrics: height %ld average %ld extent %ld %ld\n", name,
                    static_cast<long>(tm.tmHeight), static_cast<long>(tm.tmAveCharWidth),
                    static_cast<long>(extent.cx), static_cast<long>(extent.cy));
    });
    withFont(0, [&] {
        // DT_BOTTOM, like vertical centring, needs DT_SINGLELINE to take effect. The text is drawn
        // first and measured afterwards in a copy of the box.
        RECT box{g.X(5), g.Y(10), g.X(95), g.Y(90)};
        std::printf("%s drawtext bottom: %d", name, DrawTextA(dc, "Low", -1, &box, DT_BOTTOM | DT_SINGLELINE));
        RECT measured = box;
        std::printf(" calcrect %d", DrawTextA(dc, "Low", -1, &measured, DT_BOTTOM | DT_SINGLELINE | DT_CALCRECT));
        std::printf(" %ld %ld %ld %ld\n", static_cast<long>(measured.left), static_cast<long>(measured.top),
                    static_cast<long>(measured.right), static_cast<long>(measured.bottom));
    });
    std::snprintf(label, sizeof label, "%s drawtext bottom", name);
    ReportInk(hwnd, label);
}

// Regions painted through the mapping, and a clip region, which stays in
// device units.
void Extras(HDC dc, const Grid& g) {
    const HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    // The region is made without a DC, so it holds plain numbers; FillRgn, PaintRgn and FrameRgn
    // then take them as logical units of the DC they draw in.
    const HRGN box = CreateRectRgn(g.X(50), g.Y(5), g.X(95), g.Y(20));
    std::printf("fillrgn %d\n", FillRgn(dc, box, blue));
    const HRGN oval = CreateEllipticRgn(g.X(50), g.Y(25), g.X(95), g.Y(50));
    // PaintRgn uses the brush selected in the DC, unlike FillRgn, which is given blue. Shapes has
    // put back the brush it found.
    std::printf("paintrgn %d\n", PaintRgn(dc, oval));
    std::printf("framergn %d\n", FrameRgn(dc, box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), 2, 3));
    // The left half of the client area in pixels, columns 0 to 159, so the ellipse below stops
    // there under each mapping.
    const HRGN left = CreateRectRgn(0, 0, kClientWidth / 2, kClientHeight);
    std::printf("selectcliprgn %d\n", SelectClipRgn(dc, left));
    std::printf("clipped ellipse %d\n", Ellipse(dc, g.X(5), g.Y(60), g.X(95), g.Y(95)));
    // Lifts the clip, which would otherwise cut the right half off what is drawn next through the
    // same DC. The DC keeps a copy of the region, so left can be deleted.
    SelectClipRgn(dc, nullptr);
    DeleteObject(box);
    DeleteObject(oval);
    DeleteObject(left);
    DeleteObject(blue);
}

// For each mapping, two pictures are drawn and read back in turn: clear, apply, draw, reset,
// report. Text and TextSpacing clear the window and set the mapping themselves, so they need only
// the grid.
void Figures(HWND hwnd, HDC dc) {
    for (const Mapping& m : kMappings) {
        const Grid grid{m};
        char name[64];
        Clear(hwnd);
        Apply(dc, m);
        Shapes(dc, grid);
        ResetMapping(dc);
        std::snprintf(name, sizeof name, "%s shapes", m.name);
        ReportPixels(hwnd, name);
        Clear(hwnd);
        Apply(dc, m);
        Extras(dc, grid);
        ResetMapping(dc);
        std::snprintf(name, sizeof name, "%s extras", m.name);
        ReportPixels(hwnd, name);
        Text(hwnd, dc, grid, m.name);
        TextSpacing(hwnd, dc, grid, m.name);
    }
    // x stretched three times as far as y.
    const Mapping stretched{"stretched_x", MM_ANISOTROPIC, 10, 10, 30, 10, 0, 0, 0, 0, 1, 2, 0, 0, 1};
    // The grid refers to the local mapping above, which lives until the call returns. Here only
    // the spacing is tested, where a mix-up of the two scales would show.
    TextSpacing(hwnd, dc, Grid{stretched}, stretched.name);
}

// Rectangles, ellipses and fills with an axis turned over, and pens whose
// width the scale changes: small figures whose every pixel is printed.
void Edges(HWND hwnd, HDC dc) {
    const struct {
        const char* name;
        int windowX, windowY;
    } flips[] = {{"upright", 1, 1}, {"y_flipped", 1, -1}, {"x_flipped", -1, 1}, {"both_flipped", -1, -1}};
    for (const auto& f : flips) {
        Clear(hwnd);
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowExtEx(dc, f.windowX, f.windowY, nullptr);
        SetViewportExtEx(dc, 1, 1, nullptr);
        // The origin is in the middle, so a flipped axis still lands inside: the furthest x, 130,
        // falls on pixel 290 upright and on pixel 30 when flipped.
        SetViewportOrgEx(dc, 160, 120, nullptr);
        const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        const HGDIOBJ oldBrush = SelectObject(dc, red);
        Rectangle(dc, 10, 10, 20, 16);
        Ellipse(dc, 30, 10, 41, 19);
        RoundRect(dc, 50, 10, 70, 22, 6, 6);
        const RECT fill{80, 10, 90, 14};
        FillRect(dc, &fill, red);
        const RECT frame{100, 10, 110, 16};
        FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        PatBlt(dc, 120, 10, 5, 4, PATCOPY);
        // Negative sizes run back from the starting point: from x 130 to 125 and from y 10 to 6 in
        // logical units.
        PatBlt(dc, 130, 10, -5, -4, PATCOPY);
        MoveToEx(dc, 10, 30, nullptr);
        LineTo(dc, 20, 34);
        SetPixel(dc, 30, 30, RGB(0, 0, 255));
        // Left is greater than right and top greater than bottom, in logical units. Under
        // "both_flipped" the mapping turns them round again.
        const RECT inverted{50, 34, 40, 30};
        FillRect(dc, &inverted, red);
        SelectObject(dc, oldBrush);
        DeleteObject(red);
        ResetMapping(dc);
        char name[64];
        std::snprintf(name, sizeof name, "edges %s", f.name);
        ReportPixels(hwnd, name);
    }
    // The same pen on scales that round its width differently.
    Clear(hwnd);
    const HPEN one = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    const HPEN three = CreatePen(PS_SOLID, 3, RGB(0, 0, 255));
    const HPEN dashed = CreatePen(PS_DASH, 1, RGB(0, 0, 255));
    // The scale is viewportX over windowX on both axes. The pen of 3 comes to 7.5 pixels at 5 / 2,
    // to 1 at 1 / 3 and to 0.6 at 1 / 5. One row shifts the origin by a pixel to show whether the
    // position matters to the rounding.
    const struct {
        int windowX, viewportX, originX;
        HPEN pen;
    } pens[] = {{1, 1, 0, three}, {2, 5, 0, three}, {2, 5, 1, three}, {3, 1, 0, three}, {5, 1, 0, three},
                {1, 3, 0, one},   {2, 3, 1, one},   {1, 4, 0, dashed}, {-1, 2, 0, three}};
    int row = 0;
    for (const auto& p : pens) {
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowExtEx(dc, p.windowX, p.windowX, nullptr);
        SetViewportExtEx(dc, p.viewportX, p.viewportX, nullptr);
        // Rows start 24 pixels apart, so the last of the nine starts at 10 + 24 * 8 = 202, still
        // inside the 240.
        SetViewportOrgEx(dc, 10 + p.originX, 10 + 24 * row, nullptr);
        const HGDIOBJ old = SelectObject(dc, p.pen);
        POINT from{0, 0}, to{200, 0};
        // Turns the pixel (200, 0) into logical units, origin included, so each line runs from the
        // start of its row to about that pixel whatever the scale.
        DPtoLP(dc, &to, 1);
        MoveToEx(dc, from.x, from.y, nullptr);
        LineTo(dc, to.x, to.y);
        // Taken out of the DC each round, which also lets the three pens be deleted after the
        // loop.
        SelectObject(dc, old);
        ResetMapping(dc);
        ++row;
    }
    DeleteObject(one);
    DeleteObject(three);
    DeleteObject(dashed);
    ReportPixels(hwnd, "pen widths");
}

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // The whole probe runs inside the first WM_PAINT, when the window is shown and BeginPaint has
    // cleared it to the white of its class brush.
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(hwnd, &paint);
        // The metric modes work from these figures, so a difference between two outputs can be
        // traced to the screen first.
        std::printf("screen %d %d caps %d %d %d %d\n", GetSystemMetrics(SM_CXSCREEN),
                    GetSystemMetrics(SM_CYSCREEN), GetDeviceCaps(dc, HORZSIZE), GetDeviceCaps(dc, VERTSIZE),
                    GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES));
        Modes(dc);
        Setters(dc);
        Isotropic(dc);
        Transforms(dc);
        Figures(hwnd, dc);
        Edges(hwnd, dc);
        std::fflush(stdout);
        EndPaint(hwnd, &paint);
        // Destroying the window after EndPaint leads to WM_DESTROY, whose quit message ends the
        // loop in WinMain. Without it the program would wait on.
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
    // White, because ReportPixels and the ink scans take anything else for something drawn.
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "MappingProbe";
    RegisterClassA(&wc);
    const HWND hwnd = CreateWindowExA(0, "MappingProbe", "Mapping probe", WS_POPUP, 0, 0, kClientWidth,
                                      kClientHeight, nullptr, nullptr, instance, nullptr);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    // Sends WM_PAINT at once, so the probe has run and the window is gone before the loop below
    // starts. The loop then finds the quit message and ends.
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        DispatchMessageA(&msg);
    }
    return 0;
}
