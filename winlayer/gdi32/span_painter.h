// The one clipping stage of the rasteriser: every span of every shape is cut
// to each clip rectangle (inside the surface) before it reaches the pixels,
// and mixed in by the raster operation. The bounds of what it painted are
// reported to the surface when it goes.
#pragma once

#include "ellipse_shape.h"  // Span
#include "raster.h"

#include <algorithm>
#include <cstdint>

namespace winlayer {

class SpanPainter {
public:
    SpanPainter(Surface& surface, ClipRects clip, int rop2) : surface_(surface), clip_(clip), rop2_(rop2) {
        for (const PixelRect& rect : clip_.rects) {
            bounds_ = Union(bounds_, Intersect(rect, surface.Bounds()));
        }
    }
    SpanPainter(const SpanPainter&) = delete;
    SpanPainter& operator=(const SpanPainter&) = delete;

    // Bounds of everything the clip lets through.
    const PixelRect& Bounds() const { return bounds_; }

    void Paint(int32_t y, Span span, uint32_t colour) {
        for (const PixelRect& rect : clip_.rects) {
            if (y < rect.top || y >= rect.bottom) {
                continue;
            }
            const int64_t x0 = std::max<int64_t>({span.first, rect.left, bounds_.left});
            const int64_t x1 = std::min<int64_t>({span.last + 1, rect.right, bounds_.right});
            if (x0 >= x1) {
                continue;
            }
            surface_.MixSpan(y, static_cast<int32_t>(x0), static_cast<int32_t>(x1), colour, rop2_);
            touched_ = Union(touched_, PixelRect{static_cast<int32_t>(x0), y, static_cast<int32_t>(x1), y + 1});
        }
    }

    ~SpanPainter() { surface_.NoteDrawn(touched_); }

private:
    Surface& surface_;
    ClipRects clip_;
    int rop2_;
    PixelRect bounds_;
    PixelRect touched_;
};

}  // namespace winlayer
