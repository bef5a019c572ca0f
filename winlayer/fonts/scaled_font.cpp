/*
 * Opens a face file with FreeType and serves its metrics and one-bit glyphs at a single size.
 * OpenScaledFont passes the opened face to a ScaledFont, whose constructor sets the scale, the
 * transform and the metrics on it. Glyphs are later rendered from that same face on first request,
 * so its size and transform must stay as the constructor left them. Each load overwrites the
 * face's one glyph slot, which is why the pixels are copied out.
 */
#include "scaled_font.h"

#include "code_page.h"
#include "face_metrics.h"
#include "glyph_cache.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H


namespace winlayer::fonts {

namespace {

// Started on first use and shared by all faces; a failed start is kept as null and not tried
// again.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library created = nullptr;
        return FT_Init_FreeType(&created) == 0 ? created : nullptr;
    }();
    return library;
}

class ScaledFont final : public Font {
public:
    ScaledFont(FT_Face face, const FaceFile& file, const FontRequest& request)
        : face_(face), name_(file.family), embolden_(file.emboldened), slant_(file.slanted) {
        Size(request);
    }
    ~ScaledFont() override { FT_Done_Face(face_); }
    // The font owns its face, and a copy would release it a second time.
    ScaledFont(const ScaledFont&) = delete;
    ScaledFont& operator=(const ScaledFont&) = delete;

    const FontMetrics& Metrics() const override { return metrics_; }
    const std::string& FaceName() const override { return name_; }
    const Glyph& GlyphOf(uint8_t character) const override {
        return glyphs_.Get(character, [this](uint8_t c) { return Render(c); });
    }

private:
    void Size(const FontRequest& request);
    Glyph Render(uint8_t character) const;

    FT_Face face_;
    std::string name_;
    bool embolden_, slant_;
    FaceScale scale_;
    FontMetrics metrics_;
    GlyphCache glyphs_;
};

// The face's tables as the shared metrics want them.
FaceTables TablesOf(FT_Face face) {
    FaceTables t;
    t.unitsPerEm = face->units_per_EM;
    t.ascender = face->ascender;
    t.descender = face->descender;
    t.xMin = static_cast<int32_t>(face->bbox.xMin);
    t.xMax = static_cast<int32_t>(face->bbox.xMax);
    t.bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    t.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    t.fixedPitch = FT_IS_FIXED_WIDTH(face);
    t.underlinePosition = face->underline_position;
    t.underlineThickness = face->underline_thickness;
    // The hhea values replace the general ones, which FreeType may have taken from OS/2, and only
    // this table supplies the line gap.
    if (const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA))) {
        t.ascender = hhea->Ascender;
        t.descender = hhea->Descender;
        t.lineGap = hhea->Line_Gap;
    }
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // FreeType marks an absent OS/2 table with version 0xFFFF. The Windows ascent and descent then
    // stay 0, and MetricsFor builds the cell from ascender and descender.
    if (os2 != nullptr && os2->version != 0xFFFF) {
        t.winAscent = os2->usWinAscent;
        t.winDescent = os2->usWinDescent;
        t.averageWidth = os2->xAvgCharWidth;
        t.weightClass = os2->usWeightClass;
        t.panoseFamily = os2->panose[0];
        t.panoseSerif = os2->panose[1];
        t.strikeoutPosition = os2->yStrikeoutPosition;
        t.strikeoutSize = os2->yStrikeoutSize;
    }
    return t;
}

void ScaledFont::Size(const FontRequest& request) {
    // MetricsFor also fills in scale_, so it has to run before the size request and the transform
    // that read it.
    metrics_ = MetricsFor(TablesOf(face_), request, embolden_, slant_, scale_);
    // The scales are given directly, not as a pixel size: 16 pixels per em over 2048 units is
    // 0x8000. Both axes take the vertical scale, so hinting happens at the natural width.
    FT_Size_RequestRec size{FT_SIZE_REQUEST_TYPE_SCALES, static_cast<FT_Long>(scale_.y),
                            static_cast<FT_Long>(scale_.y), 0, 0};
    FT_Request_Size(face_, &size);
    if (scale_.stretch != 0x10000) {
        FT_Matrix matrix{static_cast<FT_Fixed>(scale_.stretch), 0, 0, 0x10000};
        FT_Set_Transform(face_, &matrix, nullptr);
    }
}

Glyph ScaledFont::Render(uint8_t character) const {
    Glyph glyph;
    const FT_UInt index = FT_Get_Char_Index(face_, UnicodeOfAnsi(character));
    if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) != 0) {
        glyph.advance = metrics_.aveCharWidth;
        return glyph;
    }
    FT_GlyphSlot slot = face_->glyph;
    // Emboldening widens horiAdvance, so the advance is read only after it.
    if (embolden_) {
        FT_GlyphSlot_Embolden(slot);
    }
    if (slant_) {
        FT_GlyphSlot_Oblique(slot);
    }
    // The face's transform stretches the outline but not slot->metrics, so the stretch is applied
    // here: 448 (7 pixels) at 0x18000 becomes 672, or 10.5 pixels, which rounds up to 11.
    glyph.advance = AdvancePixels(slot->metrics.horiAdvance, scale_);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0 || slot->bitmap.pixel_mode != FT_PIXEL_MODE_MONO) {
        return glyph;
    }
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.columns = static_cast<int32_t>(bitmap.width);
    glyph.rows = static_cast<int32_t>(bitmap.rows);
    glyph.ink.resize(size_t(glyph.columns) * glyph.rows);
    for (int32_t y = 0; y < glyph.rows; ++y) {
        const unsigned char* row = bitmap.buffer + int64_t(y) * bitmap.pitch;
        for (int32_t x = 0; x < glyph.columns; ++x) {
            // The bitmap packs eight pixels to a byte, leftmost in the highest bit: x = 10 is byte
            // 1 shifted right by 5.
            glyph.ink[size_t(y) * glyph.columns + x] = (row[x / 8] >> (7 - x % 8)) & 1;
        }
    }
    return glyph;
}

}  // namespace

std::shared_ptr<const Font> OpenScaledFont(const FaceFile& file, const FontRequest& request) {
    FT_Face face = nullptr;
    if (Library() == nullptr || FT_New_Face(Library(), file.path.c_str(), file.index, &face) != 0) {
        return nullptr;
    }
    // A face with bitmaps only has no outlines to scale. No ScaledFont owns it yet, so it is
    // released here.
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    return std::make_shared<ScaledFont>(face, file, request);
}

}  // namespace winlayer::fonts
