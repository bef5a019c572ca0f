// Host key events as Win32 key messages.
#pragma once

#include <windows.h>
#include <winlayer/host.h>

namespace winlayer {

// Posts WM_KEYDOWN/WM_KEYUP or WM_SYSKEYDOWN/WM_SYSKEYUP for a KeyDown or
// KeyUp event; a key the layer does not know is dropped.
void ApplyKeyEvent(HWND window, const HostEvent& event);
// Focus has left the window: whatever is held is up for the layer, without
// messages (the key-ups go wherever the focus went).
void ApplyFocusLost();

}  // namespace winlayer
