// A Win32 program that times each drawing and region function on an
// 800 x 600 window with hostile arguments: pens 0 to 2^31-1 wide, boxes
// small, huge, far away and spanning the range of int, and regions made
// from figures in those boxes. Built against winlayer and for Windows (run
// under Wine), so both are timed on the same calls.
//
//     HOSTILE_FUNCTION=Ellipse hostile_calls   one function's cases
//     HOSTILE_FROM=N                           from its N-th case on (0 first)
//     HOSTILE_LIST=1 hostile_calls             the cases, without calling
//     hostile_calls                            every function
// Each line: function, pen width (or a region call's variant), box name,
// milliseconds, printed as soon as the call returns, so that a caller can
// tell which call never did.
#include <windows.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The name is the last word before the time in each output line, so it has no spaces, which keeps
// the line splittable on blanks.
struct Box {
    const char* name;
    int left, top, right, bottom;
};

// The first entry doubles as the untimed warm-up box, so it should stay cheap. The order also sets
// the case numbers that HOSTILE_FROM counts, so inserting a box renumbers every case after it.
const Box kBoxes[] = {
    {"small", 10, 10, 60, 60},
    {"window", 0, 0, 800, 600},
    {"2000", -600, -700, 1400, 1300},
    {"65536", 0, 0, 65536, 65536},
    {"far", 1000000000, 1000000000, 1000000100, 1000000100},
    {"far-wide", -1000000000, 1000000000, 1000000000, 1000000100},
    {"half-int", INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2},
    {"int", INT_MIN, INT_MIN, INT_MAX, INT_MAX},
};

// Pens form the outer loop in Time: 9 widths by 8 boxes give 72 cases per drawing function, and
// case number is pen index * 8 + box index.
const int kPens[] = {0, 1, 100, 600, 1 << 16, 1 << 20, 1 << 26, 1 << 30, INT_MAX};

// Draws one figure with whatever pen and brush the DC holds: Time selects the pen, WinMain the
// brush. A name that matches no branch draws nothing, and results are ignored, so a call that
// fails is timed like one that succeeds.
void Figure(HDC dc, const char* function, const Box& b) {
    // Each coordinate is halved before adding, so the sum fits in int for every pair of values.
    // The box "small" gives 10/2 + 60/2 = 35.
    const int midX = b.left / 2 + b.right / 2;
    const int midY = b.top / 2 + b.bottom / 2;
    if (std::strcmp(function, "Ellipse") == 0) {
        Ellipse(dc, b.left, b.top, b.right, b.bottom);
    } else if (std::strcmp(function, "Rectangle") == 0) {
        Rectangle(dc, b.left, b.top, b.right, b.bottom);
    } else if (std::strcmp(function, "RoundRect") == 0) {
        // The corner size is about a quarter of the box. Dividing before subtracting matters for
        // the box "int": 536870911 - (-536870912) = 1073741823 fits, while right - left would
        // overflow.
        RoundRect(dc, b.left, b.top, b.right, b.bottom, (b.right / 4) - (b.left / 4), (b.bottom / 4) - (b.top / 4));
    } else if (std::strcmp(function, "Arc") == 0) {
        // The last two points only give directions from the centre. Drawn counterclockwise, GDI's
        // default, this is the upper right quarter of the ellipse.
        Arc(dc, b.left, b.top, b.right, b.bottom, b.right, midY, midX, b.top);
    } else if (std::strcmp(function, "Chord") == 0) {
        Chord(dc, b.left, b.top, b.right, b.bottom, b.right, midY, b.left, b.bottom);
    } else if (std::strcmp(function, "Pie") == 0) {
        Pie(dc, b.left, b.top, b.right, b.bottom, b.right, b.bottom, b.left, midY);
    } else if (std::strcmp(function, "Polygon") == 0) {
        const POINT points[] = {{b.left, b.top}, {b.right, midY}, {midX, b.bottom}, {b.left, midY}};
        Polygon(dc, points, 4);
    } else if (std::strcmp(function, "Polyline") == 0) {
        // Polyline does not close its figure as Polygon does, so the first point is repeated at
        // the end to make a triangle.
        const POINT points[] = {{b.left, b.top}, {b.right, midY}, {midX, b.bottom}, {b.left, b.top}};
        Polyline(dc, points, 4);
    } else if (std::strcmp(function, "LineTo") == 0) {
        MoveToEx(dc, b.left, b.top, nullptr);
        LineTo(dc, b.right, b.bottom);
    }
}

