// Display contexts (CreateDCA("DISPLAY", ...), DeleteDC) and what
// GetDeviceCaps tells of the screen: Wine's answers for a 32-bit TrueColor
// display at 96 dpi, with the screen's size from the installed host.
#include "objects.h"
#include "window_context.h"

#include <cstdint>
#include <strings.h>

using winlayer::PixelRect;
using winlayer::gdi::DeviceContext;

namespace {

PixelRect (*screenSource)() = nullptr;

PixelRect Screen() {
    return screenSource != nullptr ? screenSource() : PixelRect{0, 0, 1920, 1080};
}

// Millimetres at 96 pixels to the inch, rounded.
int Millimetres(int32_t pixels) {
    return static_cast<int>((int64_t{pixels} * 254 + 480) / 960);
}

}  // namespace

winlayer::gdi::ScreenMeasure winlayer::gdi::MeasureScreen() {
    const PixelRect screen = Screen();
    const int32_t width = screen.right - screen.left, height = screen.bottom - screen.top;
    return {Millimetres(width), Millimetres(height), width, height};
}

void winlayer::gdi::SetScreenSource(PixelRect (*screen)()) {
    screenSource = screen;
}

// "DISPLAY" in any case makes a context on the whole screen; it selects and
// answers as any other, but has no pixels to draw on.
HDC WINAPI CreateDCA(LPCSTR pwszDriver, LPCSTR, LPCSTR, const DEVMODEA*) {
    if (pwszDriver == nullptr || strcasecmp(pwszDriver, "DISPLAY") != 0) {
        return nullptr;
    }
    return winlayer::gdi::CreateDisplayContext();
}

// Only contexts CreateDCA made; a window's are released with ReleaseDC or
// EndPaint.
BOOL WINAPI DeleteDC(HDC hdc) {
    const winlayer::gdi::GdiObject* object = winlayer::gdi::Find(hdc);
    const auto* dc = object != nullptr ? std::get_if<DeviceContext>(&object->object) : nullptr;
    if (dc == nullptr || dc->window != nullptr) {
        return FALSE;
    }
    winlayer::gdi::ReleasePaintContext(hdc);
    return TRUE;
}

// 0 for an unknown index or a handle that is no device context, without an
// error, as Wine answers.
int WINAPI GetDeviceCaps(HDC hdc, int index) {
    const winlayer::gdi::GdiObject* object = winlayer::gdi::Find(hdc);
    if (object == nullptr || !std::holds_alternative<DeviceContext>(object->object)) {
        return 0;
    }
    const PixelRect screen = Screen();
    const int32_t width = screen.right - screen.left, height = screen.bottom - screen.top;
    switch (index) {
    case DRIVERVERSION:
        return 0x4000;
    case TECHNOLOGY:
        return DT_RASDISPLAY;
    case HORZSIZE:
        return Millimetres(width);
    case VERTSIZE:
        return Millimetres(height);
    case HORZRES:
    case DESKTOPHORZRES:
        return width;
    case VERTRES:
    case DESKTOPVERTRES:
        return height;
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    case NUMBRUSHES:
    case NUMPENS:
    case NUMCOLORS:
        return -1;
    case CURVECAPS:
        return 511;
    case LINECAPS:
        return 254;
    case POLYGONALCAPS:
        return 255;
    case TEXTCAPS:
        return 31223;
    case CLIPCAPS:
        return 1;
    case RASTERCAPS:
        return 48793;
    case ASPECTX:
    case ASPECTY:
        return 36;
    case ASPECTXY:
        return 51;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return 96;
    case NUMRESERVED:
        return 20;
    case COLORRES:
        return 24;
    case VREFRESH:
        return 60;
    default:
        return 0;
    }
}
