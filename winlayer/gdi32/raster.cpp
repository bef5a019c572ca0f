/*
 * Draws rectangles and ellipses with an optional pen outline and an optional fill, one pixel row
 * at a time. Each shape is worked out as an outer span, up to the pen's far edge, and an inner
 * span inside the pen. PaintRow gives the inner part to the fill and the rest to the pen.
 * SpanPainter cuts spans to the clip and reports the drawn area to the surface once, when it is
 * destroyed.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>

namespace winlayer {

namespace {

// Lets callers give the corners in either order; the code after it relies on left <= right and top
// <= bottom.
BoxCorners Ordered(BoxCorners box) {
    if (box.left > box.right) {
        std::swap(box.left, box.right);
    }
    if (box.top > box.bottom) {
        std::swap(box.top, box.bottom);
    }
    return box;
}

// Inclusive span [first, last] of 64-bit columns, possibly empty.
struct Span {
    // The default, 0 to -1, is the empty span.
    int64_t first = 0;
    int64_t last = -1;
    bool Empty() const { return first > last; }
};

// Clips columns only: callers keep y within Clip(), which lies inside the surface. The surface has
// to outlive the painter.
class SpanPainter {
public:
    SpanPainter(Surface& surface, const PixelRect& clip) : surface_(surface), clip_(Intersect(clip, surface.Bounds())) {}

    const PixelRect& Clip() const { return clip_; }

    void Paint(int32_t y, Span span, uint32_t colour) {
        // Turns the inclusive span into a half-open one. After clipping, both ends fit in 32 bits
        // again, so the casts below lose nothing.
        const int64_t x0 = std::max<int64_t>(span.first, clip_.left);
        const int64_t x1 = std::min<int64_t>(span.last + 1, clip_.right);
        if (x0 >= x1) {
            return;
        }
        surface_.FillSpan(y, static_cast<int32_t>(x0), static_cast<int32_t>(x1), colour);
        touched_ = Union(touched_, PixelRect{static_cast<int32_t>(x0), y, static_cast<int32_t>(x1), y + 1});
    }

    ~SpanPainter() { surface_.NoteDrawn(touched_); }

private:
    Surface& surface_;
    PixelRect clip_;
    PixelRect touched_;
};

// Paints the parts of `outer` outside `inner` with the pen and `inner` with
// the fill.
void PaintRow(SpanPainter& painter, int32_t y, Span outer, Span inner, const ShapeStyle& style) {
    // No inside on this row means the pen covers all of it, as on a top or bottom edge.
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
        // With outer 9..20 and inner 12..17 the pen gets 9..11 and 18..20. Without a pen, callers
        // pass equal spans, so the fill covers the row.
        painter.Paint(y, Span{outer.first, inner.first - 1}, style.pen->colour);
        painter.Paint(y, Span{inner.last + 1, outer.last}, style.pen->colour);
    }
}

// Rounds down for negative values too: -3 gives -2, where plain division gives -1.
int64_t FloorDiv2(int64_t v) {
    return v >= 0 ? v / 2 : -((-v + 1) / 2);
}

}  // namespace

void RasterRectangle(Surface& surface, const PixelRect& clip, BoxCorners box, const ShapeStyle& style) {
    box = Ordered(box);
    if (!surface.HasPixels() || box.left == box.right || box.top == box.bottom) {
        return;
    }
    SpanPainter painter(surface, clip);
    const PixelRect& c = painter.Clip();
    if (c.Empty()) {
        return;
    }
    // The right and bottom coordinates are exclusive, so the last column is right - 1.
    Span outerX{box.left, box.right - 1}, outerY{box.top, box.bottom - 1};
    Span innerX = outerX, innerY = outerY;
    if (style.pen) {
        const int64_t w = style.pen->width;
        // Centres the pen on the box's edge pixels. For left 10, right 20 and width 3, outerX is
        // 9..20 and innerX 12..17. An even width puts its extra pixel on the left and top.
        outerX = {box.left - w / 2, box.right - 1 - w / 2 + w - 1};
        outerY = {box.top - w / 2, box.bottom - 1 - w / 2 + w - 1};
        innerX = {outerX.first + w, box.right - 1 - w / 2 - 1};
        innerY = {outerY.first + w, box.bottom - 1 - w / 2 - 1};
    } else if (!style.fill) {
        return;
    }
    // Limits the loop to rows in the clip, which Paint depends on and which keeps a huge box
    // cheap.
    const int64_t y0 = std::max<int64_t>(outerY.first, c.top);
    const int64_t y1 = std::min<int64_t>(outerY.last, c.bottom - 1);
    for (int64_t y = y0; y <= y1; ++y) {
        const bool innerRow = y >= innerY.first && y <= innerY.last;
        PaintRow(painter, static_cast<int32_t>(y), outerX, innerRow ? innerX : Span{}, style);
    }
}

namespace {

// Columns on row centre `dy` (doubled coordinates, relative to the centre)
// inside the ellipse of doubled radii a and b around doubled centre cx.
Span EllipseRow(int64_t cx, double a, double b, int64_t dy) {
    // A pen thicker than the shape makes the inner radii zero or negative; the empty span then
    // leaves the whole row to the pen.
    if (a <= 0 || b <= 0 || static_cast<double>(std::llabs(dy)) > b) {
        return {};
    }
    const double t = static_cast<double>(dy) / b;
    // The max guards the square root against a slightly negative value from rounding.
    const double half = a * std::sqrt(std::max(0.0, 1.0 - t * t));
    // A pixel x has doubled centre 2x + 1; keep those within `half` of cx.
    const auto first = static_cast<int64_t>(std::ceil((static_cast<double>(cx) - half - 1) / 2));
    const auto last = static_cast<int64_t>(std::floor((static_cast<double>(cx) + half - 1) / 2));
    return {first, last};
}

}  // namespace

void RasterEllipse(Surface& surface, const PixelRect& clip, BoxCorners box, const ShapeStyle& style) {
    box = Ordered(box);
    if (!surface.HasPixels() || box.left == box.right || box.top == box.bottom || (!style.pen && !style.fill)) {
        return;
    }
    SpanPainter painter(surface, clip);
    const PixelRect& c = painter.Clip();
    if (c.Empty()) {
        return;
    }
    // Doubled coordinates keep the half-pixel centres integral.
    const int64_t cx = box.left + box.right;
    const int64_t cy = box.top + box.bottom;
    const auto radiusX = static_cast<double>(box.right - box.left - 1);
    const auto radiusY = static_cast<double>(box.bottom - box.top - 1);
    // Without a pen, 1 makes the doubled radii equal the box's full width and height, so the fill
    // reaches the box's edges.
    const double w = style.pen ? style.pen->width : 1;
    // In doubled units, adding and subtracting w gives a ring w pixels thick. A box of 0 to 10
    // with pen width 1 has outer radius 10 and inner radius 8; its row 0 (dy -9) is pen on columns
    // 3..6.
    const double outerA = radiusX + w, outerB = radiusY + w;
    const double innerA = style.pen ? radiusX - w : outerA;
    const double innerB = style.pen ? radiusY - w : outerB;

    const auto reach = static_cast<int64_t>(std::ceil(outerB));
    // The range may include a row too many at either end; EllipseRow returns an empty span there
    // and the loop skips it.
    const int64_t y0 = std::max<int64_t>(FloorDiv2(cy - reach - 1), c.top);
    const int64_t y1 = std::min<int64_t>(FloorDiv2(cy + reach - 1) + 1, c.bottom - 1);
    for (int64_t y = y0; y <= y1; ++y) {
        const int64_t dy = 2 * y + 1 - cy;
        const Span outer = EllipseRow(cx, outerA, outerB, dy);
        if (outer.Empty()) {
            continue;
        }
        PaintRow(painter, static_cast<int32_t>(y), outer, EllipseRow(cx, innerA, innerB, dy), style);
    }
}

}  // namespace winlayer
