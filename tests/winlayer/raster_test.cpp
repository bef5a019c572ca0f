// The rasteriser on a bare surface: shapes, colours, inverted boxes, clipping.
#include "winlayer/gdi32/raster/raster.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using winlayer::BoxCorners;
using winlayer::PixelRect;
using winlayer::ShapeStyle;
using winlayer::Canvas;

constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00;

Canvas Blank(int w, int h) {
    Canvas s;
    s.Resize(w, h);
    return s;
}

ShapeStyle Styled(int penWidth) {
    return ShapeStyle{winlayer::Outline{penWidth, kGreen}, kRed};
}

std::string Picture(const Canvas& s) {
    std::string out;
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            const uint32_t p = *s.Pixel(x, y);
            out += p == kWhite ? '.' : p == kRed ? 'r' : p == kGreen ? 'g' : '?';
        }
        out += '\n';
    }
    return out;
}

using Raster = void (*)(Canvas&, winlayer::ClipRects, BoxCorners, const ShapeStyle&);

TEST(Raster, InvertedBoxesDrawTheSamePixels) {
    for (Raster raster : {Raster(winlayer::RasterEllipse), Raster(winlayer::RasterRectangle)}) {
        for (int pen : {1, 4}) {
            Canvas ordered = Blank(64, 48), flippedX = Blank(64, 48), flippedBoth = Blank(64, 48);
            raster(ordered, ordered.Bounds(), {10, 8, 50, 40}, Styled(pen));
            raster(flippedX, flippedX.Bounds(), {50, 8, 10, 40}, Styled(pen));
            raster(flippedBoth, flippedBoth.Bounds(), {50, 40, 10, 8}, Styled(pen));
            EXPECT_EQ(Picture(ordered), Picture(flippedX));
            EXPECT_EQ(Picture(ordered), Picture(flippedBoth));
        }
    }
}

TEST(Raster, ThinRectangleCoversTheBoxLessItsRightAndBottomEdge) {
    Canvas s = Blank(8, 6);
    winlayer::RasterRectangle(s, s.Bounds(), {1, 1, 6, 5}, Styled(1));
    EXPECT_EQ(Picture(s),
              "........\n"
              ".ggggg..\n"
              ".grrrg..\n"
              ".grrrg..\n"
              ".ggggg..\n"
              "........\n");
}

TEST(Raster, WidePenIsCentredOnTheOutline) {
    Canvas s = Blank(16, 12);
    winlayer::RasterRectangle(s, s.Bounds(), {4, 4, 12, 8}, Styled(4));
    // The 1-pixel outline would run through columns 4 and 11, rows 4 and 7; a
    // 4-pixel pen reaches two pixels out and one in beyond that line, and
    // being round it leaves out the outermost pixel of each corner.
    EXPECT_EQ(Picture(s),
              "................\n"
              "................\n"
              "...ggggggggg....\n"
              "..ggggggggggg...\n"
              "..ggggggggggg...\n"
              "..ggggggggggg...\n"
              "..ggggggggggg...\n"
              "..ggggggggggg...\n"
              "...ggggggggg....\n"
              "................\n"
              "................\n"
              "................\n");
}

TEST(Raster, EllipseOutlineAndFillSitWhereExpected) {
    // A circle of radius 40 with a 4-pixel pen, as the ball is drawn.
    Canvas s = Blank(200, 200);
    winlayer::RasterEllipse(s, s.Bounds(), {60, 60, 140, 140}, Styled(4));
    EXPECT_EQ(*s.Pixel(100, 100), kRed) << "centre";
    EXPECT_EQ(*s.Pixel(100, 61), kGreen) << "top edge";
    EXPECT_EQ(*s.Pixel(61, 100), kGreen) << "left edge";
    EXPECT_EQ(*s.Pixel(138, 100), kGreen) << "right edge";
    EXPECT_EQ(*s.Pixel(100, 66), kRed) << "just inside the pen";
    EXPECT_EQ(*s.Pixel(100, 56), kWhite) << "beyond the pen";
    EXPECT_EQ(*s.Pixel(62, 62), kWhite) << "box corner lies outside the circle";
    // The pen reaches two pixels out on the left and top and one on the
    // right and bottom, as a rectangle's does.
    EXPECT_EQ(*s.Pixel(58, 99), kGreen);
    EXPECT_EQ(*s.Pixel(57, 99), kWhite);
    EXPECT_EQ(*s.Pixel(140, 99), kGreen);
    EXPECT_EQ(*s.Pixel(141, 99), kWhite);
}

