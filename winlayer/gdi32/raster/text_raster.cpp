/*
 * Turns a placed line of text into horizontal spans of solid colour and hands them to one painter,
 * which clips them. A line goes down in layers: background cell, glyph runs, then underline,
 * strike-out and prefix rule, later ones covering earlier. Glyphs and rules are placed from one
 * baseline, the line's top plus the font's ascent. Rows are cut to the clip's bounds before
 * looping, so text far outside costs little.
 */
#include "text_raster.h"

#include "span_painter.h"

#include <algorithm>

namespace winlayer {

namespace {

// Text copies its colours whatever the context's raster operation.
void FillRows(SpanPainter& painter, int64_t left, int64_t top, int64_t right, int64_t bottom, uint32_t colour) {
    const PixelRect& bounds = painter.Bounds();
    const int64_t first = std::max<int64_t>(top, bounds.top);
    const int64_t last = std::min<int64_t>(bottom, bounds.bottom);
    if (left >= right) {
        return;
    }
    for (int64_t y = first; y < last; ++y) {
        painter.Paint(static_cast<int32_t>(y), Span{left, right - 1}, colour);
    }
}

// The glyph's ink, row by row, as runs of set pixels.
void PaintGlyph(SpanPainter& painter, const fonts::Glyph& glyph, int64_t penX, int64_t baseline, uint32_t colour) {
    const int64_t left = penX + glyph.left;
    // glyph.top counts rows up from the baseline: baseline 20 and top 12 put the first ink row at
    // 8.
    const int64_t top = baseline - glyph.top;
    const PixelRect& bounds = painter.Bounds();
    if (left >= bounds.right || left + glyph.columns <= bounds.left) {
        return;
    }
    // The clip's bounds in the glyph's own rows: with top at -3 and bounds from 0, drawing starts
    // at row 3.
    const int64_t first = std::max<int64_t>(0, bounds.top - top);
    const int64_t last = std::min<int64_t>(glyph.rows, bounds.bottom - top);
    for (int64_t row = first; row < last; ++row) {
        // One byte per pixel, rows packed without padding.
        const uint8_t* ink = glyph.ink.data() + row * glyph.columns;
        int32_t x = 0;
        while (x < glyph.columns) {
            if (ink[x] == 0) {
                ++x;
                continue;
            }
            const int32_t start = x;
            // Ink 0 1 1 0 1 gives the runs 1 to 2 and 4 to 4, each painted in one call.
            while (x < glyph.columns && ink[x] != 0) {
                ++x;
            }
            painter.Paint(static_cast<int32_t>(top + row), Span{left + start, left + x - 1}, colour);
        }
    }
}

}  // namespace

void RasterFill(Canvas& surface, ClipRects clip, int64_t left, int64_t top, int64_t right, int64_t bottom,
                uint32_t colour) {
    SpanPainter painter(surface, clip, kCopyPen);
    FillRows(painter, left, top, right, bottom, colour);
}

void RasterTextLine(Canvas& surface, ClipRects clip, const fonts::Font& font, const PlacedLine& line,
                    const TextStyle& style) {
    SpanPainter painter(surface, clip, kCopyPen);
    const fonts::FontMetrics& m = font.Metrics();
    const int64_t right = line.left + line.width;
    if (style.background) {
        FillRows(painter, line.left, line.top, right, line.top + m.height, *style.background);
    }
    const int64_t baseline = line.top + m.ascent;
    for (size_t i = 0; i < line.text.size(); ++i) {
        // blank may be shorter than the text; characters past its end are drawn.
        if (i < line.blank.size() && line.blank[i]) {
            continue;
        }
        // The cast keeps character codes above 127 from turning negative where char is signed.
        PaintGlyph(painter, font.GlyphOf(static_cast<uint8_t>(line.text[i])), line.x[i], baseline, style.ink);
    }
    const auto rule = [&](int64_t from, int64_t to, int64_t offset, int64_t thickness) {
        FillRows(painter, from, baseline + offset, to, baseline + offset + thickness, style.ink);
    };
    if (m.underlined != 0) {
        rule(line.left, right, m.underlineOffset, m.underlineThickness);
    }
    if (m.struckOut != 0) {
        rule(line.left, right, m.strikeOffset, m.strikeThickness);
    }
    if (line.prefixTo > line.prefixFrom) {
        // One pixel thick whatever the font's underline thickness.
        rule(line.prefixFrom, line.prefixTo, m.underlineOffset, 1);
    }
}

}  // namespace winlayer
