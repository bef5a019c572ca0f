#include "arc_raster.h"

#include "arc_fill.h"
#include "arc_outline.h"
#include "pen_shape.h"
#include "span_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace winlayer {

namespace {

// The spans a wide pen covers, row by row, over the rows the clip lets
// through; spans may overlap until Merge joins them.
class RowSpans {
public:
    void Reset(int64_t top, int64_t bottom) {
        top_ = top;
        rows_.assign(static_cast<size_t>(std::max<int64_t>(bottom - top, 0)), {});
    }
    int64_t Top() const { return top_; }
    int64_t Bottom() const { return top_ + static_cast<int64_t>(rows_.size()); }

    void Add(int64_t y, Span span) {
        if (y >= top_ && y < Bottom() && !span.Empty()) {
            rows_[static_cast<size_t>(y - top_)].push_back(span);
        }
    }

    void Merge() {
        for (std::vector<Span>& row : rows_) {
            std::sort(row.begin(), row.end(), [](const Span& a, const Span& b) { return a.first < b.first; });
            size_t kept = 0;
            for (const Span& span : row) {
                if (kept > 0 && span.first <= row[kept - 1].last + 1) {
                    row[kept - 1].last = std::max(row[kept - 1].last, span.last);
                } else {
                    row[kept++] = span;
                }
            }
            row.resize(kept);
        }
    }

