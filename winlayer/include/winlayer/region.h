// A region: the union of any number of pixel rectangles, held as
// rectangles that do not overlap, so that painting through each of them
// touches every pixel of the region once.
#pragma once

#include <winlayer/rect.h>

#include <cstdint>
#include <vector>

namespace winlayer {

// How two regions combine: what each pixel becomes from whether it lies in
// the first and in the second.
enum class RegionOp { And, Or, Xor, Diff };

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

    // The region of rectangles that do not overlap (the caller's promise),
    // taken as they are.
    static Region FromDisjoint(std::vector<PixelRect> rects);
    // `a` combined with `b`, in bands from top to bottom (each band's
    // rectangles left to right, merged across and with the band above where
    // they agree), so that two regions of the same pixels have the same
    // rectangles. The cost follows the rectangles of both, not their area.
    static Region Combine(const Region& a, const Region& b, RegionOp op);
    // The same pixels in bands, as Combine makes them.
    Region Banded() const { return Combine(*this, Region{}, RegionOp::Or); }
    // Exactly one rectangle.
    bool Simple() const { return Banded().Rects().size() == 1; }
    // The number of pixels, for regions that span less than 2^31 both ways.
    int64_t Area() const;
    // Every rectangle moved by (dx, dy), in 32-bit wrapping arithmetic.
    void Offset(int32_t dx, int32_t dy);

private:
    std::vector<PixelRect> rects_;
};

}  // namespace winlayer
