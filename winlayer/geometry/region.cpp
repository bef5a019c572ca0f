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
    banded_ = rects_.size() <= 1;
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
    banded_ = rects_.size() <= 1;
}

void Region::IntersectWith(const PixelRect& rect) {
    if (banded_) {
        *this = Combine(*this, Region(rect), RegionOp::And);
        return;
    }
    std::vector<PixelRect> kept;
    for (const PixelRect& listed : rects_) {
        const PixelRect part = Intersect(listed, rect);
        if (!part.Empty()) {
            kept.push_back(part);
        }
    }
    rects_ = std::move(kept);
    banded_ = rects_.size() <= 1;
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

// The columns of a band the operation keeps, merged where they touch;
// `edges` is scratch space.
void CombineIntervals(const Intervals& a, const Intervals& b, RegionOp op, std::vector<int32_t>& edges,
                      Intervals& out) {
    out.clear();
    edges.clear();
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

// The columns the operation keeps from two bands' columns, each left to
// right and apart from each other, in one pass over both.
void MergeColumns(std::span<const PixelRect> a, std::span<const PixelRect> b, RegionOp op, Intervals& out) {
    out.clear();
    // Edge k of a band: the left side of its rectangle k / 2, or the right.
    const auto edge = [](std::span<const PixelRect> band, size_t k) {
        return k % 2 == 0 ? band[k / 2].left : band[k / 2].right;
    };
    size_t ka = 0, kb = 0;
    bool kept = false;
    int32_t start = 0;
    while (ka < 2 * a.size() || kb < 2 * b.size()) {
        const int32_t x = ka == 2 * a.size()   ? edge(b, kb)
                          : kb == 2 * b.size() ? edge(a, ka)
                                               : std::min(edge(a, ka), edge(b, kb));
        while (ka < 2 * a.size() && edge(a, ka) == x) {
            ++ka;
        }
        while (kb < 2 * b.size() && edge(b, kb) == x) {
            ++kb;
        }
        // Past an odd number of edges, x is inside.
        const bool keeps = Keeps(op, ka % 2 == 1, kb % 2 == 1);
        if (keeps && !kept) {
            start = x;
        } else if (!keeps && kept) {
            out.emplace_back(start, x);
        }
        kept = keeps;
    }
}

// One region's bands: runs of rectangles with the same rows.
struct Band {
    int32_t top, bottom;
    size_t first, end;  // its rectangles
};

std::vector<Band> BandsOf(const std::vector<PixelRect>& rects) {
    std::vector<Band> bands;
    for (size_t i = 0; i < rects.size(); ++i) {
        if (bands.empty() || bands.back().top != rects[i].top) {
            bands.push_back({rects[i].top, rects[i].bottom, i, i});
        }
        bands.back().end = i + 1;
    }
    return bands;
}

// The first band at or after `from` that reaches below y.
size_t BandReaching(const std::vector<Band>& bands, size_t from, int64_t y) {
    return static_cast<size_t>(
        std::partition_point(bands.begin() + static_cast<std::ptrdiff_t>(from), bands.end(),
                             [y](const Band& band) { return band.bottom <= y; }) -
        bands.begin());
}

// Combines two regions in bands, walking their bands together from the
// top: each stretch of rows where neither changes is one merge of columns.
// Where the operation keeps nothing of one side alone (And, and Diff
// without the first), the walk jumps past the other's bands.
Region MergeBands(const Region& a, const Region& b, RegionOp op) {
    const std::vector<Band> bandsA = BandsOf(a.Rects()), bandsB = BandsOf(b.Rects());
    const bool needsA = op == RegionOp::And || op == RegionOp::Diff;
    const bool needsB = op == RegionOp::And;
    const std::span<const PixelRect> rectsA(a.Rects()), rectsB(b.Rects());
    constexpr int64_t kBelow = int64_t{INT32_MAX} + 1;
    BandWriter writer;
    Intervals kept;
    size_t ia = 0, ib = 0;
    int64_t y = INT64_MIN;
    while (true) {
        ia = BandReaching(bandsA, ia, y);
        ib = BandReaching(bandsB, ib, y);
        const bool doneA = ia == bandsA.size(), doneB = ib == bandsB.size();
        if ((doneA && doneB) || (needsA && doneA) || (needsB && doneB)) {
            break;
        }
        const int64_t topA = doneA ? kBelow : bandsA[ia].top, topB = doneB ? kBelow : bandsB[ib].top;
        if (y < std::min(topA, topB) || (needsA && y < topA) || (needsB && y < topB)) {
            // Rows where a side the operation needs has nothing.
            y = std::max({std::min(topA, topB), needsA ? topA : INT64_MIN, needsB ? topB : INT64_MIN});
            writer.Add(0, 0, {});
            continue;
        }
        const bool inA = topA <= y, inB = topB <= y;
        const int64_t bottom = std::min({inA ? int64_t{bandsA[ia].bottom} : topA, inB ? int64_t{bandsB[ib].bottom} : topB});
        const std::span<const PixelRect> columnsA =
            inA ? rectsA.subspan(bandsA[ia].first, bandsA[ia].end - bandsA[ia].first) : std::span<const PixelRect>{};
        const std::span<const PixelRect> columnsB =
            inB ? rectsB.subspan(bandsB[ib].first, bandsB[ib].end - bandsB[ib].first) : std::span<const PixelRect>{};
        MergeColumns(columnsA, columnsB, op, kept);
        writer.Add(static_cast<int32_t>(y), static_cast<int32_t>(bottom), kept);
        y = bottom;
    }
    return writer.Take();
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

// Combines regions of rectangles in any order: the rows are cut at every
// rectangle's top and bottom, and each stretch between two cuts takes the
// columns of the rectangles that reach into it.
Region SweepRects(const Region& a, const Region& b, RegionOp op) {
    std::vector<int32_t> edges;
    for (const Region* region : {&a, &b}) {
        for (const PixelRect& rect : region->Rects()) {
            edges.push_back(rect.top);
            edges.push_back(rect.bottom);
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    ActiveRects activeA(a.Rects()), activeB(b.Rects());
    Intervals inA, inB, kept;
    std::vector<int32_t> columnEdges;
    BandWriter writer;
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const int32_t top = edges[i], bottom = edges[i + 1];
        BandIntervals(activeA.At(top), inA);
        BandIntervals(activeB.At(top), inB);
        CombineIntervals(inA, inB, op, columnEdges, kept);
        writer.Add(top, bottom, kept);
    }
    return writer.Take();
}

}  // namespace

void BandWriter::Add(int32_t top, int32_t bottom, std::span<const std::pair<int32_t, int32_t>> columns) {
    std::vector<PixelRect>& out = region_.rects_;
    if (columns.empty()) {
        aboveOpen_ = false;
        return;
    }
    const auto sameAsAbove = [&] {
        if (!aboveOpen_ || aboveBottom_ != top || out.size() - aboveFirst_ != columns.size()) {
            return false;
        }
        for (size_t k = 0; k < columns.size(); ++k) {
            if (out[aboveFirst_ + k].left != columns[k].first || out[aboveFirst_ + k].right != columns[k].second) {
                return false;
            }
        }
        return true;
    };
    if (sameAsAbove()) {
        for (size_t k = aboveFirst_; k < out.size(); ++k) {
            out[k].bottom = bottom;
        }
    } else {
        aboveFirst_ = out.size();
        for (const auto& [left, right] : columns) {
            out.push_back({left, top, right, bottom});
        }
    }
    aboveOpen_ = true;
    aboveBottom_ = bottom;
}

Region BandWriter::Take() {
    Region region = std::move(region_);
    region.banded_ = true;
    *this = BandWriter{};
    return region;
}

Region Region::FromDisjoint(std::vector<PixelRect> rects) {
    Region region;
    std::erase_if(rects, [](const PixelRect& rect) { return rect.Empty(); });
    region.rects_ = std::move(rects);
    region.banded_ = region.rects_.size() <= 1;
    return region;
}

Region Region::Combine(const Region& a, const Region& b, RegionOp op) {
    return a.banded_ && b.banded_ ? MergeBands(a, b, op) : SweepRects(a, b, op);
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
        const PixelRect to{moved(rect.left, dx), moved(rect.top, dy), moved(rect.right, dx), moved(rect.bottom, dy)};
        // A rectangle that wrapped is out of order, or turned inside out.
        if (int64_t{to.left} - rect.left != dx || int64_t{to.top} - rect.top != dy ||
            int64_t{to.right} - rect.right != dx || int64_t{to.bottom} - rect.bottom != dy) {
            banded_ = false;
        }
        rect = to;
    }
}

}  // namespace winlayer
