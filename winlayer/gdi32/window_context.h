// What USER32 asks of GDI32 for a window: device contexts on the window's
// canvas, which USER32 hands over when it makes one (BeginPaint, GetDC, the
// erase before a paint), and the background erase that DefWindowProcA does.
#pragma once

#include <windows.h>
#include <winlayer/region.h>

#include "raster/canvas.h"

namespace winlayer::gdi {

// A device context drawing on `canvas` (the window's back buffer), clipped
// to `clip`, with WHITE_BRUSH, BLACK_PEN and SYSTEM_FONT selected.
HDC CreatePaintContext(HWND window, Canvas& canvas, const Region& clip);
// A context on no window and no pixels (CreateDCA's "DISPLAY"), with the
// same objects selected as a window's.
HDC CreateDisplayContext();
// Deselects its objects (freeing those whose deletion waited) and frees it.
void ReleasePaintContext(HDC dc);
// Whether `dc` is a device context made for `window`.
bool IsContextOf(HDC dc, HWND window);
// The canvas is going away with its window: contexts still on it draw
// nothing from now on.
void DetachCanvas(const Canvas& canvas);

// The pixels of a region handle (client coordinates), or nullptr for a
// handle that is no region; SetRegion replaces them, false for no region.
const Region* RegionOf(HRGN region);
bool SetRegion(HRGN region, const Region& shape);
// The region's kind as the region calls return it: NULLREGION,
// SIMPLEREGION (one rectangle) or COMPLEXREGION.
int RegionKind(const Region& region);

// Where GetDeviceCaps learns the screen's size: USER32's host, once one is
// installed.
void SetScreenSource(PixelRect (*screen)());

// The system colour COLOR_* `index` has (black for an index that is none).
COLORREF SystemColour(int index);

// Fills the bounding box of the context's clip with `brush`, as FillRect
// does; false for a handle that is no device context.
bool FillClipBox(HDC dc, HBRUSH brush);

}  // namespace winlayer::gdi
