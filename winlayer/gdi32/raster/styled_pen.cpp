/*
 * Steps along a figure pixel by pixel and lets a repeating bit pattern choose between the pen's
 * colour, the gap's colour and nothing. Paths and rectangles share one walk: a rectangle is a
 * closed path of four lines, filled beforehand. Ellipses take their pixels from a traced ring kept
 * per thread, so repeated draws of one size skip the tracing. Pixels outside the clip still count
 * towards the pattern, which therefore stays in place when the clip changes.
 */
#include "styled_pen.h"

#include "ellipse_outline.h"
#include "line_walk.h"
#include "span_painter.h"

#include <algorithm>
#include <vector>

namespace winlayer {

namespace {

// Paints the pixel at `position` pixels from the figure's start.
void PaintStyled(SpanPainter& painter, const Outline& pen, int64_t position, int64_t x, int32_t y) {
    // The pattern is read from its lowest bit up and repeats every kPatternLength pixels, so
    // position 0 tests bit 0; position must not be negative.
    if (((pen.pattern >> (position % kPatternLength)) & 1) != 0) {
        painter.Paint(y, Span{x, x}, pen.colour);
    } else if (pen.gap) {
        painter.Paint(y, Span{x, x}, *pen.gap);
    }
}

// The thin outline of the last ellipse drawn, in the order the pattern
// follows it: from the right end of the middle row, counterclockwise.
struct StyledRing {
    int64_t width = -1;
    int64_t height = -1;
    std::vector<OutlinePoint> quarter, ring;
    size_t start = 0;
};

// The result refers to the thread's one cached ring, so it holds only until the next call with
// another size.
const StyledRing& RingOfEllipse(int64_t width, int64_t height) {
    static thread_local StyledRing cached;
    if (cached.width != width || cached.height != height) {
        cached.width = width;
        cached.height = height;
        RoundedOutline(width, height, width, height, cached.quarter, cached.ring);
        // Height 4 gives row 1, height 5 row 2.
        const OutlinePoint middle{width - 1, (height - 1) / 2};
        const auto found = std::find_if(cached.ring.begin(), cached.ring.end(), [&](const OutlinePoint& p) {
            return p.x == middle.x && p.y == middle.y;
        });
        cached.start = found == cached.ring.end() ? 0 : static_cast<size_t>(found - cached.ring.begin());
    }
    return cached;
}

}  // namespace

void RasterStyledPath(Canvas& surface, ClipRects clip, std::span<const Vertex> points, const Outline& pen,
                      int rop2) {
    SpanPainter painter(surface, clip, rop2);
    int64_t phase = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vertex& from = points[i - 1];
        const Vertex& to = points[i];
        WalkLine(painter.Bounds(), from.x, from.y, to.x, to.y,
                 [&](int64_t step, int64_t x, int32_t y) { PaintStyled(painter, pen, phase + step, x, y); });
        // Adds the whole line, clipped or not, and reduces it by the pattern length so the sum
        // stays small on long paths.
        phase = (phase + LineLength(from.x, from.y, to.x, to.y)) % kPatternLength;
    }
}

void RasterStyledRectangle(Canvas& surface, ClipRects clip, const BoxCorners& box, const ShapeStyle& style) {
    if (style.fill) {
        SpanPainter painter(surface, clip, style.rop2);
        // Cutting the rows to the clip's bounds first keeps a tall box cheap and the cast to
        // int32_t in range.
        const int64_t y0 = std::max<int64_t>(box.top + 1, painter.Bounds().top);
        const int64_t y1 = std::min<int64_t>(box.bottom - 1, painter.Bounds().bottom);
        for (int64_t y = y0; y < y1; ++y) {
            // Spans include their last column: a box from 0 to 5 fills columns 1 to 3, and one two
            // wide gives 1 to 0, which the painter drops.
            painter.Paint(static_cast<int32_t>(y), Span{box.left + 1, box.right - 2}, *style.fill);
        }
    }
    const Vertex corners[] = {{box.right - 1, box.top},
                                 {box.left, box.top},
                                 {box.left, box.bottom - 1},
                                 {box.right - 1, box.bottom - 1},
                                 {box.right - 1, box.top}};
    RasterStyledPath(surface, clip, corners, *style.pen, style.rop2);
}

void RasterStyledEllipse(Canvas& surface, ClipRects clip, const BoxCorners& box, const ShapeStyle& style) {
    const int64_t width = box.right - box.left;
    const int64_t height = box.bottom - box.top;
    if (width == 1 && height == 1) {
        return;
    }
    if (style.fill && width >= 3 && height >= 3) {
        RasterEllipse(surface, clip, box, ShapeStyle{std::nullopt, style.fill, style.rop2});
    }
    const Outline& pen = *style.pen;
    if (width > kMaxOutlineSide || height > kMaxOutlineSide) {
        RasterEllipse(surface, clip, box, ShapeStyle{Outline{1, pen.colour}, std::nullopt, style.rop2});
        return;
    }
    const StyledRing& outline = RingOfEllipse(width, height);
    SpanPainter painter(surface, clip, style.rop2);
    const PixelRect& bounds = painter.Bounds();
    const size_t count = outline.ring.size();
    for (size_t k = 0; k < count; ++k) {
        const OutlinePoint& p = outline.ring[(outline.start + k) % count];
        const int64_t x = box.left + p.x;
        const int64_t y = box.top + p.y;
        // Testing here keeps the narrowing of y in range; k advances for skipped pixels too.
        if (x >= bounds.left && x < bounds.right && y >= bounds.top && y < bounds.bottom) {
            PaintStyled(painter, pen, static_cast<int64_t>(k), x, static_cast<int32_t>(y));
        }
    }
}

}  // namespace winlayer
