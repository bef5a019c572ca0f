// The brush of Pie and Chord: the closed polygon through the arc's points
// (and the centre, for a pie), as the platform fills a polygon. A pixel is
// inside when its top-left corner is, by the even-odd rule; a corner on a
// left or top edge counts as inside, one on a right or bottom edge as outside.
#pragma once

#include "ellipse_outline.h"
#include "ellipse_shape.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace winlayer {

class PolygonFill {
public:
    // Calls `span(y, columns)` for every row y in [firstRow, lastRow] that the
    // polygon covers, once per covered run, left to right.
    void Rows(std::span<const OutlinePoint> vertices, int64_t firstRow, int64_t lastRow,
              const std::function<void(int64_t, Span)>& span);

private:
    struct Edge {
        int64_t x0, y0, x1, y1;  // y0 < y1
    };
    std::vector<Edge> edges_;
    std::vector<const Edge*> active_;
    std::vector<int64_t> crossings_;
};

}  // namespace winlayer
