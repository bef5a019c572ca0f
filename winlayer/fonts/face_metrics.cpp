#include "face_metrics.h"

#include <algorithm>
#include <cstdlib>

namespace winlayer::fonts {

namespace {

// Sizes are held to this many pixels per em, so that a glyph stays a
// bounded allocation whatever a program asks for.
constexpr int64_t kLargestEm = 512;

// The cell height asked for in pixels per em, rounded: the cell spans the
// face's Windows ascent and descent.
int64_t EmHeight(int32_t requested, int64_t cellUnits, int64_t unitsPerEm) {
    const int64_t magnitude = std::abs(int64_t(requested));
    int64_t em = magnitude;
    if (requested >= 0) {
        const int64_t cell = requested == 0 ? 16 : magnitude;
        em = (cell * unitsPerEm + cellUnits / 2) / cellUnits;
    }
    return std::clamp<int64_t>(em, 1, kLargestEm);
}

}  // namespace

int64_t MultiplyFixed(int64_t a, int64_t b) {
    const int64_t product = std::abs(a) * std::abs(b);
    const int64_t rounded = (product + 0x8000) >> 16;
    return (a < 0) != (b < 0) ? -rounded : rounded;
}

int64_t DivideFixed(int64_t a, int64_t b) {
    if (b == 0) {
        return 0x7FFFFFFF;
    }
    const int64_t quotient = ((std::abs(a) << 16) + std::abs(b) / 2) / std::abs(b);
    return (a < 0) != (b < 0) ? -quotient : quotient;
}

int32_t ScaleUnits(int64_t units, int64_t scale) {
    return static_cast<int32_t>((MultiplyFixed(units, scale) + 32) >> 6);
}

int64_t HintedAdvance(int64_t units, int64_t yScale) {
    return (MultiplyFixed(units, yScale) + 32) & ~int64_t(63);
}

int32_t AdvancePixels(int64_t hinted, const FaceScale& scale) {
    return static_cast<int32_t>((MultiplyFixed(hinted, scale.stretch) + 63) >> 6);
}

FontMetrics MetricsFor(const FaceTables& face, const FontRequest& request, bool emboldened, bool slanted,
                       FaceScale& scale) {
    int64_t ascent = face.winAscent, descent = face.winDescent;
    if (ascent + descent == 0) {
        ascent = face.ascender;
        descent = -face.descender;
    }
    const int64_t unitsPerEm = face.unitsPerEm > 0 ? face.unitsPerEm : 2048;
    const int64_t cell = std::max<int64_t>(1, ascent + descent);
    const int64_t typographic = face.ascender - face.descender;
    const int64_t em = EmHeight(request.height, cell, unitsPerEm);
    scale = FaceScale{DivideFixed(em << 6, unitsPerEm)};
    FontMetrics m;
    m.aveCharWidth = std::max(1, ScaleUnits(face.averageWidth, scale.y));
    int64_t xScale = scale.y;
    if (request.width > 0) {
        // The average width asked for stretches the glyphs hinted at the
        // natural size by its ratio to the natural average width.
        const int64_t width = std::min<int64_t>(request.width, 2 * kLargestEm);
        scale.stretch = std::min<int64_t>((width << 16) / m.aveCharWidth, (2 * kLargestEm << 16) / em);
        xScale = MultiplyFixed(scale.y, scale.stretch);
        m.aveCharWidth = static_cast<int32_t>(width);
    }
    m.ascent = ScaleUnits(ascent, scale.y);
    m.descent = ScaleUnits(descent, scale.y);
    m.height = m.ascent + m.descent;
    m.internalLeading = ScaleUnits(cell - unitsPerEm, scale.y);
    m.externalLeading = std::max(0, ScaleUnits(face.lineGap - (cell - typographic), scale.y));
    m.maxCharWidth = ScaleUnits(int64_t(face.xMax) - face.xMin, xScale);
    m.weight = face.bold ? 700 : 400;
    if (face.weightClass >= 1 && face.weightClass <= 1000) {
        m.weight = face.weightClass;
    }
    if (emboldened) {
        m.weight = 700;
    }
    m.italic = face.italic || slanted ? 255 : 0;
    m.underlined = request.underline ? 255 : 0;
    m.struckOut = request.strikeOut ? 255 : 0;
    // TMPF_FIXED_PITCH (set for variable pitch), TMPF_VECTOR, TMPF_TRUETYPE,
    // and the family from the face's spacing and PANOSE serif style.
    uint8_t family = 0x20;  // FF_SWISS
    if (face.fixedPitch) {
        family = 0x30;  // FF_MODERN
    } else if (face.panoseFamily == 2 && (face.panoseSerif < 11 || face.panoseSerif > 13)) {
        family = 0x10;  // FF_ROMAN
    }
    m.pitchAndFamily = static_cast<uint8_t>(family | (face.fixedPitch ? 0 : 1) | 6);
    m.underlineOffset = std::max(1, -ScaleUnits(face.underlinePosition, scale.y));
    m.underlineThickness = std::max(1, ScaleUnits(face.underlineThickness, scale.y));
    if (face.strikeoutSize > 0) {
        m.strikeOffset = -ScaleUnits(face.strikeoutPosition, scale.y);
        m.strikeThickness = std::max(1, ScaleUnits(face.strikeoutSize, scale.y));
    } else {
        m.strikeOffset = -m.ascent / 3;
    }
    return m;
}

}  // namespace winlayer::fonts
