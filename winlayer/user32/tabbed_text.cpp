// TabbedTextOutA: one line from (x, y), its tabs at the stops given (one
// value: every that many pixels; none: every eight average character
// widths), counted from the tab origin. Returns the line's width and height.
#include "../gdi32/text_out.h"
#include "text_layout.h"

#include <cstdlib>

LONG WINAPI TabbedTextOutA(HDC hdc, int x, int y, LPCSTR lpString, int chCount, int nTabPositions,
                           const INT* lpnTabStopPositions, int nTabOrigin) {
    const auto font = winlayer::gdi::FontOfContext(hdc);
    if (font == nullptr || chCount < 0 || (chCount > 0 && lpString == nullptr)) {
        return 0;
    }
    winlayer::TabStops stops{nTabOrigin, int64_t(8) * font->Metrics().aveCharWidth, {}};
    if (nTabPositions == 1 && lpnTabStopPositions != nullptr) {
        stops.interval = std::abs(int64_t(lpnTabStopPositions[0]));
    } else if (nTabPositions > 1 && lpnTabStopPositions != nullptr) {
        stops.positions = {lpnTabStopPositions, static_cast<size_t>(nTabPositions)};
    }
    const winlayer::PlacedLine line =
        winlayer::PlaceWithTabs(*font, std::string_view(lpString != nullptr ? lpString : "", chCount), x, y, stops);
    winlayer::gdi::DrawPlacedLines(hdc, {&line, 1}, std::nullopt);
    return MAKELONG(line.width, font->Metrics().height);
}
