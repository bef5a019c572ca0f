// DrawTextA: text laid out in a rectangle. Lines end at CR, LF or CR LF
// (not with DT_SINGLELINE); DT_WORDBREAK breaks them between words that
// would pass the right edge; each line is placed left, centred or right, and
// a single line at the top, centre or bottom. '&' underlines the character
// after it and "&&" is '&', unless DT_NOPREFIX; DT_EXPANDTABS puts tabs
// every eight average character widths from the left edge. DT_CALCRECT
// measures instead of drawing. The drawing is clipped to the rectangle
// unless DT_NOCLIP. Returns the height of the text.
#include "../gdi32/text_out.h"
#include "text_layout.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// A line's characters after prefixes, and which of them is underlined.
struct LogicalLine {
    std::string text;
    std::optional<size_t> underlined;
};

LogicalLine StripPrefixes(std::string_view text, bool prefixes) {
    LogicalLine line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (prefixes && text[i] == '&') {
            if (++i == text.size()) {
                break;
            }
            if (text[i] != '&') {
                line.underlined = line.text.size();
            }
        }
        line.text.push_back(text[i]);
    }
    return line;
}

std::vector<std::string_view> SplitLines(std::string_view text, bool single) {
    std::vector<std::string_view> lines;
    if (single) {
        lines.push_back(text);
        return lines;
    }
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    // A break that ends the text starts no line of its own.
    if (start < text.size() || lines.empty()) {
        lines.push_back(text.substr(start));
    }
    return lines;
}

// A line as laid out: where its characters are relative to its start, the
// width it measures (its trailing spaces included) and the width it is
// placed by (without them).
struct Row {
    winlayer::PlacedLine placed;
    int64_t measured = 0;
    int64_t visible = 0;
};

Row MakeRow(const winlayer::fonts::Font& font, const LogicalLine& logical, size_t from, size_t to,
            const winlayer::TabStops& stops) {
    Row row;
    row.placed = winlayer::PlaceWithTabs(font, std::string_view(logical.text).substr(from, to - from), 0, 0, stops);
    row.measured = row.placed.width;
    size_t end = row.placed.text.size();
    while (end > 0 && row.placed.text[end - 1] == ' ') {
        --end;
    }
    row.visible = end < row.placed.text.size() ? row.placed.x[end] : row.placed.width;
    if (logical.underlined && *logical.underlined >= from && *logical.underlined < to) {
        const size_t i = *logical.underlined - from;
        row.placed.prefixFrom = row.placed.x[i];
        row.placed.prefixTo = (i + 1 < row.placed.x.size() ? row.placed.x[i + 1] : row.placed.width);
    }
    return row;
}

// Breaks the line after the spaces that follow the last word that still
// fits in `width` logical units; a word wider than the rectangle stays whole.
void BreakWords(const winlayer::fonts::Font& font, const LogicalLine& logical, int64_t width,
                const winlayer::TabStops& stops, const winlayer::gdi::LogicalLengths& to, std::vector<Row>& rows) {
    const std::string& text = logical.text;
    size_t start = 0;
    while (true) {
        size_t end = start;
        size_t fitting = start;  // end of the last whole word (and its spaces) that fits
        while (end < text.size()) {
            size_t wordEnd = end;
            while (wordEnd < text.size() && text[wordEnd] == ' ') {
                ++wordEnd;
            }
            while (wordEnd < text.size() && text[wordEnd] != ' ') {
                ++wordEnd;
            }
            const Row trial = MakeRow(font, logical, start, wordEnd, stops);
            if (to.X(trial.visible) > width && fitting > start) {
                break;
            }
            end = wordEnd;
            while (end < text.size() && text[end] == ' ') {
                ++end;
            }
            fitting = end;
        }
        rows.push_back(MakeRow(font, logical, start, fitting, stops));
        if (fitting >= text.size()) {
            return;
        }
        start = fitting;
    }
}

}  // namespace

