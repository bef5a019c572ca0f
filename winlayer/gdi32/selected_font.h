// The font engine's font for a font object or for a device context's
// selected font.
#pragma once

#include "../fonts/font_engine.h"
#include "objects.h"

#include <memory>

namespace winlayer::gdi {

fonts::FontRequest RequestOf(const LOGFONTA& logFont);
// The context's selected font (SYSTEM_FONT if its handle went stale).
std::shared_ptr<const fonts::Font> SelectedFont(const DeviceContext& dc);

}  // namespace winlayer::gdi
