// Rasterising of Rectangle, Ellipse and RoundRect into a surface. Boxes arrive as given
// (they may be inverted or reach near the ends of the 32-bit range); the
// corners are put in order, the work is clipped to the clip rectangles before
// any pixel is visited, and all arithmetic is 64-bit, so the cost follows the
// clipped area, never the size of the box.
//
// Geometry: a box covers its left and top edge but not its right and bottom
// edge. A solid pen of width w is centred on the figure's outline (the path
// through the outermost covered pixels), reaching about w/2 on either side;
// the brush fills what lies inside the pen. An ellipse's outline is the ring
// between the ellipses inscribed in the pen's outer and inner boxes. Without
// a pen the brush fills the whole ellipse, and a rectangle one pixel less on
// the right and at the bottom. A wide pen is round, so a rectangle's outer
// corners are the pen's disc. An ellipse two pixels or fewer across or down
// is that rectangle (RasterRoundedBox). Empty boxes (zero width or height) draw nothing, and so
// does a one-pixel rectangle with a one-pixel pen.
#pragma once

#include "brush.h"
#include "canvas.h"

#include <cstdint>
#include <optional>
#include <span>

namespace winlayer {

// The rectangles a drawing may touch (the device context's clip): every
// primitive paints through them, span by span. The rectangles do not
// overlap; one rectangle converts implicitly.
struct ClipRects {
    ClipRects(const PixelRect& rect) : rects(&rect, 1) {}  // NOLINT: one rectangle is a clip
    explicit ClipRects(std::span<const PixelRect> list) : rects(list) {}
    std::span<const PixelRect> rects;
};

// A point of a path or polygon, wide enough that no arithmetic on it
// overflows.
struct Vertex {
    int64_t x, y;
};

struct BoxCorners {
    int64_t left, top, right, bottom;
};

// A one-pixel pen's pattern (PS_DASH and the like): bit i tells whether the
// i-th pixel along the figure is drawn, repeating every kPatternLength
// pixels. A solid pen draws them all.
inline constexpr int64_t kPatternLength = 24;
inline constexpr uint32_t kSolidPattern = 0xFFFFFF;

struct Outline {
    int32_t width;
    uint32_t colour;
    uint32_t pattern = kSolidPattern;
    // What the pattern's gaps paint: the background colour when the
    // background mode is OPAQUE, nothing when it is TRANSPARENT.
    std::optional<uint32_t> gap;
    bool Styled() const { return pattern != kSolidPattern; }
};

struct ShapeStyle {
    std::optional<Outline> pen;
    std::optional<Brush> fill;
    int rop2 = kCopyPen;  // how pen and brush mix with the pixels: an R2_* code
};

void RasterRectangle(Canvas& surface, ClipRects clip, BoxCorners box, const ShapeStyle& style);
// A one-pixel line from (x0, y0) towards (x1, y1), the end point left out.
void RasterLine(Canvas& surface, ClipRects clip, int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t colour,
                int rop2);
void RasterEllipse(Canvas& surface, ClipRects clip, BoxCorners box, const ShapeStyle& style);

// A box's side as the platform measures it, in 32 bits: 2^31 pixels or more
// wrap negative.
inline int32_t SideIn32Bits(int64_t side) {
    return static_cast<int32_t>(static_cast<uint32_t>(side));
}

// A box whose corners are the quarters of the ellipse of the corner size (at
// least 3 by 3 and at most the box's size), joined by straight edges: the
// round rectangle; with the box's own size as the corner size, the ellipse.
// Two pixels or fewer across or down (in 32 bits) it is the rectangle.
void RasterRoundedBox(Canvas& surface, ClipRects clip, BoxCorners box, int64_t cornerWidth, int64_t cornerHeight,
                      const ShapeStyle& style);

// COLORREF (0x00BBGGRR) to surface pixel (0x00RRGGBB) and back.
inline uint32_t PixelFromColorref(uint32_t colorref) {
    return ((colorref & 0xFF) << 16) | (colorref & 0xFF00) | ((colorref >> 16) & 0xFF);
}
inline uint32_t ColorrefFromPixel(uint32_t pixel) {
    return PixelFromColorref(pixel);
}

}  // namespace winlayer
