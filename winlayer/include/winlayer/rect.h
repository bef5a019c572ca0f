// Pixel rectangles, the geometry that USER32 and GDI32 share.
#pragma once

#include <cstdint>

namespace winlayer {

// Half-open pixel rectangle: left <= x < right, top <= y < bottom.
struct PixelRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    bool Empty() const { return left >= right || top >= bottom; }
    int64_t Area() const { return Empty() ? 0 : (int64_t{right} - left) * (int64_t{bottom} - top); }
    bool operator==(const PixelRect&) const = default;
};

PixelRect Intersect(const PixelRect& a, const PixelRect& b);
// The bounding box of both; an empty rectangle adds nothing.
PixelRect Union(const PixelRect& a, const PixelRect& b);

}  // namespace winlayer
