// From the host's pointer events to mouse messages: the buttons, the
// pointer's moves and the wheel. Button and move events wait in the queue
// as they came and find their window when they are read, as the platform's
// do.
#pragma once

#include <windows.h>
#include <winlayer/host.h>

#include <cstdint>
#include <optional>

namespace winlayer {

struct Window;

// A button or move event waiting in the queue.
struct MouseInput {
    HWND top = nullptr;         // the top-level window the host saw it over
    UINT message = 0;           // WM_MOUSEMOVE, or the button's client-area press or release
    WORD keys = 0;              // the MK_* flags once the event is taken into account
    POINT inTop{0, 0};          // in the top-level window's native window
    POINT screen{0, 0};
    uint64_t timeMs = 0;        // when it happened, on the host's clock
};

// A button, move or wheel event over the window.
void ApplyMouseEvent(Window& window, const HostEvent& event);
// The message a button or move event becomes as it is read: to the window
// with the capture (client coordinates), else to the one WM_NCHITTEST
// finds, in the client or the non-client form its answer says; a press
// first tells the parents (WM_PARENTNOTIFY), asks a child whether it
// activates (WM_MOUSEACTIVATE, whose ...ANDEAT answers drop the press) and,
// like every event, has the cursor chosen (WM_SETCURSOR with the hit code).
// Nothing when no window takes it.
std::optional<MSG> RouteMouseInput(const MouseInput& input, DWORD time);
// The wheel's message read from the queue has its cursor chosen too
// (WM_SETCURSOR, over the client area).
void NoteWheelRead(const MSG& msg);
// Back to no click that a second could make a double click.
void ResetMouseInput();

}  // namespace winlayer
