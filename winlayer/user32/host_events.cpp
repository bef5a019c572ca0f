#include "host_events.h"

#include <windows.h>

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
// notes where the pointer is on the screen.
// Inside the native window but outside the client area (on a scroll bar or
// the corner between two) the message is the non-client one, with the
// hit-test code and the screen position; the corner takes none.
void PostMouse(Window& window, UINT message, const HostEvent& event) {
    const PixelRect client = ClientOnScreen(window);
    const POINT screen{client.left + event.x, client.top + event.y};
    NotePointer(screen);
    const Window* target = FindWindowRecord(CaptureWindow());
    if (target == nullptr) {
        const PixelRect inside = InsideFrameOnScreen(window);
        const bool inNativeWindow = event.x >= 0 && event.y >= 0 && event.x < inside.right - inside.left &&
                                    event.y < inside.bottom - inside.top;
        if (inNativeWindow && (event.x >= window.client.width || event.y >= window.client.height)) {
            const int hit = HitScrollBars(window, POINT{event.x, event.y});
            if (hit != HTNOWHERE) {
                const UINT nonClient = message == WM_LBUTTONDOWN ? WM_NCLBUTTONDOWN
                                       : message == WM_LBUTTONUP ? WM_NCLBUTTONUP
                                                                 : WM_NCMOUSEMOVE;
                PostMessageA(window.handle, nonClient, static_cast<WPARAM>(hit),
                             MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
            }
            return;
        }
        target = &window;
    }
    const PixelRect targetClient = ClientOnScreen(*target);
    PostMessageA(target->handle, message, MouseKeys(),
                 MAKELPARAM(static_cast<WORD>(screen.x - targetClient.left), static_cast<WORD>(screen.y - targetClient.top)));
}

}  // namespace

void ApplyHostEvent(const HostEvent& event) {
    Window* window = FindWindowByHost(event.window);
    if (window == nullptr) {
        return;
    }
    const HWND handle = window->handle;
    switch (event.kind) {
    case HostEvent::Kind::KeyDown:
    case HostEvent::Kind::KeyUp:
        ApplyKeyEvent(handle, event);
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
