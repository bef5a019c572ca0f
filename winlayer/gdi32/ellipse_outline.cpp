/*
 * Walks the top-left quarter of an ellipse in integer arithmetic, then mirrors it into a closed
 * ring of pixels. The walk goes by columns while the curve is flat and by rows once it is steep,
 * the second part resuming from where the first stopped. Both vectors belong to the caller and are
 * cleared before they are refilled.
 */
#include "ellipse_outline.h"

#include <cstdlib>

namespace winlayer {

namespace {

// Products of four 17-bit factors need more than 64 bits.
__extension__ typedef __int128 Wide;

// a2 and b2 are the doubled radii through the outermost pixel centres.
bool InsideStepInX(Wide x, Wide y, Wide a2, Wide b2) {
    return b2 * b2 * (x * x + 1) + a2 * a2 * y * y < a2 * a2 * b2 * b2;
}

// Here a midpoint exactly on the limit counts as inside; the test along x leaves it out.
bool InsideStepInY(Wide x, Wide y, Wide a2, Wide b2) {
    return a2 * a2 * (y * y + 1) + b2 * b2 * x * x <= a2 * a2 * b2 * b2;
}

}  // namespace

void QuarterOutline(int64_t width, int64_t height, std::vector<OutlinePoint>& points) {
    points.clear();
    const int64_t a2 = width - 1;
    const int64_t b2 = height - 1;
    const int64_t lastRow = (height - 1) / 2;
    const int64_t lastColumn = (width - 1) / 2;
    int64_t row = 0;
    int64_t column = lastColumn;
    for (; column >= 0; --column) {
        const int64_t x = 2 * column - a2;
        int64_t y = row;
        while (y < lastRow && !InsideStepInY(x, 2 * y + 1 - b2, a2, b2)) {
            ++y;
        }
        const Wide ax = std::llabs(x);
        const Wide ay = std::llabs(2 * y - b2);
        // In a 5 by 5 box columns 2 and 1 are taken at row 0; column 0 reaches row 2, where 16 * 5
        // exceeds 16 * 1, so it is left to the row walk.
        if (Wide(b2) * b2 * (ax + 1) > Wide(a2) * a2 * (ay + 1)) {
            break;
        }
        points.push_back({column, y});
        row = y;
    }
    // The rows below the last column walked; the first column of each is
    // the outermost whose right midpoint is inside.
    int64_t x = column < 0 ? 0 : column + 1;
    for (int64_t y = row + 1; y <= lastRow; ++y) {
        const int64_t doubledY = 2 * y - b2;
        const auto inside = [&](int64_t c) { return InsideStepInX(2 * c + 1 - a2, doubledY, a2, b2); };
        while (x < lastColumn && !inside(x)) {
            ++x;
        }
        while (x > 0 && inside(x - 1)) {
            --x;
        }
        points.push_back({x, y});
    }
}

void EllipseOutline(int64_t width, int64_t height, std::vector<OutlinePoint>& quarter,
                    std::vector<OutlinePoint>& ring) {
    QuarterOutline(width, height, quarter);
    ring.clear();
    const auto add = [&](int64_t x, int64_t y) {
        if (ring.empty() || ring.back().x != x || ring.back().y != y) {
            ring.push_back({x, y});
        }
    };
    const auto n = static_cast<int64_t>(quarter.size());
    for (int64_t i = 0; i < n; ++i) {
        add(quarter[i].x, quarter[i].y);
    }
    // Alternate passes run backwards, so each starts beside or on the pixel where the last one
    // ended, and add drops a shared middle pixel.
    for (int64_t i = n - 1; i >= 0; --i) {
        add(quarter[i].x, height - 1 - quarter[i].y);
    }
    for (int64_t i = 0; i < n; ++i) {
        add(width - 1 - quarter[i].x, height - 1 - quarter[i].y);
    }
    for (int64_t i = n - 1; i >= 0; --i) {
        add(width - 1 - quarter[i].x, quarter[i].y);
    }
    // The last pass can end on the starting pixel; the size check keeps a ring of one.
    while (ring.size() > 1 && ring.back().x == ring.front().x && ring.back().y == ring.front().y) {
        ring.pop_back();
    }
}

}  // namespace winlayer
