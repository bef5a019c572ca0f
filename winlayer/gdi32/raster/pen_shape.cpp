#include "pen_shape.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace winlayer {

int64_t DiscInset(int64_t w, int64_t k) {
    static constexpr int8_t kMeasured[11][5] = {
        {}, {}, {0}, {1}, {1, 0}, {1, 0}, {2, 1, 0}, {2, 1, 0}, {2, 1, 0, 0}, {3, 1, 1, 0}, {3, 2, 1, 0, 0},
    };
    if (w <= 10) {
        return k < 5 ? kMeasured[w][k] : 0;
    }
    // Doubled coordinates from the disc's centre: pixel centres are integers
    // of the parity of w + 1, inside when I^2 + J^2 <= w^2.
    // The widest row half i of that parity, found by square root so that the
    // cost does not grow with the pen. Without room, i is 0 or -1.
    const int64_t j = 2 * k + 1 - w;
    const int64_t room = w * w - j * j;
    int64_t i = room > 0 ? static_cast<int64_t>(std::sqrt(static_cast<long double>(room))) : 0;
    while (i > 0 && i * i > room) {
        --i;
    }
    while ((i + 1) * (i + 1) <= room) {
        ++i;
    }
    i = std::min(i, w - 1);
    if ((w - 1 - i) % 2 != 0) {
        --i;
    }
    return (w - 1 - i) / 2;
}

namespace {

struct StepExtra {
    PixelOffset falling[3];
    int fallingCount;
    PixelOffset rising[3];
    int risingCount;
};

constexpr StepExtra kStepExtras[11] = {
    {},
    {},
    {{{-1, 1}}, 1, {{1, 1}}, 1},
    {{{-1, 1}, {1, -1}, {2, -1}}, 3, {{-1, 0}, {1, 2}, {2, 2}}, 3},
    {{{2, -1}}, 1, {{1, 2}, {2, 2}}, 2},
    {{{-2, 2}}, 1, {{-2, -1}}, 1},
    {{{-2, 2}, {2, -2}, {3, -2}}, 3, {{2, 2}, {2, 3}, {3, 3}}, 3},
    {{{3, -2}}, 1, {{3, 3}}, 1},
    {{{-3, 3}}, 1, {{3, 3}}, 1},
    {{{4, -3}}, 1, {{4, 4}}, 1},
    {{{-4, 4}, {-3, 4}, {4, -3}}, 3, {{-4, -3}, {3, 4}, {4, 4}}, 3},
};

}  // namespace

std::span<const PixelOffset> DiagonalStepExtra(int64_t w, bool falling) {
    if (w < 2 || w >= static_cast<int64_t>(std::size(kStepExtras))) {
        return {};
    }
    const StepExtra& extra = kStepExtras[w];
    return falling ? std::span<const PixelOffset>(extra.falling, static_cast<size_t>(extra.fallingCount))
                   : std::span<const PixelOffset>(extra.rising, static_cast<size_t>(extra.risingCount));
}

}  // namespace winlayer
