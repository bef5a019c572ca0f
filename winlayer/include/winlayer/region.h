// A region: the union of any number of pixel rectangles, held as
// rectangles that do not overlap, so that painting through each of them
// touches every pixel of the region once.
#pragma once

#include <winlayer/rect.h>

#include <vector>

namespace winlayer {

class Region {
public:
    Region() = default;
    explicit Region(const PixelRect& rect) { Add(rect); }

    void Add(const PixelRect& rect);
    void Subtract(const PixelRect& rect);
    // Keeps only what lies inside `rect`.
    void IntersectWith(const PixelRect& rect);
    void Clear() { rects_.clear(); }

    bool Empty() const { return rects_.empty(); }
    PixelRect Bounds() const;
    bool Contains(int32_t x, int32_t y) const;
    const std::vector<PixelRect>& Rects() const { return rects_; }

private:
    std::vector<PixelRect> rects_;
};

}  // namespace winlayer
