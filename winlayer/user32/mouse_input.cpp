// Mouse messages from the host's pointer events.
//
// Button and move messages go to the window that has the capture, else to
// the one under the pointer (on a child's border or a scroll bar, the left
// button's non-client messages), at the position in that window's client
// area;
// wParam holds the MK_* flags of the buttons and modifier keys held once the
// event is taken into account. A press of the same button in the same
// window, within the double-click time (by the host's time of the presses,
// where it has one) and rectangle of the press before, is a double click
// when the class has CS_DBLCLKS (and the press after it starts afresh). The wheel goes to the focus window, else to the one under
// the pointer, with the notches in wParam's high word and the pointer's
// screen position in lParam.
#include "mouse_input.h"

#include <windows.h>

#include "../geometry/int32_arithmetic.h"
#include "child_input.h"
#include "frame_metrics.h"
#include "host_access.h"
#include "key_state.h"
#include "message_queue.h"
#include "pointer.h"
#include "scroll_bars.h"
#include "window_geometry.h"
#include "window_table.h"
#include "window_tree.h"

#include <cstdlib>

namespace winlayer {

namespace {

struct ButtonMessages {
    uint8_t virtualKey;
    UINT down;
    UINT up;
    UINT doubleClick;
};

ButtonMessages MessagesOf(MouseButton button) {
    switch (button) {
    case MouseButton::Right:
        return {VK_RBUTTON, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK};
    case MouseButton::Middle:
        return {VK_MBUTTON, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK};
    default:
        return {VK_LBUTTON, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
    }
}

// The press a second one may turn into a double click.
struct LastPress {
    HWND window = nullptr;
    UINT message = 0;
    uint64_t time = 0;
    POINT screen{0, 0};
};

LastPress& Last() {
    static LastPress last;
    return last;
}

WORD MouseKeys() {
    const KeyStates& keys = TheKeyboard().async;
    return static_cast<WORD>((keys.IsDown(VK_LBUTTON) ? MK_LBUTTON : 0) | (keys.IsDown(VK_RBUTTON) ? MK_RBUTTON : 0) |
                             (keys.IsDown(VK_MBUTTON) ? MK_MBUTTON : 0) | (keys.IsDown(VK_SHIFT) ? MK_SHIFT : 0) |
                             (keys.IsDown(VK_CONTROL) ? MK_CONTROL : 0));
}

LPARAM PackPoint(int32_t x, int32_t y) {
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

// Whether the pointer is on a top-level window's scroll bars: inside its
// native window, outside its client area.
bool OnScrollBars(const Window& window, const HostEvent& event) {
    const PixelRect inside = InsideFrameOnScreen(window);
    const bool inNativeWindow =
        event.x >= 0 && event.y >= 0 && event.x < inside.right - inside.left && event.y < inside.bottom - inside.top;
    return inNativeWindow && (event.x >= window.client.width || event.y >= window.client.height);
}

// The press's message: a double click when it repeats the last press.
UINT PressMessage(const Window& target, const ButtonMessages& messages, POINT screen, uint64_t now) {
    LastPress& last = Last();
    const bool repeats = last.window == target.handle && last.message == messages.down &&
                         now - last.time < GetDoubleClickTime() &&
                         std::abs(int64_t(screen.x) - last.screen.x) <= kDoubleClickSize / 2 &&
                         std::abs(int64_t(screen.y) - last.screen.y) <= kDoubleClickSize / 2;
    if (repeats && (target.classStyle & CS_DBLCLKS) != 0) {
        last = LastPress{};
        return messages.doubleClick;
    }
    last = LastPress{target.handle, messages.down, now, screen};
    return messages.down;
}

}  // namespace

void ApplyMouseEvent(Window& window, const HostEvent& event) {
    const PixelRect client = ClientOnScreen(window);
    const POINT screen{WrapAdd(client.left, event.x), WrapAdd(client.top, event.y)};
    NotePointer(screen);
    ShowCursorIn(window);
    if (event.kind == HostEvent::Kind::Wheel) {
        const Window* target = FindWindowRecord(GetFocus());
        const WPARAM wParam = MAKEWPARAM(MouseKeys(), static_cast<WORD>(event.wheelDelta));
        PostInput(target != nullptr ? target->handle : window.handle, WM_MOUSEWHEEL, wParam,
                     PackPoint(screen.x, screen.y));
        return;
    }
    const ButtonMessages messages = MessagesOf(event.button);
    if (event.kind == HostEvent::Kind::ButtonDown) {
        TheKeyboard().async.Press(messages.virtualKey);
    } else if (event.kind == HostEvent::Kind::ButtonUp) {
        TheKeyboard().async.Release(messages.virtualKey);
    }
    UINT message = WM_MOUSEMOVE;
    if (event.kind == HostEvent::Kind::ButtonUp) {
        message = messages.up;
    }
    const Window* target = FindWindowRecord(CaptureWindow());
    if (target == nullptr) {
        const POINT inTop{event.x, event.y};
        target = &WindowAt(window, inTop);
        if (target == &window && OnScrollBars(window, event)) {
            // The left button's and the moves' non-client messages there.
            const int hit = HitScrollBars(window, inTop);
            const UINT nonClient = event.kind == HostEvent::Kind::MouseMove ? WM_NCMOUSEMOVE
                                   : event.button != MouseButton::Left     ? 0
                                   : event.kind == HostEvent::Kind::ButtonDown ? WM_NCLBUTTONDOWN
                                                                               : WM_NCLBUTTONUP;
            if (hit != HTNOWHERE && nonClient != 0) {
                PostInput(window.handle, nonClient, static_cast<WPARAM>(hit), PackPoint(screen.x, screen.y));
            }
            return;
        }
        // The child under the pointer; on its border, the non-client form
        // of the message, at the screen position, says it is there.
        if (!InClientArea(*target, inTop)) {
            if (const UINT nonClient = NonClientMessage(event.kind == HostEvent::Kind::ButtonDown ? messages.down
                                                                                                  : message)) {
                PostInput(target->handle, nonClient, HTBORDER, PackPoint(screen.x, screen.y));
            }
            return;
        }
    }
    if (event.kind == HostEvent::Kind::ButtonDown) {
        message = PressMessage(*target, messages, screen, event.timeMs.value_or(CurrentHost().NowMs()));
    }
    const PixelRect targetClient = ClientOnScreen(*target);
    PostInput(target->handle, message, MouseKeys(),
                 PackPoint(WrapSub(screen.x, targetClient.left), WrapSub(screen.y, targetClient.top)));
}

void ApplyMouseEventToDisabled(Window& window, const HostEvent& event) {
    UINT message = WM_MOUSEMOVE;
    if (event.kind == HostEvent::Kind::ButtonDown) {
        message = MessagesOf(event.button).down;
    } else if (event.kind == HostEvent::Kind::ButtonUp) {
        message = MessagesOf(event.button).up;
    } else if (event.kind != HostEvent::Kind::MouseMove) {
        return;
    }
    if (GetCapture() != nullptr) {
        return;  // the capture takes the pointer, and sets no cursor
    }
    (void)Send(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window.handle),
               MAKELPARAM(static_cast<WORD>(HTERROR), message));
}

void ResetMouseInput() {
    Last() = LastPress{};
}

}  // namespace winlayer
