#include "host_events.h"

#include <windows.h>

#include "key_input.h"
#include "message_queue.h"
#include "mouse_input.h"
#include "painting.h"
#include "pointer.h"
#include "scroll_bars.h"
#include "window_geometry.h"
#include "window_table.h"

namespace winlayer {

void ApplyHostEvent(const HostEvent& event) {
    Window* window = FindWindowByHost(event.window);
    if (window == nullptr) {
        return;
    }
    const HWND handle = window->handle;
    // A disabled window takes no input (a message box's owner meanwhile);
    // the pointer over it still asks it for a cursor.
    const bool mouse = event.kind == HostEvent::Kind::ButtonDown || event.kind == HostEvent::Kind::ButtonUp ||
                       event.kind == HostEvent::Kind::MouseMove;
    const bool input = mouse || event.kind == HostEvent::Kind::KeyDown || event.kind == HostEvent::Kind::KeyUp;
    if (input && (window->style & WS_DISABLED) != 0) {
        if (mouse) {
            ApplyMouseEventToDisabled(*window, event);
        }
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
    case HostEvent::Kind::ButtonUp:
    case HostEvent::Kind::MouseMove:
    case HostEvent::Kind::Wheel:
        ApplyMouseEvent(*window, event);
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
