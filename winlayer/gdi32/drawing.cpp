// FillRect, Ellipse, Rectangle, lines, Polygon, the arcs and GetPixel on a
// device context: resolve the context, its window's back buffer and its
// selected objects, then hand the shape to the rasteriser.
#include "arc_raster.h"
#include "dc_brush.h"
#include "objects.h"
#include "polygon_raster.h"
#include "raster.h"
#include "styled_pen.h"
#include "target.h"

#include <algorithm>
#include <vector>

using winlayer::PixelRect;
using winlayer::Surface;
using winlayer::gdi::FindOfKind;
using winlayer::gdi::GdiObject;
using winlayer::gdi::ObjectKind;
using winlayer::gdi::Resolve;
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

winlayer::ShapeStyle SelectedStyle(const GdiObject& dc) {
    winlayer::ShapeStyle style;
    if (const GdiObject* pen = FindOfKind(dc.pen, ObjectKind::Pen); pen != nullptr && !pen->invisible) {
        style.pen = winlayer::Outline{pen->width < 1 ? 1 : pen->width, winlayer::PixelFromColorref(pen->colour)};
        // Only one-pixel pens keep their dashes; wider ones draw solid.
        if (pen->width <= 1) {
            style.pen->pattern = winlayer::PenPattern(pen->style);
        }
        if (style.pen->Styled() && dc.bkMode == OPAQUE) {
            style.pen->gap = winlayer::PixelFromColorref(dc.bkColour);
        }
    }
    style.fill = winlayer::gdi::BrushOnContext(static_cast<HBRUSH>(dc.brush), dc);
    style.rop2 = dc.rop2;
    return style;
}

// A PS_INSIDEFRAME pen keeps inside the box: the figure shrinks by half the
// pen on the left and top and by the rest less one on the right and bottom.
winlayer::BoxCorners FigureBox(const GdiObject& dc, int left, int top, int right, int bottom) {
    winlayer::BoxCorners box{std::min(left, right), std::min(top, bottom), std::max(left, right),
                             std::max(top, bottom)};
    const GdiObject* pen = FindOfKind(dc.pen, ObjectKind::Pen);
    if (pen != nullptr && pen->style == PS_INSIDEFRAME && pen->width > 1) {
        box.left += pen->width / 2;
        box.top += pen->width / 2;
        box.right -= (pen->width - 1) / 2;
        box.bottom -= (pen->width - 1) / 2;
    }
    return box;
}

template <typename Raster>
BOOL DrawShape(HDC hdc, int left, int top, int right, int bottom, Raster raster) {
    Target target{};
    GdiObject* dc = nullptr;
    if (!Resolve(hdc, target, &dc)) {
        return FALSE;
    }
    raster(*target.surface, winlayer::ClipRects(target.clip.Rects()), FigureBox(*dc, left, top, right, bottom),
           SelectedStyle(*dc));
    return TRUE;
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

BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    return DrawShape(hdc, left, top, right, bottom, winlayer::RasterEllipse);
}

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    return DrawShape(hdc, left, top, right, bottom, winlayer::RasterRectangle);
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
                        FigureBox(*dc, left, top, right, bottom), figure, SelectedStyle(*dc));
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
