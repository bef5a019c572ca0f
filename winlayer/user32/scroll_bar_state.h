// One standard scroll bar's settings, as SetScrollInfo leaves them; a
// window keeps one for each direction. Whether a bar is shown is the
// window's WS_VSCROLL / WS_HSCROLL style.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

namespace winlayer {

// The parts of a bar, in the order they lie from its top or left.
enum class BarPart { LineUp, PageUp, Thumb, PageDown, LineDown };

struct ScrollBarState {
    int32_t min = 0;
    int32_t max = 100;
    uint32_t page = 0;
    int32_t pos = 0;
    int32_t trackPos = 0;
    UINT disabledArrows = 0;  // ESB_DISABLE_LTUP / ESB_DISABLE_RTDN
    // The part held down while the bar is tracked, drawn pressed however
    // the bar is redrawn meanwhile.
    std::optional<BarPart> held;
};

}  // namespace winlayer
