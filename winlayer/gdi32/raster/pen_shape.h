// The shape a round pen of width 2 to 10 leaves: its disc, stamped at every
// point of an outline, and the few pixels a diagonal step between two points
// adds beyond the two discs. Both are what the platform draws, read off its
// output pixel by pixel; discs wider than 10 follow the inscribed circle.
#pragma once

#include <cstdint>
#include <span>

namespace winlayer {

// Pixels the disc of width w leaves out at each end of its row k (counted
// from its nearer top or bottom edge). The disc covers rows and columns
// -(w / 2) .. (w + 1) / 2 - 1 around its point.
int64_t DiscInset(int64_t w, int64_t k);

struct PixelOffset {
    int8_t dx, dy;
};

// Pixels a step between diagonal neighbours adds, relative to the top-left
// pixel of the two-by-two block the step crosses: `falling` for a step
// along the main diagonal (down and to the right), rising for the other.
std::span<const PixelOffset> DiagonalStepExtra(int64_t w, bool falling);

}  // namespace winlayer
