// Polygons and wide-pen paths on a bare surface: exact edges at the ends of
// the coordinate range, the fill rules, and mixing where strokes overlap.
#include "winlayer/gdi32/raster/polygon_raster.h"
#include "winlayer/gdi32/raster/polygon_scan.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using winlayer::FillRule;
using winlayer::Outline;
using winlayer::ShapeStyle;
using winlayer::Canvas;
using winlayer::Vertex;

constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00;
constexpr int kCopyPen = 13, kXorPen = 7;

Canvas Blank(int w, int h) {
    Canvas s;
    s.Resize(w, h);
    return s;
}

std::string Picture(const Canvas& s) {
    std::string out;
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            const uint32_t p = *s.Pixel(x, y);
            out += p == kWhite ? '.' : p == kRed ? 'r' : p == kGreen ? 'g' : p == (kWhite ^ kGreen) ? 'x' : '?';
        }
        out += '\n';
    }
    return out;
}

// Pixels that are no longer white.
std::vector<bool> Touched(const Canvas& s) {
    std::vector<bool> touched;
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            touched.push_back(*s.Pixel(x, y) != kWhite);
        }
    }
    return touched;
}

TEST(PolygonRaster, EdgesBillionsLongStayExact) {
    // The right edge runs along x = y from one end of the range to the other:
    // each row ends just left of it.
    const Vertex triangle[] = {{INT_MIN, INT_MIN}, {INT_MAX - 1, INT_MAX - 1}, {INT_MIN, INT_MAX - 1}};
    Canvas s = Blank(6, 5);
    winlayer::RasterPolygon(s, s.Bounds(), triangle, FillRule::Alternate, ShapeStyle{std::nullopt, kRed});
    EXPECT_EQ(Picture(s),
              "......\n"
              "r.....\n"
              "rr....\n"
              "rrr...\n"
              "rrrr..\n");
}

// Rows asked for one after another step each crossing on from the row
// above; rows asked for apart work each one out afresh. Both give the same
// spans, for edges of every slope and billions of pixels long.
TEST(PolygonRaster, RowsInTurnAndRowsApartGiveTheSameSpans) {
    const std::vector<std::vector<Vertex>> polygons = {
        {{INT_MIN, INT_MIN}, {INT_MAX - 1, INT_MAX - 1}, {INT_MIN, INT_MAX - 1}},
        {{150, -2000000000}, {179, 2000000000}, {-1030000000, 54}, {1970000000, 54}, {121, 110}},
        {{-7, -3}, {400, 1}, {5, 900}, {-300, 17}, {33, -600}, {34, 700}},
    };
    for (size_t p = 0; p < polygons.size(); ++p) {
        for (const FillRule rule : {FillRule::Alternate, FillRule::Winding}) {
            winlayer::PolygonScan inTurn(rule), apart(rule);
            inTurn.AddContour(polygons[p]);
            apart.AddContour(polygons[p]);
            std::vector<winlayer::Span> spans, expected;
            for (int64_t y = -1000; y < 1000; ++y) {
                inTurn.Row(y, spans);
                if (y % 3 == 0) {
                    apart.Row(y, expected);
                    ASSERT_EQ(spans.size(), expected.size()) << p << " row " << y;
                    for (size_t i = 0; i < spans.size(); ++i) {
                        EXPECT_EQ(spans[i].first, expected[i].first) << p << " row " << y;
                        EXPECT_EQ(spans[i].last, expected[i].last) << p << " row " << y;
                    }
                }
            }
        }
    }
}

TEST(PolygonRaster, WindingFillsWhereEdgesWindTwiceAndAlternateDoesNot) {
    // A square drawn twice round: every inside point has winding number 2.
    const Vertex twice[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}, {1, 1}, {5, 1}, {5, 4}, {1, 4}};
    const ShapeStyle brushOnly{std::nullopt, kRed};
    Canvas winding = Blank(7, 5);
    winlayer::RasterPolygon(winding, winding.Bounds(), twice, FillRule::Winding, brushOnly);
    EXPECT_EQ(Picture(winding),
              ".......\n"
              ".rrrr..\n"
              ".rrrr..\n"
              ".rrrr..\n"
              ".......\n");
    Canvas alternate = Blank(7, 5);
    winlayer::RasterPolygon(alternate, alternate.Bounds(), twice, FillRule::Alternate, brushOnly);
    EXPECT_EQ(Picture(alternate),
              ".......\n"
              ".......\n"
              ".......\n"
              ".......\n"
              ".......\n");
}

TEST(PolygonRaster, WideStrokesMixEachPixelOnce) {
    // A path that crosses itself and doubles back, and a polygon with a brush:
    // under XOR every pixel they touch is mixed once, by the pen or by the
    // brush, never both, and they touch what they cover under COPYPEN.
    const Vertex path[] = {{4, 4}, {40, 30}, {40, 6}, {6, 30}, {20, 2}, {20, 2}, {4, 4}};
    for (const int width : {2, 3, 6, 10}) {
        Canvas copied = Blank(48, 36), mixed = Blank(48, 36);
        const Outline pen{width, kGreen};
        winlayer::RasterWidePath(copied, copied.Bounds(), path, pen, kCopyPen);
        winlayer::RasterWidePath(mixed, mixed.Bounds(), path, pen, kXorPen);
        EXPECT_EQ(Touched(copied), Touched(mixed)) << width;
        EXPECT_EQ(Picture(mixed).find_first_of("rg?"), std::string::npos) << width;

        Canvas filled = Blank(48, 36), both = Blank(48, 36);
        winlayer::RasterPolygon(filled, filled.Bounds(), path, FillRule::Winding, ShapeStyle{pen, kRed, kCopyPen});
        winlayer::RasterPolygon(both, both.Bounds(), path, FillRule::Winding, ShapeStyle{pen, kRed, kXorPen});
        EXPECT_EQ(Touched(filled), Touched(both)) << width;
        for (int y = 0; y < both.Height(); ++y) {
            for (int x = 0; x < both.Width(); ++x) {
                EXPECT_NE(*both.Pixel(x, y), kWhite ^ kRed ^ kGreen) << width << ": " << x << "," << y;
            }
        }
    }
}

TEST(PolygonRaster, ThinOutlinesMixEachEdgeOnItsOwn) {
    // Two points: the edge there and the edge back cover the same pixels but
    // for the ends, so under XOR only the two ends are left.
    const Vertex there[] = {{1, 1}, {6, 1}};
    Canvas s = Blank(8, 3);
    winlayer::RasterPolygon(s, s.Bounds(), there, FillRule::Alternate, ShapeStyle{Outline{1, kGreen}, kRed, kXorPen});
    EXPECT_EQ(Picture(s),
              "........\n"
              ".x....x.\n"
              "........\n");
}

TEST(PolygonRaster, RoundCapsAreTheEllipseTheBrushFillsInThePensBox) {
    for (int width = 3; width <= 40; ++width) {
        Canvas cap = Blank(48, 48), ellipse = Blank(48, 48);
        const Vertex point[] = {{24, 24}};
        winlayer::RasterWidePath(cap, cap.Bounds(), point, Outline{width, kRed}, kCopyPen);
        winlayer::RasterEllipse(ellipse, ellipse.Bounds(),
                                {24 - width / 2, 24 - width / 2, 24 + (width + 1) / 2, 24 + (width + 1) / 2},
                                ShapeStyle{std::nullopt, kRed});
        EXPECT_EQ(Picture(cap), Picture(ellipse)) << width;
    }
}

}  // namespace
