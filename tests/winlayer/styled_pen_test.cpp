// Styled one-pixel pens on a bare surface: where each figure's pattern
// starts and which way it runs, what the gaps paint, and the phase of a
// line clipped far from its start. The pictures are the platform's.
#include "winlayer/gdi32/pen_pattern.h"
#include "winlayer/gdi32/raster/raster.h"
#include "winlayer/gdi32/raster/styled_pen.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using winlayer::Outline;
using winlayer::Vertex;
using winlayer::ShapeStyle;
using winlayer::Canvas;

constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

Canvas Blank(int w, int h) {
    Canvas s;
    s.Resize(w, h);
    return s;
}

Outline Pen(unsigned style, std::optional<uint32_t> gap) {
    Outline pen{1, kGreen, winlayer::PenPattern(style)};
    pen.gap = gap;
    return pen;
}

std::string Picture(const Canvas& s) {
    std::string out;
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            const uint32_t p = *s.Pixel(x, y);
            out += p == kWhite ? '.' : p == kRed ? 'r' : p == kGreen ? 'g' : p == kBlue ? 'b' : '?';
        }
        out += '\n';
    }
    return out;
}

TEST(StyledPen, RectangleRunsCounterclockwiseFromItsTopRightPixel) {
    Canvas s = Blank(10, 7);
    winlayer::RasterRectangle(s, s.Bounds(), {1, 1, 9, 6}, ShapeStyle{Pen(PS_DOT, kBlue), std::nullopt});
    EXPECT_EQ(Picture(s),
              "..........\n"
              ".ggbbbggg.\n"
              ".g......b.\n"
              ".b......g.\n"
              ".b......g.\n"
              ".bgggbbbg.\n"
              "..........\n");
}

TEST(StyledPen, EllipseRunsCounterclockwiseFromTheRightEndOfItsMiddleRow) {
    Canvas even = Blank(13, 9);
    winlayer::RasterEllipse(even, even.Bounds(), {1, 1, 12, 8}, ShapeStyle{Pen(PS_DOT, kBlue), std::nullopt});
    EXPECT_EQ(Picture(even),
              ".............\n"
              "....gggbb....\n"
              "..bb.....bg..\n"
              ".b.........g.\n"
              ".g.........g.\n"
              ".g.........b.\n"
              "..gb.....bb..\n"
              "....bbggg....\n"
              ".............\n");
    Canvas transparent = Blank(21, 11);
    winlayer::RasterEllipse(transparent, transparent.Bounds(), {1, 1, 20, 10},
                            ShapeStyle{Pen(PS_DASHDOT, std::nullopt), std::nullopt});
    EXPECT_EQ(Picture(transparent),
              ".....................\n"
              "............ggg......\n"
              "....gg.........gg....\n"
              "...g.............gg..\n"
              "...................g.\n"
              "...................g.\n"
              "...................g.\n"
              ".....................\n"
              "....gg...............\n"
              "......ggggggg........\n"
              ".....................\n");
}

TEST(StyledPen, GapsTakeTheBackgroundOrLeaveThePixelsAndMixAsThePenDoes) {
    // Pixel 0 of a PS_DASH line is a dash, pixel 20 a gap; the pixels under
    // the line are red.
    const struct {
        std::optional<uint32_t> gap;
        int rop2;
        uint32_t dash, gap20;
    } cases[] = {
        {kBlue, R2_COPYPEN, kGreen, kBlue},
        {std::nullopt, R2_COPYPEN, kGreen, kRed},
        {kBlue, R2_XORPEN, kRed ^ kGreen, kRed ^ kBlue},
        {std::nullopt, R2_XORPEN, kRed ^ kGreen, kRed},
        {kBlue, R2_NOT, ~kRed & kWhite, ~kRed & kWhite},
        {std::nullopt, R2_NOT, ~kRed & kWhite, kRed},
    };
    for (const auto& c : cases) {
        Canvas s = Blank(30, 3);
        s.Fill(s.Bounds(), kRed);
        const Vertex line[] = {{0, 1}, {30, 1}};
        winlayer::RasterStyledPath(s, s.Bounds(), line, Pen(PS_DASH, c.gap), c.rop2);
        EXPECT_EQ(*s.Pixel(0, 1), c.dash) << c.rop2;
        EXPECT_EQ(*s.Pixel(20, 1), c.gap20) << c.rop2;
        EXPECT_EQ(*s.Pixel(20, 0), kRed) << c.rop2;
    }
}

TEST(StyledPen, ThePatternCarriesOnAlongAPathAndAFigureOnePixelThickMixesTwice) {
    Canvas s = Blank(12, 3);
    const Vertex corner[] = {{0, 0}, {4, 0}, {4, 2}, {11, 2}};
    winlayer::RasterStyledPath(s, s.Bounds(), corner, Pen(PS_DOT, kBlue), R2_COPYPEN);
    EXPECT_EQ(Picture(s),
              "gggbb.......\n"
              "....b.......\n"
              "....gggbbbg.\n");
    // Along the top to the left, then back along the same row: the ends are
    // passed once, each pixel between twice, a dash and a gap cancelling.
    Canvas thin = Blank(10, 3);
    winlayer::RasterRectangle(thin, thin.Bounds(), {1, 1, 9, 2},
                              ShapeStyle{Pen(PS_DOT, kBlue), std::nullopt, R2_XORPEN});
    EXPECT_EQ(*thin.Pixel(1, 1), kWhite ^ kGreen);
    EXPECT_EQ(*thin.Pixel(8, 1), kWhite ^ kGreen);
    for (int x = 2; x < 8; ++x) {
        EXPECT_EQ(*thin.Pixel(x, 1), kWhite) << x;
    }
}

TEST(StyledPen, ALineClippedFarFromItsStartKeepsItsPhase) {
    // Billions of pixels before the surface: the pattern is counted from the
    // start, at the cost of the visible part.
    Canvas s = Blank(48, 3);
    const int64_t start = -2000000003;
    const Vertex line[] = {{start, 1}, {2000000000, 1}};
    winlayer::RasterStyledPath(s, s.Bounds(), line, Pen(PS_DASH, kBlue), R2_COPYPEN);
    for (int x = 0; x < 48; ++x) {
        const bool dash = (x - start) % 24 < 18;
        EXPECT_EQ(*s.Pixel(x, 1), dash ? kGreen : kBlue) << x;
    }
}

}  // namespace
