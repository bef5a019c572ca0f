#include "brush.h"

namespace winlayer {

namespace {

// Pattern column or row of device pixel `v`; unsigned, so that any origin
// wraps as the 32-bit coordinates do.
uint32_t PatternIndex(int32_t v, int32_t origin) {
    return (static_cast<uint32_t>(v) - static_cast<uint32_t>(origin)) & 7;
}

}  // namespace

std::array<uint8_t, 8> HatchRows(int style) {
    // As the platform draws them, in device pixels from the brush origin.
    static constexpr std::array<std::array<uint8_t, 8>, 6> kRows{{
        {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},  // HS_HORIZONTAL: row 3
        {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10},  // HS_VERTICAL: column 4
        {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // HS_FDIAGONAL: x == y
        {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // HS_BDIAGONAL: x + y == 7
        {0x10, 0x10, 0x10, 0xFF, 0x10, 0x10, 0x10, 0x10},  // HS_CROSS
        {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // HS_DIAGCROSS
    }};
    return kRows[static_cast<size_t>(style)];
}

void PaintHatchSpan(Canvas& surface, int32_t y, int32_t x0, int32_t x1, uint32_t lines, const Hatch& hatch,
                    int rop2) {
    const uint8_t row = hatch.rows[PatternIndex(y, hatch.originY)];
    const auto covered = [&](int32_t x) { return ((row >> PatternIndex(x, hatch.originX)) & 1) != 0; };
    // Runs of line pixels and of background pixels, each mixed as one span.
    for (int32_t x = x0; x < x1;) {
        const bool line = covered(x);
        int32_t end = x + 1;
        while (end < x1 && covered(end) == line) {
            ++end;
        }
        if (line) {
            surface.MixSpan(y, x, end, lines, rop2);
        } else if (hatch.background) {
            surface.MixSpan(y, x, end, *hatch.background, rop2);
        }
        x = end;
    }
}

void FillArea(Canvas& surface, std::span<const PixelRect> clip, const PixelRect& area, const Brush& brush) {
    if (!brush.hatch) {
        surface.Fill(clip, area, brush.colour);
        return;
    }
    for (const PixelRect& rect : clip) {
        const PixelRect part = Intersect(Intersect(area, rect), surface.Bounds());
        if (part.Empty() || !surface.HasPixels()) {
            continue;
        }
        for (int32_t y = part.top; y < part.bottom; ++y) {
            PaintBrushSpan(surface, y, part.left, part.right, brush, kCopyPen);
        }
        surface.NoteDrawn(part);
    }
}

}  // namespace winlayer
