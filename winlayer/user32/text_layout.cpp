#include "text_layout.h"

#include <algorithm>

namespace winlayer {

int64_t NextStop(const TabStops& stops, int64_t x, int64_t space) {
    if (!stops.positions.empty()) {
        for (const int position : stops.positions) {
            if (stops.origin + position > x) {
                return stops.origin + position;
            }
        }
        return x + space;
    }
    const int64_t interval = std::max<int64_t>(1, stops.interval);
    const int64_t offset = x - stops.origin;
    // The stop after x, its index by division towards zero as the platform
    // counts it: less than an interval left of the origin, a tab goes past
    // the origin to the stop after it.
    const int64_t index = offset / interval + 1;
    return stops.origin + index * interval;
}

PlacedLine PlaceWithTabs(const fonts::Font& font, std::string_view text, int64_t left, int64_t top,
                         const TabStops& stops) {
    PlacedLine line{std::string(text), {}, left, top, 0};
    line.x.reserve(text.size());
    line.blank.assign(text.size(), false);
    int64_t x = left;
    for (size_t i = 0; i < text.size(); ++i) {
        line.x.push_back(x);
        if (text[i] == '\t' && stops.expand) {
            line.blank[i] = true;
            x = NextStop(stops, x, font.Advance(' '));
        } else {
            x += font.Advance(static_cast<uint8_t>(text[i]));
        }
    }
    line.width = x - left;
    return line;
}

}  // namespace winlayer
