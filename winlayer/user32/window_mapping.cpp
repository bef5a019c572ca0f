// ClientToScreen, ScreenToClient and MapWindowPoints: points between client
// areas and the screen, children's included. No window stands for the
// screen in MapWindowPoints.
#include "window_geometry.h"
#include "window_table.h"
#include "window_tree.h"

#include "../geometry/int32_arithmetic.h"

namespace {

// The client area's corner on the screen; the screen's own for no window.
bool Corner(HWND hWnd, POINT& corner) {
    if (hWnd == nullptr) {
        corner = POINT{0, 0};
        return true;
    }
    const winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    corner = winlayer::ClientOriginOnScreen(*window);
    return true;
}

BOOL Shift(HWND hWnd, LPPOINT lpPoint, bool toScreen) {
    POINT corner;
    if (hWnd == nullptr || lpPoint == nullptr || !Corner(hWnd, corner)) {
        return FALSE;
    }
    lpPoint->x = toScreen ? winlayer::WrapAdd(lpPoint->x, corner.x) : winlayer::WrapSub(lpPoint->x, corner.x);
    lpPoint->y = toScreen ? winlayer::WrapAdd(lpPoint->y, corner.y) : winlayer::WrapSub(lpPoint->y, corner.y);
    return TRUE;
}

}  // namespace

BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint) {
    return Shift(hWnd, lpPoint, true);
}

BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint) {
    return Shift(hWnd, lpPoint, false);
}

// Moves the points by the distance between the two client areas and
// returns it, across in the low word and down in the high word; 0 for an
// unknown window.
int WINAPI MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints) {
    POINT from, to;
    if (!Corner(hWndFrom, from) || !Corner(hWndTo, to)) {
        return 0;
    }
    const int32_t dx = winlayer::WrapSub(from.x, to.x);
    const int32_t dy = winlayer::WrapSub(from.y, to.y);
    for (UINT i = 0; lpPoints != nullptr && i < cPoints; ++i) {
        lpPoints[i].x = winlayer::WrapAdd(lpPoints[i].x, dx);
        lpPoints[i].y = winlayer::WrapAdd(lpPoints[i].y, dy);
    }
    return static_cast<int>(MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy)));
}
