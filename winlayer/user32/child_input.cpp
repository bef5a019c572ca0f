/*
 * Climbs from the pressed child one parent at a time, finding each window again by its handle
 * because a parent's procedure runs in between and may have destroyed windows.
 */
#include "child_input.h"

#include "window_tree.h"

#include "../geometry/int32_arithmetic.h"

namespace winlayer {

void NotifyParentsOfPress(HWND child, UINT press, POINT screen) {
    HWND handle = child;
    for (;;) {
        const Window* window = FindWindowRecord(handle);
        if (window == nullptr || window->parent == nullptr || (window->exStyle & WS_EX_NOPARENTNOTIFY) != 0) {
            return;
        }
        const HWND parent = window->parent;
        const POINT corner = ClientOriginOnScreen(*FindWindowRecord(parent));
        // Each half keeps 16 bits, so an offset of -5 travels as 0xFFFB.
        const LPARAM point = MAKELPARAM(static_cast<WORD>(WrapSub(screen.x, corner.x)),
                                        static_cast<WORD>(WrapSub(screen.y, corner.y)));
        SendMessageA(parent, WM_PARENTNOTIFY, press, point);
        handle = parent;
    }
}

}  // namespace winlayer
