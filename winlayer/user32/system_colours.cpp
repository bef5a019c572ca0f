// GetSysColor, GetSysColorBrush and SetSysColors. The values are Wine 8's,
// which are the same with its visual theme on and off. Setting colours
// sends WM_SYSCOLORCHANGE to every top-level window and repaints every
// window, its scroll bars and children's borders included, before it
// returns, as Wine does.
#include "../gdi32/system_colours.h"
#include "scroll_bars.h"
#include "window_table.h"

#include <vector>

DWORD WINAPI GetSysColor(int nIndex) {
    return winlayer::gdi::SystemColour(nIndex).value_or(0);
}

HBRUSH WINAPI GetSysColorBrush(int nIndex) {
    return winlayer::gdi::SystemColourBrush(nIndex);
}

// Indices outside the table are passed over (Wine writes past its table).
// No elements, or a count below zero, still sends and repaints, as in Wine.
BOOL WINAPI SetSysColors(int cElements, const INT* lpaElements, const COLORREF* lpaRgbValues) {
    using namespace winlayer;
    if (lpaElements == nullptr || lpaRgbValues == nullptr) {
        return FALSE;
    }
    for (int i = 0; i < cElements; ++i) {
        gdi::SetSystemColour(lpaElements[i], lpaRgbValues[i]);
    }
    std::vector<HWND> tops;
    for (HWND handle : WindowHandles()) {
        if (const Window* window = FindWindowRecord(handle); window != nullptr && window->parent == nullptr) {
            tops.push_back(handle);
        }
    }
    for (HWND handle : tops) {
        if (Window* window = FindWindowRecord(handle)) {
            (void)Send(*window, WM_SYSCOLORCHANGE, 0, 0);
        }
    }
    for (HWND handle : tops) {
        if (Window* window = FindWindowRecord(handle)) {
            DrawScrollBars(*window);
            RedrawWindow(handle, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
        }
    }
    return TRUE;
}
