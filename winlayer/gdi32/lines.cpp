// MoveToEx, LineTo and Polyline: the current position and the lines drawn
// from it or through a list of points.
#include "figure.h"
#include "objects.h"
#include "raster/raster.h"
#include "raster/polygon_raster.h"
#include "raster/styled_pen.h"
#include "target.h"

using winlayer::gdi::DeviceContext;
using winlayer::gdi::FindContext;
using winlayer::gdi::Resolve;
using winlayer::gdi::SelectedStyle;
using winlayer::gdi::Target;
using winlayer::gdi::Vertices;

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
    DeviceContext* dc = FindContext(hdc);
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
    DeviceContext* dc = nullptr;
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
    DeviceContext* dc = nullptr;
    if (!Resolve(hdc, target, &dc)) {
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

