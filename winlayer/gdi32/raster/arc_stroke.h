// A round wide pen as the platform draws it, collected row by row: along a
// run of outline points its disc at every point and what each diagonal step
// between neighbours adds (pen_shape.h), and along a straight edge the band
// that a wide line is.
#pragma once

#include "arc_fill.h"
#include "ellipse_outline.h"
#include "ellipse_shape.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace winlayer {

// The spans a wide pen covers, row by row, over the rows the clip lets
// through; spans may overlap until Merge joins them.
class RowSpans {
public:
    void Reset(int64_t top, int64_t bottom) {
        top_ = top;
        rows_.assign(static_cast<size_t>(std::max<int64_t>(bottom - top, 0)), {});
    }
    int64_t Top() const { return top_; }
    int64_t Bottom() const { return top_ + static_cast<int64_t>(rows_.size()); }

    // A span that overlaps or touches the row's last one joins it: discs
    // stamped along an outline mostly do, which keeps rows short.
    void Add(int64_t y, Span span) {
        if (y < top_ || y >= Bottom() || span.Empty()) {
            return;
        }
        std::vector<Span>& row = rows_[static_cast<size_t>(y - top_)];
        if (!row.empty() && span.first <= row.back().last + 1 && span.last + 1 >= row.back().first) {
            row.back() = {std::min(row.back().first, span.first), std::max(row.back().last, span.last)};
        } else {
            row.push_back(span);
        }
    }

    // Sorts each row's spans and joins those that overlap or touch.
    void Merge();

    const std::vector<Span>& Row(int64_t y) const { return rows_[static_cast<size_t>(y - top_)]; }

private:
    int64_t top_ = 0;
    std::vector<std::vector<Span>> rows_;
};

// The pen of width w along `points`; a single point draws nothing.
void AddRoundStroke(RowSpans& pen, int64_t w, const std::vector<OutlinePoint>& points);

// The pen of width w from a to b, as a wide line: its disc at both ends and
// between them a band whose corners are the ends moved by the perpendicular
// half-width in whole pixels. On the side the perpendicular points left (or
// up, for a horizontal line) each component is rounded to the nearest whole
// pixel, halves up; on the other side it is rounded away from the line.
// `fill` is scratch.
void AddWideSegment(RowSpans& pen, PolygonFill& fill, int64_t w, OutlinePoint a, OutlinePoint b);

}  // namespace winlayer
