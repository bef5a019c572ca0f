#include "child_input.h"

#include "window_tree.h"

#include "../geometry/int32_arithmetic.h"

namespace winlayer {

Window* MouseTarget(Window& top, POINT inTop) {
    Window& under = WindowAt(top, inTop);
    if (under.parent == nullptr) {
        return &under;
    }
    const POINT corner = ClientOriginInTop(under);
    const int64_t x = int64_t(inTop.x) - corner.x;
    const int64_t y = int64_t(inTop.y) - corner.y;
    return x >= 0 && y >= 0 && x < under.client.width && y < under.client.height ? &under : nullptr;
}

void NotifyParentsOfButton(HWND handle, UINT message, POINT screen) {
    for (;;) {
        const Window* window = FindWindowRecord(handle);
        if (window == nullptr || window->parent == nullptr || (window->exStyle & WS_EX_NOPARENTNOTIFY) != 0) {
            return;
        }
        const HWND parent = window->parent;
        const Window* parentRecord = FindWindowRecord(parent);
        const POINT corner = ClientOriginOnScreen(*parentRecord);
        const LPARAM point = MAKELPARAM(static_cast<WORD>(WrapSub(screen.x, corner.x)),
                                        static_cast<WORD>(WrapSub(screen.y, corner.y)));
        SendMessageA(parent, WM_PARENTNOTIFY, message, point);
        handle = parent;
    }
}

}  // namespace winlayer
