// The figures on a device context: Ellipse, Rectangle, RoundRect, the arcs
// (Arc, Pie, Chord) and Polygon. Each resolves the context, its window's
// back buffer and its selected objects, then hands the shape to the
// rasteriser.
#include "figure.h"
#include "objects.h"
#include "raster/arc_raster.h"
#include "raster/polygon_raster.h"
#include "raster/raster.h"
#include "target.h"

#include <algorithm>
#include <cstdint>
#include <vector>

using winlayer::Canvas;
using winlayer::gdi::DrawShape;
using winlayer::gdi::Figure;
using winlayer::gdi::DeviceContext;
using winlayer::gdi::kLargestEllipseSpan;
using winlayer::gdi::Resolve;
using winlayer::gdi::SelectedStyle;
using winlayer::gdi::Target;
using winlayer::gdi::Vertices;

// An ellipse whose PS_INSIDEFRAME pen is wider than its box is drawn as the
// rectangle, as on the platform; so is one two pixels or fewer across or down
// (RasterRoundedBox), whatever its size. Under a mapping it is the rounded
// box whose corner is its width and height mapped from the origin, which
// can be a pixel smaller than its mapped box, as on the platform.
BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    const DeviceContext* context = winlayer::gdi::FindContext(hdc);
    if (context != nullptr && !winlayer::gdi::LogicalToDevice(context->mapping).Identity()) {
        const auto side = [](int from, int to) {
            return static_cast<int>(static_cast<uint32_t>(to) - static_cast<uint32_t>(from));
        };
        return RoundRect(hdc, left, top, right, bottom, side(left, right), side(top, bottom));
    }
    return DrawShape(hdc, left, top, right, bottom,
                     [](Canvas& surface, winlayer::ClipRects clip, const Figure& figure,
                        const winlayer::ShapeStyle& style) {
                         const winlayer::BoxCorners& box = figure.box;
                         const int64_t width = box.right - box.left;
                         const int64_t height = box.bottom - box.top;
                         if (figure.crossed) {
                             winlayer::RasterRectangle(surface, clip, box, style);
                             return TRUE;
                         }
                         const bool drawnAsEllipse =
                             winlayer::SideIn32Bits(width) > 2 && winlayer::SideIn32Bits(height) > 2;
                         if (drawnAsEllipse && width + height > kLargestEllipseSpan) {
                             return FALSE;
                         }
                         winlayer::RasterEllipse(surface, clip, box, style);
                         return TRUE;
                     });
}

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    return DrawShape(hdc, left, top, right, bottom,
                     [](Canvas& surface, winlayer::ClipRects clip, const Figure& figure,
                        const winlayer::ShapeStyle& style) {
                         winlayer::RasterRectangle(surface, clip, figure.box, style);
                         return TRUE;
                     });
}

namespace {

// The corner ellipse's side: the magnitude in 32 bits (so INT_MIN stays
// negative), at most the box's side as the platform measures it.
int64_t CornerSide(int given, int64_t side) {
    const auto bits = static_cast<uint32_t>(given);
    const auto magnitude = static_cast<int32_t>(given < 0 ? 0u - bits : bits);
    return std::min(magnitude, winlayer::SideIn32Bits(side));
}

// The corner's size in pixels, as the platform maps it: the difference, in
// 32 bits, between the mapped ends of a line from the origin.
int DeviceCorner(int32_t from, int32_t to) {
    return static_cast<int32_t>(static_cast<uint32_t>(to) - static_cast<uint32_t>(from));
}

}  // namespace

// Corners two pixels or fewer across or down, or a PS_INSIDEFRAME pen wider
// than the box, make it the rectangle.
BOOL WINAPI RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
    const DeviceContext* context = winlayer::gdi::FindContext(hdc);
    if (context == nullptr) {
        return FALSE;
    }
    const winlayer::gdi::Transform toDevice = winlayer::gdi::LogicalToDevice(context->mapping);
    const POINT origin = toDevice.Apply(0, 0), corner = toDevice.Apply(width, height);
    const int deviceWidth = DeviceCorner(origin.x, corner.x), deviceHeight = DeviceCorner(origin.y, corner.y);
    return winlayer::gdi::DrawShape(
        hdc, left, top, right, bottom,
        [&](winlayer::Canvas& surface, winlayer::ClipRects clip, const Figure& figure,
            const winlayer::ShapeStyle& style) {
            const winlayer::BoxCorners& box = figure.box;
            const int64_t cornerWidth = CornerSide(deviceWidth, box.right - box.left);
            const int64_t cornerHeight = CornerSide(deviceHeight, box.bottom - box.top);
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

namespace {

// The box as Ellipse takes it, the radial points mapped as its corners are,
// in the context's arc direction.
BOOL DrawArc(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd,
             winlayer::ArcKind kind) {
    Target target{};
    DeviceContext* dc = nullptr;
    if (!Resolve(hdc, target, &dc)) {
        return FALSE;
    }
    const POINT start = target.Device(xStart, yStart), end = target.Device(xEnd, yEnd);
    const winlayer::ArcFigure figure{kind, start.x, start.y, end.x, end.y, dc->arcDirection == AD_CLOCKWISE};
    winlayer::RasterArc(*target.surface, winlayer::ClipRects(target.clip.Rects()),
                        winlayer::gdi::FigureBox(*dc, left, top, right, bottom).box, figure, SelectedStyle(*dc));
    return TRUE;
}

}  // namespace

BOOL WINAPI Arc(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return DrawArc(hdc, x1, y1, x2, y2, x3, y3, x4, y4, winlayer::ArcKind::Arc);
}

BOOL WINAPI Pie(HDC hdc, int left, int top, int right, int bottom, int xr1, int yr1, int xr2, int yr2) {
    return DrawArc(hdc, left, top, right, bottom, xr1, yr1, xr2, yr2, winlayer::ArcKind::Pie);
}

BOOL WINAPI Chord(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return DrawArc(hdc, x1, y1, x2, y2, x3, y3, x4, y4, winlayer::ArcKind::Chord);
}

// The polygon through the points, filled by the context's fill mode and
// outlined by its pen; the current position stays. An unknown context fails
// with ERROR_INVALID_HANDLE; fewer than two points draw nothing and fail.
BOOL WINAPI Polygon(HDC hdc, const POINT* apt, int cpt) {
    Target target{};
    DeviceContext* dc = nullptr;
    if (!Resolve(hdc, target, &dc)) {
        return FALSE;
    }
    if (apt == nullptr || cpt < 2) {
        return FALSE;
    }
    const winlayer::FillRule rule =
        dc->polyFillMode == WINDING ? winlayer::FillRule::Winding : winlayer::FillRule::Alternate;
    winlayer::RasterPolygon(*target.surface, winlayer::ClipRects(target.clip.Rects()), Vertices(target.toDevice, apt, cpt), rule,
                            SelectedStyle(*dc));
    return TRUE;
}
