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
#include "dc_field.h"

using winlayer::gdi::DeviceContext;
using winlayer::gdi::FindContext;
using winlayer::gdi::ReadField;
using winlayer::gdi::SwapField;
using winlayer::gdi::SwapPoint;

namespace {

// Replaces `field` with `value` when `value` lies in [low, high].
int Exchange(HDC hdc, int DeviceContext::* field, int value, int low, int high) {
    if (value < low || value > high) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return SwapField(hdc, field, value, 0);
}

}  // namespace

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
    return SwapField(hdc, &DeviceContext::bkColour, color, CLR_INVALID);
}

COLORREF WINAPI GetBkColor(HDC hdc) {
    return ReadField(hdc, &DeviceContext::bkColour, CLR_INVALID);
}

int WINAPI SetBkMode(HDC hdc, int mode) {
    return Exchange(hdc, &DeviceContext::bkMode, mode, TRANSPARENT, OPAQUE);
}

int WINAPI GetBkMode(HDC hdc) {
    return ReadField(hdc, &DeviceContext::bkMode, 0);
}

int WINAPI SetROP2(HDC hdc, int rop2) {
    return Exchange(hdc, &DeviceContext::rop2, rop2, R2_BLACK, R2_WHITE);
}

int WINAPI GetROP2(HDC hdc) {
    return ReadField(hdc, &DeviceContext::rop2, 0);
}

int WINAPI SetArcDirection(HDC hdc, int dir) {
    return Exchange(hdc, &DeviceContext::arcDirection, dir, AD_COUNTERCLOCKWISE, AD_CLOCKWISE);
}

int WINAPI GetArcDirection(HDC hdc) {
    return ReadField(hdc, &DeviceContext::arcDirection, 0);
}

int WINAPI SetPolyFillMode(HDC hdc, int mode) {
    return Exchange(hdc, &DeviceContext::polyFillMode, mode, ALTERNATE, WINDING);
}

int WINAPI GetPolyFillMode(HDC hdc) {
    return ReadField(hdc, &DeviceContext::polyFillMode, 0);
}

BOOL WINAPI SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
    return SwapPoint(hdc, &DeviceContext::brushOrgX, &DeviceContext::brushOrgY, x, y, lppt);
}

BOOL WINAPI GetBrushOrgEx(HDC hdc, LPPOINT lppt) {
    const DeviceContext* dc = FindContext(hdc);
    if (dc == nullptr || lppt == nullptr) {
        return FALSE;
    }
    *lppt = POINT{dc->brushOrgX, dc->brushOrgY};
    return TRUE;
}
