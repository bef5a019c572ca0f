// The font engine: faces found through fontconfig, scaled and rasterised by
// FreeType into one-bit glyphs at the font's pixel size. It knows nothing of
// Win32 handles: GDI32 asks it for a font by a request like a LOGFONT and
// gets the metrics, the advance widths and the glyphs of one-byte
// characters in the ANSI code page.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace winlayer::fonts {

// What a program asks for (a LOGFONT's fields).
struct FontRequest {
    int32_t height = 0;  // > 0: cell height; < 0: character (em) height; 0: the default
    int32_t width = 0;   // average character width; 0: the face's own
    int32_t weight = 0;  // 0: normal
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    uint8_t charset = 0;
    uint8_t pitchAndFamily = 0;  // DEFAULT_PITCH/FIXED_PITCH/VARIABLE_PITCH | FF_*
    std::string face;            // empty: chosen by pitch and family
    bool operator==(const FontRequest&) const = default;
};

// The font as TEXTMETRIC describes it.
struct FontMetrics {
    int32_t height = 0, ascent = 0, descent = 0;
    int32_t internalLeading = 0, externalLeading = 0;
    int32_t aveCharWidth = 0, maxCharWidth = 0;
    int32_t weight = 400;
    uint8_t italic = 0, underlined = 0, struckOut = 0;
    uint8_t pitchAndFamily = 0;
    uint8_t charset = 0;
    // Where the underline and the strike-out line run: rows below the
    // baseline (negative: above it) of their top, and their thickness.
    int32_t underlineOffset = 0, underlineThickness = 1;
    int32_t strikeOffset = 0, strikeThickness = 1;
};

// A one-bit glyph: `rows` rows of `columns` pixels (1 byte each, nonzero is
// ink), its top-left corner `left` pixels right of the pen and `top` rows
// above the baseline.
struct Glyph {
    int32_t advance = 0;
    int32_t left = 0, top = 0;
    int32_t columns = 0, rows = 0;
    std::vector<uint8_t> ink;
};

class Font {
public:
    virtual ~Font() = default;
    virtual const FontMetrics& Metrics() const = 0;
    // The family name of the face used, as GetTextFaceA reports it.
    virtual const std::string& FaceName() const = 0;
    // The glyph of one ANSI (Windows-1252) character.
    virtual const Glyph& GlyphOf(uint8_t character) const = 0;
    int32_t Advance(uint8_t character) const { return GlyphOf(character).advance; }
};

// The font that best answers the request; never null. Fonts are shared and
// kept while any holder keeps them, and the engine's cache keeps the last few.
std::shared_ptr<const Font> OpenFont(const FontRequest& request);

}  // namespace winlayer::fonts
