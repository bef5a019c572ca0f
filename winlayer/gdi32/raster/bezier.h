// The flattening of cubic Bézier curves into the points of a path of lines,
// the way PolyBezier and PolyBezierTo draw them.
//
// A curve is halved (de Casteljau, in sixteenths of a pixel, each midpoint
// rounded down) until its two control points lie within a pixel of the line
// between its ends; each such piece adds its end point, rounded to the
// nearest pixel, to the path. A piece whose control points' bounding box
// misses `reach` (what the drawing can change, with the pen's width around
// it) is not halved further: its line misses `reach` too. So the points made
// follow the curve's length inside `reach`, never its size outside.
#pragma once

#include "raster.h"

#include <winlayer/rect.h>

#include <vector>

namespace winlayer {

// Appends the curve from path.back() through `first` and `second` to `end`;
// `end` is always the last point appended.
void AppendBezier(std::vector<Vertex>& path, Vertex first, Vertex second, Vertex end, const PixelRect& reach);

}  // namespace winlayer