// The rectangle and the positions are logical units: lines are laid out by
// the font's metrics in those units and drawn where the context maps them.
// Where the mapping turns y upwards the lines still go down the window, so
// y falls from line to line and the height comes back negative, as on the
// platform. Unless DT_NOCLIP or DT_CALCRECT, the first line that reaches
// past the bottom is the last one.
int WINAPI DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format) {
    winlayer::gdi::Mapping mapping;
    const auto font = winlayer::gdi::FontOfContext(hdc, &mapping);
    if (font == nullptr || lprc == nullptr || lpchText == nullptr) {
        return 0;
    }
    const winlayer::gdi::Transform toDevice = winlayer::gdi::LogicalToDevice(mapping);
    const winlayer::gdi::LogicalLengths to = winlayer::gdi::LengthsOf(mapping);
    const int64_t step = (mapping.windowExtY > 0) != (mapping.viewportExtY > 0) ? -1 : 1;
    const std::string_view text(lpchText, cchText < 0 ? std::strlen(lpchText) : static_cast<size_t>(cchText));
    const winlayer::fonts::FontMetrics& m = font->Metrics();
    const bool single = (format & DT_SINGLELINE) != 0;
    const int64_t left = lprc->left, top = lprc->top, right = lprc->right, bottom = lprc->bottom;
    // Without DT_EXPANDTABS a tab is a character like any other.
    const winlayer::TabStops stops{0, int64_t(8) * m.aveCharWidth, {}, (format & DT_EXPANDTABS) != 0};

    std::vector<Row> rows;
    for (const std::string_view part : SplitLines(text, single)) {
        const LogicalLine logical = StripPrefixes(part, (format & DT_NOPREFIX) == 0);
        if ((format & DT_WORDBREAK) != 0 && !single) {
            BreakWords(*font, logical, right - left, stops, to, rows);
        } else {
            rows.push_back(MakeRow(*font, logical, 0, logical.text.size(), stops));
        }
    }

    const int64_t lineHeight = to.Y(m.height);
    int64_t y = top;
    if (single && (format & DT_VCENTER) != 0) {
        y = top + (bottom - top) / 2 - lineHeight / 2;
    } else if (single && (format & DT_BOTTOM) != 0) {
        y = bottom - lineHeight;
    }
    const bool stopsAtBottom = (format & (DT_NOCLIP | DT_CALCRECT)) == 0;
    std::vector<winlayer::PlacedLine> lines;
    int64_t widest = 0;
    for (Row& row : rows) {
        const bool last = stopsAtBottom && (step < 0 ? y - lineHeight < bottom : y + lineHeight > bottom);
        const int64_t visible = to.X(row.visible);
        widest = std::max<int64_t>(widest, to.X(row.measured));
        int64_t x = left;
        if ((format & DT_CENTER) != 0) {
            x = (left + right - visible) / 2;
        } else if ((format & DT_RIGHT) != 0) {
            x = right - visible;
        }
        // Where the line starts in pixels.
        int64_t deviceX = x, deviceY = y;
        if (!toDevice.Identity()) {
            const POINT start = toDevice.Apply(x, y);
            deviceX = start.x;
            deviceY = start.y;
        }
        winlayer::PlacedLine& line = row.placed;
        for (int64_t& pen : line.x) {
            pen += deviceX;
        }
        line.left = deviceX;
        line.top = deviceY;
        line.prefixFrom += deviceX;
        line.prefixTo += deviceX;
        lines.push_back(std::move(line));
        y += step * lineHeight;
        if (last) {
            break;
        }
    }
    const int64_t height = y - top;
    const auto result = static_cast<int>(std::clamp<int64_t>(height, INT32_MIN, INT32_MAX));
    if ((format & DT_CALCRECT) != 0) {
        lprc->right = static_cast<LONG>(static_cast<uint32_t>(left + widest));
        lprc->bottom = static_cast<LONG>(static_cast<uint32_t>(y));
        return result;
    }
    std::optional<winlayer::PixelRect> clip;
    if ((format & DT_NOCLIP) == 0) {
        if (toDevice.Identity()) {
            clip = winlayer::gdi::ClampedRect(left, top, right, bottom);
        } else {
            const POINT corner = toDevice.Apply(left, top), opposite = toDevice.Apply(right, bottom);
            clip = winlayer::gdi::ClampedRect(std::min(corner.x, opposite.x), std::min(corner.y, opposite.y),
                                              std::max(corner.x, opposite.x), std::max(corner.y, opposite.y));
        }
    }
    winlayer::gdi::DrawPlacedLines(hdc, lines, clip);
    return result;
}
