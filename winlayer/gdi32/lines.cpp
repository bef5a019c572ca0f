// MoveToEx, LineTo, Polyline, PolyBezier and PolyBezierTo: the current
// position and the lines drawn from it or through a list of points.
#include "dc_field.h"
#include "figure.h"
#include "raster/bezier.h"
#include "raster/raster.h"
#include "raster/polygon_raster.h"
#include "raster/styled_pen.h"
#include "target.h"

#include <span>
#include <vector>

using winlayer::gdi::DeviceContext;
using winlayer::gdi::Resolve;
using winlayer::gdi::SelectedStyle;
using winlayer::gdi::SwapPoint;
using winlayer::gdi::Target;
using winlayer::gdi::Vertices;

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
    return SwapPoint(hdc, &DeviceContext::penX, &DeviceContext::penY, x, y, lppt);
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
    const POINT from = target.Device(dc->penX, dc->penY), to = target.Device(x, y);
    const winlayer::Vertex line[] = {{from.x, from.y}, {to.x, to.y}};
    if (style.pen && style.pen->width > 1) {
        winlayer::RasterWidePath(*target.surface, clip, line, *style.pen, style.rop2);
    } else if (style.pen && style.pen->Styled()) {
        winlayer::RasterStyledPath(*target.surface, clip, line, *style.pen, style.rop2);
    } else if (style.pen) {
        winlayer::RasterLine(*target.surface, clip, from.x, from.y, to.x, to.y, style.pen->colour, style.rop2);
    }
    dc->penX = x;
    dc->penY = y;
    return TRUE;
}

namespace {

// The lines through `path` with the context's pen, as Polyline draws them:
// each segment as LineTo draws it, except that a styled pen's pattern carries
// on from one segment to the next and a wide pen's stroke covers each pixel
// once, joins included.
void StrokePath(const Target& target, const DeviceContext& dc, std::span<const winlayer::Vertex> path) {
    const winlayer::ShapeStyle style = SelectedStyle(dc);
    const winlayer::ClipRects clip(target.clip.Rects());
    if (style.pen && style.pen->width > 1) {
        winlayer::RasterWidePath(*target.surface, clip, path, *style.pen, style.rop2);
    } else if (style.pen && style.pen->Styled()) {
        winlayer::RasterStyledPath(*target.surface, clip, path, *style.pen, style.rop2);
    } else if (style.pen) {
        for (size_t i = 1; i < path.size(); ++i) {
            winlayer::RasterLine(*target.surface, clip, path[i - 1].x, path[i - 1].y, path[i].x, path[i].y,
                                 style.pen->colour, style.rop2);
        }
    }
}

// The curves from `start` through each three points of `points` (logical
// units), flattened in pixels.
std::vector<winlayer::Vertex> BezierPath(const Target& target, winlayer::Vertex start, const POINT* points,
                                         DWORD count) {
    const auto device = [&](const POINT& p) {
        const POINT mapped = target.Device(p.x, p.y);
        return winlayer::Vertex{mapped.x, mapped.y};
    };
    std::vector<winlayer::Vertex> path{device({static_cast<LONG>(start.x), static_cast<LONG>(start.y)})};
    for (DWORD i = 0; i + 2 < count; i += 3) {
        winlayer::AppendBezier(path, device(points[i]), device(points[i + 1]), device(points[i + 2]));
    }
    return path;
}

// Strokes the curves from `start` through `points` and leaves the current
// position at the last point.
void StrokeCurves(const Target& target, DeviceContext& dc, winlayer::Vertex start, const POINT* points,
                  DWORD count) {
    StrokePath(target, dc, BezierPath(target, start, points, count));
    dc.penX = points[count - 1].x;
    dc.penY = points[count - 1].y;
}

}  // namespace

// An unknown context fails with ERROR_INVALID_HANDLE; fewer than two points
// draw nothing and fail.
BOOL WINAPI Polyline(HDC hdc, const POINT* apt, int cpt) {
    Target target{};
    DeviceContext* dc = nullptr;
    if (!Resolve(hdc, target, &dc)) {
        return FALSE;
    }
    if (apt == nullptr || cpt < 2) {
        return FALSE;
    }
    StrokePath(target, *dc, Vertices(target.toDevice, apt, cpt));
    return TRUE;
}

// A count above this is a negative int passed as a count, never an array:
// refused rather than read past.
constexpr DWORD kMostPoints = 0x7FFFFFFF;

// Cubic curves from the first point through each three more, drawn as
// Polyline draws their flattened path. As under Wine, the last point becomes
// the current position. A count that is not one more than a multiple of
// three fails without an error.
BOOL WINAPI PolyBezier(HDC hdc, const POINT* apt, DWORD cpt) {
    Target target{};
    DeviceContext* dc = nullptr;
    if (!Resolve(hdc, target, &dc)) {
        return FALSE;
    }
    if (apt == nullptr || cpt < 4 || cpt > kMostPoints || cpt % 3 != 1) {
        return FALSE;
    }
    StrokeCurves(target, *dc, {apt[0].x, apt[0].y}, apt + 1, cpt - 1);
    return TRUE;
}

// The curves from the current position through each three points, which
// leave the current position at the last one; a count that is not a
// multiple of three fails without an error.
BOOL WINAPI PolyBezierTo(HDC hdc, const POINT* apt, DWORD cpt) {
    Target target{};
    DeviceContext* dc = nullptr;
    if (!Resolve(hdc, target, &dc)) {
        return FALSE;
    }
    if (apt == nullptr || cpt == 0 || cpt > kMostPoints || cpt % 3 != 0) {
        return FALSE;
    }
    StrokeCurves(target, *dc, {dc->penX, dc->penY}, apt, cpt);
    return TRUE;
}
