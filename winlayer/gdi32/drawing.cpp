// FillRect, Ellipse, Rectangle, lines, Polygon, the arcs and GetPixel on a
// device context: resolve the context, its window's back buffer and its
// selected objects, then hand the shape to the rasteriser.
#include "arc_raster.h"
#include "dc_brush.h"
#include "figure.h"
#include "objects.h"
#include "polygon_raster.h"
#include "raster.h"
#include "styled_pen.h"
#include "target.h"

#include <cstdint>
#include <vector>

using winlayer::PixelRect;
using winlayer::Surface;
using winlayer::gdi::DrawShape;
using winlayer::gdi::Figure;
using winlayer::gdi::FindOfKind;
using winlayer::gdi::GdiObject;
using winlayer::gdi::kLargestEllipseSpan;
using winlayer::gdi::ObjectKind;
using winlayer::gdi::Resolve;
using winlayer::gdi::SelectedStyle;
using winlayer::gdi::Target;

namespace {

std::vector<winlayer::Vertex> Vertices(const POINT* points, int count) {
    std::vector<winlayer::Vertex> vertices;
    vertices.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        vertices.push_back({points[i].x, points[i].y});
    }
    return vertices;
}

}  // namespace

// A handle that is neither a brush nor a system colour paints with the
// selected brush, as on the platform.
int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
    Target target{};
    GdiObject* dc = nullptr;
    if (lprc == nullptr || !Resolve(hDC, target, &dc)) {
        return 0;
    }
    const HBRUSH handle = winlayer::gdi::IsBrushHandle(hbr) ? hbr : static_cast<HBRUSH>(dc->brush);
    if (const std::optional<winlayer::Brush> brush = winlayer::gdi::BrushOnContext(handle, *dc)) {
        const PixelRect area{lprc->left, lprc->top, lprc->right, lprc->bottom};
        winlayer::FillArea(*target.surface, target.clip.Rects(), area, *brush);
    }
    return 1;
}

// An ellipse whose PS_INSIDEFRAME pen is wider than its box is drawn as the
// rectangle, as on the platform; so is one two pixels or fewer across or down
// (RasterRoundedBox), whatever its size.
BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    return DrawShape(hdc, left, top, right, bottom,
                     [](Surface& surface, winlayer::ClipRects clip, const Figure& figure,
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
                     [](Surface& surface, winlayer::ClipRects clip, const Figure& figure,
                        const winlayer::ShapeStyle& style) {
                         winlayer::RasterRectangle(surface, clip, figure.box, style);
                         return TRUE;
                     });
}

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
    Target target{};
    if (!Resolve(hdc, target) || !target.clip.Contains(x, y)) {
        return CLR_INVALID;
    }
    const auto pixel = target.surface->Pixel(x, y);
    return pixel ? winlayer::ColorrefFromPixel(*pixel) : CLR_INVALID;
}

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
    GdiObject* dc = FindOfKind(hdc, ObjectKind::DeviceContext);
    if (dc == nullptr) {
        return FALSE;
    }
    if (lppt != nullptr) {
        *lppt = POINT{dc->penX, dc->penY};
    }
    dc->penX = x;
    dc->penY = y;
    return TRUE;
}

// A line from the current position to (x, y), which becomes the current
// position: one pixel wide for a pen of width 0 or 1 (a styled pen's pattern
// starting afresh at each call), else the wide pen's stroke with its round
// ends.
BOOL WINAPI LineTo(HDC hdc, int x, int y) {
    Target target{};
    GdiObject* dc = nullptr;
    if (!Resolve(hdc, target, &dc)) {
        return FALSE;
    }
    const winlayer::ShapeStyle style = SelectedStyle(*dc);
    const winlayer::ClipRects clip(target.clip.Rects());
    if (style.pen && style.pen->width > 1) {
        const winlayer::Vertex line[] = {{dc->penX, dc->penY}, {x, y}};
        winlayer::RasterWidePath(*target.surface, clip, line, *style.pen, style.rop2);
    } else if (style.pen && style.pen->Styled()) {
        const winlayer::Vertex line[] = {{dc->penX, dc->penY}, {x, y}};
        winlayer::RasterStyledPath(*target.surface, clip, line, *style.pen, style.rop2);
    } else if (style.pen) {
        winlayer::RasterLine(*target.surface, clip, dc->penX, dc->penY, x, y, style.pen->colour, style.rop2);
    }
    dc->penX = x;
    dc->penY = y;
    return TRUE;
}

// Each segment as LineTo draws it, leaving the current position alone,
// except that a styled pen's pattern carries on from one segment to the next
// and a wide pen's stroke covers each pixel once, joins included. An unknown
// context fails with ERROR_INVALID_HANDLE; fewer than two points draw
// nothing and fail.
BOOL WINAPI Polyline(HDC hdc, const POINT* apt, int cpt) {
    Target target{};
    GdiObject* dc = nullptr;
    if (!Resolve(hdc, target, &dc)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (apt == nullptr || cpt < 2) {
        return FALSE;
    }
    const winlayer::ShapeStyle style = SelectedStyle(*dc);
    const winlayer::ClipRects clip(target.clip.Rects());
    if (style.pen && style.pen->width > 1) {
        winlayer::RasterWidePath(*target.surface, clip, Vertices(apt, cpt), *style.pen, style.rop2);
    } else if (style.pen && style.pen->Styled()) {
        winlayer::RasterStyledPath(*target.surface, clip, Vertices(apt, cpt), *style.pen, style.rop2);
    } else if (style.pen) {
        for (int i = 1; i < cpt; ++i) {
            winlayer::RasterLine(*target.surface, clip, apt[i - 1].x, apt[i - 1].y, apt[i].x, apt[i].y,
                                 style.pen->colour, style.rop2);
        }
    }
    return TRUE;
}

namespace {

// The box as Ellipse takes it, the radial points as given, in the context's
// arc direction.
BOOL DrawArc(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd,
             winlayer::ArcKind kind) {
    Target target{};
    GdiObject* dc = nullptr;
    if (!Resolve(hdc, target, &dc)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    const winlayer::ArcFigure figure{kind, xStart, yStart, xEnd, yEnd, dc->arcDirection == AD_CLOCKWISE};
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
    GdiObject* dc = nullptr;
    if (!Resolve(hdc, target, &dc)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (apt == nullptr || cpt < 2) {
        return FALSE;
    }
    const winlayer::FillRule rule =
        dc->polyFillMode == WINDING ? winlayer::FillRule::Winding : winlayer::FillRule::Alternate;
    winlayer::RasterPolygon(*target.surface, winlayer::ClipRects(target.clip.Rects()), Vertices(apt, cpt), rule,
                            SelectedStyle(*dc));
    return TRUE;
}
