/*
 * Overlap and bounding box of two rectangles.
 */
#include <winlayer/rect.h>

#include <algorithm>

namespace winlayer {

// Rectangles that don't meet give left past right or top past bottom, so test the result with
// Empty().
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    // An empty side's coordinates must not stretch the box.
    if (a.Empty()) {
        return b;
    }
    if (b.Empty()) {
        return a;
    }
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

}  // namespace winlayer
