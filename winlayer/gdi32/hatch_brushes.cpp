// CreateHatchBrush and CreateBrushIndirect. The platform takes the hatch
// styles HS_HORIZONTAL to HS_DIAGCROSS (0 to 5), makes a solid brush of the
// colour for the six values after them, and refuses the rest; a LOGBRUSH
// gives a solid brush, the stock NULL_BRUSH or a hatch. Pattern brushes
// need bitmaps, which the layer does not have, so they are refused.
#include "objects.h"

using winlayer::gdi::GdiObject;

namespace {

constexpr ULONG_PTR kLastHatchStyle = 5;        // HS_DIAGCROSS
constexpr ULONG_PTR kLastSolidHatchStyle = 11;  // the styles past it draw solid

HBRUSH HatchBrush(ULONG_PTR style, COLORREF colour) {
    if (style > kLastSolidHatchStyle) {
        return nullptr;
    }
    if (style > kLastHatchStyle) {
        return CreateSolidBrush(colour);
    }
    const winlayer::gdi::Brush brush{colour, BS_HATCHED, static_cast<int>(style)};
    return static_cast<HBRUSH>(winlayer::gdi::Insert(GdiObject{brush}));
}

}  // namespace

HBRUSH WINAPI CreateHatchBrush(int iHatch, COLORREF color) {
    return iHatch < 0 ? nullptr : HatchBrush(static_cast<ULONG_PTR>(iHatch), color);
}

// A null LOGBRUSH is refused (the platform faults on it).
HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* plbrush) {
    if (plbrush == nullptr) {
        return nullptr;
    }
    switch (plbrush->lbStyle) {
    case BS_SOLID:
        return CreateSolidBrush(plbrush->lbColor);
    case BS_NULL:
        return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    case BS_HATCHED:
        return HatchBrush(plbrush->lbHatch, plbrush->lbColor);
    default:
        return nullptr;
    }
}
