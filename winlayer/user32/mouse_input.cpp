// Mouse messages from the host's pointer events.
//
// Button and move messages go to the window that has the capture, else to
// the one WM_NCHITTEST finds under the pointer: at the position in that
// window's client area, or in their non-client form (the hit code in
// wParam, the screen position in lParam) elsewhere; in the client form
// wParam holds the MK_* flags of the buttons and modifier keys held once the
// event is taken into account. A press of the same button in the same
// window, within the double-click time (by the host's time of the presses,
// where it has one) and rectangle of the press before, is a double click
// when the class has CS_DBLCLKS, or always outside the client area (and
// the press after it starts afresh). The wheel goes to the focus window,
// else to the one under the pointer, with the notches in wParam's high word
// and the pointer's screen position in lParam.
#include "mouse_input.h"

#include <windows.h>

#include "../geometry/int32_arithmetic.h"
#include "child_input.h"
#include "frame_metrics.h"
#include "hit_test.h"
#include "host_access.h"
#include "key_state.h"
#include "message_queue.h"
#include "pointer.h"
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

// The press's message: a double click when it repeats the last press.
UINT PressMessage(const Window& target, const ButtonMessages& messages, POINT screen, uint64_t now, bool client) {
    LastPress& last = Last();
    const bool repeats = last.window == target.handle && last.message == messages.down &&
                         now - last.time < GetDoubleClickTime() &&
                         std::abs(int64_t(screen.x) - last.screen.x) <= kDoubleClickSize / 2 &&
                         std::abs(int64_t(screen.y) - last.screen.y) <= kDoubleClickSize / 2;
    if (repeats && (!client || (target.classStyle & CS_DBLCLKS) != 0)) {
        last = LastPress{};
        return messages.doubleClick;
    }
    last = LastPress{target.handle, messages.down, now, screen};
    return messages.down;
}

ButtonMessages MessagesOfPress(UINT press) {
    return MessagesOf(press == WM_RBUTTONDOWN   ? MouseButton::Right
                      : press == WM_MBUTTONDOWN ? MouseButton::Middle
                                                : MouseButton::Left);
}

bool IsPress(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
}

// A child clicked asks itself (and through DefWindowProcA its parents)
// whether the click activates; true when the answer eats the press.
bool PressEaten(Window& target, int hit, UINT press) {
    if (target.parent == nullptr) {
        return false;
    }
    const HWND top = TopLevelOf(target).handle;
    LRESULT answer = MA_ACTIVATE;
    if (!Send(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
              MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(press)), &answer)) {
        return true;
    }
    return answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT;
}

bool InNativeWindow(const Window& top, POINT inTop) {
    const PixelRect inside = InsideFrameOnScreen(top);
    return inTop.x >= 0 && inTop.y >= 0 && inTop.x < WrapSub(inside.right, inside.left) &&
           inTop.y < WrapSub(inside.bottom, inside.top);
}

}  // namespace

void NoteWheelRead(const MSG& msg) {
    if (Window* window = FindWindowRecord(msg.hwnd); window != nullptr && msg.message == WM_MOUSEWHEEL) {
        (void)Send(*window, WM_SETCURSOR, reinterpret_cast<WPARAM>(msg.hwnd), MAKELPARAM(HTCLIENT, WM_MOUSEWHEEL));
    }
}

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
    UINT message = WM_MOUSEMOVE;
    if (event.kind == HostEvent::Kind::ButtonDown) {
        TheKeyboard().async.Press(messages.virtualKey);
        message = messages.down;
    } else if (event.kind == HostEvent::Kind::ButtonUp) {
        TheKeyboard().async.Release(messages.virtualKey);
        message = messages.up;
    }
    PostMouseInput(MouseInput{window.handle, message, MouseKeys(), POINT{event.x, event.y}, screen,
                              event.timeMs.value_or(CurrentHost().NowMs())});
}

std::optional<MSG> RouteMouseInput(const MouseInput& input, DWORD time) {
    Window* top = FindWindowRecord(input.top);
    Window* target = FindWindowRecord(CaptureWindow());
    int hit = HTCLIENT;
    if (target == nullptr && top != nullptr && !InNativeWindow(*top, input.inTop)) {
        // Where the host followed the pointer past the window (a button
        // held), the window still takes it, without a hit test.
        target = top;
    }
    if (target == nullptr) {
        if (top == nullptr) {
            return std::nullopt;
        }
        const std::optional<Hit> found = HitTestAt(*top, input.inTop, input.screen);
        target = found ? FindWindowRecord(found->window) : nullptr;
        if (target == nullptr) {
            return std::nullopt;
        }
        hit = found->code;
    }
    const HWND handle = target->handle;
    if (hit == HTNOWHERE) {
        // No part of the window: only the cursor is chosen.
        (void)Send(*target, WM_SETCURSOR, reinterpret_cast<WPARAM>(handle), MAKELPARAM(HTNOWHERE, input.message));
        return std::nullopt;
    }
    const bool client = hit == HTCLIENT;
    MSG msg{handle, input.message, input.keys, 0, time, input.screen};
    if (client) {
        const PixelRect area = ClientOnScreen(*target);
        msg.lParam = PackPoint(WrapSub(input.screen.x, area.left), WrapSub(input.screen.y, area.top));
    } else {
        msg.message = input.message + (WM_NCMOUSEMOVE - WM_MOUSEMOVE);
        msg.wParam = static_cast<WPARAM>(static_cast<INT_PTR>(hit));
        msg.lParam = PackPoint(input.screen.x, input.screen.y);
    }
    bool eaten = false;
    if (IsPress(input.message)) {
        const UINT press = PressMessage(*target, MessagesOfPress(input.message), input.screen, input.timeMs, client);
        msg.message = client ? press : press + (WM_NCMOUSEMOVE - WM_MOUSEMOVE);
        NotifyParentsOfPress(handle, input.message, input.screen);
        target = FindWindowRecord(handle);
        eaten = target == nullptr || PressEaten(*target, hit, input.message);
    }
    if ((target = FindWindowRecord(handle)) == nullptr) {
        return std::nullopt;
    }
    (void)Send(*target, WM_SETCURSOR, reinterpret_cast<WPARAM>(handle),
               MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(input.message)));
    if (eaten || FindWindowRecord(handle) == nullptr) {
        return std::nullopt;
    }
    return msg;
}

void ResetMouseInput() {
    Last() = LastPress{};
}

}  // namespace winlayer
