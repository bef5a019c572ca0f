// A region: the union of any number of pixel rectangles, held as
// rectangles that do not overlap, so that painting through each of them
// touches every pixel of the region once.
#pragma once

#include <winlayer/rect.h>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace winlayer {

// How two regions combine: what each pixel becomes from whether it lies in
// the first and in the second.
enum class RegionOp { And, Or, Xor, Diff };

// A row's columns [first, second), left to right.
using Intervals = std::vector<std::pair<int32_t, int32_t>>;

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
    // rectangles. The cost follows the rectangles of both, not their area:
    // linear when both are in bands already.
    static Region Combine(const Region& a, const Region& b, RegionOp op);
    // The same pixels in bands, as Combine makes them.
    Region Banded() const { return banded_ ? *this : Combine(*this, Region{}, RegionOp::Or); }
    // Exactly one rectangle.
    bool Simple() const { return (banded_ ? rects_.size() : Banded().rects_.size()) == 1; }
    // The number of pixels, for regions that span less than 2^31 both ways.
    int64_t Area() const;
    // Every rectangle moved by (dx, dy), in 32-bit wrapping arithmetic.
    void Offset(int32_t dx, int32_t dy);

private:
    friend class BandWriter;
    // Every region holds disjoint rectangles; these are besides in bands.
    bool banded_ = true;
    std::vector<PixelRect> rects_;
};

// Makes a region in bands from its rows, given from the top down: each call
// adds rows [top, bottom) with the same columns (left to right, apart from
// each other; none for empty rows), joined to the band above when it has
// the same columns and ends where they start.
class BandWriter {
public:
    void Add(int32_t top, int32_t bottom, std::span<const std::pair<int32_t, int32_t>> columns);
    Region Take();

private:
    Region region_;
    size_t aboveFirst_ = 0;  // where the band above starts in the rectangles
    bool aboveOpen_ = false;  // there is a band above, ending at aboveBottom_
    int32_t aboveBottom_ = 0;
};

}  // namespace winlayer
