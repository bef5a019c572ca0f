/*
 * Turns a brush handle into what the rasteriser paints, trying brush objects first and system
 * colours second, with hatch settings read from the context at each call.
 */
#include "dc_brush.h"

#include "raster/raster.h"
#include "system_colours.h"

namespace winlayer::gdi {

bool IsBrushHandle(HBRUSH handle) {
    return FindBrush(handle) != nullptr || SystemColourOfHandle(handle).has_value();
}

std::optional<winlayer::Brush> BrushOnContext(HBRUSH handle, const DeviceContext& dc) {
    const Brush* brush = FindBrush(handle);
    if (brush == nullptr) {
        const std::optional<COLORREF> colour = SystemColourOfHandle(handle);
        return colour ? std::optional<winlayer::Brush>(PixelFromColorref(*colour)) : std::nullopt;
    }
    // The same empty result as for an unknown handle; FillRect and FrameRect then paint nothing
    // yet return 1.
    if (brush->invisible) {
        return std::nullopt;
    }
    const uint32_t colour = PixelFromColorref(brush->colour);
    if (brush->style != BS_HATCHED) {
        return winlayer::Brush(colour);
    }
    Hatch hatch{HatchRows(brush->hatch), std::nullopt, dc.brushOrgX, dc.brushOrgY};
    // In any other mode the background stays unset, so bkColour has no effect.
    if (dc.bkMode == OPAQUE) {
        hatch.background = PixelFromColorref(dc.bkColour);
    }
    return winlayer::Brush(colour, hatch);
}

}  // namespace winlayer::gdi
