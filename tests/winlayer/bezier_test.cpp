// Bézier curves: the flattened path on its own (its ends, its closeness to
// the curve, its cost outside the reach) and PolyBezier / PolyBezierTo
// through a device context (the results and current positions Wine gives,
// and the pixels of the lines through the flattened path).
#include "gdi_fixture.h"
#include "winlayer/gdi32/raster/bezier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using winlayer::PixelRect;
using winlayer::Vertex;

const PixelRect kScreen{0, 0, 640, 480};

struct Curve {
    const char* name;
    Vertex p[4];
};

std::vector<Vertex> Flattened(const Curve& c, const PixelRect& reach = kScreen) {
    std::vector<Vertex> path{c.p[0]};
    winlayer::AppendBezier(path, c.p[1], c.p[2], c.p[3], reach);
    return path;
}

// The distance from (x, y) to the nearest of many points along the curve.
double DistanceToCurve(const Curve& c, double x, double y) {
    double best = 1e300;
    for (int i = 0; i <= 4096; ++i) {
        const double t = i / 4096.0, u = 1 - t;
        const double w[] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
        double cx = 0, cy = 0;
        for (int k = 0; k < 4; ++k) {
            cx += w[k] * static_cast<double>(c.p[k].x);
            cy += w[k] * static_cast<double>(c.p[k].y);
        }
        best = std::min(best, std::hypot(cx - x, cy - y));
    }
    return best;
}

TEST(BezierFlattening, PathRunsFromEndToEndAndKeepsWithinAPixelOfTheCurve) {
    const Curve curves[] = {
        {"arch", {{0, 0}, {0, 100}, {100, 100}, {100, 0}}},
        {"s", {{10, 10}, {100, 200}, {200, -50}, {300, 100}}},
        {"loop", {{100, 150}, {300, 50}, {50, 50}, {250, 150}}},
        {"cusp", {{100, 100}, {250, 200}, {100, 200}, {250, 100}}},
        {"negative", {{-50, -40}, {-300, 90}, {-10, 200}, {-200, -7}}},
    };
    for (const Curve& c : curves) {
        const std::vector<Vertex> path = Flattened(c, PixelRect{-1000, -1000, 1000, 1000});
        ASSERT_GE(path.size(), 3u) << c.name;
        EXPECT_EQ(path.front().x, c.p[0].x) << c.name;
        EXPECT_EQ(path.back().x, c.p[3].x) << c.name;
        EXPECT_EQ(path.back().y, c.p[3].y) << c.name;
        for (size_t i = 0; i < path.size(); ++i) {
            const double x = static_cast<double>(path[i].x), y = static_cast<double>(path[i].y);
            EXPECT_LE(DistanceToCurve(c, x, y), 1.0) << c.name << " point " << i;
            if (i > 0) {
                // The middle of each line too: the curve is flat where it is drawn.
                const double mx = (x + static_cast<double>(path[i - 1].x)) / 2;
                const double my = (y + static_cast<double>(path[i - 1].y)) / 2;
                EXPECT_LE(DistanceToCurve(c, mx, my), 1.6) << c.name << " line " << i;
            }
        }
    }
}

TEST(BezierFlattening, StraightAndPointCurvesAreOneLine) {
    const Curve straight{"straight", {{100, 100}, {110, 100}, {120, 100}, {130, 100}}};
    const Curve point{"point", {{120, 120}, {120, 120}, {120, 120}, {120, 120}}};
    for (const Curve& c : {straight, point}) {
        const std::vector<Vertex> path = Flattened(c);
        ASSERT_EQ(path.size(), 2u) << c.name;
        EXPECT_EQ(path[1].x, c.p[3].x);
    }
}

// Curves across the whole 32-bit range: only the part near the reach is
// halved, so the points stay few; a curve whose control points all miss the
// reach is one line.
TEST(BezierFlattening, CostFollowsTheReachNotTheCurvesSize) {
    const Curve huge{"huge", {{-2000000000, 100}, {300, 2000000000}, {2000000000, -2000000000}, {300, 200}}};
    const Curve wide{"wide", {{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MIN}, {INT32_MIN, INT32_MAX}, {INT32_MAX, INT32_MAX}}};
    for (const Curve& c : {huge, wide}) {
        EXPECT_LT(Flattened(c).size(), 3000u) << c.name;
    }
    const Curve outside{"outside", {{1000, 1000}, {5000, 900}, {900, 7000}, {3000, 3000}}};
    EXPECT_EQ(Flattened(outside).size(), 2u);
    EXPECT_EQ(Flattened(huge, PixelRect{}).size(), 2u) << "nothing to reach";
}

