// SetPixel and GetPixel: one pixel of a device context. SetPixel draws
// inside the clip; GetPixel reads what the window shows of the context,
// whatever clip region is selected, as Wine does.
#include "raster/raster.h"
#include "target.h"

using winlayer::PixelRect;
using winlayer::gdi::Resolve;
using winlayer::gdi::Target;

COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
    Target target{};
    if (!Resolve(hdc, target) || !target.clip.Contains(x, y) || !target.surface->HasPixels()) {
        return CLR_INVALID;
    }
    target.surface->Fill(PixelRect{x, y, x + 1, y + 1}, winlayer::PixelFromColorref(color));
    return color & 0x00FFFFFF;
}

// A handle that names no object at all leaves the last error alone, as on
// the platform; any other that is no device context sets it.
COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
    Target target{};
    winlayer::gdi::DeviceContext* dc = nullptr;
    if (winlayer::gdi::Find(hdc) == nullptr || !Resolve(hdc, target, &dc) || !dc->visible.Contains(x, y)) {
        return CLR_INVALID;
    }
    const auto pixel = target.surface->Pixel(x, y);
    return pixel ? winlayer::ColorrefFromPixel(*pixel) : CLR_INVALID;
}
