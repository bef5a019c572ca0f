// The pixels of a one-pixel line, in order from its start, its end point left
// out. Pixel i along the major axis sits round(i * minor / major) along the
// minor one: halfway between two pixels, it takes the minor side's farther
// pixel only when that side is up (x-major) or left (y-major). Only the
// pixels inside the bounds are visited, so the cost follows the bounds,
// never the line's length.
#pragma once

#include <winlayer/rect.h>

#include <algorithm>
#include <cstdint>

namespace winlayer {

// Pixels a line from (x0, y0) to (x1, y1) covers: its longer extent.
inline int64_t LineLength(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    return std::max(x1 > x0 ? x1 - x0 : x0 - x1, y1 > y0 ? y1 - y0 : y0 - y1);
}

// Calls visit(i, x, y) for the line's pixels inside `bounds`, i counting
// from 0 at (x0, y0), in order.
template <typename Visit>
void WalkLine(const PixelRect& bounds, int64_t x0, int64_t y0, int64_t x1, int64_t y1, Visit visit) {
    __extension__ using Wide = __int128;  // 2 * minor * i needs 66 bits
    if (bounds.left >= bounds.right || bounds.top >= bounds.bottom) {
        return;
    }
    const int64_t dx = x1 - x0;
    const int64_t dy = y1 - y0;
    const int64_t sx = dx < 0 ? -1 : 1;
    const int64_t sy = dy < 0 ? -1 : 1;
    const bool xMajor = dx * sx >= dy * sy;
    const int64_t major = xMajor ? dx * sx : dy * sy;
    const int64_t minor = xMajor ? dy * sy : dx * sx;
    const bool tieSteps = xMajor ? sy < 0 : sx < 0;
    // Steps i in [first, last) whose major coordinate start + step * i lies in [low, high).
    const int64_t start = xMajor ? x0 : y0;
    const int64_t step = xMajor ? sx : sy;
    const int64_t low = xMajor ? bounds.left : bounds.top;
    const int64_t high = xMajor ? bounds.right : bounds.bottom;
    int64_t first = step > 0 ? low - start : start - (high - 1);
    int64_t last = step > 0 ? high - start : start - low + 1;
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, major);
    for (int64_t i = first; i < last; ++i) {
        const Wide twice = static_cast<Wide>(2) * minor * i + major - (tieSteps ? 0 : 1);
        const auto offset = static_cast<int64_t>(twice / (2 * static_cast<Wide>(major)));
        const int64_t x = xMajor ? x0 + sx * i : x0 + sx * offset;
        const int64_t y = xMajor ? y0 + sy * offset : y0 + sy * i;
        if (y >= bounds.top && y < bounds.bottom) {
            visit(i, x, static_cast<int32_t>(y));
        }
    }
}

}  // namespace winlayer
