// RoundRect on a device context: the figure's box as Rectangle and Ellipse
// take it, the corner ellipse's size by the platform's rules, then the
// rounded box (raster.h).
#include "figure.h"
#include "raster.h"

#include <algorithm>
#include <cstdint>

using winlayer::gdi::Figure;

namespace {

// The corner ellipse's side: the magnitude in 32 bits (so INT_MIN stays
// negative), at most the box's side as the platform measures it.
int64_t CornerSide(int given, int64_t side) {
    const auto bits = static_cast<uint32_t>(given);
    const auto magnitude = static_cast<int32_t>(given < 0 ? 0u - bits : bits);
    return std::min(magnitude, winlayer::SideIn32Bits(side));
}

}  // namespace

// Corners two pixels or fewer across or down, or a PS_INSIDEFRAME pen wider
// than the box, make it the rectangle.
BOOL WINAPI RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
    return winlayer::gdi::DrawShape(
        hdc, left, top, right, bottom,
        [&](winlayer::Surface& surface, winlayer::ClipRects clip, const Figure& figure,
            const winlayer::ShapeStyle& style) {
            const winlayer::BoxCorners& box = figure.box;
            const int64_t cornerWidth = CornerSide(width, box.right - box.left);
            const int64_t cornerHeight = CornerSide(height, box.bottom - box.top);
            if (figure.crossed || cornerWidth <= 2 || cornerHeight <= 2) {
                winlayer::RasterRectangle(surface, clip, box, style);
                return TRUE;
            }
            if (cornerWidth + cornerHeight > winlayer::gdi::kLargestEllipseSpan) {
                return FALSE;
            }
            winlayer::RasterRoundedBox(surface, clip, box, cornerWidth, cornerHeight, style);
            return TRUE;
        });
}
