// Hatched brushes, CreateBrushIndirect, the brush origin and the handles
// FillRect and FrameRect take, with the platform's return values. Their
// pixels are compared with the platform's by the shapes probe.
#include "gdi_fixture.h"

#include <climits>
#include <cstring>

namespace {

class BrushTest : public GdiTest {};

constexpr COLORREF kColour = 0x01020304;  // kept whole, top byte included

// What could be read back from a brush. When created is false the other two are zero, so a refused
// case is written {false, 0, 0}.
struct Reported {
    bool created;
    UINT style;
    ULONG_PTR hatch;
};

// Reads the brush back through GetObjectA instead of trusting the handle. A null handle and a read
// that does not return the full size both count as not created. The colour is checked here, so
// callers must create their brushes with kColour; the odd starting values keep an unwritten field
// from passing for a real one.
Reported Report(HBRUSH brush) {
    LOGBRUSH logBrush{0xAA, 0xBB, 0xCC};
    if (brush == nullptr || GetObjectA(brush, sizeof logBrush, &logBrush) != static_cast<int>(sizeof logBrush)) {
        return {false, 0, 0};
    }
    EXPECT_EQ(logBrush.lbColor, kColour);
    return {true, logBrush.lbStyle, logBrush.lbHatch};
}

// HS_HORIZONTAL to HS_DIAGCROSS hatch; the six styles after them make a
// solid brush; anything else is refused.
TEST_F(BrushTest, CreateHatchBrushTakesSixStylesMakesTheNextSixSolidAndRefusesTheRest) {
    // The rows sit on both sides of each boundary: HS_DIAGCROSS is 5, so 6 is the first solid
    // style, 11 the last, and 12 the first refused. The negative rows catch a check that tests
    // only the upper end.
    const struct {
        int style;
        Reported want;
    } cases[] = {
        {HS_HORIZONTAL, {true, BS_HATCHED, HS_HORIZONTAL}}, {HS_VERTICAL, {true, BS_HATCHED, HS_VERTICAL}},
        {HS_FDIAGONAL, {true, BS_HATCHED, HS_FDIAGONAL}},   {HS_BDIAGONAL, {true, BS_HATCHED, HS_BDIAGONAL}},
        {HS_CROSS, {true, BS_HATCHED, HS_CROSS}},           {HS_DIAGCROSS, {true, BS_HATCHED, HS_DIAGCROSS}},
        {6, {true, BS_SOLID, 0}},                           {11, {true, BS_SOLID, 0}},
        {12, {false, 0, 0}},                                {100, {false, 0, 0}},
        {-1, {false, 0, 0}},                                {INT_MIN, {false, 0, 0}},
    };
    for (const auto& c : cases) {
        const HBRUSH brush = CreateHatchBrush(c.style, kColour);
        const Reported got = Report(brush);
        EXPECT_EQ(got.created, c.want.created) << c.style;
        EXPECT_EQ(got.style, c.want.style) << c.style;
        EXPECT_EQ(got.hatch, c.want.hatch) << c.style;
        // This also runs for refused styles, where brush is null; the result is not looked at.
        DeleteObject(brush);
    }
    // Every brush made in the loop must be gone again, so a creation that failed halfway and kept
    // its object would show here.
    EXPECT_EQ(winlayer::LiveGdiObjectCount(), 0u);
}

TEST_F(BrushTest, CreateBrushIndirectMakesSolidNullAndHatchedBrushesOnly) {
    // The hatch field matters only for BS_HATCHED: the solid row passes 7 and must read back 0.
    // Hatched rows follow the same limits as CreateHatchBrush, with 6 turning solid and 12
    // refused.
    const struct {
        LOGBRUSH in;
        Reported want;
    } cases[] = {
        {{BS_SOLID, kColour, 7}, {true, BS_SOLID, 0}},
        {{BS_HATCHED, kColour, HS_BDIAGONAL}, {true, BS_HATCHED, HS_BDIAGONAL}},
        {{BS_HATCHED, kColour, 6}, {true, BS_SOLID, 0}},
        {{BS_HATCHED, kColour, 12}, {false, 0, 0}},
        {{BS_HATCHED, kColour, ~ULONG_PTR(0)}, {false, 0, 0}},
        {{3, kColour, 0}, {false, 0, 0}},  // BS_PATTERN: no bitmap
        {{9, kColour, 0}, {false, 0, 0}},
        {{~0u, kColour, 0}, {false, 0, 0}},
    };
    for (const auto& c : cases) {
        const HBRUSH brush = CreateBrushIndirect(&c.in);
        const Reported got = Report(brush);
        EXPECT_EQ(got.created, c.want.created) << c.in.lbStyle << " " << c.in.lbHatch;
        EXPECT_EQ(got.style, c.want.style) << c.in.lbStyle << " " << c.in.lbHatch;
        EXPECT_EQ(got.hatch, c.want.hatch) << c.in.lbStyle << " " << c.in.lbHatch;
        DeleteObject(brush);
    }
    // A null brush is not a new object: the very handle of the stock brush comes back, whatever
    // the colour and hatch say. It therefore needs no DeleteObject, and the count below stays at
    // zero.
    const LOGBRUSH hollow{BS_NULL, kColour, 3};
    EXPECT_EQ(CreateBrushIndirect(&hollow), GetStockObject(NULL_BRUSH));
    EXPECT_EQ(CreateBrushIndirect(nullptr), nullptr);
    EXPECT_EQ(winlayer::LiveGdiObjectCount(), 0u);
}

// A brush fills as much of a short buffer as fits; a negative size is a
// large one.
TEST_F(BrushTest, GetObjectAFillsWhatFitsOfAShortBuffer) {
    const HBRUSH brush = CreateHatchBrush(HS_CROSS, 0x00ABCDEF);
    const int whole = sizeof(LOGBRUSH);
    // Size 4 covers just the style, and 6 stops in the middle of the colour, so the copy is cut by
    // bytes and not by fields. With 8 bytes more than the structure, the result is still the
    // structure's size.
    const struct {
        int size, want;
    } cases[] = {{0, 0}, {4, 4}, {6, 6}, {whole, whole}, {whole + 8, whole}, {-1, whole}};
    for (const auto& c : cases) {
        // The eight spare bytes keep buffer[c.want] inside the array even when the whole structure
        // is written, and the 0x77 fill makes a write beyond the reported count visible.
        unsigned char buffer[sizeof(LOGBRUSH) + 8];
        std::memset(buffer, 0x77, sizeof buffer);
        EXPECT_EQ(GetObjectA(brush, c.size, buffer), c.want) << c.size;
        LOGBRUSH expected{BS_HATCHED, 0x00ABCDEF, HS_CROSS};
        // Only the reported bytes are compared, so size 0 compares nothing and relies on the guard
        // byte check.
        EXPECT_EQ(std::memcmp(buffer, &expected, static_cast<size_t>(c.want)), 0) << c.size;
        EXPECT_EQ(buffer[c.want], 0x77) << c.size << ": written past what was reported";
    }
    DeleteObject(brush);
}

TEST_F(BrushTest, BrushOriginIsKeptAsGivenAndEachContextStartsAtZero) {
    Paint([](HDC dc) {
        // The rows form one sequence and cannot be reordered, as each expects the origin left by
        // those before it: setting (3, 5) reports (0, 0), then setting (-9, 100) reports (3, 5).
        // The INT_MAX and INT_MIN row shows that nothing is clamped or reduced to the size of a
        // pattern.
        const struct {
            bool set;
            int x, y;
            POINT want;  // what the call reports: the previous or the current origin
        } calls[] = {
            {false, 0, 0, {0, 0}},         {true, 3, 5, {0, 0}},        {true, -9, 100, {3, 5}},
            {true, INT_MAX, INT_MIN, {-9, 100}}, {false, 0, 0, {INT_MAX, INT_MIN}}, {true, 0, 0, {INT_MAX, INT_MIN}},
        };
        for (const auto& c : calls) {
            POINT point{77, 77};
            EXPECT_TRUE(c.set ? SetBrushOrgEx(dc, c.x, c.y, &point) : GetBrushOrgEx(dc, &point));
            EXPECT_EQ(point.x, c.want.x) << c.x;
            EXPECT_EQ(point.y, c.want.y) << c.y;
        }
        // Setting accepts a null pointer for the previous origin, while getting has nowhere to put
        // its answer and fails. The (4, 4) left here is what the next paint must not inherit.
        EXPECT_TRUE(SetBrushOrgEx(dc, 4, 4, nullptr));
        EXPECT_FALSE(GetBrushOrgEx(dc, nullptr));
    });
    Paint([](HDC dc) {
        POINT point{77, 77};
        EXPECT_TRUE(GetBrushOrgEx(dc, &point));
        EXPECT_EQ(point.x, 0);
        EXPECT_EQ(point.y, 0);
    });
}

TEST_F(BrushTest, BrushOriginOfAnUnknownContextFailsWithInvalidHandle) {
    const HBRUSH brush = CreateSolidBrush(kColour);
    // Three ways to be no context: null, a number that was never handed out, and a live GDI handle
    // of another kind.
    for (const HDC dc : {static_cast<HDC>(nullptr), reinterpret_cast<HDC>(0x4444), reinterpret_cast<HDC>(brush)}) {
        POINT point{77, 77};
        // Cleared before each call, so that the error read afterwards cannot be left over from the
        // one before.
        SetLastError(0);
        EXPECT_FALSE(SetBrushOrgEx(dc, 1, 2, &point));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
        SetLastError(0);
        EXPECT_FALSE(GetBrushOrgEx(dc, &point));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
        // Neither failing call may touch the output, so the starting 77 must survive both.
        EXPECT_EQ(point.x, 77);
        EXPECT_EQ(point.y, 77);
    }
    DeleteObject(brush);
}

// FillRect paints any handle that is no brush and no system colour with the
// selected brush; FrameRect refuses those and system colours, but frames
// with the selected brush when handed a pen. Both succeed with NULL_BRUSH
// and paint nothing.
TEST_F(BrushTest, FillRectAndFrameRectTakeHandlesAsThePlatformDoes) {
    constexpr COLORREF kGreen = RGB(0, 255, 0), kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0);
    const HBRUSH red = CreateSolidBrush(kRed);
    const HBRUSH green = CreateSolidBrush(kGreen);
    // An expected colour of kBlack means that nothing was painted, as each case starts on a black
    // ground; kGreen means that the selected brush was used in place of the handle.
    const struct {
        const char* name;
        HBRUSH handle;
        int fillResult;
        COLORREF filled;
        int frameResult;
        COLORREF framed;
    } cases[] = {
        {"brush", red, 1, kRed, 1, kRed},
        {"null brush", static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)), 1, kBlack, 1, kBlack},
        {"system colour", reinterpret_cast<HBRUSH>(uintptr_t(COLOR_WINDOW + 1)), 1, RGB(255, 255, 255), 0, kBlack},
        {"pen", reinterpret_cast<HBRUSH>(GetStockObject(WHITE_PEN)), 1, kGreen, 1, kGreen},
        {"null", nullptr, 1, kGreen, 0, kBlack},
        {"unknown", reinterpret_cast<HBRUSH>(uintptr_t(0xDEAD0)), 1, kGreen, 0, kBlack},
    };
    for (const auto& c : cases) {
        Paint([&](HDC dc) {
            const RECT all{0, 0, 40, 40};
            FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            // Selected only after the ground is filled, and unlike every colour passed by handle,
            // so a fallback to the selected brush can be told from the handle's own colour.
            SelectObject(dc, green);
            const RECT fill{10, 10, 20, 20};
            const RECT frame{25, 10, 35, 20};
            EXPECT_EQ(FillRect(dc, &fill, c.handle), c.fillResult) << c.name;
            EXPECT_EQ(FrameRect(dc, &frame, c.handle), c.frameResult) << c.name;
            // The first pixel lies inside the filled square. The second is on the left edge of the
            // frame, x = 25, because FrameRect leaves the inside alone and a pixel in the middle
            // would stay black in every case.
            EXPECT_EQ(GetPixel(dc, 15, 15), c.filled) << c.name;
            EXPECT_EQ(GetPixel(dc, 25, 15), c.framed) << c.name;
            // Takes green out of the context before the paint ends; the next case selects it
            // again, and it is deleted after the loop.
            SelectObject(dc, GetStockObject(WHITE_BRUSH));
        });
    }
    DeleteObject(red);
    DeleteObject(green);
}

}  // namespace
