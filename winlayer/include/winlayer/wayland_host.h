// The Wayland host: real windows on a Wayland compositor, without X11. See
// hosts/wayland_host.cpp.
//
// Checklist (the Host methods and HostEvent kinds of winlayer/host.h):
//   NowMs               CLOCK_MONOTONIC
//   OpenWindow          xdg-shell toplevels with title and app id, decorated
//                       by the compositor where it offers xdg-decoration,
//                       else with the classic frame drawn here (WindowFrame);
//                       resizable or fixed; 800 x 600 by default
//   Show                every state; minimising on request only (xdg-shell
//                       cannot report it); hiding by unmapping
//   CloseWindow         yes
//   AllocateBackBuffer  no: frames are copied into two wl_shm buffers
//   Present             the changed rectangles, with damage for just those
//                       (a pixel more on each side for a scaling compositor)
//   WaitForEvents       poll() on the connection and the close-signal pipe,
//                       one wake-up and three system calls a tick;
//                       key repeat made by the host; a broken connection ends
//                       the process with a non-zero status
//   SetCursor           wl_pointer.set_cursor with the cursor theme's
//                       matching cursor (wayland-cursor); none for Hidden
//   Screen              the first output in surface-local units, all of it
//                       work area
//   PlaceWindow         the size only: a client cannot place its window
//   BeginMove           the compositor's move (xdg_toplevel.move)
//   Sleep               the default: real time
//   KeyDown, KeyUp      xkbcommon: physical key, repeat, NumLock, character
//   ButtonDown, ButtonUp  the left, right and middle buttons in the client
//                       area (the frame drawn here takes the left one's
//                       own), with the compositor's time of each on the
//                       host's clock
//   MouseMove           in the client area
//   Wheel               vertical scrolling in the client area, in whole
//                       notches of 10 units
//   Resized             configure events
//   Minimized           from the minimise button of the frame drawn here;
//                       otherwise no: xdg-shell never says; a minimised
//                       window counts as such until it is activated again
//   Maximized, Restored  configure events, after the compositor's or the
//                       frame's buttons (Restored also on reactivation
//                       after a minimise)
//   Exposed             no: the compositor keeps the window's picture
//   CloseRequested      the compositor's close, the frame's close button,
//                       close signals
//   Moved               no: a client never learns its position
//   FocusLost           keyboard focus leaving the window
// Not supported: window positions, more than one output or seat,
// fullscreen, further mouse buttons, the horizontal wheel, touch, input
// methods; buffers
// are attached at scale 1, so a scaled output scales the window.
#pragma once

#include <winlayer/host.h>

#include <memory>
#include <string>

namespace winlayer {

// Connects to the compositor that WAYLAND_DISPLAY names (wayland-0 when it
// is unset); on failure returns null and says why in `error`, naming the
// display.
std::unique_ptr<Host> OpenWaylandHost(std::string& error);

}  // namespace winlayer
