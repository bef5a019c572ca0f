// Rasterising of Arc, Pie and Chord into a surface (the geometry of raster.h).
//
// The arc follows its ellipse's thin outline between the two rays
// (arc_outline.h). A one-pixel pen draws it as a polyline through those
// points, the last left out; a pie adds the lines from the arc's end to the
// centre and from there back to its start, a chord the line from its end
// back to its start, each drawn as LineTo draws it. A wider pen is round: its
// disc at every point of the arc with what each diagonal step adds, and for
// the straight edges a band of the pen's width with round ends (arc_stroke.h),
// each pixel once. The brush
// fills the polygon through the arc's points, and the centre for a pie
// (arc_fill.h): wholly under a one-pixel pen, which then mixes over it, and
// around a wider pen, which it never meets.
#pragma once

#include "raster.h"

namespace winlayer {

enum class ArcKind { Arc, Pie, Chord };

struct ArcFigure {
    ArcKind kind;
    int64_t xStart, yStart, xEnd, yEnd;  // the radial points
    bool clockwise;
};

void RasterArc(Canvas& surface, ClipRects clip, BoxCorners box, const ArcFigure& figure, const ShapeStyle& style);

}  // namespace winlayer
