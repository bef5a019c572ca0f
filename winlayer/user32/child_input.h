// A button pressed in a child window is told to its parents
// (WM_PARENTNOTIFY) as the message is read.
#pragma once

#include <windows.h>

#include "window_table.h"

namespace winlayer {

// A press of any button (`press` its client-area message: WM_LBUTTONDOWN,
// WM_RBUTTONDOWN or WM_MBUTTONDOWN, for double clicks and the non-client
// forms too) read from the queue for a child sends WM_PARENTNOTIFY to the
// child's parents, from the nearest up, while the windows on the way are
// children that do not refuse it (WS_EX_NOPARENTNOTIFY); lParam is the
// point (`screen`) in each parent.
void NotifyParentsOfPress(HWND child, UINT press, POINT screen);

}  // namespace winlayer
