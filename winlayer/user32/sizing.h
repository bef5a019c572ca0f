// A window's client size changes: the back buffer follows, the newly visible
// area (all of it for CS_HREDRAW / CS_VREDRAW classes) becomes invalid with
// erase, and the procedure hears WM_SIZE. A report that changes nothing sends
// nothing.
#pragma once

#include <windows.h>
#include <winlayer/host.h>

namespace winlayer {

void ApplyClientSize(HWND handle, ClientSize size, int sizeType);

}  // namespace winlayer
