/*
 * Stores a window's new client size with its back buffer and update region, and only then sends
 * WM_SIZE, so the procedure runs against the new state.
 */
#include "sizing.h"

#include "painting.h"
#include "window_table.h"

namespace winlayer {

void ApplyClientSize(HWND handle, ClientSize size, int sizeType) {
    Window* window = FindWindowRecord(handle);
    if (window == nullptr) {
        return;
    }
    const ClientSize old = window->client;
    const bool widthChanged = old.width != size.width;
    const bool heightChanged = old.height != size.height;
    // Until sizeSent is set, even an unchanged size goes through, so the first call sends WM_SIZE.
    if (window->sizeSent && !widthChanged && !heightChanged && window->sizeType == sizeType) {
        return;
    }
    // Read before sizeSent is set below; afterwards every call would look like a later one.
    const bool firstSize = !window->sizeSent;
    window->client = size;
    window->sizeType = sizeType;
    window->sizeSent = true;
    window->backBuffer.Resize(size.width, size.height);
    window->update = Intersect(window->update, PixelRect{0, 0, size.width, size.height});

    const bool redrawAll = firstSize || ((window->classStyle & CS_HREDRAW) != 0 && widthChanged) ||
                           ((window->classStyle & CS_VREDRAW) != 0 && heightChanged);
    if (redrawAll) {
        Invalidate(*window, window->backBuffer.Bounds(), true);
    } else {
        // From 100x50 to 120x60, this strip covers x 100 to 120 and the next y 50 to 60.
        Invalidate(*window, PixelRect{old.width, 0, size.width, size.height}, true);
        Invalidate(*window, PixelRect{0, old.height, size.width, size.height}, true);
    }
    SendMessageA(handle, WM_SIZE, static_cast<WPARAM>(sizeType),
                 MAKELPARAM(static_cast<WORD>(size.width), static_cast<WORD>(size.height)));
}

}  // namespace winlayer
