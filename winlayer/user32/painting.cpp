// InvalidateRect, ValidateRect, GetUpdateRect, UpdateWindow, BeginPaint and
// EndPaint.
#include "painting.h"

#include "host_access.h"
#include "non_client.h"
#include "../gdi32/system_colours.h"
#include "../gdi32/window_context.h"
#include "window_table.h"
#include "window_tree.h"

#include "../geometry/int32_arithmetic.h"

#include <algorithm>

namespace winlayer {

namespace {

RECT AsRect(const PixelRect& rect) {
    return RECT{rect.left, rect.top, rect.right, rect.bottom};
}

// A child erases only once no ancestor waits to be painted, so that parents
// paint before their children.
bool AncestorWaitsForPaint(const Window& window) {
    for (const Window* parent = ParentOf(window); parent != nullptr; parent = ParentOf(*parent)) {
        if (!parent->update.Empty()) {
            return true;
        }
    }
    return false;
}

Region PaintClip(const Window& window, const Region& update) {
    if (window.parent == nullptr && window.children.empty()) {
        // A window alone draws on all of its back buffer.
        Region clip = update;
        clip.IntersectWith(window.backBuffer.Bounds());
        return clip;
    }
    return Region::Combine(update, DrawableClient(window), RegionOp::And);
}

}  // namespace

PixelRect ClientArea(const Window& window) {
    return PixelRect{0, 0, window.client.width, window.client.height};
}

PixelRect Ordered(const RECT& rect) {
    return PixelRect{std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
                     std::max(rect.top, rect.bottom)};
}

bool EraseNow(Window& window) {
    if (!ShownInTree(window) || AncestorWaitsForPaint(window)) {
        return true;
    }
    if (!PaintNonClient(window)) {
        return false;
    }
    if (!window.erasePending || window.update.Empty()) {
        if (window.parent != nullptr) {
            PresentChanges(window);
        }
        return true;
    }
    window.erasePending = false;
    const HDC dc = gdi::CreatePaintContext(window.handle, window.backBuffer, PaintClip(window, window.update),
                                           ClientArea(window));
    const bool alive = Send(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    gdi::ReleasePaintContext(dc);
    if (alive) {
        PresentChanges(window);
    }
    return alive;
}

bool EraseTree(Window& window) {
    const HWND handle = window.handle;
    if (!EraseNow(window)) {
        return false;
    }
    for (HWND child : std::vector<HWND>(window.children)) {
        if (Window* record = FindWindowRecord(child); record != nullptr && record->visible) {
            (void)EraseTree(*record);
        }
    }
    return FindWindowRecord(handle) == &window;
}

void Invalidate(Window& window, const Region& area, bool erase) {
    Region added = Region::Combine(area, Region(ClientArea(window)), RegionOp::And);
    if (window.parent != nullptr) {
        // A child's update region stays inside its ancestors' client areas.
        Region inside = ShownPart(window, false, false);
        const POINT origin = ClientOriginInTop(window);
        inside.Offset(WrapSub(0, origin.x), WrapSub(0, origin.y));
        added = Region::Combine(added, inside, RegionOp::And);
    }
    if (added.Empty()) {
        return;
    }
    window.update = Region::Combine(window.update, added, RegionOp::Or);
    window.erasePending = window.erasePending || erase;
}

void Invalidate(Window& window, const PixelRect& area, bool erase) {
    Invalidate(window, Region(area), erase);
}

void InvalidateInTop(Window& window, const Region& area, bool erase, bool allChildren) {
    const POINT origin = ClientOriginInTop(window);
    Region local = area;
    local.Offset(WrapSub(0, origin.x), WrapSub(0, origin.y));
    Invalidate(window, local, erase);
    for (const ChildReached& reached : ChildrenReached(window, &area, allChildren)) {
        // A child the area reaches is always erased, whatever the caller
        // asked of its parent, as Wine does.
        reached.child->framePending = true;
        InvalidateInTop(*reached.child, reached.covered, true, allChildren);
    }
}

void ValidateInTop(Window& window, const Region& area, bool keepErase, bool allChildren) {
    const POINT origin = ClientOriginInTop(window);
    Region local = area;
    local.Offset(WrapSub(0, origin.x), WrapSub(0, origin.y));
    window.update = Region::Combine(window.update, local, RegionOp::Diff);
    if (!keepErase || window.update.Empty()) {
        window.erasePending = false;
    }
    for (const ChildReached& reached : ChildrenReached(window, &area, allChildren)) {
        ValidateInTop(*reached.child, reached.covered, keepErase, allChildren);
    }
}

Region InTop(const Window& window, const Region& area) {
    Region inTop = Region::Combine(area, Region(ClientArea(window)), RegionOp::And);
    const POINT origin = ClientOriginInTop(window);
    inTop.Offset(origin.x, origin.y);
    return inTop;
}

void InvalidateWithChildren(Window& window, const Region& area, bool erase, bool allChildren) {
    if (window.parent == nullptr && window.children.empty()) {
        Invalidate(window, area, erase);
        return;
    }
    InvalidateInTop(window, InTop(window, area), erase, allChildren);
}

void InvalidateWithChildren(Window& window, const PixelRect& area, bool erase, bool allChildren) {
    InvalidateWithChildren(window, Region(Intersect(area, ClientArea(window))), erase, allChildren);
}

namespace {

// The first window of the tree, parents before their children and siblings
// from the top, whose update region is not empty; hidden children and what
// they hold are passed over.
Window* FirstNeedingPaint(Window& window) {
    if (NeedsPaint(window)) {
        return &window;
    }
    for (HWND child : window.children) {
        Window* record = FindWindowRecord(child);
        if (record == nullptr || !record->visible) {
            continue;
        }
        if (Window* found = FirstNeedingPaint(*record)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

HWND WindowNeedingPaint(HWND filter) {
    if (filter != nullptr) {
        const Window* window = FindWindowRecord(filter);
        return window != nullptr && NeedsPaint(*window) ? filter : nullptr;
    }
    for (HWND handle : WindowHandles()) {
        Window* window = FindWindowRecord(handle);
        if (window->parent != nullptr) {
            continue;
        }
        if (const Window* found = FirstNeedingPaint(*window)) {
            return found->handle;
        }
    }
    return nullptr;
}

void PresentChanges(Window& child) {
    Window& window = TopLevelOf(child);
    if (HasHost() && !window.backBuffer.Damage().empty()) {
        CurrentHost().Present(window.hostWindow, window.backBuffer, window.backBuffer.Damage());
    }
    window.backBuffer.ClearDamage();
}

void PresentAllChanges() {
    for (HWND handle : WindowHandles()) {
        PresentChanges(*FindWindowRecord(handle));
    }
}

}  // namespace winlayer

BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase) {
    using namespace winlayer;
    const auto invalidate = [&](Window& window) {
        InvalidateWithChildren(window, lpRect == nullptr ? ClientArea(window) : Ordered(*lpRect), bErase != FALSE,
                               false);
    };
    if (hWnd == nullptr) {
        // Every top-level window, erased before the call returns.
        std::vector<HWND> handles = WindowHandles();
        std::erase_if(handles, [](HWND handle) { return FindWindowRecord(handle)->parent != nullptr; });
        for (HWND handle : handles) {
            invalidate(*FindWindowRecord(handle));
        }
        if (bErase != FALSE) {
            for (HWND handle : handles) {
                if (Window* window = FindWindowRecord(handle)) {
                    (void)EraseTree(*window);
                }
            }
        }
        return TRUE;
    }
    Window* window = FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    invalidate(*window);
    return TRUE;
}

// The region's pixels inside the client area join the update region; a
// null region is the whole client area and a null window every window, as
// for InvalidateRect.
BOOL WINAPI InvalidateRgn(HWND hWnd, HRGN hRgn, BOOL bErase) {
    using namespace winlayer;
    if (hWnd == nullptr || hRgn == nullptr) {
        return InvalidateRect(hWnd, nullptr, bErase);
    }
    Window* window = FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const Region* shape = gdi::RegionOf(hRgn);
    if (shape == nullptr) {
        return FALSE;
    }
    InvalidateWithChildren(*window, *shape, bErase != FALSE, false);
    return TRUE;
}

BOOL WINAPI ValidateRect(HWND hWnd, const RECT* lpRect) {
    using namespace winlayer;
    if (hWnd == nullptr) {
        // As documented: with no window, every window is invalidated and
        // erased instead.
        return InvalidateRect(nullptr, nullptr, TRUE);
    }
    // As RDW_VALIDATE: the children the rectangle covers too, as in Wine.
    return RedrawWindow(hWnd, lpRect, nullptr, RDW_VALIDATE);
}

BOOL WINAPI ValidateRgn(HWND hWnd, HRGN hRgn) {
    return RedrawWindow(hWnd, nullptr, hRgn, RDW_VALIDATE);
}

BOOL WINAPI GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase) {
    using namespace winlayer;
    Window* window = FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const bool any = !window->update.Empty();
    if (lpRect != nullptr) {
        *lpRect = AsRect(window->update.Bounds());
    }
    if (any && bErase != FALSE) {
        (void)EraseNow(*window);
    }
    return any ? TRUE : FALSE;
}

// Copies the update region into the region handle; the result is the kind
// of region it is, ERROR for an unknown window or region.
int WINAPI GetUpdateRgn(HWND hWnd, HRGN hRgn, BOOL bErase) {
    using namespace winlayer;
    Window* window = FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return ERROR;
    }
    if (!gdi::SetRegion(hRgn, window->update)) {
        return ERROR;
    }
    const Region& update = *gdi::RegionOf(hRgn);
    const int kind = gdi::RegionKind(update);
    if (kind != NULLREGION && bErase != FALSE) {
        (void)EraseNow(*window);
    }
    return kind;
}

namespace winlayer {

bool NeedsPaint(const Window& window) {
    return !window.update.Empty() || window.internalPaint;
}

bool SendPaint(Window& window) {
    // An internal paint is sent once, as on Win32.
    window.internalPaint = false;
    return Send(window, WM_PAINT, 0, 0);
}

void PaintTree(HWND handle) {
    winlayer::Window* window = winlayer::FindWindowRecord(handle);
    if (window != nullptr && NeedsPaint(*window) && !SendPaint(*window)) {
        return;
    }
    window = winlayer::FindWindowRecord(handle);
    if (window == nullptr) {
        return;
    }
    for (HWND child : std::vector<HWND>(window->children)) {
        const winlayer::Window* record = winlayer::FindWindowRecord(child);
        if (record != nullptr && record->visible) {
            PaintTree(child);
        }
    }
}

}  // namespace winlayer

BOOL WINAPI UpdateWindow(HWND hWnd) {
    if (winlayer::FindWindowRecord(hWnd) == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    winlayer::PaintTree(hWnd);
    return TRUE;
}

// Takes the update region: the device context is clipped to exactly it and
// rcPaint is its bounding box. Without a PAINTSTRUCT the region is still
// validated, and there is no device context.
HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
    winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    // The window's caret stays off while the program paints (without one,
    // the call leaves ERROR_ACCESS_DENIED, as Wine's BeginPaint does).
    (void)HideCaret(hWnd);
    const winlayer::Region area = std::move(window->update);
    const bool erase = window->erasePending;
    window->update.Clear();
    window->erasePending = false;
    window->internalPaint = false;
    if (lpPaint == nullptr) {
        return nullptr;
    }
    if (!winlayer::PaintNonClient(*window)) {
        return nullptr;
    }
    const winlayer::Region clip = winlayer::PaintClip(*window, area);
    const HDC dc = winlayer::gdi::CreatePaintContext(hWnd, window->backBuffer, clip, winlayer::ClientArea(*window));
    *lpPaint = PAINTSTRUCT{};
    lpPaint->hdc = dc;
    // Among other windows, what the context can draw of the update region
    // (children a WS_CLIPCHILDREN window leaves out shrink it), as Wine has it.
    const bool alone = window->parent == nullptr && window->children.empty();
    lpPaint->rcPaint = winlayer::AsRect(alone ? area.Bounds() : clip.Bounds());
    if (erase) {
        // Drawing on the context after the procedure destroyed the window
        // does nothing: the context no longer has the window's canvas.
        LRESULT erased = 0;
        (void)winlayer::Send(*window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0, &erased);
        lpPaint->fErase = erased == 0 ? TRUE : FALSE;
    }
    return dc;
}

BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint) {
    if (lpPaint == nullptr) {
        return FALSE;
    }
    (void)ShowCaret(hWnd);
    winlayer::gdi::ReleasePaintContext(lpPaint->hdc);
    winlayer::Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr) {
        return FALSE;
    }
    winlayer::PresentChanges(*window);
    return TRUE;
}
