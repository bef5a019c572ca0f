// SetBrushOrgEx and GetBrushOrgEx: where a device context's hatch patterns
// start, in its pixels. Each context starts at (0, 0); any value is kept as
// given. An unknown context fails with ERROR_INVALID_HANDLE and leaves the
// point alone; GetBrushOrgEx without a point fails too (the platform faults).
#include "objects.h"

using winlayer::gdi::FindContext;
using winlayer::gdi::GdiObject;

BOOL WINAPI SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
    GdiObject* dc = FindContext(hdc);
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
    const GdiObject* dc = FindContext(hdc);
    if (dc == nullptr || lppt == nullptr) {
        return FALSE;
    }
    *lppt = POINT{dc->brushOrgX, dc->brushOrgY};
    return TRUE;
}
