// The standard scroll bars of WS_VSCROLL / WS_HSCROLL windows: where their
// parts lie, drawing them into the back buffer beside the client area, and
// following a click on them.
#pragma once

#include <windows.h>
#include <winlayer/rect.h>

#include "scroll_bar_state.h"

#include <optional>

namespace winlayer {

struct Window;
struct ScrollBarState;

// A shown bar's parts along its length, in back-buffer coordinates.
struct BarLayout {
    bool vertical = true;
    PixelRect bar;             // the whole bar
    int32_t arrow = 0;         // each arrow's length (shorter when the bar is)
    int32_t thumbStart = 0;    // where the thumb starts along the bar
    int32_t thumbLength = 0;   // 0 when the bar has no room for a thumb
    int32_t start() const { return vertical ? bar.top : bar.left; }
    int32_t end() const { return vertical ? bar.bottom : bar.right; }
};

ScrollBarState& BarState(Window& window, bool vertical);
// The bar's layout with the thumb at `pos`; nothing when the window's style
// has no such bar.
std::optional<BarLayout> LayoutOf(const Window& window, bool vertical, int32_t pos);
// Where the bar lies, or would lie were it shown, with the thumb at `pos`.
BarLayout PlacedLayout(const Window& window, bool vertical, int32_t pos);
// The part under `offset` (a distance along the bar from its start).
BarPart PartAt(const BarLayout& layout, int32_t offset);
// The position a thumb dragged to start at `thumbStart` stands for.
int32_t PositionForThumb(const Window& window, bool vertical, const BarLayout& layout, int32_t thumbStart);
// Whether the bar can scroll: a range wider than its page.
bool Scrollable(const ScrollBarState& state);

// Draws both bars and the corner between them into the back buffer (with
// `pressed` drawn held down on the bar that is tracked) and puts them on
// screen.
void DrawScrollBars(Window& window, std::optional<BarPart> pressed = std::nullopt, bool pressedVertical = true,
                    std::optional<int32_t> thumbPos = std::nullopt);

// WM_SYSCOMMAND's SC_VSCROLL / SC_HSCROLL: follows the button held on the
// bar, sending WM_VSCROLL / WM_HSCROLL, until it is released. `screen` is
// where it was pressed.
void TrackScrollBar(HWND window, bool vertical, POINT screen);

// The hit-test code for a point of the back buffer outside the client
// area: HTVSCROLL, HTHSCROLL, or HTSIZE (the corner between two bars), as Wine
// answers.
int HitScrollBars(const Window& window, POINT point);

}  // namespace winlayer
