#include "ellipse_outline.h"

#include <algorithm>

namespace winlayer {

namespace {

// The first column of each row of the upper half (index: row from the top),
// or -1 for rows the walk does not reach. Box sides of at least 3.
//
// err is the ellipse's implicit function at the pixel diagonally up and in
// from the current one, with the diameters a and b as unit lengths (scaled
// by 4 to stay integral); xStep and yStep are what a step inwards and a step
// upwards add to it, growing by 8b^2 and 8a^2 with every step taken. A step
// up is taken while twice err is at most yStep, a step in while it is at
// least xStep (both judged before either is taken).
void RowStarts(int64_t width, int64_t height, std::vector<int64_t>& starts) {
    const int64_t a = width - 1;
    const int64_t b = height - 1;
    const int64_t oddB = b & 1;
    int64_t xStep = 4 * (1 - a) * b * b;
    int64_t yStep = 4 * (oddB + 1) * a * a;
    int64_t err = xStep + yStep + oddB * a * a;
    const int64_t yGrowth = 8 * a * a;
    const int64_t xGrowth = 8 * b * b;
    int64_t y = (height - 1) / 2;
    starts.assign(static_cast<size_t>(y + 1), -1);
    for (int64_t x = 0; 2 * x <= a;) {
        int64_t& start = starts[static_cast<size_t>(y)];
        if (start < 0) {
            start = x;
        }
        const int64_t twice = 2 * err;
        if (twice <= yStep) {
            if (y == 0) {
                break;
            }
            --y;
            yStep += yGrowth;
            err += yStep;
        }
        if (twice >= xStep) {
            ++x;
            xStep += xGrowth;
            err += xStep;
        }
    }
}

}  // namespace

void QuarterOutline(int64_t width, int64_t height, std::vector<OutlinePoint>& points) {
    static thread_local std::vector<int64_t> starts;
    points.clear();
    RowStarts(width, height, starts);
    const int64_t lastColumn = (width - 1) / 2;
    int64_t previous = lastColumn + 1;  // the start of the row above, or past the centre
    for (size_t row = 0; row < starts.size(); ++row) {
        const int64_t start = starts[row];
        if (start < 0) {
            continue;
        }
        // The pixels under the row above's outside, then the row's first pixel.
        for (int64_t x = std::max(start, previous - 1); x >= start; --x) {
            points.push_back({x, static_cast<int64_t>(row)});
        }
        previous = start;
    }
}

void RoundedOutline(int64_t width, int64_t height, int64_t cornerWidth, int64_t cornerHeight,
                    std::vector<OutlinePoint>& quarter, std::vector<OutlinePoint>& ring) {
    QuarterOutline(cornerWidth, cornerHeight, quarter);
    ring.clear();
    const auto add = [&](int64_t x, int64_t y) {
        if (ring.empty() || ring.back().x != x || ring.back().y != y) {
            ring.push_back({x, y});
        }
    };
    const auto n = static_cast<int64_t>(quarter.size());
    const OutlinePoint top = quarter.front();  // where the top edge meets the corner
    const OutlinePoint side = quarter.back();  // where the left edge does
    const int64_t right = width - 1;
    const int64_t bottom = height - 1;
    for (int64_t i = 0; i < n; ++i) {
        add(quarter[i].x, quarter[i].y);
    }
    for (int64_t y = side.y + 1; y < bottom - side.y; ++y) {
        add(side.x, y);
    }
    for (int64_t i = n - 1; i >= 0; --i) {
        add(quarter[i].x, bottom - quarter[i].y);
    }
    for (int64_t x = top.x + 1; x < right - top.x; ++x) {
        add(x, bottom - top.y);
    }
    for (int64_t i = 0; i < n; ++i) {
        add(right - quarter[i].x, bottom - quarter[i].y);
    }
    for (int64_t y = bottom - side.y - 1; y > side.y; --y) {
        add(right - side.x, y);
    }
    for (int64_t i = n - 1; i >= 0; --i) {
        add(right - quarter[i].x, quarter[i].y);
    }
    for (int64_t x = right - top.x - 1; x > top.x; --x) {
        add(x, top.y);
    }
    while (ring.size() > 1 && ring.back().x == ring.front().x && ring.back().y == ring.front().y) {
        ring.pop_back();
    }
}

}  // namespace winlayer
