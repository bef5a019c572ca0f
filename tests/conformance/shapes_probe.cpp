// A Win32 program that draws a table of shapes one at a time on a white
// window and prints, for each, a hash of every pixel of its box and a margin
// around it (clipped to the client area). Built for Windows it runs under
// Wine; built against winlayer it runs on the SDL2 host; the two outputs must
// be the same.
//
// The environment variable SHAPES_PROBE chooses what it prints (the Linux
// start-up passes no command line):
//     unset                        one "name: hash" line per shape
//     grid NAME...                 the named shapes as character grids
//     draw KIND PEN WIDTH BRUSH L T R B [XS YS XE YE [cw] | CW CH]
//                                  one shape given there, as a grid (KIND
//                                  ellipse, rectangle, line, polyline,
//                                  linepath, arc, pie or chord with its
//                                  radial points, or roundrect with its
//                                  corner size CW CH)
//     polygon PEN WIDTH BRUSH MODE X Y X Y...
//                                  one polygon, as a grid (MODE 1 ALTERNATE, 2 WINDING)
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shape_table.h"

namespace {

// The client size serves twice: it sizes the window and it bounds the area that Report reads back,
// so the two cannot drift apart.
constexpr int kClientWidth = 640;
constexpr int kClientHeight = 480;
// Each channel here and in the other colours below is 0 or 255. Bitwise raster operations on such
// colours again give channels of 0 or 255, which is what lets Letter name the mixes.
constexpr COLORREF kPenColour = RGB(0, 255, 0);
constexpr COLORREF kBrushColour = RGB(255, 0, 0);
constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr COLORREF kUnderlayColour = RGB(0, 0, 255);

// Filled by ParseRequest before the window exists and only read by DrawAll afterwards. Shapes are
// drawn in this order, and a shape listed twice is drawn twice.
std::vector<probe::Shape> requested;
// Set by ParseRequest for every non-empty request. Report then prints characters instead of a
// hash, and DrawAll leaves out the state lines.
bool asGrid = false;

// A negative style stands for no pen. The result may be a stock object or a new one; DrawAll
// passes either to DeleteObject, which does no harm to a stock object.
HGDIOBJ MakePen(const probe::Shape& shape) {
    if (shape.penStyle < 0) {
        return GetStockObject(NULL_PEN);
    }
    return CreatePen(shape.penStyle, shape.penWidth, kPenColour);
}

// Ownership is as for MakePen. With a hatched brush the gaps between the lines depend on the
// background mode and colour, so DrawAll has to set those before it draws.
HGDIOBJ MakeBrush(const probe::Shape& shape) {
    if (!shape.brush) {
        return GetStockObject(NULL_BRUSH);
    }
    return shape.hatched ? CreateHatchBrush(shape.hatch, kBrushColour) : CreateSolidBrush(kBrushColour);
}

// Through the box's corners and centre: every slope and both diagonals.
std::vector<POINT> PolylinePoints(const probe::Shape& s) {
    return {{s.left, s.top}, {s.right, s.top}, {(s.left + s.right) / 2, s.bottom},
            {s.left, s.bottom}, {s.left, s.top}, {s.right, s.bottom}};
}

// Draws one shape with whatever pen, brush, raster operation, modes and brush origin DrawAll has
// already put into dc. Only the kinds that name a colour or make a brush here bypass part of that
// state.
void Draw(HDC dc, const probe::Shape& s) {
    const RECT box{s.left, s.top, s.right, s.bottom};
    // Extents wrap as the 32-bit arithmetic of a Win32 program does.
    const int w = static_cast<int>(static_cast<uint32_t>(s.right) - static_cast<uint32_t>(s.left));
    // A box whose bottom is above its top keeps its sign: top 50 and bottom 10 give -40, handed to
    // PatBlt as it is. Too large an extent wraps: top -1 and bottom 2147483647 give -2147483648.
    const int h = static_cast<int>(static_cast<uint32_t>(s.bottom) - static_cast<uint32_t>(s.top));
    switch (s.kind) {
    case probe::Kind::Ellipse:
        Ellipse(dc, s.left, s.top, s.right, s.bottom);
        break;
    case probe::Kind::Rectangle:
        Rectangle(dc, s.left, s.top, s.right, s.bottom);
        break;
    // This kind frames with its own solid brush, whatever the shape says about brushes;
    // FrameRectWithBrush below is the kind that honours the shape's brush fields.
    case probe::Kind::FrameRect: {
        const HBRUSH brush = CreateSolidBrush(kBrushColour);
        FrameRect(dc, &box, brush);
        DeleteObject(brush);
        break;
    }
    // PATCOPY paints with the brush selected into dc. The raster operations of the next three
    // kinds take no brush, so for them the selected one makes no difference.
    case probe::Kind::PatCopy:
        PatBlt(dc, s.left, s.top, w, h, PATCOPY);
        break;
    case probe::Kind::PatInvert:
        PatBlt(dc, s.left, s.top, w, h, DSTINVERT);
        break;
    // Blackens the whole box, then whitens the quarter that starts at left, top. The halves round
    // towards zero, so a width of 5 gives 2 and a width of -5 gives -2.
    case probe::Kind::PatWhite:
        PatBlt(dc, s.left, s.top, w, h, BLACKNESS);
        PatBlt(dc, s.left, s.top, w / 2, h / 2, WHITENESS);
        break;
    case probe::Kind::PatBlack:
        PatBlt(dc, s.left, s.top, w, h, BLACKNESS);
        break;
    // LineTo stops short of its end point, so the pixel at right, bottom is not part of a thin
    // line.
    case probe::Kind::Line:
        MoveToEx(dc, s.left, s.top, nullptr);
        LineTo(dc, s.right, s.bottom);
        break;
    case probe::Kind::Polyline: {
        const std::vector<POINT> points = PolylinePoints(s);
        Polyline(dc, points.data(), static_cast<int>(points.size()));
        break;
    }
    // SetPixel takes its colour as an argument and uses neither pen nor brush. One run starts at
    // left, top and goes down two rows per column: from 10, 20 it ends at 14, 28. The other climbs
    // diagonally from right, bottom, and that first pixel is just outside a box whose right and
    // bottom edges are exclusive.
    case probe::Kind::SetPixel:
        for (int i = 0; i < 5; ++i) {
            SetPixel(dc, s.left + i, s.top + 2 * i, kPenColour);
            SetPixel(dc, s.right - i, s.bottom - i, kBrushColour);
        }
        break;
    case probe::Kind::Polygon:
        Polygon(dc, s.points.data(), static_cast<int>(s.points.size()));
        break;
    // The same points as Polyline, but one call per segment, each starting from the current
    // position the last one left. A wide pen therefore ends every segment on its own instead of
    // joining them as a polyline does.
    case probe::Kind::LinePath: {
        const std::vector<POINT> points = PolylinePoints(s);
        MoveToEx(dc, points[0].x, points[0].y, nullptr);
        for (size_t i = 1; i < points.size(); ++i) {
            LineTo(dc, points[i].x, points[i].y);
        }
        break;
    }
    // Both calls take the brush as an argument, so a second one is made from the same fields as
    // the brush DrawAll selected. It belongs to this case and is deleted here, apart from the
    // selected one.
    case probe::Kind::FillRect:
    case probe::Kind::FrameRectWithBrush: {
        const auto brush = static_cast<HBRUSH>(MakeBrush(s));
        if (s.kind == probe::Kind::FillRect) {
            FillRect(dc, &box, brush);
        } else {
            FrameRect(dc, &box, brush);
        }
        DeleteObject(brush);
        break;
    }
    case probe::Kind::Arc:
    case probe::Kind::Pie:
    case probe::Kind::Chord: {
        // The direction is state of the device context and would carry over to later arcs on the
        // same one, so the previous value is kept and put back after the call.
        const int direction = SetArcDirection(dc, s.clockwise ? AD_CLOCKWISE : AD_COUNTERCLOCKWISE);
        // The three functions share one signature, so a pointer picks between them and the
        // argument list is written once.
        const auto draw = s.kind == probe::Kind::Arc ? Arc : (s.kind == probe::Kind::Pie ? Pie : Chord);
        draw(dc, s.left, s.top, s.right, s.bottom, s.xStart, s.yStart, s.xEnd, s.yEnd);
        SetArcDirection(dc, direction);
        break;
    }
    case probe::Kind::RoundRect:
        RoundRect(dc, s.left, s.top, s.right, s.bottom, s.cornerWidth, s.cornerHeight);
        break;
    case probe::Kind::PolyBezier:
        PolyBezier(dc, s.points.data(), static_cast<DWORD>(s.points.size()));
        break;
    // The first point becomes the current position and the rest are passed on, so a list of four
    // points gives a count of 3. The list must not be empty: its first element is read and its
    // size is reduced by one.
    case probe::Kind::PolyBezierTo:
        MoveToEx(dc, s.points[0].x, s.points[0].y, nullptr);
        PolyBezierTo(dc, s.points.data() + 1, static_cast<DWORD>(s.points.size() - 1));
        break;
    }
}

// A letter for each colour whose channels are all 0 or 255 (the colours the
// probe draws with and what the raster operations mix from them).
char Letter(COLORREF colour) {
    const int r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
    // GetPixel returns CLR_INVALID, with all bits set, for a point it cannot read. The test of the
    // top byte turns that into '?', where the three channels alone would look like white.
    if ((colour >> 24) != 0 || (r != 0 && r != 255) || (g != 0 && g != 255) || (b != 0 && b != 255)) {
        return '?';
    }
    // Red counts 4, green 2 and blue 1. Cyan is 2 + 1 = 3, the letter C; white is 7, the dot,
    // which keeps the background faint in a grid.
    return "KBGCRMY."[(r != 0 ? 4 : 0) | (g != 0 ? 2 : 0) | (b != 0 ? 1 : 0)];
}

// Reads the picture back pixel by pixel, row by row. Right and bottom of the area are exclusive,
// so the heading of a grid prints them less one. The hash is worked out in both modes but printed
// only when no grid is wanted.
void Report(HDC dc, const probe::Shape& shape) {
    const probe::Area area = probe::InspectedArea(shape, kClientWidth, kClientHeight);
    uint64_t hash = 14695981039346656037ull;
    if (asGrid) {
        std::printf("%s: x %d..%d, y %d..%d\n", shape.name.c_str(), area.left, area.right - 1, area.top,
                    area.bottom - 1);
    }
    for (int y = area.top; y < area.bottom; ++y) {
        std::string row;
        for (int x = area.left; x < area.right; ++x) {
            const COLORREF colour = GetPixel(dc, x, y);
            for (int i = 0; i < 4; ++i) {
                // Mixes in the four bytes of the colour, lowest first: red, green, blue, then the
                // top byte. The multiplication wraps modulo 2 to the 64th, and since each step
                // depends on the last, the same pixels in another order normally give another
                // hash.
                hash = (hash ^ ((colour >> (8 * i)) & 0xFF)) * 1099511628211ull;
            }
            row += Letter(colour);
        }
        if (asGrid) {
            std::printf("%4d %s\n", y, row.c_str());
        }
    }
    if (!asGrid) {
        std::printf("%s: %016llx\n", shape.name.c_str(), static_cast<unsigned long long>(hash));
    }
    std::fflush(stdout);
}

// What the device context's background, mix and arc direction setters
// return, one line a case: a sequence of calls and each call's result with
// the last error it left (cleared before each call).
void ReportState(HDC dc) {
    struct Call {
        enum { BkColor, BkMode, Rop2, ArcDirection } what;
        // Being wider than 32 bits keeps CLR_INVALID, here 4294967295, apart from the -1 that asks
        // for a get. In a 32-bit field the two would be the same and the case that sets
        // CLR_INVALID would be lost.
        long long value;  // set this; or, as -1, only get
    };
    // The last value set in each case is the default of a new device context: white, OPAQUE,
    // R2_COPYPEN and counterclockwise. A case added or reordered should end the same way, because
    // the shapes are drawn on this context afterwards.
    const struct {
        const char* name;
        std::vector<Call> calls;
    } cases[] = {
        {"bkcolor", {{Call::BkColor, -1}, {Call::BkColor, 0x123456}, {Call::BkColor, 0x01ABCDEF},
                     {Call::BkColor, 0xFF000000}, {Call::BkColor, -1}, {Call::BkColor, CLR_INVALID},
                     {Call::BkColor, -1}, {Call::BkColor, 0xFFFFFF}}},
        {"bkmode", {{Call::BkMode, -1}, {Call::BkMode, TRANSPARENT}, {Call::BkMode, 0}, {Call::BkMode, 3},
                    {Call::BkMode, 0x10002}, {Call::BkMode, -1}, {Call::BkMode, OPAQUE}, {Call::BkMode, -1}}},
        {"rop2", {{Call::Rop2, -1}, {Call::Rop2, R2_XORPEN}, {Call::Rop2, 0}, {Call::Rop2, 17},
                  {Call::Rop2, R2_BLACK}, {Call::Rop2, R2_WHITE}, {Call::Rop2, -1}, {Call::Rop2, R2_COPYPEN}}},
        {"arcdirection", {{Call::ArcDirection, -1}, {Call::ArcDirection, AD_CLOCKWISE}, {Call::ArcDirection, -1},
                          {Call::ArcDirection, 0}, {Call::ArcDirection, 3}, {Call::ArcDirection, AD_CLOCKWISE},
                          {Call::ArcDirection, AD_COUNTERCLOCKWISE}, {Call::ArcDirection, -1}}},
    };
    // Each case runs on a working context, on a null one, and on a handle that is a real GDI
    // object of the wrong type.
    const struct {
        const char* suffix;
        HDC target;
    } targets[] = {{"", dc}, {"_nulldc", nullptr}, {"_pendc", static_cast<HDC>(GetStockObject(BLACK_PEN))}};
    for (const auto& [suffix, target] : targets) {
        for (const auto& c : cases) {
            std::string line = std::string("state_") + c.name + suffix + ":";
            for (const Call& call : c.calls) {
                unsigned long result = 0;
                const bool get = call.value == -1;
                SetLastError(0);
                switch (call.what) {
                case Call::BkColor:
                    result = get ? GetBkColor(target) : SetBkColor(target, static_cast<COLORREF>(call.value));
                    break;
                case Call::BkMode:
                    result = static_cast<unsigned long>(get ? GetBkMode(target)
                                                            : SetBkMode(target, static_cast<int>(call.value)));
                    break;
                case Call::Rop2:
                    result = static_cast<unsigned long>(get ? GetROP2(target)
                                                            : SetROP2(target, static_cast<int>(call.value)));
                    break;
                case Call::ArcDirection:
                    result = static_cast<unsigned long>(
                        get ? GetArcDirection(target) : SetArcDirection(target, static_cast<int>(call.value)));
                    break;
                }
                // Room for a space, 16 hexadecimal digits where long has 64 bits and a negative
                // int was widened, a slash, a 32-bit error of up to 10 digits and the terminator:
                // 29 characters.
                char text[32];
                std::snprintf(text, sizeof text, " %lx/%lu", result, static_cast<unsigned long>(GetLastError()));
                line += text;
            }
            std::printf("%s\n", line.c_str());
        }
    }
    std::fflush(stdout);
}

// What SetPolyFillMode, Polygon and Polyline return for good and bad
// arguments, each with the error they leave (0 for none), and where Polygon
// leaves the current position.
void ReportPolygonState(HDC dc) {
    for (const HDC target : {dc, static_cast<HDC>(nullptr)}) {
        std::string line = std::string("state_polyfillmode") + (target == nullptr ? "_nulldc" : "") + ":";
        // Here -1 means get, so the negative bad value is -2. The gets after the bad modes show
        // whether any of them took effect, and ALTERNATE near the end puts the default back.
        for (const int mode : {-1, WINDING, 0, 3, -2, 0x102, -1, ALTERNATE, -1}) {
            SetLastError(0);
            const int result = mode == -1 ? GetPolyFillMode(target) : SetPolyFillMode(target, mode);
            char text[32];
            std::snprintf(text, sizeof text, " %d/%lu", result, static_cast<unsigned long>(GetLastError()));
            line += text;
        }
        std::printf("%s\n", line.c_str());
    }
    const POINT points[] = {{10, 10}, {50, 12}, {30, 40}};
    const struct {
        HDC dc;
        const POINT* points;
        int count;
    } calls[] = {{dc, points, 3},  {dc, points, 2},      {dc, points, 1},      {dc, points, 0},
                 {dc, points, -1}, {dc, nullptr, 1},     {nullptr, points, 3}, {nullptr, points, 1},
                 {nullptr, nullptr, 0}};
    // The calls with good arguments really draw on dc. That leaves no trace in the shapes' hashes,
    // because DrawAll paints the client area white before each shape.
    for (const bool polygon : {true, false}) {
        std::string line = polygon ? "state_polygon_args:" : "state_polyline_args:";
        for (const auto& call : calls) {
            SetLastError(0);
            const BOOL result = polygon ? Polygon(call.dc, call.points, call.count)
                                        : Polyline(call.dc, call.points, call.count);
            char text[32];
            std::snprintf(text, sizeof text, " %d/%lu", result, static_cast<unsigned long>(GetLastError()));
            line += text;
        }
        std::printf("%s\n", line.c_str());
    }
    // Starting from 5, 6 makes a change visible: if Polygon leaves the current position alone,
    // those numbers are printed. The second MoveToEx fetches the position and resets it to 0, 0.
    MoveToEx(dc, 5, 6, nullptr);
    Polygon(dc, points, 3);
    POINT position{};
    MoveToEx(dc, 0, 0, &position);
    std::printf("state_polygon_position: %ld %ld\n", static_cast<long>(position.x), static_cast<long>(position.y));
    std::fflush(stdout);
}

// What PolyBezier and PolyBezierTo return for each count of points and for
// bad contexts, with the error they leave and the current position after.
void ReportBezierState(HDC dc) {
    const POINT points[] = {{10, 10}, {20, 30}, {40, 5}, {50, 50}, {60, 10}, {70, 70}, {80, 20}, {5, 5}};
    const auto pen = static_cast<HDC>(GetStockObject(BLACK_PEN));
    for (const bool to : {false, true}) {
        std::string line = to ? "state_polybezierto_args:" : "state_polybezier_args:";
        // The position is set and fetched on dc even when target is another handle. Thus "@1,2"
        // means that the call did not move the current position of the real context.
        const auto call = [&](HDC target, const POINT* list, DWORD count) {
            MoveToEx(dc, 1, 2, nullptr);
            SetLastError(0);
            const BOOL result = to ? PolyBezierTo(target, list, count) : PolyBezier(target, list, count);
            POINT position{};
            MoveToEx(dc, 0, 0, &position);
            char text[48];
            std::snprintf(text, sizeof text, " %d/%lu@%ld,%ld", result, static_cast<unsigned long>(GetLastError()),
                          static_cast<long>(position.x), static_cast<long>(position.y));
            line += text;
        };
        // PolyBezier needs a start point and three points per curve, so 4 and 7 fit it;
        // PolyBezierTo starts from the current position, so 3 and 6 fit. The rest are wrong for
        // both, and 8 is as far as the array goes.
        for (const DWORD count : {4u, 7u, 1u, 0u, 3u, 5u, 2u, 6u, 8u}) {
            call(dc, points, count);
        }
        // The count is right for one curve in either function, so only the context is at fault in
        // this call and in the one with the pen.
        call(nullptr, points, to ? 3 : 4);
        call(dc, nullptr, 0);
        call(pen, points, to ? 3 : 4);
        std::printf("%s\n", line.c_str());
    }
    std::fflush(stdout);
}

// Runs the state reports first, on the context as BeginPaint gave it, then takes each shape
// through the same steps: clear to white, set up, draw, restore, read back. Nothing one shape sets
// may reach the next.
void DrawAll(HWND hwnd, HDC dc) {
    if (!asGrid) {
        ReportState(dc);
        ReportPolygonState(dc);
        ReportBezierState(dc);
    }
    const RECT client{0, 0, kClientWidth, kClientHeight};
    const auto white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    for (const probe::Shape& shape : requested) {
        FillRect(dc, &client, white);
        // Some shapes are drawn through a second context of the same window. Clearing and reading
        // back still go through the paint context, so the drawing has to arrive in the window's
        // shared pixels.
        const HDC drawing = shape.throughGetDC ? GetDC(hwnd) : dc;
        const HGDIOBJ pen = MakePen(shape);
        const HGDIOBJ brush = MakeBrush(shape);
        const HGDIOBJ oldPen = SelectObject(drawing, pen);
        const HGDIOBJ oldBrush = SelectObject(drawing, brush);
        // Blue under the left half gives a raster operation two different destinations. For a box
        // from 10 to 50 it covers columns 10 to 29. A green pen with R2_XORPEN then shows as C
        // over the blue and as M over the white.
        if (shape.underlay) {
            const RECT half{std::min(shape.left, shape.right), std::min(shape.top, shape.bottom),
                            (shape.left + shape.right) / 2, std::max(shape.top, shape.bottom)};
            const HBRUSH blue = CreateSolidBrush(kUnderlayColour);
            FillRect(drawing, &half, blue);
            DeleteObject(blue);
        }
        const int oldRop2 = SetROP2(drawing, shape.rop2);
        const int oldBkMode = SetBkMode(drawing, shape.bkMode);
        const COLORREF oldBkColour = SetBkColor(drawing, shape.bkColour);
        const int oldFillMode = SetPolyFillMode(drawing, shape.fillMode);
        POINT oldBrushOrg{};
        SetBrushOrgEx(drawing, shape.brushOrgX, shape.brushOrgY, &oldBrushOrg);
        Draw(drawing, shape);
        SetBrushOrgEx(drawing, oldBrushOrg.x, oldBrushOrg.y, nullptr);
        SetPolyFillMode(drawing, oldFillMode);
        SetBkColor(drawing, oldBkColour);
        SetBkMode(drawing, oldBkMode);
        SetROP2(drawing, oldRop2);
        // The old pen and brush go back first, because an object still selected into a device
        // context must not be deleted.
        SelectObject(drawing, oldPen);
        SelectObject(drawing, oldBrush);
        DeleteObject(pen);
        DeleteObject(brush);
        if (shape.throughGetDC) {
            ReleaseDC(hwnd, drawing);
        }
        Report(dc, shape);
    }
}

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // One paint does all the work. Destroying the window afterwards leads to WM_DESTROY, which
    // posts the quit message that ends the loop in WinMain.
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(hwnd, &paint);
        DrawAll(hwnd, dc);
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

// Splits at spaces only. Runs of spaces, and those at either end, give no empty words, so a text
// of nothing but spaces gives an empty list.
std::vector<std::string> Words(const char* text) {
    std::vector<std::string> words;
    std::string word;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == ' ') {
            if (!word.empty()) {
                words.push_back(word);
            }
            word.clear();
        } else {
            word += *c;
        }
    }
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

