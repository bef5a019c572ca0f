/*
 * Turns a rounded box and a pen width into rows of spans, and keeps the last two results for each
 * thread. On a miss, Build traces the outline as a closed ring, stamps the pen's disc on every
 * point and gathers the extent of each row separately for the left and right half. It then derives
 * the fill from the outline points, adds the pixels of diagonal steps and joins halves that meet.
 * The order matters: step pixels are matched against finished disc spans, and halves are joined
 * last.
 */
#include "ellipse_shape.h"

#include "pen_shape.h"

#include <algorithm>
#include <cstdlib>

namespace winlayer {

namespace {

// Both ends are inclusive. A gap between the old span and the new part becomes covered too, which
// is why the two halves of a row are kept apart.
void Widen(Span& span, int64_t first, int64_t last) {
    if (span.Empty()) {
        span = {first, last};
    } else {
        span = {std::min(span.first, first), std::max(span.last, last)};
    }
}

// Adds a pixel to a span it touches or lies in; false when it stands apart.
bool Absorb(Span& span, int64_t x) {
    // An empty span takes nothing, so a step pixel never starts one. The span 5 to 9 takes 4 and
    // 10 but not 11.
    if (span.Empty() || x < span.first - 1 || x > span.last + 1) {
        return false;
    }
    Widen(span, x, x);
    return true;
}

struct RowParts {
    Span points[2];  // the thin outline's pixels on the left and right half
    Span pen[2];
};

struct Builder {
    std::vector<OutlinePoint> quarter, ring;
    std::vector<RowParts> parts;
    std::vector<OutlinePoint> stepPixels;
};

void Build(EllipseShape& shape, Builder& b) {
    const int64_t width = shape.width;
    const int64_t height = shape.height;
    const int64_t pen = shape.pen;
    RoundedOutline(width, height, shape.cornerWidth, shape.cornerHeight, b.quarter, b.ring);
    // The disc's first row and column relative to its point: a pen of 5 covers -2 to 2, a pen of 4
    // covers -2 to 1.
    const int64_t lo = -(pen / 2);
    // Rows run from -pen to height + pen, which leaves room for discs and step pixels beyond the
    // box, so the row lookups need no range check.
    shape.firstRow = -pen;
    b.parts.assign(static_cast<size_t>(height + 2 * pen + 1), RowParts{});
    const auto row = [&](int64_t y) -> RowParts& { return b.parts[static_cast<size_t>(y - shape.firstRow)]; };
    // Points on the middle column of an odd width belong to both halves.
    const auto forSides = [&](int64_t x, auto mark) {
        // With width 5, column 2 passes both tests; with width 6, column 2 is left and column 3
        // right.
        if (2 * x <= width - 1) {
            mark(0);
        }
        if (2 * x >= width - 1) {
            mark(1);
        }
    };
    for (const OutlinePoint& p : b.ring) {
        forSides(p.x, [&](int side) {
            Widen(row(p.y).points[side], p.x, p.x);
            if (pen == 1) {
                Widen(row(p.y).pen[side], p.x, p.x);
            }
            for (int64_t j = 0; pen >= 2 && j < pen; ++j) {
                // Rows are counted from the nearer edge, as the disc is symmetric. For a pen of 4
                // the insets are 1, 0, 0, 1, so a point at x = 0 covers -1 to 0 in the outer rows
                // and -2 to 1 in the inner ones.
                const int64_t inset = DiscInset(pen, std::min(j, pen - 1 - j));
                Widen(row(p.y + lo + j).pen[side], p.x + lo + inset, p.x + lo + pen - 1 - inset);
            }
        });
    }
    b.stepPixels.clear();
    for (size_t i = 0; pen >= 2 && i < b.ring.size(); ++i) {
        const OutlinePoint& p = b.ring[i];
        // The last point pairs with the first, closing the ring.
        const OutlinePoint& q = b.ring[(i + 1) % b.ring.size()];
        const int64_t dx = q.x - p.x;
        const int64_t dy = q.y - p.y;
        if (std::llabs(dx) != 1 || std::llabs(dy) != 1) {
            continue;
        }
        // Equal signs mean the step falls to the right, whichever way the ring runs. Offsets count
        // from the top left of the two points: with a pen of 2, the step from (4, 7) to (5, 8)
        // adds (3, 8).
        for (const PixelOffset& extra : DiagonalStepExtra(pen, dx == dy)) {
            b.stepPixels.push_back({std::min(p.x, q.x) + extra.dx, std::min(p.y, q.y) + extra.dy});
        }
    }
    shape.rows.assign(b.parts.size(), EllipseShapeRow{});
    for (size_t i = 0; i < b.parts.size(); ++i) {
        const RowParts& parts = b.parts[i];
        EllipseShapeRow& out = shape.rows[i];
        if (!parts.points[0].Empty() && !parts.points[1].Empty()) {
            // With outline pixels 3 to 5 on the left and 14 to 16 on the right, a pen leaves 6 to
            // 13 to the brush and no pen gives it 3 to 16. A wide pen's discs also reach into this
            // span.
            out.fill = pen > 0 ? Span{parts.points[0].last + 1, parts.points[1].first - 1}
                               : Span{parts.points[0].first, parts.points[1].last};
        }
        out.pen[0] = parts.pen[0];
        out.pen[1] = parts.pen[1];
    }
    // Step pixels next to a span join it; the others are painted alone.
    shape.lonePenPixels.clear();
    for (const OutlinePoint& p : b.stepPixels) {
        EllipseShapeRow& out = shape.rows[static_cast<size_t>(p.y - shape.firstRow)];
        // An absorbed pixel widens the span, so a later one may touch it too.
        if (!Absorb(out.pen[0], p.x) && !Absorb(out.pen[1], p.x)) {
            shape.lonePenPixels.push_back(p);
        }
    }
    for (EllipseShapeRow& out : shape.rows) {
        Span& left = out.pen[0];
        Span& right = out.pen[1];
        // Spans 2 to 7 and 8 to 12 become 2 to 12. Left apart, overlapping halves would list the
        // shared pixels twice, which shows when an operation such as XOR is applied to both.
        if (!left.Empty() && !right.Empty() && left.last + 1 >= right.first) {
            left = {std::min(left.first, right.first), std::max(left.last, right.last)};
            right = {};
        } else if (left.Empty()) {
            std::swap(left, right);
        }
    }
}

}  // namespace

const EllipseShape& ShapeOfRoundedBox(int64_t width, int64_t height, int64_t cornerWidth, int64_t cornerHeight,
                                      int64_t pen) {
    static thread_local EllipseShape shapes[2];
    static thread_local size_t older = 0;
    static thread_local Builder builder;
    for (size_t i = 0; i < 2; ++i) {
        const EllipseShape& shape = shapes[i];
        if (shape.width == width && shape.height == height && shape.cornerWidth == cornerWidth &&
            shape.cornerHeight == cornerHeight && shape.pen == pen) {
            // The slot just returned is never the next to be replaced, so the reference keeps its
            // contents through one further call on this thread, but possibly not through two.
            older = 1 - i;
            return shape;
        }
    }
    EllipseShape& shape = shapes[older];
    older = 1 - older;
    // The key is stored first because Build reads the sizes from the shape.
    shape.width = width;
    shape.height = height;
    shape.cornerWidth = cornerWidth;
    shape.cornerHeight = cornerHeight;
    shape.pen = pen;
    Build(shape, builder);
    return shape;
}

}  // namespace winlayer
