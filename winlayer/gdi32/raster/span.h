// An inclusive run of columns on one row, the unit every shape is painted in.
#pragma once

#include <cstdint>

namespace winlayer {

// Inclusive span [first, last] of 64-bit columns, possibly empty.
struct Span {
    int64_t first = 0;
    int64_t last = -1;
    bool Empty() const { return first > last; }
};

}  // namespace winlayer