// Each name here must have a branch in Figure; otherwise its lines would show the time of an empty
// call.
const char* const kFunctions[] = {"Ellipse", "Rectangle", "RoundRect", "Arc", "Chord",
                                  "Pie",     "Polygon",   "Polyline",  "LineTo"};

using Clock = std::chrono::steady_clock;

// The clock is read before anything is formatted, so printing is not part of the time.
void Report(const char* function, const char* variant, const Box& box, Clock::time_point start) {
    const std::chrono::duration<double, std::milli> took = Clock::now() - start;
    std::printf("%s %s %s %.3f\n", function, variant, box.name, took.count());
    // Output to a pipe is normally buffered in blocks, so without the flush finished lines could
    // be lost if the process were killed during the next call.
    std::fflush(stdout);
}

void Time(HDC dc, const char* function, int from, bool list) {
    // One untimed call first: the first drawing of a process pays for
    // setting things up.
    if (!list) {
        // This uses the pen already in the DC and runs even when the first cases are skipped, so a
        // run resumed with HOSTILE_FROM is warmed up too.
        Figure(dc, function, kBoxes[0]);
    }
    int index = 0;
    for (const int width : kPens) {
        for (const Box& box : kBoxes) {
            // Skipped cases are counted too, so a number means the same case when listing and when
            // timing. Case 19 is 2 * 8 + 3: pen 100, box "65536".
            if (index++ < from) {
                continue;
            }
            const std::string pen = std::to_string(width);
            if (list) {
                std::printf("%s %s %s\n", function, pen.c_str(), box.name);
                continue;
            }
            // Making and selecting the pen stays outside the timed span.
            const HPEN handle = CreatePen(PS_SOLID, width, RGB(0, 128, 0));
            const HGDIOBJ old = SelectObject(dc, handle);
            const Clock::time_point start = Clock::now();
            Figure(dc, function, box);
            Report(function, pen.c_str(), box, start);
            // The pen has to leave the DC before it is deleted, as GDI does not free a pen that is
            // still selected.
            SelectObject(dc, old);
            DeleteObject(handle);
        }
    }
}

// Polygons in a box: four corners as Polygon's above, a five-pointed star
// (its middle inside once or twice by the fill mode), and a comb of 16
// points (the most the API fuzzer passes) whose teeth cross most rows 16
// times.
std::vector<POINT> Quad(const Box& b) {
    const int midX = b.left / 2 + b.right / 2, midY = b.top / 2 + b.bottom / 2;
    return {{b.left, b.top}, {b.right, midY}, {midX, b.bottom}, {b.left, midY}};
}

// The point at (fx, fy) of the way across and down the box, in 1/8ths.
POINT At(const Box& b, int fx, int fy) {
    // The box "int" is 4294967295 wide, which needs 64 bits, as does the product with fx. With fx
    // and fy from 0 to 8 the result stays within the box, so the cast back to LONG loses nothing.
    const long long w = static_cast<long long>(b.right) - b.left, h = static_cast<long long>(b.bottom) - b.top;
    return {static_cast<LONG>(b.left + w * fx / 8), static_cast<LONG>(b.top + h * fy / 8)};
}

// The tips are joined by skipping a neighbour each time, so the edges cross. ALTERNATE leaves the
// middle as a hole and WINDING fills it.
std::vector<POINT> Star(const Box& b) {
    return {At(b, 4, 0), At(b, 7, 8), At(b, 0, 3), At(b, 8, 3), At(b, 1, 8)};
}

// Each tooth is a vertical edge, followed by a slanted one to the top of the next tooth; the last
// slanted edge closes the figure. Tops lie at 0 or 1 eighths and bottoms at 6 to 8, so rows
// between 1/8 and 6/8 meet all 8 vertical and 8 slanted edges.
std::vector<POINT> Comb(const Box& b) {
    std::vector<POINT> points;
    for (int tooth = 0; tooth < 8; ++tooth) {
        points.push_back(At(b, tooth, tooth % 2 == 0 ? 0 : 1));
        points.push_back(At(b, tooth, 8 - tooth % 3));
    }
    return points;
}