    const std::vector<Span>& Row(int64_t y) const { return rows_[static_cast<size_t>(y - top_)]; }

private:
    int64_t top_ = 0;
    std::vector<std::vector<Span>> rows_;
};

// The pen's disc around (x, y), on the rows kept.
void AddDisc(RowSpans& pen, int64_t w, int64_t x, int64_t y) {
    const int64_t top = y - w / 2;
    const int64_t first = std::max<int64_t>(0, pen.Top() - top);
    const int64_t last = std::min<int64_t>(w, pen.Bottom() - top);
    for (int64_t j = first; j < last; ++j) {
        const int64_t inset = DiscInset(w, std::min(j, w - 1 - j));
        pen.Add(top + j, Span{x - w / 2 + inset, x - w / 2 + w - 1 - inset});
    }
}

// The round pen along the arc's points: its disc at each, and what each
// diagonal step between neighbours adds. A single point draws nothing.
void AddArcStroke(RowSpans& pen, int64_t w, const std::vector<OutlinePoint>& points) {
    if (points.size() < 2) {
        return;
    }
    for (size_t i = 0; i < points.size(); ++i) {
        const OutlinePoint& p = points[i];
        AddDisc(pen, w, p.x, p.y);
        if (i + 1 == points.size()) {
            break;
        }
        const OutlinePoint& q = points[i + 1];
        const int64_t dx = q.x - p.x;
        const int64_t dy = q.y - p.y;
        if (std::llabs(dx) == 1 && std::llabs(dy) == 1) {
            for (const PixelOffset& extra : DiagonalStepExtra(w, dx == dy)) {
                const int64_t x = std::min(p.x, q.x) + extra.dx;
                pen.Add(std::min(p.y, q.y) + extra.dy, Span{x, x});
            }
        }
    }
}

// Products of a coordinate squared and a pen width squared need more than
// 64 bits.
__extension__ typedef __int128 Wide;

// For t = |a| * w / (2 * length) with length^2 = length2, a component of the
// perpendicular half-width: the whole number nearest t, halves rounded up
// (toward +t), and the smallest whole number not below t.
int64_t NearestHalfWidth(int64_t a, int64_t w, int64_t length2, bool halfUp) {
    const Wide aw2 = Wide(a) * a * w * w;
    auto k = static_cast<int64_t>(std::floor(std::sqrt(static_cast<double>(aw2) / static_cast<double>(length2))) / 2);
    // Whether the answer is at least m: t >= m - 1/2, or t > m - 1/2 when
    // halves go down, that is (2m - 1)^2 * length2 against (a w)^2.
    const auto reaches = [&](int64_t m) {
        if (m <= 0) {
            return true;
        }
        const Wide edge = Wide(2 * m - 1) * (2 * m - 1) * length2;
        return halfUp ? edge <= aw2 : edge < aw2;
    };
    while (k > 0 && !reaches(k)) {
        --k;
    }
    while (reaches(k + 1)) {
        ++k;
    }
    return k;
}

int64_t CeilHalfWidth(int64_t a, int64_t w, int64_t length2) {
    const Wide aw2 = Wide(a) * a * w * w;
    auto k = static_cast<int64_t>(std::ceil(std::sqrt(static_cast<double>(aw2) / static_cast<double>(length2)) / 2));
    // t <= k when 4 k^2 * length2 >= (a w)^2.
    const auto covers = [&](int64_t m) { return m >= 0 && Wide(4) * m * m * length2 >= aw2; };
    while (k > 0 && covers(k - 1)) {
        --k;
    }
    while (!covers(k)) {
        ++k;
    }
    return k;
}

// A straight edge of the round pen, as the platform draws a wide line: the
// pen's disc at both ends and between them a band whose corners are the
// ends moved by the perpendicular half-width in whole pixels. On the side
// the perpendicular points left (or up, for a horizontal line) each
// component is rounded to the nearest whole pixel, halves up; on the other
// side it is rounded away from the line.
void AddWideSegment(RowSpans& pen, PolygonFill& fill, int64_t w, OutlinePoint a, OutlinePoint b) {
    AddDisc(pen, w, a.x, a.y);
    AddDisc(pen, w, b.x, b.y);
    const int64_t dx = b.x - a.x;
    const int64_t dy = b.y - a.y;
    if (dx == 0 && dy == 0) {
        return;
    }
    const int64_t length2 = dx * dx + dy * dy;
    // The perpendicular (-dy, dx) scaled to w / 2, on its near side.
    const auto rounded = [&](int64_t component) {
        const int64_t k = NearestHalfWidth(component, w, length2, component > 0);
        return component >= 0 ? k : -k;
    };
    const auto away = [&](int64_t component) {
        const int64_t k = CeilHalfWidth(component, w, length2);
        return component >= 0 ? k : -k;
    };
    const bool nearIsPositive = dy > 0 || (dy == 0 && dx < 0);
    const int64_t sign = nearIsPositive ? 1 : -1;
    const OutlinePoint nearSide{rounded(-dy * sign), rounded(dx * sign)};
    const OutlinePoint farSide{away(dy * sign), away(-dx * sign)};
    const OutlinePoint band[] = {{a.x + nearSide.x, a.y + nearSide.y},
                                 {b.x + nearSide.x, b.y + nearSide.y},
                                 {b.x + farSide.x, b.y + farSide.y},
                                 {a.x + farSide.x, a.y + farSide.y}};
    fill.Rows(band, pen.Top(), pen.Bottom() - 1, [&](int64_t y, Span span) { pen.Add(y, span); });
}

// Paints `span` less the pen's spans on its row.
void PaintOutsidePen(SpanPainter& painter, int64_t y, Span span, const std::vector<Span>& pen, uint32_t colour) {
    for (const Span& p : pen) {
        if (p.last < span.first || p.first > span.last) {
            continue;
        }
        if (p.first > span.first) {
            painter.Paint(static_cast<int32_t>(y), Span{span.first, p.first - 1}, colour);
        }
        span.first = p.last + 1;
        if (span.Empty()) {
            return;
        }
    }
    painter.Paint(static_cast<int32_t>(y), span, colour);
}

struct ArcScratch {
    ArcOutlineScratch outline;
    std::vector<OutlinePoint> points, polygon;
    PolygonFill fill;
    RowSpans pen;
};

}  // namespace

void RasterArc(Surface& surface, ClipRects clip, BoxCorners box, const ArcFigure& figure, const ShapeStyle& style) {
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
    SpanPainter painter(surface, clip, style.rop2);
    const PixelRect& bounds = painter.Bounds();
    const int64_t pen = style.pen ? std::max<int32_t>(style.pen->width, 1) : 0;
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
    AddArcStroke(spans, pen, points);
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
