// Regions as programs use them: the banded combination on its own, and the
// GDI32 calls, against the results, boxes and pixel counts the regions probe
// measured under Wine.
#include "gdi_fixture.h"

#include <winlayer/region.h>

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

namespace {

using winlayer::PixelRect;
using winlayer::Region;
using winlayer::RegionOp;

// Two overlapping rectangles combined every way: the area, whether one
// rectangle remains, and the bands it makes.
TEST(RegionCombine, EveryOperationOnOverlappingRectangles) {
    const Region a(PixelRect{10, 10, 110, 80});
    const Region b(PixelRect{60, 40, 160, 120});
    const struct {
        RegionOp op;
        int64_t area;
        bool simple;
        size_t rects;
    } cases[] = {
        {RegionOp::And, 50 * 40, true, 1},
        {RegionOp::Or, 100 * 70 + 100 * 80 - 50 * 40, false, 3},
        {RegionOp::Xor, 100 * 70 + 100 * 80 - 2 * 50 * 40, false, 4},
        {RegionOp::Diff, 100 * 70 - 50 * 40, false, 2},
    };
    for (const auto& c : cases) {
        const Region result = Region::Combine(a, b, c.op);
        EXPECT_EQ(result.Area(), c.area) << static_cast<int>(c.op);
        EXPECT_EQ(result.Simple(), c.simple) << static_cast<int>(c.op);
        EXPECT_EQ(result.Rects().size(), c.rects) << static_cast<int>(c.op);
    }
}

// The same pixels give the same rectangles, however they were put together:
// halves side by side and stacked merge into the whole.
TEST(RegionCombine, SamePixelsSameBands) {
    const Region whole(PixelRect{0, 0, 100, 60});
    Region pieces;
    pieces.Add({0, 0, 50, 30});
    pieces.Add({50, 0, 100, 30});
    pieces.Add({0, 30, 100, 60});
    EXPECT_EQ(pieces.Banded().Rects(), whole.Banded().Rects());
    EXPECT_EQ(Region::Combine(whole, pieces, RegionOp::Xor).Area(), 0);
}

// Rectangles at the ends of the 32-bit range: nothing overflows (offsets
// wrap as 32-bit arithmetic does).
TEST(RegionCombine, ExtremeCoordinates) {
    const Region huge(PixelRect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX});
    EXPECT_TRUE(huge.Simple());
    const Region holed = Region::Combine(huge, Region(PixelRect{0, 0, 10, 10}), RegionOp::Diff);
    EXPECT_EQ(holed.Rects().size(), 4u);
    EXPECT_FALSE(holed.Simple());
    Region moved(PixelRect{INT32_MAX - 5, 0, INT32_MAX, 5});
    moved.Offset(10, 0);
    EXPECT_EQ(moved.Bounds(), (PixelRect{INT32_MIN + 4, 0, INT32_MIN + 9, 5})) << "wrapped round";
}

// Regions already in bands combine by walking their bands together; any
// other list of rectangles by sweeping its rows. Both give the same bands,
// for every operation, from random overlapping rectangles near each other
// and far apart (seeded, so a failure repeats).
TEST(RegionCombine, BandedAndUnorderedInputsGiveTheSameBands) {
    std::mt19937 random(19);
    const auto rects = [&](int count, int spread) {
        Region region;
        for (int i = 0; i < count; ++i) {
            const int x = static_cast<int>(random() % spread) - spread / 2, y = static_cast<int>(random() % spread) - spread / 2;
            region.Add({x, y, x + 1 + static_cast<int>(random() % 40), y + 1 + static_cast<int>(random() % 40)});
        }
        return region;
    };
    for (int round = 0; round < 200; ++round) {
        const Region a = rects(1 + round % 9, round % 2 == 0 ? 60 : 400).Banded();
        const Region b = rects(1 + round % 7, round % 3 == 0 ? 60 : 2000).Banded();
        const Region unorderedA = Region::FromDisjoint(a.Rects()), unorderedB = Region::FromDisjoint(b.Rects());
        for (const RegionOp op : {RegionOp::And, RegionOp::Or, RegionOp::Xor, RegionOp::Diff}) {
            const std::vector<PixelRect> merged = Region::Combine(a, b, op).Rects();
            EXPECT_EQ(merged, Region::Combine(unorderedA, unorderedB, op).Rects()) << round << " " << static_cast<int>(op);
            EXPECT_EQ(merged, Region::Combine(a, unorderedB, op).Rects()) << round << " " << static_cast<int>(op);
        }
        const PixelRect window{-20, -10, 30, 25};
        Region clippedA = a, clippedUnordered = unorderedA;
        clippedA.IntersectWith(window);
        clippedUnordered.IntersectWith(window);
        EXPECT_EQ(clippedA.Rects(), clippedUnordered.Banded().Rects()) << round;
    }
}

