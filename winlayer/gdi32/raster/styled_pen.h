// Figures drawn with a styled one-pixel pen (PS_DASH, PS_DOT, PS_DASHDOT,
// PS_DASHDOTDOT at width 0 or 1, whose patterns gdi32's pen_pattern.h
// gives): the pixels a solid one-pixel pen covers, walked in the platform's
// order and counted from the figure's start, each
// taking the pen's colour where the pattern is on and the gap's where it is
// off. A pixel the walk passes twice (a figure one pixel thick) is mixed
// twice. Where the walk starts and which way it goes:
//   - a path of lines (LineTo, Polyline): from its first point; the pattern
//     carries on from one line to the next;
//   - Rectangle: from the top right pixel, counterclockwise (along the top to
//     the left, down the left side, along the bottom, up the right side);
//   - Ellipse: from the right end of the middle row (the upper of the two
//     for an even height), counterclockwise along the thin outline.
// The brush fills a rectangle inside the pen and a whole ellipse, pen
// pixels included, before the pen is drawn; so under TRANSPARENT an
// ellipse's gaps show its brush and a rectangle's the pixels beneath. An
// ellipse less than three pixels wide or tall has no brush, and a one-pixel
// ellipse draws nothing. Ellipses wider or taller than kMaxOutlineSide draw
// their outline solid.
#pragma once

#include "raster.h"

#include <cstdint>
#include <span>

namespace winlayer {

// Lines through `points` in order, each as RasterLine places its pixels.
void RasterStyledPath(Canvas& surface, ClipRects clip, std::span<const Vertex> points, const Outline& pen,
                      int rop2);

// A box already put in order and not empty, with style.pen styled.
void RasterStyledRectangle(Canvas& surface, ClipRects clip, const BoxCorners& box, const ShapeStyle& style);
void RasterStyledEllipse(Canvas& surface, ClipRects clip, const BoxCorners& box, const ShapeStyle& style);

}  // namespace winlayer
