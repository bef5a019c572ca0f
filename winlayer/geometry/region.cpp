#include <winlayer/region.h>

#include <algorithm>
#include <utility>

namespace winlayer {

namespace {

// Appends the parts of `rect` outside `hole` (at most four bands).
void AppendOutside(const PixelRect& rect, const PixelRect& hole, std::vector<PixelRect>& out) {
    const PixelRect overlap = Intersect(rect, hole);
    if (overlap.Empty()) {
        out.push_back(rect);
        return;
    }
    const PixelRect parts[] = {
        {rect.left, rect.top, rect.right, overlap.top},
        {rect.left, overlap.top, overlap.left, overlap.bottom},
        {overlap.right, overlap.top, rect.right, overlap.bottom},
        {rect.left, overlap.bottom, rect.right, rect.bottom},
    };
    for (const PixelRect& part : parts) {
        if (!part.Empty()) {
            out.push_back(part);
        }
    }
}

}  // namespace

void Region::Add(const PixelRect& rect) {
    if (rect.Empty()) {
        return;
    }
    // Only the parts of `rect` that no listed rectangle covers are added.
    std::vector<PixelRect> fresh{rect};
    for (const PixelRect& listed : rects_) {
        std::vector<PixelRect> remaining;
        for (const PixelRect& piece : fresh) {
            AppendOutside(piece, listed, remaining);
        }
        fresh = std::move(remaining);
        if (fresh.empty()) {
            return;
        }
    }
    rects_.insert(rects_.end(), fresh.begin(), fresh.end());
}

void Region::Subtract(const PixelRect& rect) {
    if (rect.Empty()) {
        return;
    }
    std::vector<PixelRect> kept;
    for (const PixelRect& listed : rects_) {
        AppendOutside(listed, rect, kept);
    }
    rects_ = std::move(kept);
}

void Region::IntersectWith(const PixelRect& rect) {
    std::vector<PixelRect> kept;
    for (const PixelRect& listed : rects_) {
        const PixelRect part = Intersect(listed, rect);
        if (!part.Empty()) {
            kept.push_back(part);
        }
    }
    rects_ = std::move(kept);
}

PixelRect Region::Bounds() const {
    PixelRect bounds;
    for (const PixelRect& rect : rects_) {
        bounds = Union(bounds, rect);
    }
    return bounds;
}

bool Region::Contains(int32_t x, int32_t y) const {
    return std::any_of(rects_.begin(), rects_.end(), [=](const PixelRect& rect) {
        return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
    });
}

namespace {

using Intervals = std::vector<std::pair<int32_t, int32_t>>;

// The columns the active rectangles cover in a band, left to right.
void BandIntervals(const std::vector<const PixelRect*>& active, Intervals& out) {
    out.clear();
    for (const PixelRect* rect : active) {
        out.emplace_back(rect->left, rect->right);
    }
    std::sort(out.begin(), out.end());
}

bool Keeps(RegionOp op, bool inA, bool inB) {
    switch (op) {
    case RegionOp::And:
        return inA && inB;
    case RegionOp::Or:
        return inA || inB;
    case RegionOp::Xor:
        return inA != inB;
    case RegionOp::Diff:
        return inA && !inB;
    }
    return false;
}

// The columns of a band the operation keeps, merged where they touch.
void CombineIntervals(const Intervals& a, const Intervals& b, RegionOp op, Intervals& out) {
    out.clear();
    std::vector<int32_t> edges;
    for (const Intervals* list : {&a, &b}) {
        for (const auto& [left, right] : *list) {
            edges.push_back(left);
            edges.push_back(right);
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    size_t ia = 0, ib = 0;
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const int32_t x = edges[i];
        while (ia < a.size() && a[ia].second <= x) {
            ++ia;
        }
        while (ib < b.size() && b[ib].second <= x) {
            ++ib;
        }
        const bool inA = ia < a.size() && a[ia].first <= x;
        const bool inB = ib < b.size() && b[ib].first <= x;
        if (!Keeps(op, inA, inB)) {
            continue;
        }
        if (!out.empty() && out.back().second == x) {
            out.back().second = edges[i + 1];
        } else {
            out.emplace_back(x, edges[i + 1]);
        }
    }
}

// The rectangles of one region that reach into the band starting at `y`.
class ActiveRects {
public:
    explicit ActiveRects(const std::vector<PixelRect>& rects) {
        for (const PixelRect& rect : rects) {
            byTop_.push_back(&rect);
        }
        std::sort(byTop_.begin(), byTop_.end(), [](const PixelRect* l, const PixelRect* r) { return l->top < r->top; });
    }
    const std::vector<const PixelRect*>& At(int32_t y) {
        std::erase_if(active_, [y](const PixelRect* rect) { return rect->bottom <= y; });
        while (next_ < byTop_.size() && byTop_[next_]->top <= y) {
            active_.push_back(byTop_[next_++]);
        }
        return active_;
    }

private:
    std::vector<const PixelRect*> byTop_;
    std::vector<const PixelRect*> active_;
    size_t next_ = 0;
};

}  // namespace

Region Region::FromDisjoint(std::vector<PixelRect> rects) {
    Region region;
    std::erase_if(rects, [](const PixelRect& rect) { return rect.Empty(); });
    region.rects_ = std::move(rects);
    return region;
}

Region Region::Combine(const Region& a, const Region& b, RegionOp op) {
    std::vector<int32_t> edges;
    for (const Region* region : {&a, &b}) {
        for (const PixelRect& rect : region->rects_) {
            edges.push_back(rect.top);
            edges.push_back(rect.bottom);
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    ActiveRects activeA(a.rects_), activeB(b.rects_);
    Intervals inA, inB, kept, above;
    size_t aboveFirst = 0;  // where the band above starts in `out`
    int32_t aboveBottom = 0;
    std::vector<PixelRect> out;
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const int32_t top = edges[i], bottom = edges[i + 1];
        BandIntervals(activeA.At(top), inA);
        BandIntervals(activeB.At(top), inB);
        CombineIntervals(inA, inB, op, kept);
        if (kept.empty()) {
            above.clear();
            continue;
        }
        if (kept == above && aboveBottom == top) {
            for (size_t k = aboveFirst; k < out.size(); ++k) {
                out[k].bottom = bottom;
            }
        } else {
            aboveFirst = out.size();
            for (const auto& [left, right] : kept) {
                out.push_back({left, top, right, bottom});
            }
            above = kept;
        }
        aboveBottom = bottom;
    }
    return FromDisjoint(std::move(out));
}

int64_t Region::Area() const {
    int64_t area = 0;
    for (const PixelRect& rect : rects_) {
        area += rect.Area();
    }
    return area;
}

void Region::Offset(int32_t dx, int32_t dy) {
    const auto moved = [](int32_t v, int32_t d) {
        return static_cast<int32_t>(static_cast<uint32_t>(v) + static_cast<uint32_t>(d));
    };
    for (PixelRect& rect : rects_) {
        rect = {moved(rect.left, dx), moved(rect.top, dy), moved(rect.right, dx), moved(rect.bottom, dy)};
    }
}

}  // namespace winlayer
