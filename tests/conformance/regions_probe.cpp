// A Win32 program that makes regions of every kind, combines, moves,
// compares and paints them, clips drawing to them and invalidates them,
// printing each call's result (and the last error where one is set), each
// region's box, and a hash of the pixels each painting leaves. Built for
// Windows it runs under Wine; built against winlayer on each host; the two
// outputs must be the same.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// The window is created as WS_POPUP without a border, so its client area has just this size, and
// the pixel loops cover all of it.
constexpr int kClientWidth = 320;
constexpr int kClientHeight = 240;

// One hash of every pixel of the client area, and which pixels are not white.
void ReportPixels(HDC dc, const char* name) {
    // Each byte is xored in and the sum then multiplied, so the hash depends on the order of the
    // pixels as well as their colours: the same shape one pixel further on gives another hash.
    uint64_t hash = 14695981039346656037ull;
    long count = 0;
    for (int y = 0; y < kClientHeight; ++y) {
        for (int x = 0; x < kClientWidth; ++x) {
            // GetPixel returns CLR_INVALID outside the context's clipping region. With a clip
            // selected, those pixels count as not white and put four 0xFF bytes into the hash.
            const COLORREF colour = GetPixel(dc, x, y);
            count += colour != RGB(255, 255, 255) ? 1 : 0;
            // A COLORREF holds red in its lowest byte, so RGB(255, 0, 0) feeds FF, 00, 00, 00 in
            // that order on any host.
            for (int i = 0; i < 4; ++i) {
                hash = (hash ^ ((colour >> (8 * i)) & 0xFF)) * 1099511628211ull;
            }
        }
    }
    std::printf("pixels %s: %ld %016llx\n", name, count, static_cast<unsigned long long>(hash));
}

