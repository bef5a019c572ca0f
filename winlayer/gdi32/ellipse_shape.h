// The pixels of an ellipse of a given box size and pen width, relative to
// its box, row by row: what the brush fills and what the pen covers. The
// pen follows the thin outline (ellipse_outline.h): one pixel wide it is
// that outline; wider, its disc at every outline point plus what each
// diagonal step adds (pen_shape.h). The brush fills what lies between the
// outline's points, or without a pen the outline too.
//
// The last shape built is kept, so that drawing the same ellipse again (as
// every frame does) only paints it.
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
    int64_t pen = -1;  // 0: no pen
    int64_t firstRow = 0;
    std::vector<EllipseShapeRow> rows;
    std::vector<OutlinePoint> lonePenPixels;  // pen pixels that touch no span
};

// Box sides up to kMaxOutlineSide; pen is 0 (none) or the pen's width.
const EllipseShape& ShapeOfEllipse(int64_t width, int64_t height, int64_t pen);

}  // namespace winlayer
