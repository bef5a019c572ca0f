// OpenScaledFont for builds without FreeType (the web page): the face read
// by stb_truetype, with the same metrics from its tables as the desktop's,
// and glyphs from its coverage, set where at least half covered.
#include "code_page.h"
#include "face_metrics.h"
#include "glyph_cache.h"
#include "scaled_font.h"

#include <stb_truetype.h>

#include <cstdio>
#include <vector>

namespace winlayer::fonts {

namespace {

// Big-endian fields of the font's tables.
struct FontData {
    std::vector<unsigned char> bytes;

    // A read past the end gives 0, so a truncated file yields zero fields.
    uint32_t U16(size_t at) const { return at + 2 <= bytes.size() ? (bytes[at] << 8) | bytes[at + 1] : 0; }
    int32_t S16(size_t at) const { return static_cast<int16_t>(U16(at)); }
    uint32_t U32(size_t at) const { return (U16(at) << 16) | U16(at + 2); }
    // Offset of a table, 0 when the font has none.
    size_t Table(const char* tag) const {
        const uint32_t count = U16(4);
        for (uint32_t i = 0; i < count; ++i) {
            // Records of 16 bytes follow the 12-byte header, so the third starts at 44. Offset 0
            // can mean "none" because the header itself lies there.
            const size_t record = 12 + 16 * size_t(i);
            if (record + 16 <= bytes.size() && std::equal(tag, tag + 4, bytes.begin() + record)) {
                return U32(record + 8);
            }
        }
        return 0;
    }
};

// A table the font lacks leaves its fields at the defaults of FaceTables, such as 2048 units per
// em.
FaceTables TablesOf(const FontData& data) {
    FaceTables t;
    if (const size_t head = data.Table("head")) {
        t.unitsPerEm = static_cast<int32_t>(data.U16(head + 18));
        t.xMin = data.S16(head + 36);
        t.xMax = data.S16(head + 40);
        t.bold = (data.U16(head + 44) & 1) != 0;
        t.italic = (data.U16(head + 44) & 2) != 0;
    }
    if (const size_t hhea = data.Table("hhea")) {
        t.ascender = data.S16(hhea + 4);
        t.descender = data.S16(hhea + 6);
        t.lineGap = data.S16(hhea + 8);
    }
    if (const size_t os2 = data.Table("OS/2")) {
        t.averageWidth = data.S16(os2 + 2);
        t.weightClass = static_cast<int32_t>(data.U16(os2 + 4));
        t.strikeoutSize = data.S16(os2 + 26);
        t.strikeoutPosition = data.S16(os2 + 28);
        // The two PANOSE bytes are read as one big-endian pair, so the first is the high half.
        t.panoseFamily = static_cast<uint8_t>(data.U16(os2 + 32) >> 8);
        t.panoseSerif = static_cast<uint8_t>(data.U16(os2 + 32) & 0xFF);
        t.winAscent = static_cast<int32_t>(data.U16(os2 + 74));
        t.winDescent = static_cast<int32_t>(data.U16(os2 + 76));
    }
    if (const size_t post = data.Table("post")) {
        // The underline's top, as FreeType reports it.
        t.underlineThickness = data.S16(post + 10);
        // Half the thickness is taken off to reach the stroke's centre, which FaceTables expects:
        // -100 with a thickness of 50 gives -125.
        t.underlinePosition = data.S16(post + 8) - t.underlineThickness / 2;
        t.fixedPitch = data.U32(post + 12) != 0;
    }
    return t;
}

// The constructor settles scale and metrics once, and Render later draws each character from the
// same bytes and scale, so glyphs and metrics keep to one size.
class TrueTypeFont final : public Font {
public:
    TrueTypeFont(FontData data, const FaceFile& file, const FontRequest& request)
        : data_(std::move(data)), name_(file.family) {
        stbtt_InitFont(&info_, data_.bytes.data(), 0);
        // Bold and slant are passed as false because Render draws the outlines as they are; the
        // metrics then report the face's own style.
        metrics_ = MetricsFor(TablesOf(data_), request, false, false, scale_);
        // Pixels per font unit, down and across.
        yPixels_ = static_cast<float>(scale_.y) / 65536.0f / 64.0f;
        xPixels_ = yPixels_ * static_cast<float>(scale_.stretch) / 65536.0f;
    }

    const FontMetrics& Metrics() const override { return metrics_; }
    const std::string& FaceName() const override { return name_; }
    const Glyph& GlyphOf(uint8_t character) const override {
        return glyphs_.Get(character, [this](uint8_t c) { return Render(c); });
    }

private:
    Glyph Render(uint8_t character) const {
        Glyph glyph;
        // A character the face lacks gives index 0, the missing-glyph shape, and is drawn as such.
        const int index = stbtt_FindGlyphIndex(&info_, static_cast<int>(UnicodeOfAnsi(character)));
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info_, index, &advance, &bearing);
        // The advance is rounded to whole pixels before any stretch, as FreeType's hinter does. At
        // scale 32768, 1139 units become 570, then 576, which is 9 pixels.
        glyph.advance = AdvancePixels(HintedAdvance(advance, scale_.y), scale_);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(&info_, index, xPixels_, yPixels_, &x0, &y0, &x1, &y1);
        // A glyph without an outline, such as a space, keeps its advance and has no ink.
        if (x1 <= x0 || y1 <= y0) {
            return glyph;
        }
        glyph.left = x0;
        // The box's y runs downwards from the baseline, so a top edge at -12 is 12 rows above it.
        glyph.top = -y0;
        glyph.columns = x1 - x0;
        glyph.rows = y1 - y0;
        std::vector<unsigned char> coverage(size_t(glyph.columns) * glyph.rows);
        // The stride equals the column count, so coverage has no padding and its indices match
        // those of ink.
        stbtt_MakeGlyphBitmap(&info_, coverage.data(), glyph.columns, glyph.rows, glyph.columns, xPixels_, yPixels_,
                              index);
        glyph.ink.resize(coverage.size());
        for (size_t i = 0; i < coverage.size(); ++i) {
            glyph.ink[i] = coverage[i] >= 128 ? 1 : 0;
        }
        return glyph;
    }

    // info_ keeps a pointer into these bytes, so they must not be changed or reallocated while the
    // font lives.
    FontData data_;
    std::string name_;
    stbtt_fontinfo info_{};
    FontMetrics metrics_;
    FaceScale scale_;
    float yPixels_ = 0, xPixels_ = 0;
    GlyphCache glyphs_;
};

}  // namespace

std::shared_ptr<const Font> OpenScaledFont(const FaceFile& file, const FontRequest& request) {
    std::FILE* stream = std::fopen(file.path.c_str(), "rb");
    if (stream == nullptr) {
        return nullptr;
    }
    FontData data;
    unsigned char buffer[65536];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0) {
        data.bytes.insert(data.bytes.end(), buffer, buffer + got);
    }
    std::fclose(stream);
    // stb_truetype is given no length, so the size is checked before it looks at the header. A
    // negative offset means it does not recognise the data as a font; OpenFont answers the null
    // with a blank font.
    if (data.bytes.size() < 12 || stbtt_GetFontOffsetForIndex(data.bytes.data(), 0) < 0) {
        return nullptr;
    }
    // Moving the data hands over the buffer without copying the whole file.
    return std::make_shared<TrueTypeFont>(std::move(data), file, request);
}

}  // namespace winlayer::fonts