class RegionApiTest : public GdiTest {};

int Count(HRGN region, const RECT& within) {
    int count = 0;
    for (int y = within.top; y < within.bottom; ++y) {
        for (int x = within.left; x < within.right; ++x) {
            count += PtInRegion(region, x, y) ? 1 : 0;
        }
    }
    return count;
}

// Ellipses leave out their box's last column and row; a box one pixel
// across reaches back one more.
TEST_F(RegionApiTest, EllipticRegionsAsWineMakesThem) {
    const struct {
        RECT box;
        int kind;
        RECT bounds;
        int pixels;
    } cases[] = {
        {{20, 20, 120, 80}, COMPLEXREGION, {20, 20, 119, 79}, 4589},
        {{21, 21, 122, 90}, COMPLEXREGION, {21, 21, 121, 89}, 5340},
        {{30, 30, 61, 61}, COMPLEXREGION, {30, 30, 60, 60}, 696},
        {{120, 80, 20, 20}, COMPLEXREGION, {20, 20, 119, 79}, 4589},
        {{10, 10, 12, 60}, SIMPLEREGION, {10, 10, 11, 59}, 49},
        {{50, 50, 50, 90}, SIMPLEREGION, {49, 50, 50, 89}, 39},
    };
    for (const auto& c : cases) {
        const HRGN region = CreateEllipticRgnIndirect(&c.box);
        RECT bounds{};
        EXPECT_EQ(GetRgnBox(region, &bounds), c.kind) << c.box.left << " " << c.box.right;
        EXPECT_EQ(bounds.left, c.bounds.left);
        EXPECT_EQ(bounds.top, c.bounds.top);
        EXPECT_EQ(bounds.right, c.bounds.right);
        EXPECT_EQ(bounds.bottom, c.bounds.bottom);
        EXPECT_EQ(Count(region, {0, 0, 200, 200}), c.pixels) << c.box.left << " " << c.box.right;
        EXPECT_EQ(GetObjectType(region), static_cast<DWORD>(OBJ_REGION));
        EXPECT_TRUE(DeleteObject(region));
        EXPECT_EQ(GetObjectType(region), 0u);
    }
}

