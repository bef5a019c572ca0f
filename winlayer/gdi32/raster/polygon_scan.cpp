/*
 * Turns contours into the pixel runs inside them, row by row. Contours become non-horizontal edges
 * that all point down, sorted by upper end when a row is first asked for. A row then drops ended
 * edges, moves the others on, takes in new ones and pairs the ordered crossings by the fill rule.
 * This state carries over, so going back up would miss edges already dropped.
 */
#include "polygon_scan.h"

#include <algorithm>

namespace winlayer {

namespace {

__extension__ using Wide = __int128;  // (y - y0) * (x1 - x0) needs 66 bits

// The smallest integer at or above n / d, for d > 0.
int64_t CeilDiv(Wide n, Wide d) {
    const Wide q = n / d;
    // Division truncates towards zero, which already rounds a negative quotient up: 7 / 2 becomes
    // 4, but -7 / 2 stays -3.
    return static_cast<int64_t>(q * d < n ? q + 1 : q);
}

}  // namespace

void PolygonScan::AddContour(std::span<const Vertex> vertices) {
    const size_t n = vertices.size();
    for (size_t i = 0; i < n; ++i) {
        const Vertex& a = vertices[i];
        const Vertex& b = vertices[(i + 1) % n];
        // Skipping level edges also keeps every height above zero for the divisions in Crossing.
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

PolygonScan::Crossing::Crossing(const Edge& from, int64_t y) : edge(&from) {
    const int64_t height = edge->y1 - edge->y0;
    whole = (edge->x1 - edge->x0) / height;
    part = (edge->x1 - edge->x0) % height;
    // Rounds the slope down so that part is never negative: -7 over 3 rows becomes whole -3, part
    // 2.
    if (part < 0) {
        --whole;
        part += height;
    }
    At(y);
}

void PolygonScan::Crossing::At(int64_t y) {
    const int64_t height = edge->y1 - edge->y0;
    const Wide run = static_cast<Wide>(y - edge->y0) * (edge->x1 - edge->x0);
    const int64_t step = CeilDiv(run, height);
    x = edge->x0 + step;
    behind = static_cast<int64_t>(static_cast<Wide>(step) * height - run);
}

void PolygonScan::Crossing::Step() {
    x += whole;
    behind -= part;
    // For an edge from (0, 0) to (7, 3), whole is 2 and part 1: row 1 gives x 2 and behind -1,
    // corrected to 3 and 2, just as At(1) computes.
    if (behind < 0) {
        ++x;
        behind += edge->y1 - edge->y0;
    }
}

void PolygonScan::Row(int64_t y, std::vector<Span>& spans) {
    spans.clear();
    if (!sorted_) {
        std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
        sorted_ = true;
        nextEdge_ = 0;
        // Crossings point into edges_, which adding or sorting edges can move, so they are
        // rebuilt.
        active_.clear();
    }
    std::erase_if(active_, [&](const Crossing& c) { return c.edge->y1 <= y; });
    for (Crossing& c : active_) {
        if (y == lastRow_ + 1) {
            c.Step();
        } else {
            c.At(y);
        }
    }
    lastRow_ = y;
    while (nextEdge_ < edges_.size() && edges_[nextEdge_].y0 <= y) {
        const Edge& edge = edges_[nextEdge_++];
        // An edge may have ended above the first row asked for.
        if (edge.y1 > y) {
            active_.emplace_back(edge, y);
        }
    }
    // Insertion sort: from one row to the next, few crossings change places.
    for (size_t i = 1; i < active_.size(); ++i) {
        for (size_t j = i; j > 0 && active_[j].x < active_[j - 1].x; --j) {
            std::swap(active_[j], active_[j - 1]);
        }
    }
    int winding = 0;
    int64_t start = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        const bool wasInside = rule_ == FillRule::Alternate ? i % 2 == 1 : winding != 0;
        winding += active_[i].edge->direction;
        const bool inside = rule_ == FillRule::Alternate ? i % 2 == 0 : winding != 0;
        if (!wasInside && inside) {
            start = active_[i].x;
        } else if (wasInside && !inside && active_[i].x > start) {
            // Touching runs are joined to keep spans apart: crossings 2, 5, 5, 9 under Alternate
            // give 2..8.
            if (!spans.empty() && spans.back().last + 1 == start) {
                spans.back().last = active_[i].x - 1;
            } else {
                spans.push_back({start, active_[i].x - 1});
            }
        }
    }
}

}  // namespace winlayer
