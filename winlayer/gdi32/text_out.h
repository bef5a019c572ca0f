// Text on a device context: lines placed by the font's advances and drawn
// with the context's font, text colour and background, for GDI32's text
// calls and USER32's DrawTextA and TabbedTextOutA.
#pragma once

#include "../fonts/font_engine.h"
#include "mapping.h"
#include "raster/text_raster.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace winlayer::gdi {

// The context's selected font; null (ERROR_INVALID_HANDLE) for a handle
// that is no device context. With `mapping`, also the context's mapping of
// logical units to pixels.
std::shared_ptr<const fonts::Font> FontOfContext(HDC hdc, Mapping* mapping = nullptr);

// The text's characters at the font's advances from `left`, on the cell
// whose top is `top`; its width is the sum of the advances.
PlacedLine PlaceRun(const fonts::Font& font, std::string_view text, int64_t left, int64_t top);

// Draws the lines with the context's font and text colour, each cell filled
// with the background colour under OPAQUE, inside the context's clip and,
// when given, `clip`. FALSE for a handle that is no device context.
BOOL DrawPlacedLines(HDC hdc, std::span<const PlacedLine> lines, const std::optional<PixelRect>& clip);

// A 64-bit rectangle held to the 32-bit pixel range.
PixelRect ClampedRect(int64_t left, int64_t top, int64_t right, int64_t bottom);

}  // namespace winlayer::gdi
