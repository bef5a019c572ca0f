// RedrawWindow: invalidates or validates a rectangle or region of a window
// and, unless RDW_NOCHILDREN, of the children it covers (all of them with
// RDW_ALLCHILDREN, else those a WS_CLIPCHILDREN parent does not clip), then
// erases or paints now. A child the area reaches is always erased. A region
// given wins over a rectangle.
// Does not: RDW_INTERNALPAINT (a WM_PAINT with nothing invalid) and the
// frame flags, which change nothing the layer draws.
#include "painting.h"
#include "window_table.h"
#include "window_tree.h"

#include "../gdi32/window_context.h"

#include <vector>

namespace winlayer {

namespace {

bool RedrawOne(Window& window, const RECT* rect, HRGN region, UINT flags) {
    const PixelRect client{0, 0, window.client.width, window.client.height};
    Region area(client);
    if (region != nullptr) {
        const Region* shape = gdi::RegionOf(region);
        if (shape == nullptr) {
            return false;
        }
        area = Region::Combine(*shape, Region(client), RegionOp::And);
    } else if (rect != nullptr) {
        area = Region(Intersect(Ordered(*rect), client));
    }
    const bool allChildren = (flags & RDW_ALLCHILDREN) != 0;
    const bool noChildren = (flags & RDW_NOCHILDREN) != 0;
    if ((flags & RDW_INVALIDATE) != 0) {
        const bool erase = (flags & RDW_ERASE) != 0;
        if (noChildren) {
            for (const PixelRect& part : area.Rects()) {
                Invalidate(window, part, erase);
            }
        } else {
            InvalidateWithChildren(window, area, erase, allChildren);
        }
    } else if ((flags & RDW_VALIDATE) != 0) {
        const bool keepErase = (flags & RDW_NOERASE) == 0;
        if (noChildren) {
            window.update = Region::Combine(window.update, area, RegionOp::Diff);
            if (!keepErase || window.update.Empty()) {
                window.erasePending = false;
            }
        } else {
            ValidateInTop(window, InTop(window, area), keepErase, allChildren);
        }
    }
    const HWND handle = window.handle;
    if ((flags & RDW_UPDATENOW) != 0) {
        if (allChildren) {
            PaintTree(handle);
        } else if (!window.update.Empty()) {
            (void)Send(window, WM_PAINT, 0, 0);
        }
    } else if ((flags & RDW_ERASENOW) != 0) {
        (void)(allChildren ? EraseTree(window) : EraseNow(window));
    }
    return true;
}

}  // namespace

}  // namespace winlayer

// With no window, every top-level window as a whole, as for InvalidateRect.
BOOL WINAPI RedrawWindow(HWND hWnd, const RECT* lprcUpdate, HRGN hrgnUpdate, UINT flags) {
    using namespace winlayer;
    if (hWnd == nullptr) {
        std::vector<HWND> handles = WindowHandles();
        for (HWND handle : handles) {
            Window* window = FindWindowRecord(handle);
            if (window != nullptr && window->parent == nullptr && !RedrawOne(*window, nullptr, nullptr, flags)) {
                return FALSE;
            }
        }
        return TRUE;
    }
    Window* window = FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return RedrawOne(*window, lprcUpdate, hrgnUpdate, flags) ? TRUE : FALSE;
}