// The caller owns the returned region and must delete it.
HRGN PolygonRegion(const std::vector<POINT>& points, int mode) {
    return CreatePolygonRgn(points.data(), static_cast<int>(points.size()), mode);
}

// A region call with its variant: what it is given is made before the
// clock starts, and deleted after it stops.
struct RegionCase {
    const char* function;
    const char* variant;
};

// Function and variant are matched as text in TimeRegionCase, where several chains end in a
// default. A new CombineRgn variant without its own test there would be timed as RGN_COPY.
const RegionCase kRegionCases[] = {
    {"CreateRectRgn", "rect"},      {"CreateEllipticRgn", "ellipse"}, {"CreatePolygonRgn", "quad"},
    {"CreatePolygonRgn", "star-alternate"}, {"CreatePolygonRgn", "star-winding"}, {"CreatePolygonRgn", "comb"},
    {"CombineRgn", "and"},          {"CombineRgn", "or"},             {"CombineRgn", "xor"},
    {"CombineRgn", "diff"},         {"CombineRgn", "copy"},           {"OffsetRgn", "comb"},
    {"OffsetRgn", "comb-wrapping"},
    {"EqualRgn", "comb-star"},      {"PtInRegion", "comb"},           {"GetRgnBox", "comb"},
    {"SelectClipRgn", "comb"},      {"FillRgn", "comb"},              {"PaintRgn", "comb"},
    {"FrameRgn", "comb-3x2"},       {"FrameRgn", "comb-2^30"},        {"InvalidateRgn", "comb"},
    {"GetUpdateRgn", "comb"},
};

// Each function stands here once, however many variants it has above, because TimeRegions walks
// all variants of the name it is given. A function missing here would never have its cases run.
const char* const kRegionFunctions[] = {"CreateRectRgn", "CreateEllipticRgn", "CreatePolygonRgn", "CombineRgn",
                                        "OffsetRgn",     "EqualRgn",          "PtInRegion",       "GetRgnBox",
                                        "SelectClipRgn", "FillRgn",           "PaintRgn",         "FrameRgn",
                                        "InvalidateRgn", "GetUpdateRgn"};

bool Is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// Builds the same inputs for every case, used or not, times the one matching branch, then undoes
// what the call left in the DC and the window so that cases do not affect each other.
void TimeRegionCase(HWND window, HDC dc, const RegionCase& c, const Box& b, bool report) {
    const HRGN comb = PolygonRegion(Comb(b), ALTERNATE);
    const HRGN star = PolygonRegion(Star(b), WINDING);
    // CombineRgn and GetUpdateRgn write into a region that must already exist, so an empty one is
    // supplied.
    const HRGN out = CreateRectRgn(0, 0, 0, 0);
    const HBRUSH brush = CreateSolidBrush(RGB(0, 0, 200));
    const int midX = b.left / 2 + b.right / 2, midY = b.top / 2 + b.bottom / 2;
    // Stays null for calls that create no region; DeleteObject at the end then merely fails on it.
    HRGN made = nullptr;
    const Clock::time_point start = Clock::now();
    if (Is(c.function, "CreateRectRgn")) {
        made = CreateRectRgn(b.left, b.top, b.right, b.bottom);
    } else if (Is(c.function, "CreateEllipticRgn")) {
        made = CreateEllipticRgn(b.left, b.top, b.right, b.bottom);
    } else if (Is(c.function, "CreatePolygonRgn")) {
        made = Is(c.variant, "quad")             ? PolygonRegion(Quad(b), ALTERNATE)
               : Is(c.variant, "star-alternate") ? PolygonRegion(Star(b), ALTERNATE)
               : Is(c.variant, "star-winding")   ? PolygonRegion(Star(b), WINDING)
                                                 : PolygonRegion(Comb(b), ALTERNATE);
    } else if (Is(c.function, "CombineRgn")) {
        const int mode = Is(c.variant, "and")   ? RGN_AND
                         : Is(c.variant, "or")  ? RGN_OR
                         : Is(c.variant, "xor") ? RGN_XOR
                         : Is(c.variant, "diff") ? RGN_DIFF
                                                 : RGN_COPY;
        CombineRgn(out, comb, star, mode);
    } else if (Is(c.function, "OffsetRgn")) {
        // Past the end of int, some rectangles wrap.
        OffsetRgn(comb, Is(c.variant, "comb") ? 1000 : INT_MAX - 16384, -1000);
    } else if (Is(c.function, "EqualRgn")) {
        EqualRgn(comb, star);
    } else if (Is(c.function, "PtInRegion")) {
        PtInRegion(comb, midX, midY);
    } else if (Is(c.function, "GetRgnBox")) {
        RECT box;
        GetRgnBox(comb, &box);
    } else if (Is(c.function, "SelectClipRgn")) {
        SelectClipRgn(dc, comb);
    } else if (Is(c.function, "FillRgn")) {
        FillRgn(dc, comb, brush);
    } else if (Is(c.function, "PaintRgn")) {
        // Unlike FillRgn, this takes no brush and paints with the one WinMain selected into the
        // DC.
        PaintRgn(dc, comb);
    } else if (Is(c.function, "FrameRgn")) {
        const int side = Is(c.variant, "comb-3x2") ? 3 : 1 << 30;
        FrameRgn(dc, comb, brush, side, side == 3 ? 2 : side);
    } else if (Is(c.function, "InvalidateRgn")) {
        InvalidateRgn(window, comb, FALSE);
    } else if (Is(c.function, "GetUpdateRgn")) {
        // GetUpdateRgn needs something to report, so the window is invalidated first, and the time
        // covers both calls.
        InvalidateRgn(window, comb, FALSE);
        GetUpdateRgn(window, out, FALSE);
    }
    if (report) {
        Report(c.function, c.variant, b, start);
    }
    // A null region removes the clip that SelectClipRgn may have set, which would otherwise limit
    // the drawing of later cases.
    SelectClipRgn(dc, nullptr);
    // Empties the update region, so that invalidated areas do not pile up from one case to the
    // next.
    ValidateRect(window, nullptr);
    for (const HGDIOBJ object : {static_cast<HGDIOBJ>(comb), static_cast<HGDIOBJ>(star), static_cast<HGDIOBJ>(out),
                                 static_cast<HGDIOBJ>(brush), static_cast<HGDIOBJ>(made)}) {
        DeleteObject(object);
    }
}

