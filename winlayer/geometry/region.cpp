#include <winlayer/region.h>

#include <algorithm>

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

}  // namespace winlayer
