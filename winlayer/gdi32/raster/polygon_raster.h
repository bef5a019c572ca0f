// Rasterising of Polygon and of lines drawn with a wide pen.
//
// A polygon's brush fills its interior by the fill rule (polygon_scan.h),
// then its pen draws the closed outline over it. A pen of width 0 or 1
// draws each edge as a one-pixel line (RasterLine), the closing edge
// included, so a pixel two edges share is mixed twice. A wider pen draws
// the outline's whole stroke (wide_stroke.h) once, and the brush leaves out
// what the stroke covers: under a raster operation that mixes, no pixel
// meets both.
#pragma once

#include "polygon_scan.h"
#include "raster.h"

#include <span>

namespace winlayer {

void RasterPolygon(Canvas& surface, ClipRects clip, std::span<const Vertex> vertices, FillRule rule,
                   const ShapeStyle& style);

// The lines from each point of `path` to the next, with a solid pen of
// width 2 or more; each pixel is painted once.
void RasterWidePath(Canvas& surface, ClipRects clip, std::span<const Vertex> path, const Outline& pen, int rop2);

}  // namespace winlayer
