#include "raster.h"

#include "ellipse_shape.h"
#include "line_walk.h"
#include "pen_shape.h"
#include "span_painter.h"
#include "styled_pen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace winlayer {

namespace {

BoxCorners Ordered(BoxCorners box) {
    if (box.left > box.right) {
        std::swap(box.left, box.right);
    }
    if (box.top > box.bottom) {
        std::swap(box.top, box.bottom);
    }
    return box;
}

// Paints the parts of `outer` outside `inner` with the pen and `inner` with
// the fill.
void PaintRow(SpanPainter& painter, int32_t y, Span outer, Span inner, const ShapeStyle& style) {
    if (inner.Empty()) {
        if (style.pen) {
            painter.Paint(y, outer, style.pen->colour);
        }
        return;
    }
    if (style.fill) {
        painter.Paint(y, inner, *style.fill);
    }
    if (style.pen) {
        painter.Paint(y, Span{outer.first, inner.first - 1}, style.pen->colour);
        painter.Paint(y, Span{inner.last + 1, outer.last}, style.pen->colour);
    }
}

// The pixel boxes a figure covers: `outer` with its outline, `inner` what
// the brush fills inside the pen. Both are inclusive and may be empty.
struct FigureBoxes {
    Span outerX, outerY, innerX, innerY;
};

FigureBoxes Boxes(const BoxCorners& box, const ShapeStyle& style) {
    FigureBoxes boxes{{box.left, box.right - 1}, {box.top, box.bottom - 1}, {}, {}};
    boxes.innerX = boxes.outerX;
    boxes.innerY = boxes.outerY;
    if (style.pen) {
        const int64_t w = style.pen->width;
        boxes.outerX = {box.left - w / 2, box.right - 1 - w / 2 + w - 1};
        boxes.outerY = {box.top - w / 2, box.bottom - 1 - w / 2 + w - 1};
        boxes.innerX = {boxes.outerX.first + w, box.right - 1 - w / 2 - 1};
        boxes.innerY = {boxes.outerY.first + w, box.bottom - 1 - w / 2 - 1};
    }
    return boxes;
}

bool Drawable(const Canvas& surface, const BoxCorners& box, const ShapeStyle& style) {
    return surface.HasPixels() && box.left != box.right && box.top != box.bottom && (style.pen || style.fill);
}

// Columns on row y inside the ellipse inscribed in the pixel box of columns
// x and rows `rows` (inclusive). Doubled coordinates keep the half-pixel
// centres integral: pixel i has doubled centre 2i + 1.
Span EllipseRow(const Span& x, const Span& rows, int64_t y) {
    if (x.Empty() || rows.Empty() || y < rows.first || y > rows.last) {
        return {};
    }
    const int64_t cx = x.first + x.last + 1;
    const int64_t cy = rows.first + rows.last + 1;
    const auto a = static_cast<double>(x.last - x.first + 1);
    const auto b = static_cast<double>(rows.last - rows.first + 1);
    const double t = static_cast<double>(2 * y + 1 - cy) / b;
    const double half = a * std::sqrt(std::max(0.0, 1.0 - t * t));
    const auto first = static_cast<int64_t>(std::ceil((static_cast<double>(cx) - half - 1) / 2));
    const auto last = static_cast<int64_t>(std::floor((static_cast<double>(cx) + half - 1) / 2));
    return {first, last};
}

// Paints the rows of the outer box that the clip keeps; `spans(y)` gives the
// row's outer and inner spans.
template <typename RowSpans>
void RasterRows(Canvas& surface, ClipRects clip, const FigureBoxes& boxes, const ShapeStyle& style,
                RowSpans spans) {
    SpanPainter painter(surface, clip, style.rop2);
    const PixelRect& c = painter.Bounds();
    const int64_t y0 = std::max<int64_t>(boxes.outerY.first, c.top);
    const int64_t y1 = std::min<int64_t>(boxes.outerY.last, c.bottom - 1);
    for (int64_t y = y0; y <= y1; ++y) {
        const auto [outer, inner] = spans(y);
        if (!outer.Empty()) {
            PaintRow(painter, static_cast<int32_t>(y), outer, inner, style);
        }
    }
}

// The part of a row's fill that its pen spans leave uncovered: a wide pen
// and the brush never mix into the same pixel.
Span OutsidePen(const EllipseShapeRow& row) {
    Span fill = row.fill;
    const Span& left = row.pen[0];
    const Span& right = row.pen[1];
    if (right.Empty()) {
        if (!left.Empty() && left.first <= fill.first && left.last >= fill.last) {
            return Span{};
        }
        return fill;
    }
    if (!left.Empty()) {
        fill.first = std::max(fill.first, left.last + 1);
    }
    fill.last = std::min(fill.last, right.first - 1);
    return fill;
}

// How a shape built for a smaller box covers the box: its column cutX and
// row cutY (box-relative) stand for extraX and extraY more of their kind.
struct Stretch {
    int64_t cutX = 0, extraX = 0, cutY = 0, extraY = 0;