// FillRect obeys the clipping region, so while one is selected this whitens only the pixels inside
// it.
void Clear(HDC dc) {
    const RECT client{0, 0, kClientWidth, kClientHeight};
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

void ReportBox(const char* name, HRGN region) {
    // The box starts at -1 so that a call that writes nothing can be told from one that reports an
    // empty box of zeros. The last error is zeroed for the same reason: a stale one would
    // otherwise be printed here.
    RECT box{-1, -1, -1, -1};
    SetLastError(0);
    const int kind = GetRgnBox(region, &box);
    std::printf("box %s: %d %ld %ld %ld %ld err %lu\n", name, kind, static_cast<long>(box.left),
                static_cast<long>(box.top), static_cast<long>(box.right), static_cast<long>(box.bottom),
                static_cast<unsigned long>(GetLastError()));
}

// Fills a region red, reports its pixels, and clears.
void Show(HDC dc, const char* name, HRGN region) {
    // Clearing comes first so that the count and hash hold this region alone. The red pixels stay
    // until the next Clear.
    Clear(dc);
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    const BOOL filled = FillRgn(dc, region, red);
    // The brush was only passed to FillRgn and never selected into the context, so it can be
    // deleted at once.
    DeleteObject(red);
    std::printf("fill %s: %d\n", name, filled);
    ReportPixels(dc, name);
}

void Shapes(HDC dc) {
    // Right and bottom edges are exclusive. The list covers even and odd sizes, the corners of
    // e_even swapped (e_flipped), zero width (e_empty), and boxes that reach beyond the client
    // area on one or both sides.
    const struct {
        const char* name;
        int left, top, right, bottom;
    } boxes[] = {{"e_even", 20, 20, 120, 80},  {"e_odd", 21, 21, 122, 90},   {"e_circle", 30, 30, 61, 61},
                 {"e_small", 10, 10, 15, 15},  {"e_thin", 10, 10, 12, 60},   {"e_flipped", 120, 80, 20, 20},
                 {"e_empty", 50, 50, 50, 90},  {"e_clipped", -40, -30, 100, 70}, {"e_wide", -5000, 100, 5000, 140}};
    for (const auto& b : boxes) {
        const HRGN region = CreateEllipticRgn(b.left, b.top, b.right, b.bottom);
        ReportBox(b.name, region);
        Show(dc, b.name, region);
        DeleteObject(region);
    }
    // The points are joined in an order that makes the edges cross, so the middle is wound round
    // twice. ALTERNATE leaves that middle out and WINDING keeps it, which makes the two hashes
    // differ.
    const POINT star[] = {{150, 20}, {179, 110}, {103, 54}, {197, 54}, {121, 110}};
    const POINT clipped[] = {{-40, -30}, {120, -10}, {60, 90}, {-20, 60}};
    for (const int mode : {ALTERNATE, WINDING}) {
        const std::string name = std::string("star_") + (mode == ALTERNATE ? "alternate" : "winding");
        const HRGN region = CreatePolygonRgn(star, 5, mode);
        ReportBox(name.c_str(), region);
        Show(dc, name.c_str(), region);
        DeleteObject(region);
    }
    const HRGN quad = CreatePolygonRgn(clipped, 4, ALTERNATE);
    ReportBox("quad", quad);
    Show(dc, "quad", quad);
    DeleteObject(quad);
    // Fewer than three points enclose no area. The result may be a region or null, so both are
    // handled and the last error is printed either way.
    for (const int count : {2, 1, 0}) {
        SetLastError(0);
        const HRGN region = CreatePolygonRgn(star, count, ALTERNATE);
        std::printf("polygon count %d: %s err %lu\n", count, region ? "region" : "null",
                    static_cast<unsigned long>(GetLastError()));
        if (region) {
            ReportBox("polygon_count", region);
            DeleteObject(region);
        }
    }
    // ALTERNATE is 1 and WINDING is 2, so these are the nearest values on either side of the valid
    // modes.
    for (const int mode : {0, 3}) {
        SetLastError(0);
        const HRGN region = CreatePolygonRgn(star, 5, mode);
        std::printf("polygon mode %d: %s err %lu\n", mode, region ? "region" : "null",
                    static_cast<unsigned long>(GetLastError()));
        if (region) {
            ReportBox("polygon_mode", region);
            Show(dc, "polygon_mode", region);
            DeleteObject(region);
        }
    }
}

void Operations(HDC dc) {
    const HRGN a = CreateRectRgn(10, 10, 110, 80);
    const HRGN b = CreateRectRgn(60, 40, 160, 120);
    const HRGN e = CreateEllipticRgn(40, 20, 140, 100);
    // CombineRgn writes into a region that must already exist, so an empty one is made here and
    // reused for each combination.
    const HRGN out = CreateRectRgn(0, 0, 0, 0);
    const HRGN flipped = CreateRectRgn(110, 80, 10, 10);
    ReportBox("flipped", flipped);
    // a and b overlap in (60,40)-(110,80), which is the box "and" should give, while "or" spans
    // (10,10)-(160,120). In or_touching the second rectangle shares the edge x = 110 and the same
    // height, so the union is one plain rectangle from 10 to 150. RGN_COPY reads only the first
    // source. Modes 0 and 6 lie just outside the range of valid ones.
    const struct {
        const char* name;
        HRGN first, second;
        int mode;
    } combinations[] = {
        {"and", a, b, RGN_AND},        {"or", a, b, RGN_OR},           {"xor", a, b, RGN_XOR},
        {"diff", a, b, RGN_DIFF},      {"copy", a, nullptr, RGN_COPY}, {"diff_self", a, a, RGN_DIFF},
        {"and_far", a, CreateRectRgn(200, 200, 210, 210), RGN_AND},    {"or_ellipse", a, e, RGN_OR},
        {"xor_ellipse", e, b, RGN_XOR}, {"diff_ellipse", b, e, RGN_DIFF}, {"bad_mode", a, b, 0},
        {"bad_mode6", a, b, 6},        {"null_second", a, nullptr, RGN_OR},
        {"or_touching", a, CreateRectRgn(110, 10, 150, 80), RGN_OR},
    };
    for (const auto& c : combinations) {
        // Resetting the target to a known small box keeps one result from carrying over into the
        // next, and shows whether a failed combination left its target alone.
        SetRectRgn(out, 1, 2, 3, 4);
        SetLastError(0);
        const int kind = CombineRgn(out, c.first, c.second, c.mode);
        std::printf("combine %s: %d err %lu\n", c.name, kind, static_cast<unsigned long>(GetLastError()));
        ReportBox(c.name, out);
        Show(dc, c.name, out);
    }
    SetLastError(0);
    std::printf("combine bad_dest: %d err %lu\n", CombineRgn(nullptr, a, b, RGN_OR),
                static_cast<unsigned long>(GetLastError()));
    SetLastError(0);
    // A stock pen is a valid GDI handle of the wrong kind, which tests the type check and not just
    // the check for null.
    std::printf("combine pen_source: %d err %lu\n",
                CombineRgn(out, static_cast<HRGN>(GetStockObject(BLACK_PEN)), b, RGN_OR),
                static_cast<unsigned long>(GetLastError()));
    // Into one of its own sources.
    const HRGN c = CreateRectRgn(0, 0, 50, 50);
    // Here c is both target and first source, so the sources must be read before the target is
    // overwritten. The union of (0,0)-(50,50) and b has the box (0,0)-(160,120).
    std::printf("combine into_source: %d\n", CombineRgn(c, c, b, RGN_OR));
    ReportBox("into_source", c);

    std::printf("offset: %d\n", OffsetRgn(e, 30, -10));
    ReportBox("offset", e);
    std::printf("offset empty: %d\n", OffsetRgn(out, 5, 5));
    std::printf("offset null: %d\n", OffsetRgn(nullptr, 5, 5));
    // The corners are given in swapped order, right to left and bottom to top. The next call gives
    // equal left and right edges, which makes the region empty.
    std::printf("setrect: %d\n", SetRectRgn(out, 90, 70, 30, 20));
    ReportBox("setrect", out);
    std::printf("setrect empty: %d\n", SetRectRgn(out, 30, 20, 30, 70));
    ReportBox("setrect_empty", out);
    // These sit on the edges of a, (10,10)-(110,80). Left and top belong to the region while right
    // and bottom do not: (109,79) is inside, (110,79) and (109,80) are outside.
    const POINT points[] = {{10, 10}, {109, 79}, {110, 79}, {109, 80}, {9, 10}, {70, 60}, {59, 40}};
    std::printf("ptin:");
    for (const POINT& p : points) {
        std::printf(" %d", PtInRegion(a, p.x, p.y));
    }
    std::printf(" null %d\n", PtInRegion(nullptr, 1, 1));
    // Two halves that meet at x = 60 are joined into the same area as a. EqualRgn compares areas
    // and not handles, so a and a2 must come out equal.
    const HRGN a2 = CreateRectRgn(10, 10, 60, 80);
    const HRGN a3 = CreateRectRgn(60, 10, 110, 80);
    CombineRgn(a2, a2, a3, RGN_OR);
    std::printf("equal: %d %d %d %d\n", EqualRgn(a, a2), EqualRgn(a, b), EqualRgn(a, nullptr),
                EqualRgn(out, CreateRectRgn(5, 5, 5, 9)));
    std::printf("type: %lu %lu %lu %lu %lu\n", static_cast<unsigned long>(GetObjectType(a)),
                static_cast<unsigned long>(GetObjectType(GetStockObject(BLACK_PEN))),
                static_cast<unsigned long>(GetObjectType(GetStockObject(WHITE_BRUSH))),
                static_cast<unsigned long>(GetObjectType(dc)), static_cast<unsigned long>(GetObjectType(nullptr)));
    // b is deleted here and its dead handle then used on purpose, so nothing after this point may
    // rely on b. Separate printf calls keep the three steps in order.
    std::printf("delete: %d", DeleteObject(b));
    std::printf(" again %d", DeleteObject(b));
    std::printf(" type %lu\n", static_cast<unsigned long>(GetObjectType(b)));
}

void Clipping(HWND hwnd, HDC dc) {
    const HRGN e = CreateEllipticRgn(40, 20, 200, 180);
    const HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    Clear(dc);
    SetLastError(0);
    std::printf("selectclip: %d err %lu\n", SelectClipRgn(dc, e), static_cast<unsigned long>(GetLastError()));
    const RECT all{0, 0, kClientWidth, kClientHeight};
    FillRect(dc, &all, blue);
    // Rectangle and LineTo draw with the context's current pen and brush, and both run past the
    // ellipse, so the clip has to cut fills, outlines and lines alike.
    Rectangle(dc, 10, 10, 300, 100);
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, 320, 240);
    ReportPixels(dc, "clip_ellipse");
    // The region may change or go: the context keeps its copy.
    OffsetRgn(e, 100, 0);
    DeleteObject(e);
    Clear(dc);
    FillRect(dc, &all, blue);
    ReportPixels(dc, "clip_kept");
    // A null region removes the clip, so the Clear that follows reaches the whole client area
    // again.
    std::printf("selectclip null: %d\n", SelectClipRgn(dc, nullptr));
    Clear(dc);
    ReportPixels(dc, "clip_lifted");
    const HRGN small = CreateRectRgn(50, 50, 60, 60);
    // For a region, SelectObject sets the clip and returns the kind of region as a number, not the
    // previous object. That is why the handle is cast to an integer and printed.
    std::printf("selectobject region: %d\n", static_cast<int>(reinterpret_cast<intptr_t>(SelectObject(dc, small))));
    FillRect(dc, &all, blue);
    ReportPixels(dc, "clip_selectobject");
    const HRGN two = CreateRectRgn(0, 0, 20, 20);
    const HRGN other = CreateRectRgn(100, 100, 130, 110);
    CombineRgn(two, two, other, RGN_OR);
    std::printf("selectclip complex: %d\n", SelectClipRgn(dc, two));
    // An empty clip lets no drawing through, unlike a null one, which lifts the limit.
    std::printf("selectclip empty: %d\n", SelectClipRgn(dc, CreateRectRgn(0, 0, 0, 0)));
    SetLastError(0);
    std::printf("selectclip pen: %d err %lu\n", SelectClipRgn(dc, static_cast<HRGN>(GetStockObject(BLACK_PEN))),
                static_cast<unsigned long>(GetLastError()));
    SetLastError(0);
    std::printf("selectclip nulldc: %d err %lu\n", SelectClipRgn(nullptr, two),
                static_cast<unsigned long>(GetLastError()));
    // The painting below must not be cut by whatever clip the calls above left behind.
    SelectClipRgn(dc, nullptr);
    // PaintRgn paints with the selected brush, FrameRgn a border.
    Clear(dc);
    const HGDIOBJ old = SelectObject(dc, blue);
    std::printf("paintrgn: %d\n", PaintRgn(dc, two));
    // blue is deleted at the end of the function, and a brush must not be selected into a context
    // when it is deleted.
    SelectObject(dc, old);
    ReportPixels(dc, "paintrgn");
    Clear(dc);
    const HRGN ring = CreateEllipticRgn(20, 20, 120, 90);
    CombineRgn(ring, ring, CreateRectRgn(60, 10, 200, 50), RGN_OR);
    std::printf("framergn: %d %d %d\n", FrameRgn(dc, ring, blue, 3, 2), FrameRgn(dc, ring, blue, 0, 2),
                FrameRgn(dc, nullptr, blue, 1, 1));
    ReportPixels(dc, "framergn");
    // The update region: invalidated regions and what GetUpdateRgn reports.
    ValidateRect(hwnd, nullptr);
    // GetUpdateRgn copies into an existing region, so the starting rectangle matters only as
    // something to be overwritten.
    const HRGN update = CreateRectRgn(0, 0, 1, 1);
    std::printf("updatergn empty: %d\n", GetUpdateRgn(hwnd, update, FALSE));
    ReportBox("update_empty", update);
    std::printf("invalidatergn: %d\n", InvalidateRgn(hwnd, two, FALSE));
    std::printf("updatergn: %d\n", GetUpdateRgn(hwnd, update, FALSE));
    ReportBox("update", update);
    // two lies wholly inside the client area, so nothing is cut from it and the update region
    // should match it exactly.
    std::printf("equal update: %d\n", EqualRgn(update, two));
    // This rectangle runs past the right and bottom edges of the 320 by 240 client area.
    // Invalidating adds to what is already invalid, so the parts of two are still counted in the
    // box.
    const HRGN outside = CreateRectRgn(300, 200, 400, 300);
    InvalidateRgn(hwnd, outside, FALSE);
    GetUpdateRgn(hwnd, update, FALSE);
    ReportBox("update_outside", update);
    InvalidateRgn(hwnd, nullptr, FALSE);
    std::printf("updatergn all: %d\n", GetUpdateRgn(hwnd, update, FALSE));
    ReportBox("update_all", update);
    SetLastError(0);
    std::printf("updatergn badwnd: %d err %lu\n", GetUpdateRgn(reinterpret_cast<HWND>(0x1234), update, FALSE),
                static_cast<unsigned long>(GetLastError()));
    SetLastError(0);
    std::printf("updatergn badrgn: %d err %lu\n", GetUpdateRgn(hwnd, nullptr, FALSE),
                static_cast<unsigned long>(GetLastError()));
    // An update region left behind would call for another WM_PAINT, and EndPaint does not clear
    // what was invalidated since BeginPaint.
    ValidateRect(hwnd, nullptr);
    DeleteObject(blue);
}

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // BeginPaint validates the window and lends the context that all three groups draw with.
        // Clipping runs last because it changes the clip and the update region.
        const HDC dc = BeginPaint(hwnd, &paint);
        Shapes(dc);
        Operations(dc);
        Clipping(hwnd, dc);
        std::fflush(stdout);
        EndPaint(hwnd, &paint);
        // Destroying the window inside its first WM_PAINT makes the probes run once. WM_DESTROY
        // arrives during this call and posts the quit message.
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
    wc.lpszClassName = "RegionsProbe";
    RegisterClassA(&wc);
    const HWND hwnd = CreateWindowExA(0, "RegionsProbe", "Regions probe", WS_POPUP, 0, 0, kClientWidth,
                                      kClientHeight, nullptr, nullptr, instance, nullptr);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    // UpdateWindow sends WM_PAINT straight to ProbeProc, so the probes are done before the loop
    // below starts, and the loop mainly has to collect WM_QUIT.
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        DispatchMessageA(&msg);
    }
    return 0;
}
