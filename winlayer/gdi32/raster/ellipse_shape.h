// The pixels of an ellipse of a given box size and pen width, relative to
// its box, row by row: what the brush fills and what the pen covers. The
// pen follows the thin outline (ellipse_outline.h): one pixel wide it is
// that outline; wider, its disc at every outline point plus what each
// diagonal step adds (pen_shape.h). The brush fills what lies between the
// outline's points, or without a pen the outline too.
//
// The last two shapes built are kept, so that drawing the same ellipse again
// (as every frame does) only paints it.
#pragma once

#include "ellipse_outline.h"
#include "span.h"

#include <cstdint>
#include <vector>

namespace winlayer {

struct EllipseShapeRow {
    Span fill;
    Span pen[2];  // left and right, or one span in pen[0]
};

struct EllipseShape {
    int64_t width = -1;
    int64_t height = -1;
    int64_t cornerWidth = -1;  // the ellipse whose quarters are the corners
    int64_t cornerHeight = -1;
    int64_t pen = -1;  // 0: no pen
    int64_t firstRow = 0;
    std::vector<EllipseShapeRow> rows;
    std::vector<OutlinePoint> lonePenPixels;  // pen pixels that touch no span
};

// Corner sides up to kMaxOutlineSide (the box a short straight part more);
// pen is 0 (none) or the pen's width. The box's corners are quarters of the
// corner size's ellipse, joined by straight edges (ellipse_outline.h); with
// the box's own size it is the ellipse.
const EllipseShape& ShapeOfRoundedBox(int64_t width, int64_t height, int64_t cornerWidth, int64_t cornerHeight,
                                      int64_t pen);

}  // namespace winlayer
