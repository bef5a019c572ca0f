// Child windows: where each sits in its top-level window, what of it shows
// there, and which window is under a point. A top-level window's client
// area is the canvas its children draw into ("top coordinates"); each
// child's back buffer is a view of that canvas at its client area.
#pragma once

#include <windows.h>
#include <winlayer/region.h>

#include "window_table.h"

#include <vector>

namespace winlayer {

Window* ParentOf(const Window& window);
Window& TopLevelOf(Window& window);
// Whether `window` lies (at any depth) inside `ancestor`.
bool IsDescendant(const Window& window, HWND ancestor);
// Shown, with every ancestor shown.
bool ShownInTree(const Window& window);

// The area inside the frame (the client area and the scroll bars) in the
// parent's client area (a top-level window's on the screen).
PixelRect InsideInParent(const Window& window);
// The client area in the parent's client area; a top-level window's area
// inside its frame on the screen, where its back buffer starts.
PixelRect ClientInParent(const Window& window);
// The client area's corner in top coordinates and on the screen.
POINT ClientOriginInTop(const Window& window);
POINT ClientOriginOnScreen(const Window& window);

// What shows of the window in top coordinates: its client area (or, with
// `frame`, its whole rectangle), inside every ancestor's client area and the
// back buffer, without the shown siblings above it where it or an ancestor
// clips siblings (WS_CLIPSIBLINGS) and, for the client area, without its
// shown children when it clips them (WS_CLIPCHILDREN). With `siblings`
// false, no sibling is taken away.
Region ShownPart(const Window& window, bool frame, bool siblings = true);

// A shown child that an area reaches, and the part of the area it covers
// (its window rectangle, siblings above it left out).
struct ChildReached {
    Window* child;
    Region covered;
};
// The shown children of `window` that `area` (top coordinates) reaches, or
// all of them for a null `area`; none when the window clips its children
// (WS_CLIPCHILDREN) and `allChildren` does not say otherwise.
std::vector<ChildReached> ChildrenReached(const Window& window, const Region* area, bool allChildren);
// Where the window's device contexts draw, in its client coordinates.
Region DrawableClient(const Window& window);

// Points a child's back buffer (and its descendants') at its client area in
// the top-level window's back buffer, after a move or a size change.
void UpdateViews(Window& window);

void LinkChild(Window& parent, HWND child);
void UnlinkChild(Window& child);

}  // namespace winlayer
