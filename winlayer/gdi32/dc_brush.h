// The brush a handle stands for on a device context: a created or stock
// brush, or a system colour index plus one (COLOR_WINDOW + 1 and the like).
// A hatch takes the context's background colour and mode and its brush
// origin as they are when it draws.
#pragma once

#include "raster/brush.h"
#include "objects.h"

#include <optional>

namespace winlayer::gdi {

// Whether FillRect and its kin take `handle` as a brush at all.
bool IsBrushHandle(HBRUSH handle);

// What `handle` paints on `dc`; nothing for NULL_BRUSH and for handles
// that are no brush.
std::optional<winlayer::Brush> BrushOnContext(HBRUSH handle, const DeviceContext& dc);

}  // namespace winlayer::gdi