TEST(Raster, ThinEllipseOutlineIsSymmetricAndAWidePenIsNot) {
    // The one-pixel outline is the same mirrored either way; a wide pen's
    // disc sits a half pixel up and left of its point, and diagonal steps
    // add pixels on one side only, so the platform's wide outline is not.
    Canvas thin = Blank(200, 200);
    winlayer::RasterEllipse(thin, thin.Bounds(), {60, 60, 140, 140}, Styled(1));
    for (int y = 50; y < 150; ++y) {
        for (int x = 50; x < 100; ++x) {
            ASSERT_EQ(*thin.Pixel(x, y), *thin.Pixel(199 - x, y)) << x << "," << y;
            ASSERT_EQ(*thin.Pixel(y, x), *thin.Pixel(y, 199 - x)) << y << "," << x;
        }
    }
    Canvas wide = Blank(200, 200);
    winlayer::RasterEllipse(wide, wide.Bounds(), {60, 60, 140, 140}, Styled(4));
    int asymmetric = 0;
    for (int y = 50; y < 150; ++y) {
        for (int x = 50; x < 100; ++x) {
            asymmetric += *wide.Pixel(x, y) != *wide.Pixel(198 - x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(asymmetric, 0);
}

TEST(Raster, NarrowEllipsesLoseTheirTipsAndTinyOnesAreRectangles) {
    // Rows of a thin outline, as the platform draws them: a 3 x 200 ellipse
    // leaves out 29 rows at either end, a 4 x 36 one two.
    const struct {
        int width, height, firstRow;
    } narrow[] = {{3, 200, 29}, {4, 36, 2}, {5, 7, 0}, {40, 30, 0}};
    for (const auto& c : narrow) {
        Canvas s = Blank(c.width, c.height);
        winlayer::RasterEllipse(s, s.Bounds(), {0, 0, c.width, c.height}, ShapeStyle{winlayer::Outline{1, kGreen}, {}});
        for (int y = 0; y < c.height; ++y) {
            bool drawn = false;
            for (int x = 0; x < c.width; ++x) {
                drawn = drawn || *s.Pixel(x, y) != kWhite;
            }
            const bool inside = y >= c.firstRow && y < c.height - c.firstRow;
            ASSERT_EQ(drawn, inside) << c.width << "x" << c.height << " row " << y;
        }
    }
    // Two pixels or fewer across or down, an ellipse is the rectangle.
    for (const BoxCorners box : {BoxCorners{1, 1, 3, 9}, BoxCorners{1, 1, 9, 2}, BoxCorners{1, 1, 2, 2}}) {
        for (const int pen : {1, 4}) {
            Canvas ellipse = Blank(10, 10);
            Canvas rectangle = Blank(10, 10);
            winlayer::RasterEllipse(ellipse, ellipse.Bounds(), box, Styled(pen));
            winlayer::RasterRectangle(rectangle, rectangle.Bounds(), box, Styled(pen));
            EXPECT_EQ(Picture(ellipse), Picture(rectangle)) << box.right << "x" << box.bottom << " pen " << pen;
        }
    }
}

TEST(Raster, StylesWithoutPenOrBrush) {
    Canvas s = Blank(10, 10);
    winlayer::RasterRectangle(s, s.Bounds(), {2, 2, 8, 8}, ShapeStyle{std::nullopt, kRed});
    EXPECT_EQ(*s.Pixel(2, 2), kRed);
    EXPECT_EQ(*s.Pixel(6, 6), kRed);
    EXPECT_EQ(*s.Pixel(7, 7), kWhite) << "without a pen a rectangle stops a pixel short";
    EXPECT_EQ(*s.Pixel(7, 2), kWhite);
    Canvas hollow = Blank(10, 10);
    winlayer::RasterRectangle(hollow, hollow.Bounds(), {2, 2, 8, 8}, ShapeStyle{winlayer::Outline{1, kGreen}, std::nullopt});
    EXPECT_EQ(*hollow.Pixel(2, 2), kGreen);
    EXPECT_EQ(*hollow.Pixel(4, 4), kWhite);
    Canvas empty = Blank(10, 10);
    winlayer::RasterEllipse(empty, empty.Bounds(), {5, 5, 5, 9}, Styled(4));
    EXPECT_EQ(Picture(empty), Picture(Blank(10, 10))) << "zero-width box";
}

TEST(Raster, ClipsToTheClipRectangle) {
    Canvas s = Blank(20, 20);
    winlayer::RasterRectangle(s, PixelRect{5, 5, 10, 10}, {0, 0, 20, 20}, ShapeStyle{std::nullopt, kRed});
    EXPECT_EQ(*s.Pixel(5, 5), kRed);
    EXPECT_EQ(*s.Pixel(9, 9), kRed);
    EXPECT_EQ(*s.Pixel(4, 5), kWhite);
    EXPECT_EQ(*s.Pixel(10, 9), kWhite);
}

TEST(Raster, ClipsToEveryRectangleOfAClipList) {
    // Two rectangles, as an update region of two parts would give; the shape
    // shows through both and nowhere else, for both shapes.
    const PixelRect parts[] = {{1, 1, 4, 3}, {6, 4, 9, 6}};
    for (Raster raster : {Raster(winlayer::RasterEllipse), Raster(winlayer::RasterRectangle)}) {
        Canvas s = Blank(10, 7);
        raster(s, winlayer::ClipRects(parts), {-50, -50, 60, 60}, ShapeStyle{std::nullopt, kRed});
        EXPECT_EQ(Picture(s),
                  "..........\n"
                  ".rrr......\n"
                  ".rrr......\n"
                  "..........\n"
                  "......rrr.\n"
                  "......rrr.\n"
                  "..........\n");
    }
}

TEST(Raster, OnePixelRectangleWithAThinPenDrawsNothing) {
    const struct {
        int penWidth;
        bool drawn;
    } cases[] = {{1, false}, {2, true}, {4, true}};
    for (const auto& c : cases) {
        Canvas s = Blank(8, 8);
        winlayer::RasterRectangle(s, s.Bounds(), {4, 4, 5, 5}, Styled(c.penWidth));
        EXPECT_EQ(*s.Pixel(4, 4) == kGreen, c.drawn) << c.penWidth;
    }
}

TEST(Raster, HugeBoxesNearTheEndsOfTheRangeClipWithoutOverflow) {
    // Boxes reaching near +-2^31 cover the window exactly as their middle does.
    Canvas rect = Blank(100, 80);
    winlayer::RasterRectangle(rect, rect.Bounds(), {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, Styled(4));
    EXPECT_EQ(*rect.Pixel(0, 0), kRed);
    EXPECT_EQ(*rect.Pixel(99, 79), kRed);

    Canvas ellipse = Blank(100, 80);
    winlayer::RasterEllipse(ellipse, ellipse.Bounds(), {INT_MIN + 1, INT_MIN + 1, INT_MAX, INT_MAX}, Styled(4));
    EXPECT_EQ(*ellipse.Pixel(50, 40), kRed) << "inside a circle of radius 2^31 around the origin";

    Canvas edge = Blank(100, 80);
    // A circle of radius ~2^31 whose left edge passes through x = 50.
    const int64_t r = int64_t(1) << 30;
    winlayer::RasterEllipse(edge, edge.Bounds(), {50, 40 - r, 50 + 2 * r, 40 + r}, Styled(4));
    EXPECT_EQ(*edge.Pixel(45, 40), kWhite);
    EXPECT_EQ(*edge.Pixel(50, 40), kGreen);
    EXPECT_EQ(*edge.Pixel(60, 40), kRed);
}

TEST(Surface, RefillingAUniformSurfaceTouchesOnlyWhatWasDrawn) {
    Canvas s = Blank(300, 200);
    s.ClearDamage();
    s.Fill(s.Bounds(), kWhite);
    EXPECT_TRUE(s.Damage().empty()) << "already white";
    winlayer::RasterEllipse(s, s.Bounds(), {10, 10, 50, 50}, Styled(4));
    s.ClearDamage();
    s.Fill(s.Bounds(), kWhite);
    ASSERT_EQ(s.Damage().size(), 1u);
    EXPECT_LE(s.Damage()[0].Area(), 50 * 50);
    EXPECT_EQ(*s.Pixel(30, 30), kWhite);
    s.Fill(s.Bounds(), kRed);
    EXPECT_EQ(*s.Pixel(299, 199), kRed) << "a new colour fills everything";
}

}  // namespace
