// One standard scroll bar's settings, as SetScrollInfo leaves them; a
// window keeps one for each direction. Whether a bar is shown is the
// window's WS_VSCROLL / WS_HSCROLL style.
#pragma once

#include <windows.h>

#include <cstdint>

namespace winlayer {

struct ScrollBarState {
    int32_t min = 0;
    int32_t max = 100;
    uint32_t page = 0;
    int32_t pos = 0;
    int32_t trackPos = 0;
    UINT disabledArrows = 0;  // ESB_DISABLE_LTUP / ESB_DISABLE_RTDN
};

}  // namespace winlayer
