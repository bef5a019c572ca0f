// A face's TEXTMETRIC at a request's size, from the values of its sfnt
// tables, whichever rasteriser reads them: the Windows ascent and descent
// make the cell, the em's part of it is the character height, and the line
// gap beyond the typographic extent is the external leading. Scales are
// 16.16 fixed point from font units to 26.6 pixels, rounded as FreeType
// rounds them, so that both rasterisers agree to the pixel.
#pragma once

#include "font_engine.h"

#include <cstdint>

namespace winlayer::fonts {

struct FaceTables {
    int32_t unitsPerEm = 2048;
    int32_t winAscent = 0, winDescent = 0;  // OS/2; both 0 when it has none
    int32_t ascender = 0, descender = 0, lineGap = 0;  // hhea (descender negative)
    int32_t averageWidth = 0;                // OS/2 xAvgCharWidth
    int32_t xMin = 0, xMax = 0;              // head's bounding box
    int32_t weightClass = 0;                 // OS/2 usWeightClass; 0 when unknown
    bool bold = false, italic = false, fixedPitch = false;
    uint8_t panoseFamily = 0, panoseSerif = 0;
    int32_t underlinePosition = 0, underlineThickness = 0;  // post (position of its centre)
    int32_t strikeoutPosition = 0, strikeoutSize = 0;       // OS/2
};

// The scales a face is drawn at: y from units to 26.6 pixels, and the
// horizontal stretch a requested width gives (0x10000 for none).
struct FaceScale {
    int64_t y = 0;
    int64_t stretch = 0x10000;
};

int64_t MultiplyFixed(int64_t a, int64_t b);
int64_t DivideFixed(int64_t a, int64_t b);
// Font units to whole pixels, rounded.
int32_t ScaleUnits(int64_t units, int64_t scale);
// An advance in font units as the hinter rounds it: whole pixels, in 26.6.
int64_t HintedAdvance(int64_t units, int64_t yScale);
// A hinted 26.6 advance in whole pixels: stretched, it rounds up.
int32_t AdvancePixels(int64_t hinted, const FaceScale& scale);

FontMetrics MetricsFor(const FaceTables& face, const FontRequest& request, bool emboldened, bool slanted,
                       FaceScale& scale);

}  // namespace winlayer::fonts
