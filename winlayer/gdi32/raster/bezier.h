// The flattening of cubic Bézier curves into the points of a path of lines,
// the way PolyBezier and PolyBezierTo draw them under Wine, point for point.
//
// A curve is halved (de Casteljau, in sixteenths of a pixel) until a piece
// is flat or eight halvings deep; each such piece adds its end point, rounded
// to the pixel, to the path. The flatness test works on the piece's own
// integer points and is not symmetric: a curve and the same curve reversed
// may split differently. bezier.cpp says how. Everything is 32-bit wrapping
// arithmetic on device coordinates, as the platform computes it, so curves
// far outside the surface flatten (and overflow) as they do there. Eight
// halvings bound the work: at most 256 lines a curve.
#pragma once

#include "raster.h"

#include <vector>

namespace winlayer {

// Appends the curve from path.back() through `first` and `second` to `end`
// (each a 32-bit device point). The last point appended is `end`, unless a
// coordinate lies beyond 2^27 pixels, where the sixteenths wrap.
void AppendBezier(std::vector<Vertex>& path, Vertex first, Vertex second, Vertex end);

}  // namespace winlayer
