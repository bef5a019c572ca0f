#include "dc_brush.h"

#include "raster/raster.h"

namespace winlayer::gdi {

bool IsBrushHandle(HBRUSH handle) {
    return FindOfKind(handle, ObjectKind::Brush) != nullptr || SystemColourBrush(handle).has_value();
}

std::optional<Brush> BrushOnContext(HBRUSH handle, const GdiObject& dc) {
    const GdiObject* brush = FindOfKind(handle, ObjectKind::Brush);
    if (brush == nullptr) {
        const std::optional<COLORREF> colour = SystemColourBrush(handle);
        return colour ? std::optional<Brush>(PixelFromColorref(*colour)) : std::nullopt;
    }
    if (brush->invisible) {
        return std::nullopt;
    }
    const uint32_t colour = PixelFromColorref(brush->colour);
    if (brush->style != BS_HATCHED) {
        return Brush(colour);
    }
    Hatch hatch{HatchRows(brush->hatch), std::nullopt, dc.brushOrgX, dc.brushOrgY};
    if (dc.bkMode == OPAQUE) {
        hatch.background = PixelFromColorref(dc.bkColour);
    }
    return Brush(colour, hatch);
}

}  // namespace winlayer::gdi
