// From the host's pointer events to mouse messages: the buttons, the
// pointer's moves and the wheel.
#pragma once

#include <winlayer/host.h>

namespace winlayer {

struct Window;

// A button, move or wheel event over the window.
void ApplyMouseEvent(Window& window, const HostEvent& event);
// A button or move event over a disabled top-level window: only
// WM_SETCURSOR, with HTERROR and the mouse message it would have been, as
// Wine sends it.
void ApplyMouseEventToDisabled(Window& window, const HostEvent& event);
// Back to no click that a second could make a double click.
void ResetMouseInput();

}  // namespace winlayer