TEST_F(RegionApiTest, CombineRgnResultsAndErrors) {
    const HRGN a = CreateRectRgn(10, 10, 110, 80);
    const HRGN b = CreateRectRgn(60, 40, 160, 120);
    const HRGN out = CreateRectRgn(1, 2, 3, 4);
    const HRGN pen = static_cast<HRGN>(GetStockObject(BLACK_PEN));
    const struct {
        HRGN destination, first, second;
        int mode;
        int result;
    } cases[] = {
        {out, a, b, RGN_AND, SIMPLEREGION},   {out, a, b, RGN_OR, COMPLEXREGION},   {out, a, b, RGN_XOR, COMPLEXREGION},
        {out, a, b, RGN_DIFF, COMPLEXREGION}, {out, a, nullptr, RGN_COPY, SIMPLEREGION}, {out, a, a, RGN_DIFF, NULLREGION},
        {out, a, b, 0, ERROR},                {out, a, b, 6, ERROR},                {out, a, nullptr, RGN_OR, ERROR},
        {nullptr, a, b, RGN_OR, ERROR},       {out, pen, b, RGN_OR, ERROR},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CombineRgn(c.destination, c.first, c.second, c.mode), c.result) << c.mode;
    }
    // Two halves make the whole, which EqualRgn sees.
    const HRGN left = CreateRectRgn(10, 10, 60, 80);
    const HRGN right = CreateRectRgn(60, 10, 110, 80);
    EXPECT_EQ(CombineRgn(left, left, right, RGN_OR), SIMPLEREGION);
    EXPECT_TRUE(EqualRgn(left, a));
    EXPECT_FALSE(EqualRgn(a, b));
    EXPECT_EQ(OffsetRgn(a, 5, -5), SIMPLEREGION);
    RECT box{};
    GetRgnBox(a, &box);
    EXPECT_EQ(box.left, 15);
    EXPECT_EQ(box.top, 5);
    EXPECT_TRUE(SetRectRgn(out, 90, 70, 30, 20));
    GetRgnBox(out, &box);
    EXPECT_EQ(box.left, 30);
    EXPECT_EQ(box.bottom, 70);
    for (const HRGN r : {a, b, out, left, right}) {
        DeleteObject(r);
    }
}

// The context draws only inside its copy of the clip region, which outlives
// the region; a null region lifts the clip, and SelectObject selects a
// region as the clip.
TEST_F(RegionApiTest, ClipRegionLimitsEveryDrawing) {
    Paint([](HDC dc) {
        const HRGN region = CreateRectRgn(50, 50, 60, 60);
        EXPECT_EQ(SelectClipRgn(dc, region), SIMPLEREGION);
        DeleteObject(region);
        const RECT all{0, 0, 200, 150};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        MoveToEx(dc, 0, 55, nullptr);
        LineTo(dc, 200, 55);
        EXPECT_EQ(GetPixel(dc, 55, 55), RGB(0, 0, 0));
        EXPECT_EQ(GetPixel(dc, 49, 55), RGB(255, 255, 255)) << "outside the clip, yet read";
        EXPECT_EQ(GetPixel(dc, 60, 59), RGB(255, 255, 255));
        EXPECT_EQ(SelectClipRgn(dc, nullptr), SIMPLEREGION);
        SetPixel(dc, 10, 10, RGB(0, 0, 0));
        EXPECT_EQ(GetPixel(dc, 10, 10), RGB(0, 0, 0));
        const HRGN small = CreateRectRgn(0, 0, 5, 5);
        EXPECT_EQ(reinterpret_cast<intptr_t>(SelectObject(dc, small)), SIMPLEREGION);
        SetPixel(dc, 20, 20, RGB(0, 0, 0));
        EXPECT_EQ(GetPixel(dc, 20, 20), RGB(255, 255, 255));
        EXPECT_EQ(SelectClipRgn(dc, static_cast<HRGN>(GetStockObject(BLACK_PEN))), ERROR);
        DeleteObject(small);
    });
}

TEST_F(RegionApiTest, InvalidatedRegionIsTheUpdateRegion) {
    Paint([](HDC) {});
    const HRGN two = CreateRectRgn(0, 0, 20, 20);
    const HRGN other = CreateRectRgn(100, 100, 130, 110);
    CombineRgn(two, two, other, RGN_OR);
    const HRGN update = CreateRectRgn(0, 0, 1, 1);
    ValidateRect(window, nullptr);
    EXPECT_EQ(GetUpdateRgn(window, update, FALSE), NULLREGION);
    EXPECT_TRUE(InvalidateRgn(window, two, FALSE));
    EXPECT_EQ(GetUpdateRgn(window, update, FALSE), COMPLEXREGION);
    EXPECT_TRUE(EqualRgn(update, two));
    EXPECT_EQ(GetUpdateRgn(window, nullptr, FALSE), ERROR);
    EXPECT_EQ(GetUpdateRgn(reinterpret_cast<HWND>(0x1234), update, FALSE), ERROR);
    ValidateRect(window, nullptr);
    for (const HRGN r : {two, other, update}) {
        DeleteObject(r);
    }
}

}  // namespace
