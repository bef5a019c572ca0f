#include "polygon_scan.h"

#include <algorithm>

namespace winlayer {

namespace {

__extension__ using Wide = __int128;  // (y - y0) * (x1 - x0) needs 66 bits

// The smallest integer at or above n / d, for d > 0.
int64_t CeilDiv(Wide n, Wide d) {
    const Wide q = n / d;
    return static_cast<int64_t>(q * d < n ? q + 1 : q);
}

}  // namespace

void PolygonScan::AddContour(std::span<const Vertex> vertices) {
    const size_t n = vertices.size();
    for (size_t i = 0; i < n; ++i) {
        const Vertex& a = vertices[i];
        const Vertex& b = vertices[(i + 1) % n];
        if (a.y == b.y) {
            continue;
        }
        const Edge edge = a.y < b.y ? Edge{a.x, a.y, b.x, b.y, 1} : Edge{b.x, b.y, a.x, a.y, -1};
        if (edges_.empty()) {
            top_ = edge.y0;
            bottom_ = edge.y1;
        } else {
            top_ = std::min(top_, edge.y0);
            bottom_ = std::max(bottom_, edge.y1);
        }
        edges_.push_back(edge);
    }
    sorted_ = false;
}

void PolygonScan::Row(int64_t y, std::vector<Span>& spans) {
    spans.clear();
    if (!sorted_) {
        std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
        sorted_ = true;
        nextEdge_ = 0;
        active_.clear();
    }
    while (nextEdge_ < edges_.size() && edges_[nextEdge_].y0 <= y) {
        active_.push_back(nextEdge_++);
    }
    std::erase_if(active_, [&](size_t i) { return edges_[i].y1 <= y; });
    crossings_.clear();
    for (const size_t i : active_) {
        const Edge& e = edges_[i];
        const Wide run = static_cast<Wide>(y - e.y0) * (e.x1 - e.x0);
        crossings_.push_back({e.x0 + CeilDiv(run, e.y1 - e.y0), e.direction});
    }
    std::sort(crossings_.begin(), crossings_.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
    int winding = 0;
    int64_t start = 0;
    for (size_t i = 0; i < crossings_.size(); ++i) {
        const bool wasInside = rule_ == FillRule::Alternate ? i % 2 == 1 : winding != 0;
        winding += crossings_[i].direction;
        const bool inside = rule_ == FillRule::Alternate ? i % 2 == 0 : winding != 0;
        if (!wasInside && inside) {
            start = crossings_[i].x;
        } else if (wasInside && !inside && crossings_[i].x > start) {
            if (!spans.empty() && spans.back().last + 1 == start) {
                spans.back().last = crossings_[i].x - 1;
            } else {
                spans.push_back({start, crossings_[i].x - 1});
            }
        }
    }
}

}  // namespace winlayer
