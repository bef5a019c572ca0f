// A device context's background colour, background mode, binary raster
// operation, arc direction and polygon fill mode. Each setter returns the
// previous value, or 0 (CLR_INVALID for the colour) when the context is
// unknown or the value out of range, which it then leaves as it was; the
// last error says which, as on the platform:
// ERROR_INVALID_PARAMETER for a value out of range (checked first),
// ERROR_INVALID_HANDLE for an unknown context, from getters too.
//
// SetBrushOrgEx and GetBrushOrgEx: where a device context's hatch patterns
// start, in its pixels. Each context starts at (0, 0); any value is kept as
// given. An unknown context fails with ERROR_INVALID_HANDLE and leaves the
// point alone; GetBrushOrgEx without a point fails too (the platform faults).
#include "objects.h"

using winlayer::gdi::FindContext;
using winlayer::gdi::DeviceContext;

namespace {

// Replaces `field` with `value` when `value` lies in [low, high].
int Exchange(HDC hdc, int DeviceContext::* field, int value, int low, int high) {
    if (value < low || value > high) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    DeviceContext* dc = FindContext(hdc);
    if (dc == nullptr) {
        return 0;
    }
    const int previous = dc->*field;
    dc->*field = value;
    return previous;
}

}  // namespace

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
    DeviceContext* dc = FindContext(hdc);
    if (dc == nullptr) {
        return CLR_INVALID;
    }
    const COLORREF previous = dc->bkColour;
    dc->bkColour = color;
    return previous;
}

COLORREF WINAPI GetBkColor(HDC hdc) {
    const DeviceContext* dc = FindContext(hdc);
    return dc != nullptr ? dc->bkColour : CLR_INVALID;
}

int WINAPI SetBkMode(HDC hdc, int mode) {
    return Exchange(hdc, &DeviceContext::bkMode, mode, TRANSPARENT, OPAQUE);
}

int WINAPI GetBkMode(HDC hdc) {
    const DeviceContext* dc = FindContext(hdc);
    return dc != nullptr ? dc->bkMode : 0;
}

int WINAPI SetROP2(HDC hdc, int rop2) {
    return Exchange(hdc, &DeviceContext::rop2, rop2, R2_BLACK, R2_WHITE);
}

int WINAPI GetROP2(HDC hdc) {
    const DeviceContext* dc = FindContext(hdc);
    return dc != nullptr ? dc->rop2 : 0;
}

int WINAPI SetArcDirection(HDC hdc, int dir) {
    return Exchange(hdc, &DeviceContext::arcDirection, dir, AD_COUNTERCLOCKWISE, AD_CLOCKWISE);
}

int WINAPI GetArcDirection(HDC hdc) {
    const DeviceContext* dc = FindContext(hdc);
    return dc != nullptr ? dc->arcDirection : 0;
}

int WINAPI SetPolyFillMode(HDC hdc, int mode) {
    return Exchange(hdc, &DeviceContext::polyFillMode, mode, ALTERNATE, WINDING);
}

int WINAPI GetPolyFillMode(HDC hdc) {
    const DeviceContext* dc = FindContext(hdc);
    return dc != nullptr ? dc->polyFillMode : 0;
}

BOOL WINAPI SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
    DeviceContext* dc = FindContext(hdc);
    if (dc == nullptr) {
        return FALSE;
    }
    if (lppt != nullptr) {
        *lppt = POINT{dc->brushOrgX, dc->brushOrgY};
    }
    dc->brushOrgX = x;
    dc->brushOrgY = y;
    return TRUE;
}

BOOL WINAPI GetBrushOrgEx(HDC hdc, LPPOINT lppt) {
    const DeviceContext* dc = FindContext(hdc);
    if (dc == nullptr || lppt == nullptr) {
        return FALSE;
    }
    *lppt = POINT{dc->brushOrgX, dc->brushOrgY};
    return TRUE;
}
