#include "arc_raster.h"

#include "arc_fill.h"
#include "arc_outline.h"
#include "arc_stroke.h"
#include "span_painter.h"
#include "wide_stroke.h"

#include <algorithm>
#include <utility>

namespace winlayer {

namespace {

// Paints `span` less the pen's spans on its row.
void PaintOutsidePen(SpanPainter& painter, int64_t y, Span span, const std::vector<Span>& pen, const Brush& brush) {
    for (const Span& p : pen) {
        if (p.last < span.first || p.first > span.last) {
            continue;
        }
        if (p.first > span.first) {
            painter.Paint(static_cast<int32_t>(y), Span{span.first, p.first - 1}, brush);
        }
        span.first = p.last + 1;
        if (span.Empty()) {
            return;
        }
    }
    painter.Paint(static_cast<int32_t>(y), span, brush);
}

// Pen discs an exact wide arc may stamp on the clip's rows: a few
// milliseconds.
constexpr int64_t kMaxArcStamping = int64_t(1) << 20;

// A wide pen along many outline points, past what stamping its disc at each
// can afford: the stroke of the outline thinned to at most kThinnedPoints
// points (a pen that wide hides the outline's steps), its cost set by the
// clip's rows and the points kept, not by the pen.
constexpr size_t kThinnedPoints = 256;

std::vector<OutlinePoint> Thinned(const std::vector<OutlinePoint>& points) {
    std::vector<OutlinePoint> kept;
    const size_t stride = (points.size() + kThinnedPoints - 1) / kThinnedPoints;
    for (size_t i = 0; i < points.size(); i += stride) {
        kept.push_back(points[i]);
    }
    if (kept.back().x != points.back().x || kept.back().y != points.back().y) {
        kept.push_back(points.back());
    }
    return kept;
}

void AddThinnedStroke(RowSpans& spans, int64_t pen, const std::vector<OutlinePoint>& points) {
    std::vector<Vertex> path;
    for (const OutlinePoint& p : points) {
        path.push_back({p.x, p.y});
    }
    WideStroke stroke(path, pen);
    std::vector<Span> row;
    for (int64_t y = std::max(spans.Top(), stroke.Top()); y < std::min(spans.Bottom(), stroke.Bottom()); ++y) {
        stroke.Row(y, row);
        for (const Span& span : row) {
            spans.Add(y, span);
        }
    }
}

struct ArcScratch {
    ArcOutlineScratch outline;
    std::vector<OutlinePoint> points, polygon;
    PolygonFill fill;
    RowSpans pen;
};

}  // namespace

void RasterArc(Canvas& surface, ClipRects clip, BoxCorners box, const ArcFigure& figure, const ShapeStyle& style) {
    if (box.left > box.right) {
        std::swap(box.left, box.right);
    }
    if (box.top > box.bottom) {
        std::swap(box.top, box.bottom);
    }
    const int64_t width = box.right - box.left;
    const int64_t height = box.bottom - box.top;
    const bool filled = style.fill && figure.kind != ArcKind::Arc;
    // Boxes beyond the outline's reach are not drawn.
    if (!surface.HasPixels() || width == 0 || height == 0 || (!style.pen && !filled) || width > kMaxOutlineSide ||
        height > kMaxOutlineSide) {
        return;
    }
    // A figure whose box, widened by the pen, misses the clip draws nothing:
    // its outline is not worth tracing.
    SpanPainter painter(surface, clip, style.rop2);
    const PixelRect& bounds = painter.Bounds();
    const int64_t pen = style.pen ? std::max<int32_t>(style.pen->width, 1) : 0;
    const int64_t reach = pen / 2 + 2;
    if (box.right + reach <= bounds.left || box.left - reach >= bounds.right || box.bottom + reach <= bounds.top ||
        box.top - reach >= bounds.bottom) {
        return;
    }
    static thread_local ArcScratch scratch;
    const int64_t cx = box.left + width / 2;
    const int64_t cy = box.top + height / 2;
    const ArcRay start{figure.xStart - cx, figure.yStart - cy};
    const ArcRay end{figure.xEnd - cx, figure.yEnd - cy};
    ArcOutline(width, height, start, end, figure.clockwise, scratch.outline, scratch.points);
    std::vector<OutlinePoint>& points = scratch.points;
    for (OutlinePoint& p : points) {
        p = {p.x + box.left, p.y + box.top};
    }
    const OutlinePoint first = points.front();
    const OutlinePoint last = points.back();
    const OutlinePoint centre{cx, cy};
    std::vector<OutlinePoint>& polygon = scratch.polygon;
    polygon = points;
    if (figure.kind == ArcKind::Pie) {
        polygon.push_back(centre);
    }
    if (pen <= 1) {
        if (filled) {
            scratch.fill.Rows(polygon, bounds.top, bounds.bottom - 1,
                              [&](int64_t y, Span span) { painter.Paint(static_cast<int32_t>(y), span, *style.fill); });
        }
        if (!style.pen) {
            return;
        }
        const uint32_t colour = style.pen->colour;
        // Each point that starts a step; the polyline's end is left out.
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const OutlinePoint& p = points[i];
            const OutlinePoint& q = points[i + 1];
            if ((p.x != q.x || p.y != q.y) && p.y >= bounds.top && p.y < bounds.bottom) {
                painter.Paint(static_cast<int32_t>(p.y), Span{p.x, p.x}, colour);
            }
        }
        if (figure.kind == ArcKind::Pie) {
            RasterLine(surface, clip, last.x, last.y, centre.x, centre.y, colour, style.rop2);
            RasterLine(surface, clip, centre.x, centre.y, first.x, first.y, colour, style.rop2);
        } else if (figure.kind == ArcKind::Chord) {
            RasterLine(surface, clip, last.x, last.y, first.x, first.y, colour, style.rop2);
        }
        return;
    }
    RowSpans& spans = scratch.pen;
    spans.Reset(bounds.top, bounds.bottom);
    const int64_t rows = std::min<int64_t>(pen, bounds.bottom - bounds.top);
    if (static_cast<int64_t>(points.size()) * rows <= kMaxArcStamping) {
        AddRoundStroke(spans, pen, points);
    } else {
        // The brush fills the thinned figure too: it differs from the
        // outline by less than half the pen, which covers the difference.
        const std::vector<OutlinePoint> thinned = Thinned(points);
        AddThinnedStroke(spans, pen, thinned);
        polygon = thinned;
        if (figure.kind == ArcKind::Pie) {
            polygon.push_back(centre);
        }
    }
    if (figure.kind == ArcKind::Pie) {
        AddWideSegment(spans, scratch.fill, pen, last, centre);
        AddWideSegment(spans, scratch.fill, pen, centre, first);
    } else if (figure.kind == ArcKind::Chord) {
        AddWideSegment(spans, scratch.fill, pen, last, first);
    }
    spans.Merge();
    if (filled) {
        scratch.fill.Rows(polygon, bounds.top, bounds.bottom - 1, [&](int64_t y, Span span) {
            PaintOutsidePen(painter, y, span, spans.Row(y), *style.fill);
        });
    }
    for (int64_t y = spans.Top(); y < spans.Bottom(); ++y) {
        for (const Span& span : spans.Row(y)) {
            painter.Paint(static_cast<int32_t>(y), span, style.pen->colour);
        }
    }
}

}  // namespace winlayer
