// The system colours, by COLOR_* index: their values and the brush of each.
// The brushes are stock objects (DeleteObject leaves them alone); changing
// a colour gives it a new brush and deletes the old one, as Wine does.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

namespace winlayer::gdi {

// COLOR_SCROLLBAR (0) to COLOR_MENUBAR (30).
constexpr int kSystemColourCount = 31;

// The colour of `index`, top byte as set; nothing outside the table.
std::optional<COLORREF> SystemColour(int index);
// The brush of `index`; null outside the table.
HBRUSH SystemColourBrush(int index);
// What FillRect paints for a brush handle that is a system colour index
// plus one (COLOR_WINDOW + 1 and the like); nothing for other handles.
std::optional<COLORREF> SystemColourOfHandle(HBRUSH handle);
// The colour of `index` as a canvas pixel (0x00RRGGBB); black outside the table.
uint32_t SystemPixel(int index);
// Gives `index` (inside the table) a new colour and a new brush.
void SetSystemColour(int index, COLORREF colour);
// Counts the changes, so that a picture drawn in the colours knows when
// to be drawn again.
uint32_t SystemColourGeneration();
// The platform's defaults with fresh brushes; part of ResetObjects.
void ResetSystemColours();

}  // namespace winlayer::gdi
