// TabbedTextOutA: one line from (x, y), its tabs at the stops given (one
// value: every that many units; none: every eight average character
// widths), counted from the tab origin. Returns the line's width and height.
//
// The line is laid out in logical units, as the platform lays it out: each
// run between tabs is as wide as the context reports its extent, the stops
// are logical, and each run is drawn from where its start maps to, its
// characters at the font's advances in pixels.
#include "../gdi32/text_out.h"
#include "text_layout.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The runs of `text` between tabs placed from logical (x, y); the logical
// pen after the last one is left in `end`.
winlayer::PlacedLine PlaceRuns(const winlayer::fonts::Font& font, std::string_view text, int64_t x, int64_t y,
                               const winlayer::TabStops& stops, const winlayer::gdi::Mapping& mapping,
                               int64_t& end) {
    const winlayer::gdi::Transform toDevice = winlayer::gdi::LogicalToDevice(mapping);
    const winlayer::gdi::LogicalLengths lengths = winlayer::gdi::LengthsOf(mapping);
    const POINT start = toDevice.Apply(x, y);
    winlayer::PlacedLine line{std::string(text), {}, start.x, start.y, 0};
    line.x.reserve(text.size());
    line.blank.assign(text.size(), false);
    int64_t pen = x;
    int64_t lowest = start.x, highest = start.x;
    size_t runStart = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\t') {
            continue;
        }
        const winlayer::PlacedLine run =
            winlayer::gdi::PlaceRun(font, text.substr(runStart, i - runStart), toDevice.Apply(pen, y).x, start.y);
        line.x.insert(line.x.end(), run.x.begin(), run.x.end());
        pen += lengths.X(run.width);
        if (i < text.size()) {
            line.x.push_back(toDevice.Apply(pen, y).x);
            line.blank[i] = true;
            pen = winlayer::NextStop(stops, pen, lengths.X(font.Advance(' ')));
        }
        lowest = std::min({lowest, run.left, int64_t(toDevice.Apply(pen, y).x)});
        highest = std::max({highest, run.left + run.width, int64_t(toDevice.Apply(pen, y).x)});
        runStart = i + 1;
    }
    // The cell the background fills, whichever way x runs.
    line.left = lowest;
    line.width = highest - lowest;
    end = pen;
    return line;
}

}  // namespace

LONG WINAPI TabbedTextOutA(HDC hdc, int x, int y, LPCSTR lpString, int chCount, int nTabPositions,
                           const INT* lpnTabStopPositions, int nTabOrigin) {
    winlayer::gdi::Mapping mapping;
    const auto font = winlayer::gdi::FontOfContext(hdc, &mapping);
    if (font == nullptr || chCount < 0 || (chCount > 0 && lpString == nullptr)) {
        return 0;
    }
    const winlayer::gdi::LogicalLengths lengths = winlayer::gdi::LengthsOf(mapping);
    winlayer::TabStops stops{nTabOrigin, int64_t(8) * lengths.X(font->Metrics().aveCharWidth), {}};
    if (nTabPositions == 1 && lpnTabStopPositions != nullptr) {
        stops.interval = std::abs(int64_t(lpnTabStopPositions[0]));
    } else if (nTabPositions > 1 && lpnTabStopPositions != nullptr) {
        stops.positions = {lpnTabStopPositions, static_cast<size_t>(nTabPositions)};
    }
    int64_t end = x;
    const winlayer::PlacedLine line = PlaceRuns(
        *font, std::string_view(lpString != nullptr ? lpString : "", chCount), x, y, stops, mapping, end);
    winlayer::gdi::DrawPlacedLines(hdc, {&line, 1}, std::nullopt);
    return MAKELONG(static_cast<WORD>(end - x), lengths.Y(font->Metrics().height));
}
