/*
 * Turns a closed polygon into horizontal spans by the even-odd rule and passes them to a callback,
 * top row first. Edges are sorted by top row, join the active list as the scan reaches them and
 * leave when it passes their end. The working lists are members, so the callback must not call
 * Rows on the same object.
 */
#include "arc_fill.h"

#include <algorithm>

namespace winlayer {

namespace {

// The smallest integer not below n / d, for d > 0.
int64_t CeilDiv(int64_t n, int64_t d) {
    // Division truncates towards zero, so only a positive remainder needs the step up: 7 / 2 gives
    // 4, -7 / 2 stays -3.
    const int64_t q = n / d;
    return q * d < n ? q + 1 : q;
}

}  // namespace

void PolygonFill::Rows(std::span<const OutlinePoint> vertices, int64_t firstRow, int64_t lastRow,
                       const std::function<void(int64_t, Span)>& span) {
    edges_.clear();
    const size_t n = vertices.size();
    for (size_t i = 0; i < n; ++i) {
        const OutlinePoint& a = vertices[i];
        // The modulo joins the last vertex to the first.
        const OutlinePoint& b = vertices[(i + 1) % n];
        // Edges are stored top to bottom; horizontal ones cross no row and are dropped.
        if (a.y < b.y) {
            edges_.push_back({a.x, a.y, b.x, b.y});
        } else if (a.y > b.y) {
            edges_.push_back({b.x, b.y, a.x, a.y});
        }
    }
    if (edges_.empty()) {
        return;
    }
    std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    int64_t bottom = edges_.front().y1;
    for (const Edge& e : edges_) {
        bottom = std::max(bottom, e.y1);
    }
    // Rows y sample the edges with y0 <= y < y1.
    const int64_t y0 = std::max(firstRow, edges_.front().y0);
    const int64_t y1 = std::min(lastRow, bottom - 1);
    active_.clear();
    size_t next = 0;
    for (int64_t y = y0; y <= y1; ++y) {
        while (next < edges_.size() && edges_[next].y0 <= y) {
            // These pointers require that edges_ no longer grows or moves.
            active_.push_back(&edges_[next++]);
        }
        // Must follow the additions, which on the first row can include edges that ended above it.
        std::erase_if(active_, [y](const Edge* e) { return e->y1 <= y; });
        crossings_.clear();
        for (const Edge* e : active_) {
            // The first column at or right of where the edge crosses row y.
            const int64_t dy = e->y1 - e->y0;
            // An edge from (0, 0) to (3, 2) crosses row 1 at 1.5, giving column 2.
            crossings_.push_back(CeilDiv(e->x0 * dy + (y - e->y0) * (e->x1 - e->x0), dy));
        }
        std::sort(crossings_.begin(), crossings_.end());
        // Crossings 2, 5, 7, 9 give spans 2..4 and 7..8.
        for (size_t i = 0; i + 1 < crossings_.size(); i += 2) {
            if (crossings_[i] < crossings_[i + 1]) {
                span(y, Span{crossings_[i], crossings_[i + 1] - 1});
            }
        }
    }
}

}  // namespace winlayer
