// The dash pattern of each PS_* pen style, in the rasteriser's form (bit i:
// whether the i-th pixel along the figure is drawn, every 24 pixels).
#pragma once

#include "raster/raster.h"

#include <cstdint>

namespace winlayer {

// kSolidPattern for the styles without one.
uint32_t PenPattern(unsigned style);

}  // namespace winlayer
