#include "wide_stroke.h"

#include "ellipse_outline.h"

#include <algorithm>
#include <cmath>

namespace winlayer {

namespace {

__extension__ using Wide = __int128;

// A corner's move across the line on the side where x grows: rounded away
// from the line, one pixel further when it is whole.
int64_t Beyond(double v) {
    const auto whole = static_cast<int64_t>(std::floor(std::fabs(v))) + 1;
    return v > 0 ? whole : -whole;
}

// On the other side: to the nearest pixel, halves away from the line.
int64_t Nearest(double v) {
    const auto whole = static_cast<int64_t>(std::floor(std::fabs(v) + 0.5));
    return v < 0 ? -whole : whole;
}

// The body of the line from a to b, its corners turning the same way for
// every line.
void AddBody(PolygonScan& bodies, const Vertex& a, const Vertex& b, int64_t width) {
    Vertex far{0, 0};
    Vertex near{0, 0};
    // Upright and level lines keep to the columns or rows of the pen's cap.
    if (a.x == b.x) {
        far.x = (width + 1) / 2;
        near.x = -(width / 2);
    } else if (a.y == b.y) {
        far.y = (width + 1) / 2;
        near.y = -(width / 2);
    } else {
        const auto dx = static_cast<double>(b.x - a.x);
        const auto dy = static_cast<double>(b.y - a.y);
        const double length = std::sqrt(dx * dx + dy * dy);
        const double half = static_cast<double>(width) / 2;
        double nx = dy / length * half;
        double ny = -dx / length * half;
        if (nx < 0) {
            nx = -nx;
            ny = -ny;
        }
        far = {Beyond(nx), Beyond(ny)};
        near = {Nearest(-nx), Nearest(-ny)};
    }
    Vertex corners[] = {{a.x + far.x, a.y + far.y},
                        {b.x + far.x, b.y + far.y},
                        {b.x + near.x, b.y + near.y},
                        {a.x + near.x, a.y + near.y}};
    // Which way the corners turn: the line's direction crossed with the move
    // from the far side to the near one.
    const Wide turn = static_cast<Wide>(b.x - a.x) * (near.y - far.y) - static_cast<Wide>(b.y - a.y) * (near.x - far.x);
    if (turn < 0) {
        std::reverse(std::begin(corners), std::end(corners));
    }
    bodies.AddContour(corners);
}

}  // namespace

WideStroke::WideStroke(std::span<const Vertex> path, int64_t width) : width_(width) {
    if (width_ > 2 && width_ <= kMaxOutlineSide) {
        std::vector<OutlinePoint> quarter;
        QuarterOutline(width_, width_, quarter);
        insets_.assign(static_cast<size_t>((width_ + 1) / 2), width_);
        for (const OutlinePoint& p : quarter) {
            if (p.y >= 0 && p.y < static_cast<int64_t>(insets_.size())) {
                int64_t& inset = insets_[static_cast<size_t>(p.y)];
                inset = std::min(inset, p.x);
            }
        }
    }
    for (size_t i = 0; i < path.size(); ++i) {
        if (i == 0 || path[i].x != path[i - 1].x || path[i].y != path[i - 1].y) {
            caps_.push_back(path[i]);
        }
        if (i > 0 && (path[i].x != path[i - 1].x || path[i].y != path[i - 1].y)) {
            AddBody(bodies_, path[i - 1], path[i], width_);
        }
    }
    std::sort(caps_.begin(), caps_.end(), [](const Vertex& a, const Vertex& b) { return a.y < b.y; });
    if (!caps_.empty()) {
        top_ = caps_.front().y - width_ / 2;
        bottom_ = caps_.back().y + (width_ + 1) / 2;
    }
    if (bodies_.Top() < bodies_.Bottom()) {
        top_ = std::min(top_, bodies_.Top());
        bottom_ = std::max(bottom_, bodies_.Bottom());
    }
}

// Pixels the cap leaves out at each end of its row k, counted from its
// nearer top or bottom edge.
int64_t WideStroke::CapInset(int64_t k) const {
    if (width_ <= 2) {
        return 0;
    }
    if (!insets_.empty()) {
        return insets_[static_cast<size_t>(k)];
    }
    // Boxes too large to trace: the pixels whose centres lie inside the
    // circle, in doubled coordinates from its centre.
    const int64_t j = 2 * k + 1 - width_;
    const Wide room = static_cast<Wide>(width_) * width_ - static_cast<Wide>(j) * j;
    auto i = static_cast<int64_t>(std::sqrt(static_cast<double>(room)));
    while (static_cast<Wide>(i) * i > room) {
        --i;
    }
    while (static_cast<Wide>(i + 1) * (i + 1) <= room) {
        ++i;
    }
    if ((width_ - 1 - i) % 2 != 0) {
        --i;
    }
    return (width_ - 1 - i) / 2;
}

void WideStroke::Row(int64_t y, std::vector<Span>& spans) {
    bodies_.Row(y, bodySpans_);
    spans = bodySpans_;
    // Caps reaching row y have their centres on rows y - (w + 1) / 2 + 1 .. y + w / 2.
    const auto low = std::lower_bound(caps_.begin(), caps_.end(), y - (width_ + 1) / 2 + 1,
                                      [](const Vertex& c, int64_t row) { return c.y < row; });
    for (auto cap = low; cap != caps_.end() && cap->y <= y + width_ / 2; ++cap) {
        const int64_t k = y - (cap->y - width_ / 2);
        const int64_t inset = CapInset(std::min(k, width_ - 1 - k));
        spans.push_back({cap->x - width_ / 2 + inset, cap->x + (width_ + 1) / 2 - 1 - inset});
    }
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.first < b.first; });
    size_t kept = 0;
    for (const Span& span : spans) {
        if (kept > 0 && span.first <= spans[kept - 1].last + 1) {
            spans[kept - 1].last = std::max(spans[kept - 1].last, span.last);
        } else {
            spans[kept++] = span;
        }
    }
    spans.resize(kept);
}

}  // namespace winlayer
