/*
 * Reads the layer's inner state: the live GDI object count, and a pixel of a window's back buffer,
 * or CLR_INVALID without such a window or pixel.
 */
#include <winlayer/diagnostics.h>

#include "../gdi32/objects.h"
#include "../gdi32/raster/raster.h"
#include "../user32/window_table.h"

namespace winlayer {

size_t LiveGdiObjectCount() {
    return gdi::LiveObjectCount();
}

COLORREF WindowPixel(HWND handle, int x, int y) {
    const Window* window = FindWindowRecord(handle);
    if (window == nullptr) {
        return CLR_INVALID;
    }
    const auto pixel = window->backBuffer.Pixel(x, y);
    return pixel ? ColorrefFromPixel(*pixel) : CLR_INVALID;
}

}  // namespace winlayer
