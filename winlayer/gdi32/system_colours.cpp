/*
 * Keeps one table of colours, their brushes and a change count, which the lookups read and the
 * setter and the reset write. Until ResetSystemColours has run it holds zero colours and null
 * brushes, so the reset comes before the first lookup. An index outside the table is turned away
 * before the table is read.
 */
#include "system_colours.h"

#include "objects.h"
#include "raster/raster.h"

#include <iterator>

namespace winlayer::gdi {

namespace {

// Wine 8's colours, the same with its visual theme on and off.
constexpr COLORREF kDefaults[kSystemColourCount] = {
    0xffffff, 0x956f25, 0xfa9632, 0x808080, 0xffffff, 0xffffff, 0x9e9e9e, 0x000000,
    0x000000, 0x000000, 0xffffff, 0xffffff, 0x808080, 0xfa9630, 0xffffff, 0xf5f5f5,
    0xa6a6a6, 0xa6a6a6, 0x000000, 0xc8c8c8, 0xffffff, 0x6a6a6a, 0xe3e3e3, 0x000000,
    0xffffff, 0xffffff, 0xe0e0e0, 0xfa9632, 0x808080, 0xfa9630, 0xffffff,
};
static_assert(std::size(kDefaults) == kSystemColourCount);

struct SystemColours {
    COLORREF colours[kSystemColourCount] = {};
    HGDIOBJ brushes[kSystemColourCount] = {};
    uint32_t generation = 0;
};

SystemColours& Colours() {
    static SystemColours colours;
    return colours;
}

bool InTable(int index) {
    return index >= 0 && index < kSystemColourCount;
}

HGDIOBJ MakeBrush(COLORREF colour) {
    return Insert(GdiObject{Brush{colour}, true});
}

}  // namespace

std::optional<COLORREF> SystemColour(int index) {
    if (!InTable(index)) {
        return std::nullopt;
    }
    return Colours().colours[index];
}

HBRUSH SystemColourBrush(int index) {
    return InTable(index) ? static_cast<HBRUSH>(Colours().brushes[index]) : nullptr;
}

// Handle 1 is index 0 and handle 31 is index 30; null and 32 upwards give nothing.
std::optional<COLORREF> SystemColourOfHandle(HBRUSH handle) {
    const auto value = reinterpret_cast<uintptr_t>(handle);
    if (value == 0 || value > kSystemColourCount) {
        return std::nullopt;
    }
    return Colours().colours[value - 1];
}

uint32_t SystemPixel(int index) {
    // Red and blue change places: the default 0x956f25 at index 1 becomes pixel 0x256f95.
    return PixelFromColorref(SystemColour(index).value_or(0));
}

void SetSystemColour(int index, COLORREF colour) {
    if (!InTable(index)) {
        return;
    }
    SystemColours& colours = Colours();
    // Retired first, while the table still holds the old handle.
    RetireStock(colours.brushes[index]);
    colours.colours[index] = colour;
    colours.brushes[index] = MakeBrush(colour);
    // Counts even when the colour set equals the old one.
    ++colours.generation;
}

uint32_t SystemColourGeneration() {
    return Colours().generation;
}

void ResetSystemColours() {
    SystemColours& colours = Colours();
    // This puts the generation back to 0 as well.
    colours = SystemColours{};
    for (int index = 0; index < kSystemColourCount; ++index) {
        colours.colours[index] = kDefaults[index];
        colours.brushes[index] = MakeBrush(kDefaults[index]);
    }
}

}  // namespace winlayer::gdi
