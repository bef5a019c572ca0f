// The thin outline of an ellipse: the pixels a one-pixel pen draws, which
// are also the points a wide pen follows and the edge of the brush's fill.
//
// In doubled coordinates from the box's centre (pixel i of a box w wide is
// at X = 2i - (w - 1)), the outline is walked from the top centre towards
// the left middle: while the curve is flatter than 45 degrees each column
// takes the first row whose lower midpoint lies inside, afterwards each row
// the first column whose right midpoint lies inside. "Inside" weighs the
// stepped coordinate one unit further out than the exact midpoint.
#pragma once

#include <cstdint>
#include <vector>

namespace winlayer {

struct OutlinePoint {
    int64_t x, y;
};

// Largest box side the outline is computed for; wider boxes are drawn from
// the ellipse equation directly.
inline constexpr int64_t kMaxOutlineSide = int64_t(1) << 16;

// The top-left quarter, box-relative, from the top centre to the left middle.
void QuarterOutline(int64_t width, int64_t height, std::vector<OutlinePoint>& points);

// The whole outline in order around the box, box-relative, each point once.
void EllipseOutline(int64_t width, int64_t height, std::vector<OutlinePoint>& quarter,
                    std::vector<OutlinePoint>& ring);

}  // namespace winlayer
