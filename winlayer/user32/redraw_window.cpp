// RedrawWindow: invalidates or validates a rectangle or region of a window
// and, unless RDW_NOCHILDREN, of the children it covers (all of them with
// RDW_ALLCHILDREN, else those a WS_CLIPCHILDREN parent does not clip), then
// erases or paints now. A child the area reaches is always erased. A region
// given wins over a rectangle. RDW_INTERNALPAINT owes the windows one
// WM_PAINT each: without RDW_INVALIDATE every child, with it those the
// area covers; RDW_NOINTERNALPAINT takes it back the same way.
// Does not: the frame flags, which change nothing the layer draws, nor a
// rectangle or region given with no window.
#include "painting.h"
#include "window_table.h"
#include "window_tree.h"

#include "../gdi32/window_context.h"

#include <vector>

namespace winlayer {

namespace {

// Sets or clears the internal paint of the window and of the shown children
// it passes it on to; `area` (top coordinates), when given, limits the
// children to those it covers.
void MarkInternalPaint(Window& window, const Region* area, bool owed, bool allChildren) {
    window.internalPaint = owed;
    for (const ChildReached& reached : ChildrenReached(window, area, allChildren)) {
        MarkInternalPaint(*reached.child, area != nullptr ? &reached.covered : nullptr, owed, allChildren);
    }
}

bool RedrawOne(Window& window, const RECT* rect, HRGN region, UINT flags) {
    const PixelRect client = ClientArea(window);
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
    const bool invalidate = (flags & RDW_INVALIDATE) != 0;
    if (invalidate) {
        const bool erase = (flags & RDW_ERASE) != 0;
        if (noChildren) {
            Invalidate(window, area, erase);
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
    if ((flags & (RDW_INTERNALPAINT | RDW_NOINTERNALPAINT)) != 0) {
        // Reaching the children the area covers alongside an invalidation
        // or a validation, else every child, as Wine does.
        const bool owed = (flags & RDW_INTERNALPAINT) != 0;
        const bool limited = owed ? invalidate : (flags & RDW_VALIDATE) != 0;
        if (noChildren) {
            window.internalPaint = owed;
        } else {
            const Region inTop = InTop(window, area);
            MarkInternalPaint(window, limited ? &inTop : nullptr, owed, allChildren);
        }
    }
    if ((flags & RDW_UPDATENOW) != 0) {
        if (allChildren) {
            PaintTree(window.handle);
        } else if (NeedsPaint(window)) {
            (void)SendPaint(window);
        }
    } else if ((flags & RDW_ERASENOW) != 0) {
        (void)(allChildren ? EraseTree(window) : EraseNow(window));
    }
    return true;
}

}  // namespace

}  // namespace winlayer

// With no window, the desktop's: as a WS_CLIPCHILDREN window, it reaches
// the top-level windows, whole, only with RDW_ALLCHILDREN, as in Wine.
BOOL WINAPI RedrawWindow(HWND hWnd, const RECT* lprcUpdate, HRGN hrgnUpdate, UINT flags) {
    using namespace winlayer;
    if (hWnd == nullptr) {
        if ((flags & RDW_ALLCHILDREN) == 0) {
            return TRUE;
        }
        for (HWND handle : WindowHandles()) {
            Window* window = FindWindowRecord(handle);
            if (window != nullptr && window->parent == nullptr) {
                (void)RedrawOne(*window, nullptr, nullptr, flags);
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
