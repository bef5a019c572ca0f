#include "host_events.h"

#include <windows.h>

#include "message_queue.h"
#include "painting.h"
#include "sizing.h"
#include "window_table.h"

namespace winlayer {

namespace {

LPARAM KeyData(const HostEvent& event, bool up) {
    // Repeat count 1, the scan code in bits 16-23, the previous key state in
    // bit 30 and the transition state in bit 31.
    uint32_t data = 1 | ((event.scanCode & 0xFF) << 16);
    if (event.repeat || up) {
        data |= 1u << 30;
    }
    if (up) {
        data |= 1u << 31;
    }
    return static_cast<LPARAM>(data);
}

LPARAM Point(const HostEvent& event) {
    return MAKELPARAM(static_cast<WORD>(event.x), static_cast<WORD>(event.y));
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
        PostMessageA(handle, WM_KEYDOWN, event.virtualKey, KeyData(event, false));
        break;
    case HostEvent::Kind::KeyUp:
        PostMessageA(handle, WM_KEYUP, event.virtualKey, KeyData(event, true));
        break;
    case HostEvent::Kind::ButtonDown:
        PostMessageA(handle, WM_LBUTTONDOWN, MK_LBUTTON, Point(event));
        break;
    case HostEvent::Kind::ButtonUp:
        PostMessageA(handle, WM_LBUTTONUP, 0, Point(event));
        break;
    case HostEvent::Kind::MouseMove:
        PostMessageA(handle, WM_MOUSEMOVE, 0, Point(event));
        break;
    case HostEvent::Kind::Resized:
        if (window->show == ShowState::Normal || window->show == ShowState::Maximized) {
            ApplyClientSize(handle, event.size, window->show == ShowState::Maximized ? SIZE_MAXIMIZED : SIZE_RESTORED);
        }
        break;
    case HostEvent::Kind::Minimized:
        window->show = ShowState::Minimized;
        ApplyClientSize(handle, ClientSize{}, SIZE_MINIMIZED);
        break;
    case HostEvent::Kind::Restored:
        window->show = ShowState::Normal;
        ApplyClientSize(handle, event.size, SIZE_RESTORED);
        break;
    case HostEvent::Kind::Maximized:
        window->show = ShowState::Maximized;
        ApplyClientSize(handle, event.size, SIZE_MAXIMIZED);
        break;
    case HostEvent::Kind::Exposed:
        // The back buffer still holds the window's pixels: the screen gets
        // them again without a repaint, as on a compositing desktop.
        window->backBuffer.DamageAll();
        PresentChanges(*window);
        break;
    case HostEvent::Kind::CloseRequested:
        SendMessageA(handle, WM_CLOSE, 0, 0);
        break;
    case HostEvent::Kind::Moved:
        break;
    }
}

}  // namespace winlayer
