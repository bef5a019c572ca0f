#include "scaled_font.h"

#include "code_page.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace winlayer::fonts {

namespace {

constexpr int64_t kLargestEm = 512;

FT_Library Library() {
    static FT_Library library = [] {
        FT_Library created = nullptr;
        return FT_Init_FreeType(&created) == 0 ? created : nullptr;
    }();
    return library;
}

// Font units to whole pixels by a 16.16 scale, rounded.
int32_t Scale(FT_Long units, FT_Fixed scale) {
    return static_cast<int32_t>((FT_MulFix(units, scale) + 32) >> 6);
}

// The cell height asked for in pixels per em, rounded: the cell spans the
// face's Windows ascent and descent. Sizes are held to kLargestEm, so that a
// glyph stays a bounded allocation whatever a program asks for.
int32_t EmHeight(int32_t requested, FT_Long cellUnits, FT_UShort unitsPerEm) {
    const int64_t magnitude = std::abs(int64_t(requested));
    int64_t em = magnitude;
    if (requested >= 0) {
        const int64_t cell = requested == 0 ? 16 : magnitude;
        em = (cell * unitsPerEm + cellUnits / 2) / cellUnits;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(em, 1, kLargestEm));
}

class ScaledFont final : public Font {
public:
    ScaledFont(FT_Face face, const FaceFile& file, const FontRequest& request)
        : face_(face), name_(file.family), embolden_(file.emboldened), slant_(file.slanted) {
        Size(request);
    }
    ~ScaledFont() override { FT_Done_Face(face_); }
    ScaledFont(const ScaledFont&) = delete;
    ScaledFont& operator=(const ScaledFont&) = delete;

    const FontMetrics& Metrics() const override { return metrics_; }
    const std::string& FaceName() const override { return name_; }
    const Glyph& GlyphOf(uint8_t character) const override {
        std::optional<Glyph>& glyph = glyphs_[character];
        if (!glyph) {
            glyph = Render(character);
        }
        return *glyph;
    }

private:
    void Size(const FontRequest& request);
    Glyph Render(uint8_t character) const;

    FT_Face face_;
    std::string name_;
    bool embolden_, slant_;
    FT_Fixed stretch_ = 0x10000;  // the width's stretch of the glyphs, 16.16
    FontMetrics metrics_;
    mutable std::array<std::optional<Glyph>, 256> glyphs_;
};

// Metrics from the face's tables at the size asked for: the Windows ascent
// and descent make the cell, the em's part of it is the character height,
// and the line gap beyond the typographic extent is the external leading.
void ScaledFont::Size(const FontRequest& request) {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face_, FT_SFNT_HHEA));
    FT_Long ascent = face_->ascender, descent = -face_->descender, lineGap = 0, average = 0;
    if (os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent != 0) {
        ascent = os2->usWinAscent;
        descent = os2->usWinDescent;
    }
    if (os2 != nullptr && os2->version != 0xFFFF) {
        average = os2->xAvgCharWidth;
    }
    const FT_Long typographic = hhea != nullptr ? hhea->Ascender - hhea->Descender : ascent + descent;
    if (hhea != nullptr) {
        lineGap = hhea->Line_Gap;
    }
    const FT_UShort unitsPerEm = face_->units_per_EM != 0 ? face_->units_per_EM : 2048;
    const FT_Long cell = std::max<FT_Long>(1, ascent + descent);
    const int32_t em = EmHeight(request.height, cell, unitsPerEm);
    const FT_Fixed yScale = FT_DivFix(int64_t(em) << 6, unitsPerEm);
    FT_Fixed xScale = yScale;
    FontMetrics& m = metrics_;
    m.aveCharWidth = std::max(1, Scale(average, yScale));
    FT_Size_RequestRec size{FT_SIZE_REQUEST_TYPE_SCALES, yScale, yScale, 0, 0};
    FT_Request_Size(face_, &size);
    if (request.width > 0) {
        // The average width asked for stretches the glyphs hinted at the
        // natural size by its ratio to the natural average width.
        const int64_t width = std::min<int64_t>(request.width, 2 * kLargestEm);
        stretch_ = static_cast<FT_Fixed>((width << 16) / m.aveCharWidth);
        stretch_ = std::min<FT_Fixed>(stretch_, static_cast<FT_Fixed>((2 * kLargestEm << 16) / em));
        xScale = FT_MulFix(yScale, stretch_);
        FT_Matrix matrix{stretch_, 0, 0, 0x10000};
        FT_Set_Transform(face_, &matrix, nullptr);
        m.aveCharWidth = static_cast<int32_t>(width);
    }
    m.ascent = Scale(ascent, yScale);
    m.descent = Scale(descent, yScale);
    m.height = m.ascent + m.descent;
    m.internalLeading = Scale(cell - unitsPerEm, yScale);
    m.externalLeading = std::max(0, Scale(lineGap - (cell - typographic), yScale));
    m.maxCharWidth = Scale(face_->bbox.xMax - face_->bbox.xMin, xScale);
    m.weight = (face_->style_flags & FT_STYLE_FLAG_BOLD) != 0 ? 700 : 400;
    if (os2 != nullptr && os2->version != 0xFFFF && os2->usWeightClass >= 1 && os2->usWeightClass <= 1000) {
        m.weight = os2->usWeightClass;
    }
    if (embolden_) {
        m.weight = 700;
    }
    m.italic = (face_->style_flags & FT_STYLE_FLAG_ITALIC) != 0 || slant_ ? 255 : 0;
    m.underlined = request.underline ? 255 : 0;
    m.struckOut = request.strikeOut ? 255 : 0;
    // TMPF_FIXED_PITCH (set for variable pitch), TMPF_VECTOR, TMPF_TRUETYPE,
    // and the family from the face's spacing and PANOSE serif style.
    const bool fixed = FT_IS_FIXED_WIDTH(face_);
    uint8_t family = 0x20;  // FF_SWISS
    if (fixed) {
        family = 0x30;  // FF_MODERN
    } else if (os2 != nullptr && os2->panose[0] == 2 && (os2->panose[1] < 11 || os2->panose[1] > 13)) {
        family = 0x10;  // FF_ROMAN
    }
    m.pitchAndFamily = static_cast<uint8_t>(family | (fixed ? 0 : 1) | 6);
    m.underlineOffset = std::max(1, -Scale(face_->underline_position, yScale));
    m.underlineThickness = std::max(1, Scale(face_->underline_thickness, yScale));
    if (os2 != nullptr && os2->version != 0xFFFF && os2->yStrikeoutSize > 0) {
        m.strikeOffset = -Scale(os2->yStrikeoutPosition, yScale);
        m.strikeThickness = std::max(1, Scale(os2->yStrikeoutSize, yScale));
    } else {
        m.strikeOffset = -m.ascent / 3;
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
    if (embolden_) {
        FT_GlyphSlot_Embolden(slot);
    }
    if (slant_) {
        FT_GlyphSlot_Oblique(slot);
    }
    // The hinted advance, a whole number of pixels; stretched, it rounds up.
    glyph.advance = static_cast<int32_t>((FT_MulFix(slot->metrics.horiAdvance, stretch_) + 63) >> 6);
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
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    return std::make_shared<ScaledFont>(face, file, request);
}

}  // namespace winlayer::fonts
