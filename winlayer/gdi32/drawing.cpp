// FillRect, Ellipse, Rectangle, lines, Polygon and GetPixel on a device
// context: resolve the context, its window's back buffer and its selected
// objects, then hand the shape to the rasteriser.
#include "objects.h"
#include "polygon_raster.h"
#include "raster.h"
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
    }
    if (const GdiObject* brush = FindOfKind(dc.brush, ObjectKind::Brush); brush != nullptr && !brush->invisible) {
        style.fill = winlayer::PixelFromColorref(brush->colour);
    }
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

int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
    Target target{};
    const GdiObject* brush = FindOfKind(hbr, ObjectKind::Brush);
    const std::optional<COLORREF> systemColour = winlayer::gdi::SystemColourBrush(hbr);
    if (lprc == nullptr || (brush == nullptr && !systemColour) || !Resolve(hDC, target)) {
        return 0;
    }
    if (brush == nullptr || !brush->invisible) {
        const PixelRect area{lprc->left, lprc->top, lprc->right, lprc->bottom};
        const COLORREF colour = brush != nullptr ? brush->colour : *systemColour;
        for (const PixelRect& clip : target.clip.Rects()) {
            target.surface->Fill(Intersect(area, clip), winlayer::PixelFromColorref(colour));
        }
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
// position: one pixel wide for a pen of width 0 or 1, else the wide pen's
// stroke with its round ends.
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
    } else if (style.pen) {
        winlayer::RasterLine(*target.surface, clip, dc->penX, dc->penY, x, y, style.pen->colour, style.rop2);
    }
    dc->penX = x;
    dc->penY = y;
    return TRUE;
}

// Each segment as LineTo draws it, leaving the current position alone,
// except that a wide pen's stroke covers each pixel once, joins included.
// An unknown context fails with ERROR_INVALID_HANDLE; fewer than two points
// draw nothing and fail.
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
    if (style.pen && style.pen->width > 1) {
        winlayer::RasterWidePath(*target.surface, winlayer::ClipRects(target.clip.Rects()), Vertices(apt, cpt),
                                 *style.pen, style.rop2);
    } else if (style.pen) {
        for (int i = 1; i < cpt; ++i) {
            winlayer::RasterLine(*target.surface, winlayer::ClipRects(target.clip.Rects()), apt[i - 1].x,
                                 apt[i - 1].y, apt[i].x, apt[i].y, style.pen->colour, style.rop2);
        }
    }
    return TRUE;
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
