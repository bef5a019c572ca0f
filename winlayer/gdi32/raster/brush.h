// What a brush paints, pixel by pixel: one colour everywhere, or an 8 x 8
// hatch whose lines take the brush's colour and whose other pixels take the
// device context's background colour (OPAQUE) or are left alone
// (TRANSPARENT). Every brush fill goes through PaintBrushSpan, mixed by the
// raster operation, or through FillArea, which copies.
//
// The pattern is fixed to the device context's pixels, not to the shape:
// pattern pixel (0, 0) lies on every pixel (originX + 8i, originY + 8j), so
// shapes drawn side by side continue the same lines.
#pragma once

#include "canvas.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace winlayer {

// The binary raster operation that copies (R2_COPYPEN): the one FillRect
// and its kin use, and every figure's default. The rasteriser takes the
// operations by their R2_* numbers, 1 to 16.
inline constexpr int kCopyPen = 13;

struct Hatch {
    // Bit x of rows[y] is set where a line covers pattern pixel (x, y).
    std::array<uint8_t, 8> rows{};
    std::optional<uint32_t> background;  // none: TRANSPARENT
    int32_t originX = 0;
    int32_t originY = 0;
};

struct Brush {
    Brush(uint32_t solid) : colour(solid) {}  // NOLINT: a colour is a solid brush
    Brush(uint32_t lines, const Hatch& pattern) : colour(lines), hatch(pattern) {}
    uint32_t colour;  // surface pixel 0x00RRGGBB
    std::optional<Hatch> hatch;
};

// The pattern of a hatch style, HS_HORIZONTAL (0) to HS_DIAGCROSS (5).
std::array<uint8_t, 8> HatchRows(int style);

// Mixes the hatch into [x0, x1) of row y by the binary raster operation
// `rop2`; the caller keeps the span inside the surface and reports what it
// drew with Canvas::NoteDrawn.
void PaintHatchSpan(Canvas& surface, int32_t y, int32_t x0, int32_t x1, uint32_t lines, const Hatch& hatch,
                    int rop2);

// The same for any brush; inline, as every span of a solid brush or a pen
// comes this way.
inline void PaintBrushSpan(Canvas& surface, int32_t y, int32_t x0, int32_t x1, const Brush& brush, int rop2) {
    if (brush.hatch) {
        PaintHatchSpan(surface, y, x0, x1, brush.colour, *brush.hatch, rop2);
    } else {
        surface.MixSpan(y, x0, x1, brush.colour, rop2);
    }
}

// Copies the brush into the part of `area` inside each clip rectangle (what
// FillRect, PatBlt's PATCOPY and FrameRect do). A solid brush goes through
// Canvas::Fill, which notices a whole surface filled with one colour.
void FillArea(Canvas& surface, std::span<const PixelRect> clip, const PixelRect& area, const Brush& brush);

}  // namespace winlayer
