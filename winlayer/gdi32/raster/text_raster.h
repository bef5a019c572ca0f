// Rasterising of laid-out text into a canvas: a line's background cell,
// its one-bit glyphs, its underline and strike-out, through the same clip
// and span painter as every other figure. Coordinates are 64-bit, so no
// position a caller gives overflows.
#pragma once

#include "../../fonts/font_engine.h"
#include "raster.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace winlayer {

// One line of text placed on the canvas: the pen's x for each character,
// the cell's top and its width (what the background fills).
struct PlacedLine {
    std::string text;
    std::vector<int64_t> x;
    int64_t left = 0, top = 0, width = 0;
    // Characters drawn as space (expanded tabs): no glyph.
    std::vector<bool> blank;
    // An & prefix's underline under [from, to), when to > from.
    int64_t prefixFrom = 0, prefixTo = 0;
};

struct TextStyle {
    uint32_t ink;                       // surface pixel
    std::optional<uint32_t> background; // OPAQUE: the cell's colour
};

void RasterTextLine(Canvas& surface, ClipRects clip, const fonts::Font& font, const PlacedLine& line,
                    const TextStyle& style);

// Fills [left, right) x [top, bottom) in `colour`.
void RasterFill(Canvas& surface, ClipRects clip, int64_t left, int64_t top, int64_t right, int64_t bottom,
                uint32_t colour);

}  // namespace winlayer
