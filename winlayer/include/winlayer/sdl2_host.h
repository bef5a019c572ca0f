// The SDL2 host: real windows on the desktop. See hosts/sdl2_host.cpp.
//
// Checklist (the Host methods and HostEvent kinds of winlayer/host.h):
//   NowMs               SDL_GetTicks64
//   OpenWindow          titled, resizable or fixed, 800 x 600 by default, up
//                       to 16384 x 16384
//   Show                every state
//   CloseWindow         yes
//   AllocateBackBuffer  no: frames are copied into SDL's window surface
//   Present             the changed rectangles, pushed to the screen alone
//   WaitForEvents       on X11 poll() on the connection and the close-signal
//                       pipe; on other video drivers SDL's wait, which sees a
//                       close signal within 100 ms
//   SetCursor           SDL's system cursors, shown while the pointer is
//                       over the window; Hidden hides SDL's pointer
//   Screen              the first display's bounds and usable area, and the
//                       bounding box of all displays
//   PlaceWindow         position and size
//   BeginMove           the default: nothing (SDL cannot hand a drag over)
//   Sleep               SDL_Delay
//   KeyDown, KeyUp      SDL scancodes: physical key, repeat, NumLock, and the
//                       character from the text event after the press
//   ButtonDown, ButtonUp  the left, right and middle buttons, with SDL's time:
//                       when SDL read the event, not when the server made
//                       it, so a double click on a busy machine may count
//                       as two presses
//   MouseMove           yes
//   Wheel               yes, in notches
//   Resized             yes
//   Minimized, Maximized, Restored  yes
//   Exposed             yes
//   CloseRequested      the window manager's close button, close signals
//   Moved               yes
//   FocusLost           yes
// Not supported: composed input (only a text event's first character
// counts), further mouse buttons, the horizontal wheel, display scaling.
#pragma once

#include <winlayer/host.h>

#include <memory>
#include <string>

namespace winlayer {

// Opens the display; on failure returns null and says why in `error`,
// naming the display. The start-up loads the SDL2 host's module and calls
// this through kSdl2HostEntry.
std::unique_ptr<Host> OpenSdl2Host(std::string& error);

// The module's entry point: a new host, or null with the reason in *error.
// `closeSignalFd` is the start-up's close-signal pipe (close_signals.h).
using Sdl2HostEntry = Host* (*)(std::string* error, int closeSignalFd);
inline constexpr const char* kSdl2HostEntry = "winlayer_open_sdl2_host";

}  // namespace winlayer
