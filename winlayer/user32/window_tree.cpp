/*
 * Works out where child windows lie in their top-level window and which part of them shows, by
 * following parent handles through the window table. ClientOriginInTop adds up the offsets on the
 * way, and the regions in top coordinates rest on it. These are computed afresh at each call,
 * whereas back buffer views are stored and need UpdateViews to follow a move.
 */
#include "window_tree.h"

#include "frame_metrics.h"

#include "../geometry/int32_arithmetic.h"

#include <algorithm>

namespace winlayer {

namespace {

PixelRect Shifted(const PixelRect& rect, POINT by) {
    return PixelRect{WrapAdd(rect.left, by.x), WrapAdd(rect.top, by.y), WrapAdd(rect.right, by.x),
                     WrapAdd(rect.bottom, by.y)};
}

// The window's outer rectangle in top coordinates.
PixelRect RectInTop(const Window& window) {
    // A window without a parent record gets an empty rectangle: its own `rect` is in screen
    // coordinates.
    const Window* parent = ParentOf(window);
    return parent == nullptr ? PixelRect{} : Shifted(window.rect, ClientOriginInTop(*parent));
}

PixelRect ClientInTop(const Window& window) {
    const POINT origin = ClientOriginInTop(window);
    return PixelRect{origin.x, origin.y, WrapAdd(origin.x, window.client.width),
                     WrapAdd(origin.y, window.client.height)};
}

// Takes away the shown siblings above `window` in its parent's list.
void SubtractSiblingsAbove(const Window& window, const Window& parent, Region& region) {
    // The list runs from the top of the Z order down, so the walk ends at the window itself: with
    // A, B, C in the list, B loses what A covers but nothing to C.
    for (HWND sibling : parent.children) {
        if (sibling == window.handle) {
            return;
        }
        const Window* above = FindWindowRecord(sibling);
        if (above != nullptr && above->visible) {
            region.Subtract(RectInTop(*above));
        }
    }
}

}  // namespace

// A parent handle that is not in the table gives null too, so the walks below end there as at a
// top-level window.
Window* ParentOf(const Window& window) {
    return window.parent != nullptr ? FindWindowRecord(window.parent) : nullptr;
}

Window& TopLevelOf(Window& window) {
    Window* current = &window;
    while (Window* parent = ParentOf(*current)) {
        current = parent;
    }
    return *current;
}

bool IsDescendant(const Window& window, HWND ancestor) {
    for (const Window* parent = ParentOf(window); parent != nullptr; parent = ParentOf(*parent)) {
        if (parent->handle == ancestor) {
            return true;
        }
    }
    return false;
}

// Placement plays no part: a minimised window with `visible` set counts as shown.
bool ShownInTree(const Window& window) {
    for (const Window* current = &window; current != nullptr; current = ParentOf(*current)) {
        if (!current->visible) {
            return false;
        }
    }
    return true;
}

PixelRect InsideInParent(const Window& window) {
    return ClientOf(window.rect, FrameOf(window));
}

PixelRect ClientInParent(const Window& window) {
    const PixelRect inside = InsideInParent(window);
    if (window.parent == nullptr) {
        return inside;
    }
    // A child's scroll bars take their space from its client area.
    return ClientOf(inside, ScrollBarInsets(window.style, WrapSub(inside.right, inside.left),
                                            WrapSub(inside.bottom, inside.top)));
}

// The recursion ends at the top-level window with (0, 0). A child whose client corner is at (10,
// 20) there, holding another at (5, 5), gives (15, 25) for the inner one.
POINT ClientOriginInTop(const Window& window) {
    const Window* parent = ParentOf(window);
    if (parent == nullptr) {
        return POINT{0, 0};
    }
    const POINT base = ClientOriginInTop(*parent);
    const PixelRect client = ClientInParent(window);
    return POINT{WrapAdd(base.x, client.left), WrapAdd(base.y, client.top)};
}

POINT ClientOriginOnScreen(const Window& window) {
    Window& top = TopLevelOf(const_cast<Window&>(window));
    // A minimised window gets an empty rectangle at its outer corner, with no frame added: at
    // (100, 50), a child's (10, 20) in top coordinates becomes (110, 70).
    const PixelRect screen = top.placement == ShowState::Minimized
                                 ? PixelRect{top.rect.left, top.rect.top, top.rect.left, top.rect.top}
                                 : ClientInParent(top);
    const POINT inTop = ClientOriginInTop(window);
    return POINT{WrapAdd(screen.left, inTop.x), WrapAdd(screen.top, inTop.y)};
}

Region ShownPart(const Window& window, bool frame, bool siblings) {
    // RectInTop is empty for a top-level window, so that one gets its client area even with
    // `frame`.
    Region shown(frame && window.parent != nullptr ? RectInTop(window) : ClientInTop(window));
    if (!frame && (window.style & WS_CLIPCHILDREN) != 0) {
        for (HWND child : window.children) {
            const Window* shownChild = FindWindowRecord(child);
            if (shownChild != nullptr && shownChild->visible) {
                shown.Subtract(RectInTop(*shownChild));
            }
        }
    }
    // `current` stays one level below `parent`, so each ancestor's own style decides about its
    // siblings; after the loop it is the top-level window, whose buffer bounds the result.
    const Window* current = &window;
    for (const Window* parent = ParentOf(window); parent != nullptr; parent = ParentOf(*parent)) {
        shown.IntersectWith(ClientInTop(*parent));
        if (siblings && (current->style & WS_CLIPSIBLINGS) != 0) {
            SubtractSiblingsAbove(*current, *parent, shown);
        }
        current = parent;
    }
    shown.IntersectWith(current->backBuffer.Bounds());
    return shown;
}

std::vector<ChildReached> ChildrenReached(const Window& window, const Region* area, bool allChildren) {
    std::vector<ChildReached> reached;
    if (!allChildren && (window.style & WS_CLIPCHILDREN) != 0) {
        return reached;
    }
    for (HWND child : window.children) {
        Window* record = FindWindowRecord(child);
        if (record == nullptr || !record->visible) {
            continue;
        }
        Region shown = ShownPart(*record, true, false);
        // Without an area, a visible child is listed even when its shown part is empty.
        if (area != nullptr) {
            shown = Region::Combine(*area, shown, RegionOp::And);
            if (shown.Empty()) {
                continue;
            }
        }
        reached.push_back(ChildReached{record, std::move(shown)});
    }
    return reached;
}

Region DrawableClient(const Window& window) {
    Region drawable = ShownPart(window, false);
    const POINT origin = ClientOriginInTop(window);
    // Moves the region back by the origin: at an origin of (15, 25), the point (15, 25) becomes
    // (0, 0).
    drawable.Offset(WrapSub(0, origin.x), WrapSub(0, origin.y));
    return drawable;
}

void UpdateViews(Window& window) {
    if (window.parent != nullptr) {
        // The view is cut from the top-level buffer itself, not from the parent's view, so the
        // origin has to be in top coordinates.
        const POINT origin = ClientOriginInTop(window);
        window.backBuffer.ViewInto(TopLevelOf(window).backBuffer, origin.x, origin.y, window.client.width,
                                   window.client.height);
    }
    for (HWND child : window.children) {
        if (Window* record = FindWindowRecord(child)) {
            UpdateViews(*record);
        }
    }
}

void LinkChild(Window& parent, HWND child) {
    // A new child goes to the bottom of its siblings, as on the platform.
    parent.children.push_back(child);
}

// The list is found through the child's parent handle, so nothing happens once the parent's record
// is gone; `child.parent` itself stays set.
void UnlinkChild(Window& child) {
    if (Window* parent = ParentOf(child)) {
        std::erase(parent->children, child.handle);
    }
}

}  // namespace winlayer
