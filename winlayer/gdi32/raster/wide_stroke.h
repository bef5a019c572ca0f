// The pixels a wide solid pen (width 2 or more: a geometric pen with round
// ends and joins) covers along a path of lines, row by row.
//
// It is the union of a round cap at every point of the path and a body for
// every line between two points:
//   - the cap of width w is the ellipse the brush fills in the w x w box
//     round the point (columns and rows -(w / 2) .. (w + 1) / 2 - 1 about
//     it), a full square for width 2;
//   - the body is the four-cornered polygon (polygon_scan.h) whose corners
//     are the line's two ends moved across the line by the pen's half width
//     (w / 2 times the unit normal, in double precision), rounded to whole
//     pixels: on the side where x grows, away from the line and one pixel
//     further when the move is whole; on the other side to the nearest
//     pixel, halves away from the line. An upright or level line's body
//     keeps to its caps' columns or rows.
// Painting the union paints each pixel once, however the lines meet.
#pragma once

#include "polygon_scan.h"

#include <cstdint>
#include <span>
#include <vector>

namespace winlayer {

class WideStroke {
public:
    WideStroke(std::span<const Vertex> path, int64_t width);

    // Rows [Top(), Bottom()) hold every covered pixel.
    int64_t Top() const { return top_; }
    int64_t Bottom() const { return bottom_; }

    // Replaces `spans` with row y's spans, left to right, apart from each
    // other. Rows are asked for in increasing order.
    void Row(int64_t y, std::vector<Span>& spans);

private:
    int64_t CapInset(int64_t k) const;

    int64_t width_;
    std::vector<int64_t> insets_;  // the cap's insets by row, for the widths its outline is traced for
    std::vector<Vertex> caps_;     // centres, by row
    PolygonScan bodies_{FillRule::Winding};  // every body turning the same way: nonzero is the union
    std::vector<Span> bodySpans_;
    int64_t top_ = 0;
    int64_t bottom_ = 0;
};

}  // namespace winlayer
