#include "arc_stroke.h"

#include "pen_shape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace winlayer {

namespace {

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

// Products of a coordinate squared and a pen width squared need more than
// 64 bits.
__extension__ typedef __int128 Wide;

// For t = |a| * w / (2 * length) with length^2 = length2, the size of one
// component of the perpendicular half-width: the whole number nearest t,
// halves rounded up or down as asked.
int64_t NearestHalfWidth(int64_t a, int64_t w, int64_t length2, bool halfUp) {
    const Wide aw2 = Wide(a) * a * w * w;
    const double twice = std::sqrt(static_cast<double>(aw2) / static_cast<double>(length2));
    auto k = static_cast<int64_t>(std::floor(twice / 2));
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

// The same t rounded up: the smallest whole number not below it.
int64_t CeilHalfWidth(int64_t a, int64_t w, int64_t length2) {
    const Wide aw2 = Wide(a) * a * w * w;
    const double twice = std::sqrt(static_cast<double>(aw2) / static_cast<double>(length2));
    auto k = static_cast<int64_t>(std::ceil(twice / 2));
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

}  // namespace

void RowSpans::Merge() {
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

void AddRoundStroke(RowSpans& pen, int64_t w, const std::vector<OutlinePoint>& points) {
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

}  // namespace winlayer
