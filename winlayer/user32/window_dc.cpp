// GetDC and ReleaseDC: a device context for drawing on a window's client
// area outside WM_PAINT. It is clipped to what shows of the client area
// (children and siblings clipped as the styles say) and starts with
// the same objects as a paint context; releasing it shows what was drawn.
#include "../gdi32/window_context.h"
#include "painting.h"
#include "window_table.h"
#include "window_tree.h"

HDC WINAPI GetDC(HWND hWnd) {
    winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr) {
        return nullptr;
    }
    return winlayer::gdi::CreatePaintContext(hWnd, window->backBuffer, winlayer::DrawableClient(*window),
                                               winlayer::ClientArea(*window));
}

int WINAPI ReleaseDC(HWND hWnd, HDC hDC) {
    if (!winlayer::gdi::IsContextOf(hDC, hWnd)) {
        return 0;
    }
    winlayer::gdi::ReleasePaintContext(hDC);
    if (winlayer::Window* window = winlayer::FindWindowRecord(hWnd)) {
        winlayer::PresentChanges(*window);
    }
    return 1;
}
