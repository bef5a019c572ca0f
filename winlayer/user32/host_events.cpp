#include "host_events.h"

#include <windows.h>

#include "../geometry/int32_arithmetic.h"
#include "child_input.h"
#include "window_tree.h"
#include "key_input.h"
#include "key_state.h"
#include "message_queue.h"
#include "painting.h"
#include "pointer.h"
#include "scroll_bars.h"
#include "window_geometry.h"
#include "window_table.h"

namespace winlayer {

namespace {

// A mouse message's wParam: the left button and the modifier keys held as
// the input arrives (the hosts report no other button).
WPARAM MouseKeys() {
    const KeyStates& keys = TheKeyboard().async;
    return (keys.IsDown(VK_LBUTTON) ? MK_LBUTTON : 0) | (keys.IsDown(VK_SHIFT) ? MK_SHIFT : 0) |
           (keys.IsDown(VK_CONTROL) ? MK_CONTROL : 0);
}

// Posts a mouse message to the window that captured the mouse, else to the
// one under the pointer, at the position in that window's client area, and
// notes where the pointer is on the screen. Positions wrap in 32 bits, as
// the platform's do. On a top-level window's scroll bars (inside its native
// window, outside its client area) the message is the non-client one, with
// the hit-test code and the screen position; the corner between two bars
// takes none.
void PostMouse(Window& window, UINT message, const HostEvent& event) {
    const PixelRect client = ClientOnScreen(window);
    const POINT screen{WrapAdd(client.left, event.x), WrapAdd(client.top, event.y)};
    NotePointer(screen);
    const Window* target = FindWindowRecord(CaptureWindow());
    if (target == nullptr) {
        const POINT inTop{event.x, event.y};
        target = &WindowAt(window, inTop);
        const PixelRect inside = InsideFrameOnScreen(window);
        const bool inNativeWindow = event.x >= 0 && event.y >= 0 && event.x < inside.right - inside.left &&
                                    event.y < inside.bottom - inside.top;
        if (target == &window && inNativeWindow &&
            (event.x >= window.client.width || event.y >= window.client.height)) {
            const int hit = HitScrollBars(window, inTop);
            if (hit != HTNOWHERE) {
                const UINT nonClient = message == WM_LBUTTONDOWN ? WM_NCLBUTTONDOWN
                                       : message == WM_LBUTTONUP ? WM_NCLBUTTONUP
                                                                 : WM_NCMOUSEMOVE;
                PostMessageA(window.handle, nonClient, static_cast<WPARAM>(hit),
                             MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
            }
            return;
        }
        // The child under the pointer; on its border, the non-client form
        // of the message, at the screen position, says it is there.
        if (!InClientArea(*target, inTop)) {
            if (const UINT nonClient = NonClientMessage(message)) {
                PostMessageA(target->handle, nonClient, HTBORDER,
                             MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
            }
            return;
        }
    }
    const PixelRect targetClient = ClientOnScreen(*target);
    PostMessageA(target->handle, message, MouseKeys(),
                 MAKELPARAM(static_cast<WORD>(WrapSub(screen.x, targetClient.left)),
                            static_cast<WORD>(WrapSub(screen.y, targetClient.top))));
}

}  // namespace

void ApplyHostEvent(const HostEvent& event) {
    Window* window = FindWindowByHost(event.window);
    if (window == nullptr) {
        return;
    }
    const HWND handle = window->handle;
    // A disabled window takes no input (a message box's owner meanwhile).
    const bool input = event.kind == HostEvent::Kind::KeyDown || event.kind == HostEvent::Kind::KeyUp ||
                       event.kind == HostEvent::Kind::ButtonDown || event.kind == HostEvent::Kind::ButtonUp ||
                       event.kind == HostEvent::Kind::MouseMove;
    if (input && (window->style & WS_DISABLED) != 0) {
        return;
    }
    switch (event.kind) {
    case HostEvent::Kind::KeyDown:
    case HostEvent::Kind::KeyUp:
        ApplyKeyEvent(KeyboardWindow(handle), event);
        break;
    case HostEvent::Kind::FocusLost:
        ApplyFocusLost();
        LoseInputFocus();
        break;
    case HostEvent::Kind::ButtonDown:
        TheKeyboard().async.Press(VK_LBUTTON);
        PostMouse(*window, WM_LBUTTONDOWN, event);
        break;
    case HostEvent::Kind::ButtonUp:
        TheKeyboard().async.Release(VK_LBUTTON);
        PostMouse(*window, WM_LBUTTONUP, event);
        break;
    case HostEvent::Kind::MouseMove:
        PostMouse(*window, WM_MOUSEMOVE, event);
        break;
    case HostEvent::Kind::Resized:
        HostResized(*window, event.size);
        break;
    case HostEvent::Kind::Minimized:
        (void)ChangePlacement(*window, ShowState::Minimized, false);
        break;
    case HostEvent::Kind::Restored:
        if (window->placement == ShowState::Normal) {
            HostResized(*window, event.size);
        } else {
            (void)ChangePlacement(*window, ShowState::Normal, false, event.size);
        }
        break;
    case HostEvent::Kind::Maximized:
        if (window->placement == ShowState::Maximized) {
            HostResized(*window, event.size);
        } else {
            (void)ChangePlacement(*window, ShowState::Maximized, false, event.size);
        }
        break;
    case HostEvent::Kind::Exposed:
        // The back buffer still holds the window's pixels: the screen gets
        // them again without a repaint, as on a compositing desktop.
        window->backBuffer.DamageAll();
        PresentChanges(*window);
        break;
    case HostEvent::Kind::CloseRequested:
        // As the window menu's Close: DefWindowProcA turns it into WM_CLOSE.
        PostMessageA(handle, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case HostEvent::Kind::Moved:
        HostMoved(*window, event.x, event.y);
        break;
    }
}

}  // namespace winlayer