class PolyBezierTest : public GdiTest {};

// Counts, bad contexts and the current position afterwards, as Wine gives
// them: PolyBezier too leaves the current position at its last point.
TEST_F(PolyBezierTest, ResultsErrorsAndCurrentPositionAsUnderWine) {
    const POINT points[] = {{10, 10}, {20, 30}, {40, 5}, {50, 50}, {60, 10}, {70, 70}, {80, 20}, {5, 5}};
    const struct {
        bool to;
        HDC dc;  // nullptr: the paint's context
        bool nullPoints;
        DWORD count;
        BOOL result;
        DWORD error;
        POINT position;
    } cases[] = {
        {false, nullptr, false, 4, TRUE, 0, {50, 50}},  {false, nullptr, false, 7, TRUE, 0, {80, 20}},
        {false, nullptr, false, 1, FALSE, 0, {1, 2}},   {false, nullptr, false, 0, FALSE, 0, {1, 2}},
        {false, nullptr, false, 5, FALSE, 0, {1, 2}},   {false, nullptr, false, 0xFFFFFFFF, FALSE, 0, {1, 2}},
        {false, nullptr, true, 0, FALSE, 0, {1, 2}},    {true, nullptr, false, 3, TRUE, 0, {40, 5}},
        {true, nullptr, false, 6, TRUE, 0, {70, 70}},   {true, nullptr, false, 4, FALSE, 0, {1, 2}},
        {true, nullptr, false, 0, FALSE, 0, {1, 2}},    {true, nullptr, true, 0, FALSE, 0, {1, 2}},
    };
    Paint([&](HDC dc) {
        for (const auto& c : cases) {
            MoveToEx(dc, 1, 2, nullptr);
            SetLastError(0);
            const POINT* list = c.nullPoints ? nullptr : points;
            const HDC target = c.dc == nullptr ? dc : c.dc;
            EXPECT_EQ(c.to ? PolyBezierTo(target, list, c.count) : PolyBezier(target, list, c.count), c.result)
                << c.to << " " << c.count;
            EXPECT_EQ(GetLastError(), c.error);
            POINT position{};
            MoveToEx(dc, 0, 0, &position);
            EXPECT_EQ(position.x, c.position.x) << c.to << " " << c.count;
            EXPECT_EQ(position.y, c.position.y) << c.to << " " << c.count;
        }
        for (const HDC bad : {static_cast<HDC>(nullptr), static_cast<HDC>(GetStockObject(BLACK_PEN))}) {
            SetLastError(0);
            EXPECT_FALSE(PolyBezier(bad, points, 4));
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
            SetLastError(0);
            EXPECT_FALSE(PolyBezierTo(bad, points, 3));
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
        }
    });
}

// A straight curve draws the pixels of the line between its ends, end
// point left out, and PolyBezierTo draws from the current position.
TEST_F(PolyBezierTest, StraightCurveDrawsItsLine) {
    Paint([](HDC dc) {
        const POINT straight[] = {{10, 20}, {20, 20}, {30, 20}, {40, 20}};
        PolyBezier(dc, straight, 4);
        MoveToEx(dc, 10, 30, nullptr);
        const POINT rest[] = {{20, 30}, {30, 30}, {40, 30}};
        PolyBezierTo(dc, rest, 3);
        for (const int y : {20, 30}) {
            EXPECT_EQ(GetPixel(dc, 9, y), RGB(255, 255, 255));
            EXPECT_EQ(GetPixel(dc, 10, y), RGB(0, 0, 0));
            EXPECT_EQ(GetPixel(dc, 39, y), RGB(0, 0, 0));
            EXPECT_EQ(GetPixel(dc, 40, y), RGB(255, 255, 255));
        }
    });
}

}  // namespace
