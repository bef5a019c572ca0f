// The thin outline of an ellipse: the pixels a one-pixel pen draws, which
// are also the points a wide pen follows and the edge of the brush's fill.
//
// The ellipse is a run of rows, each a span symmetric about the box's centre
// column. The spans come from an error walk through the pixel centres (the
// ellipse's diameters are the box's sides less one) that starts at the left
// end of the middle row and steps up and inwards until it passes the centre
// column; a row's span starts at the first column the walk reaches it with.
// Rows the walk never reaches stay empty: the tips of a narrow ellipse are
// missing, as on the platform. The outline is every pixel of the spans with a
// side outside them.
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

// The whole outline of a box whose corners are the quarters of an ellipse of
// the corner size (at most the box's), joined by straight edges; in order
// around the box, box-relative, each point once. With the box's own size as
// the corner size it is the ellipse's outline.
void RoundedOutline(int64_t width, int64_t height, int64_t cornerWidth, int64_t cornerHeight,
                    std::vector<OutlinePoint>& quarter, std::vector<OutlinePoint>& ring);

}  // namespace winlayer