    int64_t ShapeRow(int64_t y) const { return y <= cutY ? y : y <= cutY + extraY ? cutY : y - extraY; }
    Span Columns(const Span& span) const {
        if (span.Empty() || span.last < cutX) {
            return span;
        }
        return {span.first <= cutX ? span.first : span.first + extraX, span.last + extraX};
    }
};

// The straight stretch of a rounded box's edge that its shape is built with
// before the middle pixel is repeated: far enough from the corners that a
// pen's disc there meets nothing of them.
int64_t StraightPart(int64_t straight, int64_t pen) {
    return std::min(straight, 2 * pen + 12);
}

// Pixels of pen discs an exact outline may stamp: a few milliseconds.
constexpr int64_t kMaxOutlineStamping = int64_t(1) << 21;

// Boxes whose corners fit kMaxOutlineSide, from their shape
// (ellipse_shape.h), built with a short straight part between the corners.
void RasterOutlinedBox(Canvas& surface, ClipRects clip, const BoxCorners& box, int64_t cornerWidth,
                       int64_t cornerHeight, const ShapeStyle& style) {
    const int64_t pen = style.pen ? std::max<int32_t>(style.pen->width, 1) : 0;
    const int64_t width = box.right - box.left;
    const int64_t height = box.bottom - box.top;
    const int64_t shapeWidth = cornerWidth + StraightPart(width - cornerWidth, pen);
    const int64_t shapeHeight = cornerHeight + StraightPart(height - cornerHeight, pen);
    const Stretch stretch{shapeWidth / 2, width - shapeWidth, shapeHeight / 2, height - shapeHeight};
    SpanPainter painter(surface, clip, style.rop2);
    const PixelRect& bounds = painter.Bounds();
    const auto moved = [&](const Span& span) {
        const Span columns = stretch.Columns(span);
        return Span{columns.first + box.left, columns.last + box.left};
    };
    // Visits the box's rows the clip keeps that the shape covers.
    const auto forRows = [&](const EllipseShape& shape, auto paint) {
        const int64_t top = box.top + shape.firstRow;
        const int64_t y0 = std::max<int64_t>(top, bounds.top);
        const int64_t y1 = std::min<int64_t>(top + static_cast<int64_t>(shape.rows.size()) + stretch.extraY,
                                             bounds.bottom);
        for (int64_t y = y0; y < y1; ++y) {
            const int64_t row = stretch.ShapeRow(y - box.top) - shape.firstRow;
            paint(static_cast<int32_t>(y), shape.rows[static_cast<size_t>(row)]);
        }
    };
    // A brush under a pen that mixes rather than copies shows where the two
    // overlap: under a one-pixel pen it fills the whole figure, as without a
    // pen, and the pen then mixes over it; a wider pen meets no brush.
    const bool mixedUnderPen = pen == 1 && style.fill && style.rop2 != kCopyPen;
    if (mixedUnderPen) {
        forRows(ShapeOfRoundedBox(shapeWidth, shapeHeight, cornerWidth, cornerHeight, 0),
                [&](int32_t y, const EllipseShapeRow& row) {
                    if (!row.fill.Empty()) {
                        painter.Paint(y, moved(row.fill), *style.fill);
                    }
                });
    }
    const EllipseShape& shape = ShapeOfRoundedBox(shapeWidth, shapeHeight, cornerWidth, cornerHeight, pen);
    forRows(shape, [&](int32_t y, const EllipseShapeRow& row) {
        if (style.fill && !mixedUnderPen) {
            const Span fill = style.pen ? OutsidePen(row) : row.fill;
            if (!fill.Empty()) {
                painter.Paint(y, moved(fill), *style.fill);
            }
        }
        if (style.pen) {
            for (const Span& span : row.pen) {
                if (!span.Empty()) {
                    painter.Paint(y, moved(span), style.pen->colour);
                }
            }
        }
    });
    for (const OutlinePoint& p : shape.lonePenPixels) {
        const int64_t y = box.top + (p.y <= stretch.cutY ? p.y : p.y + stretch.extraY);
        if (style.pen && y >= bounds.top && y < bounds.bottom) {
            painter.Paint(static_cast<int32_t>(y), moved(Span{p.x, p.x}), style.pen->colour);
        }
    }
}

// Larger corners: the outline is the ring between the ellipses inscribed in
// the corner's outer and inner box, the boxes a rectangle's pen covers too,
// its middle row and column repeated across the rest of the box.
void RasterLargeRoundedBox(Canvas& surface, ClipRects clip, const BoxCorners& box, int64_t cornerWidth,
                           int64_t cornerHeight, const ShapeStyle& style) {
    const int64_t extraX = box.right - box.left - cornerWidth;
    const int64_t extraY = box.bottom - box.top - cornerHeight;
    const FigureBoxes corner = Boxes({box.left, box.top, box.left + cornerWidth, box.top + cornerHeight}, style);
    const FigureBoxes boxes = Boxes(box, style);
    const int64_t middle = box.top + cornerHeight / 2;
    RasterRows(surface, clip, boxes, style, [&](int64_t y) {
        const int64_t row = y < middle ? y : y < middle + extraY ? middle : y - extraY;
        const auto stretched = [&](Span span) {
            return span.Empty() ? span : Span{span.first, span.last + extraX};
        };
        return std::pair{stretched(EllipseRow(corner.outerX, corner.outerY, row)),
                         stretched(EllipseRow(corner.innerX, corner.innerY, row))};
    });
}

}  // namespace

