// Laying out a line of text whose tabs jump to tab stops, for DrawTextA's
// DT_EXPANDTABS and for TabbedTextOutA.
#pragma once

#include "../gdi32/raster/text_raster.h"
#include "../fonts/font_engine.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace winlayer {

// Tab stops: at `positions` from `origin` when there are any (past the last
// one a tab is a space), else every `interval` pixels from `origin`. When
// tabs are not expanded they are characters like any other.
struct TabStops {
    int64_t origin = 0;
    int64_t interval = 8;
    std::span<const int> positions;
    bool expand = true;
};

// Where a tab at `x` jumps to: the next stop right of x (past the last
// given position, `space` further).
int64_t NextStop(const TabStops& stops, int64_t x, int64_t space);

// The text from `left` on the cell at `top`, each tab blank up to the next
// stop after the pen.
PlacedLine PlaceWithTabs(const fonts::Font& font, std::string_view text, int64_t left, int64_t top,
                         const TabStops& stops);

}  // namespace winlayer
