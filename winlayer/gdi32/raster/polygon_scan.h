// Which pixels a polygon's interior covers, row by row. Pixel (x, y) is
// inside when the point (x, y) is: on row y an edge crosses at its exact
// (rational) x, and the pixels from the first column at or right of one
// crossing up to the last column left of the next belong to the span between
// them. So left and top edges are covered and right and bottom edges are
// not, as for a rectangle's box. Horizontal edges cross no row; an edge
// covers the rows from its upper end up to, but not including, its lower
// end. Which spans are inside follows the fill rule: ALTERNATE counts the
// crossings to the left, WINDING adds up the edges' directions.
//
// All arithmetic is exact on 64-bit vertices (products in 128 bits), and a
// row costs only the edges that cross it, so the cost follows the rows asked
// for, never the polygon's size. From one row to the next an edge's
// crossing steps by whole and remaining parts of its slope, with no
// division, and the crossings stay in order from row to row.
#pragma once

#include "ellipse_shape.h"  // Span
#include "raster.h"         // Vertex

#include <cstdint>
#include <span>
#include <vector>

namespace winlayer {

enum class FillRule { Alternate, Winding };

class PolygonScan {
public:
    explicit PolygonScan(FillRule rule) : rule_(rule) {}

    // A closed contour: the last vertex joins the first. Contours added to
    // one scan are filled together, as one figure.
    void AddContour(std::span<const Vertex> vertices);

    // Rows [Top(), Bottom()) hold every covered pixel; empty when Top() >= Bottom().
    int64_t Top() const { return top_; }
    int64_t Bottom() const { return bottom_; }

    // Replaces `spans` with row y's spans, left to right, apart from each
    // other. Rows are asked for in increasing order.
    void Row(int64_t y, std::vector<Span>& spans);

private:
    struct Edge {
        int64_t x0, y0, x1, y1;  // y0 < y1
        int direction;           // +1 downwards, -1 upwards
    };
    // An edge crossing the row last asked for: at y it crosses at
    // x0 + (y - y0) * (x1 - x0) / (y1 - y0) = x - behind / (y1 - y0).
    struct Crossing {
        const Edge* edge;
        int64_t x;       // the first column at or right of the crossing
        int64_t behind;  // 0 <= behind < y1 - y0
        int64_t whole, part;  // x1 - x0 = whole * (y1 - y0) + part, 0 <= part < y1 - y0
        Crossing(const Edge& edge, int64_t y);
        void At(int64_t y);
        void Step();
    };

    FillRule rule_;
    std::vector<Edge> edges_;  // sorted by y0 once rows are asked for
    bool sorted_ = false;
    size_t nextEdge_ = 0;
    std::vector<Crossing> active_;  // left to right
    int64_t lastRow_ = 0;
    int64_t top_ = 0;
    int64_t bottom_ = 0;
};

}  // namespace winlayer
