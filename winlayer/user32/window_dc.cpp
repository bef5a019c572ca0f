// GetDC and ReleaseDC: a device context for drawing on a window's client
// area outside WM_PAINT. It is clipped to the client area and starts with
// the same objects as a paint context; releasing it shows what was drawn.
#include "../gdi32/window_context.h"
#include "painting.h"
#include "window_table.h"

HDC WINAPI GetDC(HWND hWnd) {
    winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr) {
        return nullptr;
    }
    // The back buffer holds the scroll bars too: the context keeps to the client area.
    const winlayer::PixelRect client{0, 0, window->client.width, window->client.height};
    return winlayer::gdi::CreatePaintContext(hWnd, window->backBuffer,
                                             winlayer::Region(winlayer::Intersect(client, window->backBuffer.Bounds())));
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
