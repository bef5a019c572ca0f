// Bézier curves: the flattened path on its own (Wine's points for a table of
// curves, its ends, its closeness to the curve, its bounded cost) and
// PolyBezier / PolyBezierTo through a device context (the results and
// current positions Wine gives, and the pixels of the lines through the
// flattened path).
#include "gdi_fixture.h"
#include "winlayer/gdi32/raster/bezier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using winlayer::Vertex;

struct Curve {
    const char* name;
    Vertex p[4];
};

std::vector<Vertex> Flattened(const Curve& c) {
    std::vector<Vertex> path{c.p[0]};
    winlayer::AppendBezier(path, c.p[1], c.p[2], c.p[3]);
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
        const std::vector<Vertex> path = Flattened(c);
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

// Wine's points (BeginPath, PolyBezier, EndPath, FlattenPath, GetPath) for
// curves that each show one part of its rule.
TEST(BezierFlattening, PointsAsWineFlattensThem) {
    const struct {
        const char* name;
        Vertex p[4];
        std::vector<Vertex> wine;
    } curves[] = {
        // a symmetric arch
        {"arch", {{100, 100}, {100, 200}, {200, 200}, {200, 100}},
         {{100, 100}, {101, 118}, {104, 133}, {109, 146}, {116, 156}, {123, 165}, {132, 170}, {141, 174}, {150, 175}, {159, 174}, {168, 170}, {177, 165}, {184, 156}, {191, 146}, {196, 133}, {199, 118}, {200, 109}, {200, 100}}},
        // an S
        {"s", {{110, 110}, {200, 300}, {300, 60}, {390, 200}},
         {{110, 110}, {127, 141}, {136, 153}, {144, 163}, {153, 171}, {162, 177}, {179, 185}, {197, 187}, {214, 185}, {232, 180}, {250, 174}, {286, 160}, {303, 155}, {312, 154}, {321, 154}, {339, 156}, {347, 159}, {356, 164}, {365, 170}, {373, 178}, {382, 188}, {390, 200}}},
        // a loop
        {"loop", {{100, 150}, {300, 50}, {50, 50}, {250, 150}},
         {{100, 150}, {133, 133}, {156, 117}, {171, 104}, {176, 99}, {180, 94}, {183, 86}, {183, 80}, {181, 78}, {180, 76}, {175, 75}, {171, 76}, {167, 80}, {167, 86}, {170, 94}, {179, 104}, {194, 117}, {205, 125}, {218, 133}, {233, 141}, {250, 150}}},
        // a cusp: pieces whose first control point is their start
        {"cusp", {{100, 100}, {250, 200}, {100, 200}, {250, 100}},
         {{100, 100}, {125, 118}, {143, 133}, {157, 146}, {162, 151}, {166, 156}, {171, 165}, {174, 170}, {175, 175}, {175, 175}, {175, 175}, {175, 174}, {176, 170}, {184, 156}, {193, 146}, {207, 133}, {215, 126}, {225, 118}, {237, 109}, {250, 100}}},
        // a small curve
        {"small", {{100, 100}, {101, 107}, {113, 102}, {117, 119}},
         {{100, 100}, {103, 104}, {107, 106}, {110, 107}, {113, 110}, {117, 119}}},
        // a steep curve
        {"steep", {{150, 20}, {160, 200}, {140, 300}, {152, 460}},
         {{150, 20}, {151, 37}, {152, 53}, {153, 84}, {153, 142}, {152, 196}, {151, 222}, {150, 248}, {150, 273}, {149, 298}, {148, 349}, {152, 460}}},
        // forward: the second half is one line
        {"L9_d3_p2_e", {{200, 200}, {203, 200}, {206, 203}, {209, 200}},
         {{200, 200}, {205, 201}, {209, 200}}},
        // the same curve mirrored: its second half splits
        {"L9_d3_p2_w", {{200, 200}, {197, 200}, {194, 197}, {191, 200}},
         {{200, 200}, {196, 199}, {193, 199}, {191, 200}}},
        // a long bump near the start
        {"L300_d6_p1_e", {{200, 200}, {300, 206}, {400, 200}, {500, 200}},
         {{200, 200}, {219, 201}, {238, 202}, {275, 203}, {350, 202}, {425, 201}, {500, 200}}},
        // the bump near the end: not the mirror image
        {"L300_d6_p2_e", {{200, 200}, {300, 200}, {400, 206}, {500, 200}},
         {{200, 200}, {275, 201}, {350, 202}, {500, 200}}},
        // within a pixel of the slope per whole pixel, not of the chord
        {"L16_d3_p2_e", {{200, 200}, {205, 200}, {210, 203}, {216, 200}},
         {{200, 200}, {208, 201}, {216, 200}}},
        // a control point level with the start of a backward piece
        {"r1", {{0, 0}, {0, 3}, {3, 3}, {3, 0}},
         {{0, 0}, {1, 2}, {2, 2}, {3, 2}, {3, 0}}},
        // the same, down to the eighth halving
        {"L300_p2_x16_y1", {{200, 200}, {300, 200}, {680, 201}, {500, 200}},
         {{200, 200}, {455, 200}, {543, 200}, {548, 200}, {548, 200}, {548, 200}, {547, 200}, {543, 200}, {500, 200}}},
        // ends within half a pixel: flat, however far the control points
        {"L300_p2_x-4_y1", {{200, 200}, {300, 200}, {80, 201}, {500, 200}},
         {{200, 200}, {230, 200}, {230, 200}, {500, 200}}},
        // ends as far apart in x as in y: measured along x
        {"L300_p1_x-6_y2", {{200, 200}, {20, 202}, {400, 200}, {500, 200}},
         {{200, 200}, {157, 201}, {154, 201}, {152, 201}, {157, 201}, {245, 201}, {500, 200}}},
        // stops at eight halvings
        {"L300_p2_x12_y1", {{200, 200}, {300, 200}, {560, 201}, {500, 200}},
         {{200, 200}, {410, 200}, {493, 200}, {508, 200}, {509, 200}, {509, 200}, {509, 200}, {509, 200}, {508, 200}, {500, 200}}},
        // midpoints round half up
        {"L16_d6_p1_s", {{200, 200}, {194, 205}, {200, 210}, {200, 216}},
         {{200, 200}, {198, 204}, {198, 208}, {200, 216}}},
        // negative coordinates: midpoints round toward zero
        {"clipped", {{-50, -40}, {200, 400}, {400, -300}, {700, 500}},
         {{-50, -40}, {-26, -2}, {-3, 30}, {8, 44}, {19, 56}, {31, 67}, {42, 77}, {53, 85}, {64, 93}, {75, 99}, {86, 105}, {98, 109}, {109, 113}, {131, 118}, {153, 120}, {174, 119}, {218, 113}, {262, 104}, {284, 99}, {306, 95}, {329, 92}, {351, 90}, {374, 91}, {397, 94}, {420, 100}, {444, 109}, {467, 122}, {491, 140}, {516, 163}, {528, 176}, {541, 191}, {554, 207}, {566, 225}, {592, 265}, {605, 288}, {618, 312}, {632, 339}, {645, 367}, {672, 429}, {686, 464}, {700, 500}}},
    };
    for (const auto& c : curves) {
        const std::vector<Vertex> path = Flattened({c.name, {c.p[0], c.p[1], c.p[2], c.p[3]}});
        ASSERT_EQ(path.size(), c.wine.size()) << c.name;
        for (size_t i = 0; i < path.size(); ++i) {
            EXPECT_EQ(path[i].x, c.wine[i].x) << c.name << " point " << i;
            EXPECT_EQ(path[i].y, c.wine[i].y) << c.name << " point " << i;
        }
    }
}

// Curves across the whole 32-bit range: eight halvings at most, so at most
// 256 lines, and the 32-bit arithmetic wraps without fault.
TEST(BezierFlattening, AnyCurveIsAtMost256Lines) {
    const Curve huge{"huge", {{-2000000000, 100}, {300, 2000000000}, {2000000000, -2000000000}, {300, 200}}};
    const Curve wide{"wide", {{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MIN}, {INT32_MIN, INT32_MAX}, {INT32_MAX, INT32_MAX}}};
    const Curve far{"far", {{-100000, 200}, {300, -100000}, {400, 100000}, {100000, 250}}};
    for (const Curve& c : {huge, wide, far}) {
        EXPECT_LE(Flattened(c).size(), 257u) << c.name;
    }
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
