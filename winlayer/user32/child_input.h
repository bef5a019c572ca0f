// Mouse input for child windows: the window under the pointer takes it (in
// its non-client form on a child's border), and a button pressed in a child
// is told to its parents (WM_PARENTNOTIFY) as the message is read.
#pragma once

#include <windows.h>

#include "window_table.h"

namespace winlayer {

// Whether a point of the top-level window's client area lies in the
// window's client area (not on a child's border, which the platform
// reports to the child's non-client area).
bool InClientArea(const Window& window, POINT inTop);
// The message for a button message of the client area when the pointer is
// on a child's border: its non-client form (WM_NCLBUTTONDOWN,
// WM_NCLBUTTONUP); 0 for others (moves over a border are not sent).
UINT NonClientMessage(UINT message);
// A press of any button read from the queue for a child (on its client
// area, or the left one on its border; a double click as its press) first
// sends WM_PARENTNOTIFY to the child's parents,
// from the nearest up, while the windows on the way are children that do
// not refuse it (WS_EX_NOPARENTNOTIFY); lParam is the point in each parent.
void NoteButtonRead(const MSG& msg);

}  // namespace winlayer
