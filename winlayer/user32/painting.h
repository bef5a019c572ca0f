// Update regions. Each window keeps the region of its client area that is
// invalid, as the union of the rectangles invalidated, and whether it must
// be erased; the region always lies inside the client area.
#pragma once

#include <windows.h>
#include <winlayer/region.h>
#include <winlayer/surface.h>

namespace winlayer {

struct Window;

// The client area in client coordinates.
PixelRect ClientArea(const Window& window);
// A RECT as a pixel rectangle with its corners in order.
PixelRect Ordered(const RECT& rect);

// Adds `area` (client coordinates) to the update region, within what shows
// of the client area.
void Invalidate(Window& window, const PixelRect& area, bool erase);
void Invalidate(Window& window, const Region& area, bool erase);
// Invalidates `area` (top coordinates: its top-level window's client area)
// in the window and in the shown children it covers, when the window does
// not clip its children or `allChildren` says so; their children alike.
void InvalidateInTop(Window& window, const Region& area, bool erase, bool allChildren);
// Takes `area` (top coordinates) out of the update regions of the window and
// of the shown children it covers, which the window's WS_CLIPCHILDREN keeps
// out unless `allChildren`; their erase is dropped too unless `keepErase`.
void ValidateInTop(Window& window, const Region& area, bool keepErase, bool allChildren);
// As Invalidate, with the children that `area` (client coordinates) covers.
void InvalidateWithChildren(Window& window, const PixelRect& area, bool erase, bool allChildren);
void InvalidateWithChildren(Window& window, const Region& area, bool erase, bool allChildren);
// `area` (client coordinates) inside the client area, in top coordinates.
Region InTop(const Window& window, const Region& area);
// Whether a WM_PAINT is owed: the window is invalid or has an internal paint.
bool NeedsPaint(const Window& window);
// WM_PAINT now, the internal paint taken; false when the procedure
// destroyed the window.
[[nodiscard]] bool SendPaint(Window& window);
// WM_PAINT to the window if one is owed, then to its shown children, each
// before its own children.
void PaintTree(HWND handle);
// EraseNow for the window, then for its shown children; false when the
// window was destroyed meanwhile.
[[nodiscard]] bool EraseTree(Window& window);
// Sends WM_ERASEBKGND now, with a device context clipped to the update
// region, when the window is shown and its erase is pending; false when the
// procedure destroyed the window.
[[nodiscard]] bool EraseNow(Window& window);
// A window (matching the filter, if any) whose update region is not empty.
HWND WindowNeedingPaint(HWND filter);
// Puts what changed in the window's back buffer (a child's top-level
// window's) on screen.
void PresentChanges(Window& window);
// Puts every window's changes on screen: drawing reaches the screen by the
// time the thread next asks for a message, whether or not its context was
// released.
void PresentAllChanges();

}  // namespace winlayer
