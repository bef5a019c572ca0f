// GDI32 under the API fuzzer: objects, context state and every figure, with
// pens up to 2^31-1 wide and coordinates at the edges of int.
#include <windows.h>

#include <vector>

#include "calls.h"

namespace fuzz_api {

namespace {

// Each entry of kCalls decodes the arguments of one GDI32 call from the fuzzer's bytes through
// Arguments and makes the call. Entries that create an object, a region or a device context hand
// the result to Keep, and later entries draw it back through Context, Object or Brush, so a pen
// made by one call can be selected, drawn with and deleted by others. A deleted handle stays in
// the pool, so later calls can meet it stale. The two pen helpers serve the CreatePen entry, and
// Gdi32Calls gives the table to the harness, which picks entries by position.
int PenStyle(Arguments& a) {
    // OneOf first draws a number from 0 to 15 and returns a raw 32-bit value on 0, so a style is
    // not limited to this list. The 7 is one past PS_INSIDEFRAME, which is 6, and 0x10000 sets a
    // bit above all the named styles here. The cast keeps the bits, so a raw 0xFFFFFFFF arrives as
    // style -1. Once the input has run out, the draws give 0 and the style is PS_SOLID.
    return static_cast<int>(
        a.OneOf({PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL, PS_INSIDEFRAME, 7, 0x10000}));
}

// Picks a pen width from one of two sources: a list weighted to small widths and powers of two, or
// Coordinate, which adds window-sized values and neighbours of the int edges. Neither source is
// clamped, so zero and negative widths reach CreatePen too. For example, Coordinate can take the
// edge INT_MAX and add 3 in unsigned arithmetic, which wraps to -2147483646. The CreatePen entry
// calls this after PenStyle and before Colour, and that order decides which input bytes become the
// width.
int PenWidth(Arguments& a) {
    // The Bool is drawn first and only the chosen branch consumes further input. OneOf takes
    // uint32_t values in braces, where a constant such as -1 would be a narrowing error, so
    // negative widths are written as their bit patterns: the cast turns 0x80000000 into INT_MIN
    // and 0xFFFFFFFF into -1, while 0x7FFFFFFF stays INT_MAX. With no input left, Bool is false
    // and Coordinate returns its first edge, so the width is 0.
    return a.Bool() ? static_cast<int>(a.OneOf({0, 1, 2, 3, 5, 16, 100, 255, 1 << 16, 1 << 20, 1 << 26, 1 << 30,
                                                 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF}))
                    : a.Coordinate();
}

// Arguments are drawn into named locals, one statement each, and at most one draw is left inside
// the GDI call. C++ does not fix the order in which a call's arguments are evaluated, so two draws
// there could make one saved input mean different calls under different compilers. Braced lists,
// as in the LOGBRUSH, are evaluated left to right and may hold several. An entry's index is its
// slot number: one inserted before CreatePen, at index 2, would change what a saved slot of 2
// runs. The lambdas capture nothing, so state shared between calls lives in Arguments.
const Call kCalls[] = {
    FUZZ_CALL(GetStockObject, a.Keep(GetStockObject(static_cast<int>(a.OneOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 18, 19, 20,
                                                                               0xFFFFFFFF}))))),
    FUZZ_CALL(CreateSolidBrush, a.Keep(static_cast<HGDIOBJ>(CreateSolidBrush(a.Colour())))),
    FUZZ_CALL(CreatePen, {
        const int style = PenStyle(a);
        const int width = PenWidth(a);
        a.Keep(static_cast<HGDIOBJ>(CreatePen(style, width, a.Colour())));
    }),
    FUZZ_CALL(CreateHatchBrush, {
        const int hatch = static_cast<int>(a.OneOf({HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS,
                                                    HS_DIAGCROSS, 6, 11, 12, 0xFFFFFFFF}));
        a.Keep(static_cast<HGDIOBJ>(CreateHatchBrush(hatch, a.Colour())));
    }),
    FUZZ_CALL(CreateBrushIndirect, {
        LOGBRUSH brush{a.OneOf({BS_SOLID, BS_NULL, BS_HATCHED, 3, 5, 100}), a.Colour(), a.OneOf({0, 3, 5, 6, 100})};
        a.Keep(static_cast<HGDIOBJ>(CreateBrushIndirect(a.Index(8) == 0 ? nullptr : &brush)));
    }),
    FUZZ_CALL(SelectObject, {
        const HDC context = a.Context();
        SelectObject(context, a.Object());
    }),
    FUZZ_CALL(DeleteObject, DeleteObject(a.Object())),
    FUZZ_CALL(GetObjectA, {
        unsigned char buffer[64];
        const HGDIOBJ object = a.Object();
        const int size = static_cast<int>(a.OneOf({0, 4, 8, 12, 16, sizeof(LOGPEN), sizeof(LOGBRUSH), 64}));
        GetObjectA(object, size, a.Bool() ? buffer : nullptr);
    }),
    FUZZ_CALL(FillRect, {
        RECT rect;
        const HDC context = a.Context();
        const RECT* pointer = a.Rect(rect);
        FillRect(context, pointer, a.Brush());
    }),
    FUZZ_CALL(FrameRect, {
        RECT rect;
        const HDC context = a.Context();
        const RECT* pointer = a.Rect(rect);
        FrameRect(context, pointer, a.Brush());
    }),
    FUZZ_CALL(PatBlt, {
        const HDC context = a.Context();
        const int x = a.Coordinate();
        const int y = a.Coordinate();
        const int width = a.Coordinate();
        const int height = a.Coordinate();
        PatBlt(context, x, y, width, height, a.OneOf({PATCOPY, DSTINVERT, BLACKNESS, WHITENESS, 0x005A0049}));
    }),
    FUZZ_CALL(Ellipse, {
        const HDC context = a.Context();
        const int left = a.Coordinate();
        const int top = a.Coordinate();
        const int right = a.Coordinate();
        Ellipse(context, left, top, right, a.Coordinate());
    }),
    FUZZ_CALL(Rectangle, {
        const HDC context = a.Context();
        const int left = a.Coordinate();
        const int top = a.Coordinate();
        const int right = a.Coordinate();
        Rectangle(context, left, top, right, a.Coordinate());
    }),
    FUZZ_CALL(RoundRect, {
        const HDC context = a.Context();
        const int left = a.Coordinate();
        const int top = a.Coordinate();
        const int right = a.Coordinate();
        const int bottom = a.Coordinate();
        const int width = a.Coordinate();
        RoundRect(context, left, top, right, bottom, width, a.Coordinate());
    }),
    FUZZ_CALL(Arc, {
        const HDC context = a.Context();
        int v[8];
        for (int& value : v) {
            // Fills v in index order, so the input's order is fixed although Arc takes eight
            // numbers. The first four are the bounding rectangle, and the last four are two points
            // whose directions from the centre set where the arc starts and ends. Each is drawn
            // independently, so the two points may coincide or lie on the centre. If the input
            // runs out before this loop, all eight are 0: an empty rectangle with both points at
            // the origin.
            value = a.Coordinate();
        }
        Arc(context, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    }),
    FUZZ_CALL(Pie, {
        const HDC context = a.Context();
        int v[8];
        for (int& value : v) {
            // The layout is the same as for Arc, but Pie also joins both ends of the curve to the
            // centre and fills the wedge, so these values reach the brush as well as the pen.
            // Nothing sorts the corners: v[0] may exceed v[2] and v[1] may exceed v[3], which
            // gives a rectangle with its sides swapped. Sorting them here would take those cases
            // away from the fuzzer.
            value = a.Coordinate();
        }
        Pie(context, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    }),
    FUZZ_CALL(Chord, {
        const HDC context = a.Context();
        int v[8];
        for (int& value : v) {
            // Chord closes the curve with a straight line between its two ends instead of going
            // through the centre. The corners can lie further apart than an int can hold: with
            // v[0] at INT_MIN and v[2] at INT_MAX the width is 4294967295, so arithmetic on these
            // values needs a wider type or defined wrapping.
            value = a.Coordinate();
        }
        Chord(context, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    }),
    FUZZ_CALL(SetArcDirection, {
        const HDC context = a.Context();
        SetArcDirection(context, static_cast<int>(a.OneOf({AD_COUNTERCLOCKWISE, AD_CLOCKWISE, 0, 3})));
    }),
    FUZZ_CALL(GetArcDirection, GetArcDirection(a.Context())),
    FUZZ_CALL(Polygon, {
        std::vector<POINT> points;
        int count = 0;
        const HDC context = a.Context();
        const POINT* pointer = a.Points(points, count);
        Polygon(context, pointer, count);
    }),
    FUZZ_CALL(Polyline, {
        std::vector<POINT> points;
        int count = 0;
        const HDC context = a.Context();
        const POINT* pointer = a.Points(points, count);
        Polyline(context, pointer, count);
    }),
    FUZZ_CALL(PolyBezier, {
        std::vector<POINT> points;
        int count = 0;
        const HDC context = a.Context();
        const POINT* pointer = a.Points(points, count);
        PolyBezier(context, pointer, static_cast<DWORD>(count));
    }),
    FUZZ_CALL(PolyBezierTo, {
        std::vector<POINT> points;
        int count = 0;
        const HDC context = a.Context();
        const POINT* pointer = a.Points(points, count);
        PolyBezierTo(context, pointer, static_cast<DWORD>(count));
    }),
    FUZZ_CALL(SetPolyFillMode, {
        const HDC context = a.Context();
        SetPolyFillMode(context, static_cast<int>(a.OneOf({ALTERNATE, WINDING, 0, 3})));
    }),
    FUZZ_CALL(GetPolyFillMode, GetPolyFillMode(a.Context())),
    FUZZ_CALL(SetPixel, {
        const HDC context = a.Context();
        const int x = a.Coordinate();
        const int y = a.Coordinate();
        SetPixel(context, x, y, a.Colour());
    }),
    FUZZ_CALL(GetPixel, {
        const HDC context = a.Context();
        const int x = a.Coordinate();
        GetPixel(context, x, a.Coordinate());
    }),
    FUZZ_CALL(SetBkColor, {
        const HDC context = a.Context();
        SetBkColor(context, a.Colour());
    }),
    FUZZ_CALL(GetBkColor, GetBkColor(a.Context())),
    FUZZ_CALL(SetBkMode, {
        const HDC context = a.Context();
        SetBkMode(context, static_cast<int>(a.OneOf({TRANSPARENT, OPAQUE, 0, 3})));
    }),
    FUZZ_CALL(GetBkMode, GetBkMode(a.Context())),
    FUZZ_CALL(SetROP2, {
        const HDC context = a.Context();
        SetROP2(context, static_cast<int>(a.OneOf({R2_BLACK, R2_NOT, R2_XORPEN, R2_NOTXORPEN, R2_COPYPEN, R2_MERGEPEN,
                                                   R2_NOP, R2_WHITE, 0, 17})));
    }),
    FUZZ_CALL(GetROP2, GetROP2(a.Context())),
    FUZZ_CALL(MoveToEx, {
        POINT previous;
        const HDC context = a.Context();
        const int x = a.Coordinate();
        const int y = a.Coordinate();
        MoveToEx(context, x, y, a.Point(previous));
    }),
    FUZZ_CALL(LineTo, {
        const HDC context = a.Context();
        const int x = a.Coordinate();
        LineTo(context, x, a.Coordinate());
    }),
    FUZZ_CALL(SetBrushOrgEx, {
        POINT previous;
        const HDC context = a.Context();
        const int x = a.Coordinate();
        const int y = a.Coordinate();
        SetBrushOrgEx(context, x, y, a.Point(previous));
    }),
    FUZZ_CALL(GetBrushOrgEx, {
        POINT origin;
        GetBrushOrgEx(a.Context(), &origin);
    }),
    FUZZ_CALL(CreateRectRgn, {
        const int left = a.Coordinate();
        const int top = a.Coordinate();
        const int right = a.Coordinate();
        a.Keep(static_cast<HGDIOBJ>(CreateRectRgn(left, top, right, a.Coordinate())));
    }),
    FUZZ_CALL(CreateRectRgnIndirect, {
        RECT rect;
        a.Keep(static_cast<HGDIOBJ>(CreateRectRgnIndirect(a.Rect(rect))));
    }),
    FUZZ_CALL(CreateEllipticRgn, {
        const int left = a.Coordinate();
        const int top = a.Coordinate();
        const int right = a.Coordinate();
        a.Keep(static_cast<HGDIOBJ>(CreateEllipticRgn(left, top, right, a.Coordinate())));
    }),
    FUZZ_CALL(CreateEllipticRgnIndirect, {
        RECT rect;
        a.Keep(static_cast<HGDIOBJ>(CreateEllipticRgnIndirect(a.Rect(rect))));
    }),
    FUZZ_CALL(CreatePolygonRgn, {
        std::vector<POINT> points;
        int count = 0;
        const POINT* pointer = a.Points(points, count);
        a.Keep(static_cast<HGDIOBJ>(CreatePolygonRgn(pointer, count, static_cast<int>(a.OneOf({ALTERNATE, WINDING, 0})))));
    }),
    FUZZ_CALL(CombineRgn, {
        const auto destination = static_cast<HRGN>(a.Object());
        const auto first = static_cast<HRGN>(a.Object());
        const auto second = static_cast<HRGN>(a.Object());
        CombineRgn(destination, first, second,
                   static_cast<int>(a.OneOf({RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF, RGN_COPY, 0, 6})));
    }),
    FUZZ_CALL(SetRectRgn, {
        const auto region = static_cast<HRGN>(a.Object());
        const int left = a.Coordinate();
        const int top = a.Coordinate();
        const int right = a.Coordinate();
        SetRectRgn(region, left, top, right, a.Coordinate());
    }),
    FUZZ_CALL(OffsetRgn, {
        const auto region = static_cast<HRGN>(a.Object());
        const int x = a.Coordinate();
        OffsetRgn(region, x, a.Coordinate());
    }),
    FUZZ_CALL(PtInRegion, {
        const auto region = static_cast<HRGN>(a.Object());
        const int x = a.Coordinate();
        PtInRegion(region, x, a.Coordinate());
    }),
    FUZZ_CALL(GetRgnBox, {
        RECT box;
        const auto region = static_cast<HRGN>(a.Object());
        GetRgnBox(region, a.Bool() ? &box : nullptr);
    }),
    FUZZ_CALL(EqualRgn, {
        const auto first = static_cast<HRGN>(a.Object());
        EqualRgn(first, static_cast<HRGN>(a.Object()));
    }),
    FUZZ_CALL(SelectClipRgn, {
        const HDC context = a.Context();
        SelectClipRgn(context, static_cast<HRGN>(a.Object()));
    }),
    FUZZ_CALL(FillRgn, {
        const HDC context = a.Context();
        const auto region = static_cast<HRGN>(a.Object());
        FillRgn(context, region, a.Brush());
    }),
    FUZZ_CALL(PaintRgn, {
        const HDC context = a.Context();
        PaintRgn(context, static_cast<HRGN>(a.Object()));
    }),
    FUZZ_CALL(FrameRgn, {
        const HDC context = a.Context();
        const auto region = static_cast<HRGN>(a.Object());
        const HBRUSH brush = a.Brush();
        const int width = a.Coordinate();
        FrameRgn(context, region, brush, width, a.Coordinate());
    }),
    FUZZ_CALL(GetObjectType, GetObjectType(a.Object())),
    FUZZ_CALL(CreateDCA, a.Keep(CreateDCA(a.Bool() ? "DISPLAY" : (a.Bool() ? "printer" : nullptr), nullptr, nullptr,
                                          nullptr))),
    FUZZ_CALL(DeleteDC, DeleteDC(a.Context())),
    FUZZ_CALL(GetDeviceCaps, {
        const HDC context = a.Context();
        GetDeviceCaps(context, static_cast<int>(a.OneOf({HORZRES, VERTRES, BITSPIXEL, LOGPIXELSX, RASTERCAPS, 1})));
    }),
    FUZZ_CALL(SetMapMode, {
        const HDC context = a.Context();
        SetMapMode(context, static_cast<int>(a.OneOf({MM_TEXT, MM_LOMETRIC, MM_HIMETRIC, MM_LOENGLISH, MM_HIENGLISH,
                                                       MM_TWIPS, MM_ISOTROPIC, MM_ANISOTROPIC, 0, 9})));
    }),
    FUZZ_CALL(GetMapMode, GetMapMode(a.Context())),
    FUZZ_CALL(SetWindowExtEx, {
        SIZE previous;
        const HDC context = a.Context();
        const int x = a.Coordinate();
        const int y = a.Coordinate();
        SetWindowExtEx(context, x, y, a.Bool() ? &previous : nullptr);
    }),
    FUZZ_CALL(GetWindowExtEx, {
        SIZE size;
        const HDC context = a.Context();
        GetWindowExtEx(context, a.Bool() ? &size : nullptr);
    }),
    FUZZ_CALL(SetViewportExtEx, {
        SIZE previous;
        const HDC context = a.Context();
        const int x = a.Coordinate();
        const int y = a.Coordinate();
        SetViewportExtEx(context, x, y, a.Bool() ? &previous : nullptr);
    }),
    FUZZ_CALL(GetViewportExtEx, {
        SIZE size;
        const HDC context = a.Context();
        GetViewportExtEx(context, a.Bool() ? &size : nullptr);
    }),
    FUZZ_CALL(SetWindowOrgEx, {
        POINT previous;
        const HDC context = a.Context();
        const int x = a.Coordinate();
        const int y = a.Coordinate();
        SetWindowOrgEx(context, x, y, a.Point(previous));
    }),
    FUZZ_CALL(GetWindowOrgEx, {
        POINT origin;
        const HDC context = a.Context();
        GetWindowOrgEx(context, a.Bool() ? &origin : nullptr);
    }),
    FUZZ_CALL(SetViewportOrgEx, {
        POINT previous;
        const HDC context = a.Context();
        const int x = a.Coordinate();
        const int y = a.Coordinate();
        SetViewportOrgEx(context, x, y, a.Point(previous));
    }),
    FUZZ_CALL(GetViewportOrgEx, {
        POINT origin;
        const HDC context = a.Context();
        GetViewportOrgEx(context, a.Bool() ? &origin : nullptr);
    }),
    FUZZ_CALL(OffsetWindowOrgEx, {
        POINT previous;
        const HDC context = a.Context();
        const int x = a.Coordinate();
        const int y = a.Coordinate();
        OffsetWindowOrgEx(context, x, y, a.Point(previous));
    }),
    FUZZ_CALL(OffsetViewportOrgEx, {
        POINT previous;
        const HDC context = a.Context();
        const int x = a.Coordinate();
        const int y = a.Coordinate();
        OffsetViewportOrgEx(context, x, y, a.Point(previous));
    }),
    FUZZ_CALL(ScaleWindowExtEx, {
        SIZE previous;
        const HDC context = a.Context();
        const int xNum = a.Coordinate();
        const int xDenom = a.Coordinate();
        const int yNum = a.Coordinate();
        const int yDenom = a.Coordinate();
        ScaleWindowExtEx(context, xNum, xDenom, yNum, yDenom, a.Bool() ? &previous : nullptr);
    }),
    FUZZ_CALL(ScaleViewportExtEx, {
        SIZE previous;
        const HDC context = a.Context();
        const int xNum = a.Coordinate();
        const int xDenom = a.Coordinate();
        const int yNum = a.Coordinate();
        const int yDenom = a.Coordinate();
        ScaleViewportExtEx(context, xNum, xDenom, yNum, yDenom, a.Bool() ? &previous : nullptr);
    }),
    FUZZ_CALL(LPtoDP, {
        std::vector<POINT> points;
        int count = 0;
        const HDC context = a.Context();
        LPtoDP(context, const_cast<POINT*>(a.Points(points, count)), count);
    }),
    FUZZ_CALL(DPtoLP, {
        std::vector<POINT> points;
        int count = 0;
        const HDC context = a.Context();
        DPtoLP(context, const_cast<POINT*>(a.Points(points, count)), count);
    }),
};

}  // namespace

// The harness stores this span at index 1 of kFamilies, so a family byte of 1 or 9 selects it,
// since 9 modulo 8 is 1. A slot byte of 66 then gives 66 modulo 64, which is 2, the CreatePen
// entry. The call happens while kFamilies is initialized, in no fixed order relative to other
// source files' start-up code, so this function must not depend on anything set up at run time.
std::span<const Call> Gdi32Calls() {
    // The span takes its length from the array's type, so a new entry needs no count changed here.
    // It holds only a pointer and that length, which stay valid because kCalls has static storage
    // and lives as long as the program.
    return kCalls;
}

}  // namespace fuzz_api
