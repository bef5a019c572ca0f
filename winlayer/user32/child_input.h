// Mouse input for child windows: the window under the pointer takes it, and
// a button pressed in a child is told to its parents (WM_PARENTNOTIFY).
#pragma once

#include <windows.h>

#include "window_table.h"

namespace winlayer {

// The window under a point of the top-level window's client area that
// takes the mouse there: the deepest shown child, or the window itself;
// null on a child's border (the platform sends that to the child's
// non-client area).
Window* MouseTarget(Window& top, POINT inTop);
// Sends WM_PARENTNOTIFY for a button message to the window's parents, from
// the nearest up, while the windows on the way are children that do not
// refuse it (WS_EX_NOPARENTNOTIFY); lParam is the point in each parent.
void NotifyParentsOfButton(HWND window, UINT message, POINT screen);

}  // namespace winlayer
