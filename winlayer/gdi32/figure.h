// What the figure-drawing calls (Rectangle, Ellipse, RoundRect) share: the
// style their context's pen and brush give, the box PS_INSIDEFRAME leaves,
// and the resolving of the context before the rasteriser is called.
#pragma once

#include "objects.h"
#include "raster/raster.h"
#include "target.h"

#include <cstdint>
#include <vector>

namespace winlayer::gdi {

// The platform refuses an ellipse, or RoundRect's corner ellipse, this large
// across and down together: it draws nothing and fails.
inline constexpr int64_t kLargestEllipseSpan = 36732925;

ShapeStyle SelectedStyle(const DeviceContext& dc);

// A pen's width in pixels: 1 for widths below 1, else the logical width
// measured along x through the context's mapping (at least 1).
int DevicePenWidth(const DeviceContext& dc, const Pen& pen);

// The box a figure is drawn in, and whether a PS_INSIDEFRAME pen is wider
// than the box it keeps inside.
struct Figure {
    BoxCorners box;
    bool crossed = false;
};

// The box of logical corners (left, top) and (right, bottom) in pixels, its
// sides in order whichever way the mapping turns them.
Figure FigureBox(const DeviceContext& dc, int left, int top, int right, int bottom);

// The points of a Polyline or Polygon call in pixels, widened so that no
// arithmetic on them overflows.
std::vector<Vertex> Vertices(const Transform& toDevice, const POINT* points, int count);

// Resolves the context and calls raster(surface, clip, figure, style), which
// answers the call's result; FALSE for a context that is not one.
template <typename Raster>
BOOL DrawShape(HDC hdc, int left, int top, int right, int bottom, Raster raster) {
    Target target{};
    DeviceContext* dc = nullptr;
    if (!Resolve(hdc, target, &dc)) {
        return FALSE;
    }
    return raster(*target.surface, ClipRects(target.clip.Rects()), FigureBox(*dc, left, top, right, bottom),
                  SelectedStyle(*dc));
}

}  // namespace winlayer::gdi