void RasterRectangle(Canvas& surface, ClipRects clip, BoxCorners box, const ShapeStyle& style) {
    box = Ordered(box);
    const bool singleThinPixel = box.right - box.left == 1 && box.bottom - box.top == 1 && style.pen &&
                                 style.pen->width <= 1;
    if (!Drawable(surface, box, style) || singleThinPixel) {
        return;
    }
    if (style.pen && style.pen->Styled()) {
        RasterStyledRectangle(surface, clip, box, style);
        return;
    }
    FigureBoxes boxes = Boxes(box, style);
    if (!style.pen) {
        // Without a pen the platform fills one pixel less on the right and
        // at the bottom.
        --boxes.outerX.last;
        --boxes.outerY.last;
        boxes.innerX = boxes.outerX;
        boxes.innerY = boxes.outerY;
    }
    // A wide pen is round: its corners are the pen's disc around each corner
    // of the outline, which leaves out a few pixels on the outer corners.
    const int64_t w = style.pen ? style.pen->width : 1;
    const int64_t outlineTop = box.top;
    const int64_t outlineBottom = box.bottom - 1;
    RasterRows(surface, clip, boxes, style, [&](int64_t y) {
        const bool innerRow = y >= boxes.innerY.first && y <= boxes.innerY.last;
        Span outer = boxes.outerX;
        if (y < outlineTop || y > outlineBottom) {
            const int64_t discRow = y < outlineTop ? y - (outlineTop - w / 2) : (outlineBottom + (w + 1) / 2 - 1) - y;
            const int64_t inset = DiscInset(w, discRow);
            outer = {outer.first + inset, outer.last - inset};
        }
        return std::pair{outer, innerRow ? boxes.innerX : Span{}};
    });
}

void RasterEllipse(Canvas& surface, ClipRects clip, BoxCorners box, const ShapeStyle& style) {
    box = Ordered(box);
    RasterRoundedBox(surface, clip, box, box.right - box.left, box.bottom - box.top, style);
}

void RasterRoundedBox(Canvas& surface, ClipRects clip, BoxCorners box, int64_t cornerWidth, int64_t cornerHeight,
                      const ShapeStyle& style) {
    box = Ordered(box);
    if (!Drawable(surface, box, style)) {
        return;
    }
    // Two pixels or fewer across or down, the platform draws the rectangle.
    if (SideIn32Bits(box.right - box.left) <= 2 || SideIn32Bits(box.bottom - box.top) <= 2) {
        RasterRectangle(surface, clip, box, style);
        return;
    }
    // Styled pens follow the whole ellipse's outline; rounded corners draw
    // them solid.
    if (style.pen && style.pen->Styled() && cornerWidth == box.right - box.left &&
        cornerHeight == box.bottom - box.top) {
        RasterStyledEllipse(surface, clip, box, style);
        return;
    }
    // The exact outline stamps the pen's disc at every point of it; past a
    // few million pixels of stamping (a wide pen on a large box) the ring
    // between the pen's outer and inner ellipses is drawn instead, row by
    // row inside the clip, at a cost that does not grow with the pen.
    const int64_t pen = style.pen ? std::max<int64_t>(style.pen->width, 1) : 1;
    const int64_t shapeWidth = cornerWidth + StraightPart(box.right - box.left - cornerWidth, pen);
    const int64_t shapeHeight = cornerHeight + StraightPart(box.bottom - box.top - cornerHeight, pen);
    const bool stampable = cornerWidth <= kMaxOutlineSide && cornerHeight <= kMaxOutlineSide &&
                           2 * (shapeWidth + shapeHeight + 2) <= kMaxOutlineStamping / pen;
    if (stampable) {
        RasterOutlinedBox(surface, clip, box, cornerWidth, cornerHeight, style);
    } else {
        RasterLargeRoundedBox(surface, clip, box, cornerWidth, cornerHeight, style);
    }
}

void RasterLine(Canvas& surface, ClipRects clip, int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t colour,
                int rop2) {
    SpanPainter painter(surface, clip, rop2);
    WalkLine(painter.Bounds(), x0, y0, x1, y1,
             [&](int64_t, int64_t x, int32_t y) { painter.Paint(y, Span{x, x}, colour); });
}

}  // namespace winlayer
