// The one clipping stage: every span of every shape is cut to each clip
// rectangle (inside the surface) before it reaches the pixels, where pens
// and brushes mix by the raster operation. The painter reports the bounds
// of what it drew when it goes.
#pragma once

#include "brush.h"
#include "canvas.h"
#include "raster.h"
#include "span.h"

#include <algorithm>

namespace winlayer {

// Inline: every span of the program's own shapes passes through Paint.
class SpanPainter {
public:
    SpanPainter(Canvas& surface, ClipRects clip, int rop2) : surface_(surface), clip_(clip), rop2_(rop2) {
        for (const PixelRect& rect : clip_.rects) {
            bounds_ = Union(bounds_, Intersect(rect, surface.Bounds()));
        }
    }
    SpanPainter(const SpanPainter&) = delete;
    SpanPainter& operator=(const SpanPainter&) = delete;
    ~SpanPainter() { surface_.NoteDrawn(touched_); }

    // Bounds of everything the clip lets through.
    const PixelRect& Bounds() const { return bounds_; }

    // A pen's colour on row y.
    void Paint(int32_t y, Span span, uint32_t colour) {
        EachClippedPart(y, span, [&](int32_t x0, int32_t x1) { surface_.MixSpan(y, x0, x1, colour, rop2_); });
    }

    // A brush on row y.
    void Paint(int32_t y, Span span, const Brush& brush) {
        EachClippedPart(y, span, [&](int32_t x0, int32_t x1) { PaintBrushSpan(surface_, y, x0, x1, brush, rop2_); });
    }

private:
    template <typename PaintPart>
    void EachClippedPart(int32_t y, Span span, PaintPart paint) {
        for (const PixelRect& rect : clip_.rects) {
            if (y < rect.top || y >= rect.bottom) {
                continue;
            }
            const int64_t x0 = std::max<int64_t>({span.first, rect.left, bounds_.left});
            const int64_t x1 = std::min<int64_t>({span.last + 1, rect.right, bounds_.right});
            if (x0 >= x1) {
                continue;
            }
            paint(static_cast<int32_t>(x0), static_cast<int32_t>(x1));
            touched_ = Union(touched_, PixelRect{static_cast<int32_t>(x0), y, static_cast<int32_t>(x1), y + 1});
        }
    }

    Canvas& surface_;
    ClipRects clip_;
    int rop2_;
    PixelRect bounds_;
    PixelRect touched_;
};

}  // namespace winlayer