// Fills requested and sets asGrid. False means the request was not understood, and WinMain then
// prints the usage text; an unset or empty variable is no error and asks for the whole table.
bool ParseRequest(const char* request) {
    const std::vector<probe::Shape> table = probe::ShapeTable();
    if (request == nullptr || *request == '\0') {
        requested = table;
        return true;
    }
    const std::vector<std::string> argv = Words(request);
    const auto argc = static_cast<int>(argv.size());
    asGrid = true;
    // Shapes come out in the order they were named. A name not in the table is skipped, and the
    // request fails only if no name matched.
    if (argc >= 1 && argv[0] == "grid") {
        for (int i = 1; i < argc; ++i) {
            for (const probe::Shape& shape : table) {
                if (shape.name == argv[i]) {
                    requested.push_back(shape);
                }
            }
        }
        return !requested.empty();
    }
    // The word count tells the forms apart: 9 for a plain box, 11 with a corner size, 13 with
    // radial points and 14 with a direction. Eleven words are accepted for roundrect alone.
    const bool roundRect = argc == 11 && argv[1] == "roundrect";
    if ((argc == 9 || roundRect || argc == 13 || argc == 14) && argv[0] == "draw") {
        probe::Shape shape;
        shape.name = "drawn";
        const struct {
            const char* name;
            probe::Kind kind;
        } kinds[] = {{"ellipse", probe::Kind::Ellipse},   {"line", probe::Kind::Line}, {"polyline", probe::Kind::Polyline},
                     {"linepath", probe::Kind::LinePath}, {"arc", probe::Kind::Arc},   {"pie", probe::Kind::Pie},
                     {"chord", probe::Kind::Chord},       {"roundrect", probe::Kind::RoundRect}};
        // The list above has no entry for "rectangle"; that word keeps this default, as does any
        // word the list lacks.
        shape.kind = probe::Kind::Rectangle;
        for (const auto& k : kinds) {
            if (argv[1] == k.name) {
                shape.kind = k.kind;
            }
        }
        if (roundRect) {
            shape.cornerWidth = std::atoi(argv[9].c_str());
            shape.cornerHeight = std::atoi(argv[10].c_str());
        }
        // The numbers go through atoi, so a word that is not a number counts as 0. PEN is the
        // numeric GDI style, and a negative one draws without a pen.
        shape.penStyle = std::atoi(argv[2].c_str());
        shape.penWidth = std::atoi(argv[3].c_str());
        shape.brush = std::atoi(argv[4].c_str()) != 0;
        shape.left = std::atoi(argv[5].c_str());
        shape.top = std::atoi(argv[6].c_str());
        shape.right = std::atoi(argv[7].c_str());
        shape.bottom = std::atoi(argv[8].c_str());
        if (argc >= 13) {
            shape.xStart = std::atoi(argv[9].c_str());
            shape.yStart = std::atoi(argv[10].c_str());
            shape.xEnd = std::atoi(argv[11].c_str());
            shape.yEnd = std::atoi(argv[12].c_str());
            // Only a fourteenth word of exactly "cw" gives clockwise; thirteen words, or another
            // last word, give counterclockwise.
            shape.clockwise = argc == 14 && argv[13] == "cw";
        }
        requested.push_back(shape);
        return true;
    }
    // Five words come before the coordinates, so whole pairs make the count odd. The least
    // accepted, 9, is a polygon of two points: the loop runs for i = 5 and 7.
    if (argc >= 9 && argc % 2 == 1 && argv[0] == "polygon") {
        probe::Figure figure{"drawn", {}};
        for (int i = 5; i + 1 < argc; i += 2) {
            figure.points.push_back({std::atoi(argv[i].c_str()), std::atoi(argv[i + 1].c_str())});
        }
        const probe::Pen pen{"drawn", std::atoi(argv[1].c_str()), std::atoi(argv[2].c_str())};
        requested.push_back(probe::PolygonShape("drawn", figure, pen, std::atoi(argv[3].c_str()) != 0,
                                                std::atoi(argv[4].c_str()), R2_COPYPEN));
        return true;
    }
    return false;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    if (!ParseRequest(std::getenv("SHAPES_PROBE"))) {
        std::fprintf(stderr, "SHAPES_PROBE: grid NAME... | draw KIND PEN WIDTH BRUSH L T R B [XS YS XE YE [cw] | CW CH]"
                             " | polygon PEN WIDTH BRUSH MODE X Y X Y...\n");
        return 2;
    }
    WNDCLASSA wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "ShapesProbe";
    RegisterClassA(&wc);
    // A WS_POPUP window without border or caption is all client area, so the size given here is
    // exactly the client size the shapes are clipped to.
    const HWND hwnd = CreateWindowExA(0, "ShapesProbe", "Shapes probe", WS_POPUP, 0, 0, kClientWidth,
                                      kClientHeight, nullptr, nullptr, instance, nullptr);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    // UpdateWindow sends WM_PAINT straight to ProbeProc instead of queueing it, so the shapes are
    // normally drawn and reported before the loop below starts.
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        DispatchMessageA(&msg);
    }
    return 0;
}
