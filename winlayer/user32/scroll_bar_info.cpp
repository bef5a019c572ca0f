// GetScrollBarInfo for the standard bars: where the bar lies on the screen
// (where it would lie when the style has none), its thumb, and the states of
// its parts, as Wine reports them: dxyLineButton carries the thumb's length,
// a bar that cannot scroll is unavailable with its arrows, a disabled arrow
// is unavailable, the track before the thumb is invisible while the thumb
// is at its start, and a bar the style lacks is invisible.
#include "scroll_bar_state.h"
#include "scroll_bars.h"
#include "window_geometry.h"
#include "window_table.h"

#include "../geometry/int32_arithmetic.h"

namespace {

enum Part { kBar, kLineUp, kPageUp, kThumb, kPageDown, kLineDown };

}  // namespace

BOOL WINAPI GetScrollBarInfo(HWND hwnd, LONG idObject, PSCROLLBARINFO psbi) {
    using namespace winlayer;
    const Window* window = FindWindowRecord(hwnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // Wine faults on a null record; the layer refuses it.
    if (psbi == nullptr || psbi->cbSize != sizeof(SCROLLBARINFO) ||
        (idObject != OBJID_VSCROLL && idObject != OBJID_HSCROLL)) {
        return FALSE;
    }
    const bool vertical = idObject == OBJID_VSCROLL;
    const ScrollBarState& state = vertical ? window->verticalBar : window->horizontalBar;
    const BarLayout layout = PlacedLayout(*window, vertical, state.pos);
    const PixelRect inside = InsideFrameOnScreen(*window);
    psbi->rcScrollBar = RECT{WrapAdd(layout.bar.left, inside.left), WrapAdd(layout.bar.top, inside.top),
                             WrapAdd(layout.bar.right, inside.left), WrapAdd(layout.bar.bottom, inside.top)};
    const bool thumb = layout.thumbLength > 0;
    psbi->dxyLineButton = thumb ? layout.thumbLength : 0;
    psbi->xyThumbTop = thumb ? layout.thumbStart : 0;
    psbi->xyThumbBottom = thumb ? layout.thumbStart + layout.thumbLength : 0;
    psbi->reserved = 0;
    for (DWORD& part : psbi->rgstate) {
        part = 0;
    }
    const bool scrollable = Scrollable(state);
    if ((window->style & (vertical ? WS_VSCROLL : WS_HSCROLL)) == 0) {
        psbi->rgstate[kBar] |= STATE_SYSTEM_INVISIBLE;
    }
    if (!scrollable) {
        psbi->rgstate[kBar] |= STATE_SYSTEM_UNAVAILABLE;
    }
    if (!scrollable || (state.disabledArrows & ESB_DISABLE_LTUP) != 0) {
        psbi->rgstate[kLineUp] |= STATE_SYSTEM_UNAVAILABLE;
    }
    if (!scrollable || (state.disabledArrows & ESB_DISABLE_RTDN) != 0) {
        psbi->rgstate[kLineDown] |= STATE_SYSTEM_UNAVAILABLE;
    }
    if (state.pos <= state.min) {
        psbi->rgstate[kPageUp] |= STATE_SYSTEM_INVISIBLE;
    }
    return TRUE;
}