void TimeRegions(HWND window, HDC dc, const char* function, int from, bool list) {
    // Listing counts as warmed already, so it makes no region calls at all.
    bool warmed = list;
    int index = 0;
    for (const RegionCase& c : kRegionCases) {
        if (!Is(c.function, function)) {
            continue;
        }
        if (!warmed) {
            TimeRegionCase(window, dc, c, kBoxes[0], false);
            warmed = true;
        }
        for (const Box& box : kBoxes) {
            // The count runs across all variants of the function: for CreatePolygonRgn, case 17 is
            // 2 * 8 + 1, "star-winding" in the box "window".
            if (index++ < from) {
                continue;
            }
            if (list) {
                std::printf("%s %s %s\n", c.function, c.variant, box.name);
            } else {
                TimeRegionCase(window, dc, c, box, true);
            }
        }
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    const char* only = std::getenv("HOSTILE_FUNCTION");
    const char* from = std::getenv("HOSTILE_FROM");
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "HostileCalls";
    RegisterClassA(&wc);
    // A popup without a border has a client area of the full 800 x 600, and it is visible from the
    // start, so drawing is not clipped away as it would be for a hidden window.
    const HWND window = CreateWindowExA(0, "HostileCalls", "hostile calls", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600,
                                        nullptr, nullptr, instance, nullptr);
    const HDC dc = GetDC(window);
    const HBRUSH brush = CreateSolidBrush(RGB(200, 0, 0));
    SelectObject(dc, brush);
    // The number applies to each function that runs, not to the whole run. Text that is not a
    // number gives 0, which skips nothing.
    const int first = from != nullptr ? std::atoi(from) : 0;
    // Only the variable's presence counts, whatever its value.
    const bool list = std::getenv("HOSTILE_LIST") != nullptr;
    for (const char* function : kFunctions) {
        if (only == nullptr || Is(only, function)) {
            Time(dc, function, first, list);
        }
    }
    for (const char* function : kRegionFunctions) {
        if (only == nullptr || Is(only, function)) {
            TimeRegions(window, dc, function, first, list);
        }
    }
    // Selecting a stock brush releases the red one from the DC so that it can be deleted; stock
    // objects need no deleting.
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
    ReleaseDC(window, dc);
    DestroyWindow(window);
    return 0;
}
