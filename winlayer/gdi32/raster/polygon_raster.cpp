/*
 * Draws a polygon, or an open path under a wide pen, as horizontal runs, one row at a time.
 * PolygonScan yields a row's interior runs and WideStroke its pen runs; the pen runs are painted
 * first and cut out of the interior before the brush follows. Rows outside the painter's bounds
 * are skipped. A pen of width 1 or less is instead drawn edge by edge once the whole fill is down.
 */
#include "polygon_raster.h"

#include "span_painter.h"
#include "wide_stroke.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace winlayer {

namespace {

// Appends the parts of `spans` outside `holes`; both are in order and apart.
void Subtract(const std::vector<Span>& spans, const std::vector<Span>& holes, std::vector<Span>& out) {
    out.clear();
    size_t h = 0;
    for (Span rest : spans) {
        // Holes left of this span lie left of later spans too, so h never moves back. A hole may
        // reach into the next span, so the inner loop walks its own index and leaves h alone. Span
        // 2..10 with hole 4..5 gives 2..3, then 6..10.
        while (h < holes.size() && holes[h].last < rest.first) {
            ++h;
        }
        for (size_t i = h; i < holes.size() && holes[i].first <= rest.last && !rest.Empty(); ++i) {
            if (holes[i].first > rest.first) {
                out.push_back({rest.first, holes[i].first - 1});
            }
            rest.first = holes[i].last + 1;
        }
        if (!rest.Empty()) {
            out.push_back(rest);
        }
    }
}

// The rows both the figure and the painter's bounds hold.
struct Rows {
    int64_t first, end;
};

Rows VisibleRows(const SpanPainter& painter, int64_t top, int64_t bottom) {
    return {std::max<int64_t>(top, painter.Bounds().top), std::min<int64_t>(bottom, painter.Bounds().bottom)};
}

// Needs at least one vertex, since front() of an empty span is undefined; RasterPolygon returns
// before that can happen.
std::vector<Vertex> Closed(std::span<const Vertex> vertices) {
    std::vector<Vertex> path(vertices.begin(), vertices.end());
    path.push_back(vertices.front());
    return path;
}

}  // namespace

void RasterPolygon(Canvas& surface, ClipRects clip, std::span<const Vertex> vertices, FillRule rule,
                   const ShapeStyle& style) {
    if (!surface.HasPixels() || vertices.empty()) {
        return;
    }
    const bool widePen = style.pen && style.pen->width > 1;
    if (style.fill || widePen) {
        SpanPainter painter(surface, clip, style.rop2);
        PolygonScan fill(rule);
        if (style.fill) {
            fill.AddContour(vertices);
        }
        std::optional<WideStroke> stroke;
        int64_t top = fill.Top();
        int64_t bottom = fill.Bottom();
        if (widePen) {
            stroke.emplace(Closed(vertices), style.pen->width);
            // A polygon with only horizontal edges leaves the scan's top and bottom at 0. Taking
            // the minimum with that 0 would stretch a flat figure at y = 100 up to row 0, so the
            // stroke's rows then stand alone.
            const bool filled = top < bottom;
            top = filled ? std::min(top, stroke->Top()) : stroke->Top();
            bottom = filled ? std::max(bottom, stroke->Bottom()) : stroke->Bottom();
        }
        std::vector<Span> fillSpans, penSpans, uncovered;
        const Rows rows = VisibleRows(painter, top, bottom);
        for (int64_t y = rows.first; y < rows.end; ++y) {
            const auto y32 = static_cast<int32_t>(y);
            if (stroke) {
                // The stroke's row comes first because Subtract needs it; without a stroke
                // penSpans stays empty and the fill passes whole.
                stroke->Row(y, penSpans);
                for (const Span& span : penSpans) {
                    painter.Paint(y32, span, style.pen->colour);
                }
            }
            if (style.fill) {
                fill.Row(y, fillSpans);
                Subtract(fillSpans, penSpans, uncovered);
                for (const Span& span : uncovered) {
                    painter.Paint(y32, span, *style.fill);
                }
            }
        }
    }
    // The modulo joins the last vertex to the first, so two vertices give a line there and back.
    if (style.pen && !widePen) {
        const size_t n = vertices.size();
        for (size_t i = 0; i < n; ++i) {
            const Vertex& a = vertices[i];
            const Vertex& b = vertices[(i + 1) % n];
            RasterLine(surface, clip, a.x, a.y, b.x, b.y, style.pen->colour, style.rop2);
        }
    }
}

void RasterWidePath(Canvas& surface, ClipRects clip, std::span<const Vertex> path, const Outline& pen, int rop2) {
    if (!surface.HasPixels() || path.empty()) {
        return;
    }
    SpanPainter painter(surface, clip, rop2);
    WideStroke stroke(path, pen.width);
    std::vector<Span> spans;
    const Rows rows = VisibleRows(painter, stroke.Top(), stroke.Bottom());
    for (int64_t y = rows.first; y < rows.end; ++y) {
        stroke.Row(y, spans);
        for (const Span& span : spans) {
            painter.Paint(static_cast<int32_t>(y), span, pen.colour);
        }
    }
}

}  // namespace winlayer
