// SetPixel and GetPixel: one pixel of a device context. SetPixel draws
// inside the clip; GetPixel reads what shows anywhere in the window's client
// area, children and siblings over it included, whatever the clip, as Wine
// does.
#include "raster/raster.h"
#include "target.h"

using winlayer::PixelRect;
using winlayer::gdi::Resolve;
using winlayer::gdi::Target;

COLORREF WINAPI SetPixel(HDC hdc, int logicalX, int logicalY, COLORREF color) {
    Target target{};
    if (!Resolve(hdc, target)) {
        return CLR_INVALID;
    }
    const POINT p = target.Device(logicalX, logicalY);
    if (!target.clip.Contains(p.x, p.y) || !target.surface->HasPixels()) {
        return CLR_INVALID;
    }
    target.surface->Fill(PixelRect{p.x, p.y, p.x + 1, p.y + 1}, winlayer::PixelFromColorref(color));
    return color & 0x00FFFFFF;
}

// A handle that names no object at all leaves the last error alone, as on
// the platform; any other that is no device context sets it.
COLORREF WINAPI GetPixel(HDC hdc, int logicalX, int logicalY) {
    Target target{};
    winlayer::gdi::DeviceContext* dc = nullptr;
    if (winlayer::gdi::Find(hdc) == nullptr || !Resolve(hdc, target, &dc)) {
        return CLR_INVALID;
    }
    const POINT p = target.Device(logicalX, logicalY);
    if (p.x < dc->readable.left || p.y < dc->readable.top || p.x >= dc->readable.right || p.y >= dc->readable.bottom) {
        return CLR_INVALID;
    }
    const auto pixel = target.surface->Pixel(p.x, p.y);
    return pixel ? winlayer::ColorrefFromPixel(*pixel) : CLR_INVALID;
}
