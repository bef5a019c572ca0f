// The X11 host: windows on an X server through xcb, presented from MIT-SHM.
// See hosts/x11_host.cpp.
//
// Checklist (the Host methods and HostEvent kinds of winlayer/host.h):
//   NowMs               CLOCK_MONOTONIC
//   OpenWindow          titled (_NET_WM_NAME in UTF-8 and WM_NAME), WM_CLASS
//                       from the executable's name, _NET_WM_PID, resizable or
//                       fixed (size hints), 800 x 600 by default
//   Show                every state, as the ICCCM and EWMH ask; a map request
//                       that the window manager drops is made again
//   CloseWindow         yes
//   AllocateBackBuffer  no: frames are copied into a MIT-SHM staging segment
//   Present             the changed rectangles, converted to any TrueColor
//                       visual or 8-bit PseudoColor and to the display scale,
//                       put from shared memory (PutImage without it), paced
//                       by completion events so the server reads whole frames
//   WaitForEvents       poll() on the connection and the close-signal pipe;
//                       one wake-up per tick; a lost connection ends the
//                       process with status 1, naming the display
//   SetCursor           the server's cursor font (the glyphs cursor themes
//                       also draw), a blank cursor for Hidden
//   Screen              the first screen and _NET_WORKAREA, read at start-up
//   PlaceWindow         position and size
//   BeginMove           the window manager's move (_NET_WM_MOVERESIZE)
//   Sleep               the default: real time
//   KeyDown, KeyUp      xkbcommon: physical key, repeat, NumLock, character
//   ButtonDown, ButtonUp  the left, middle and right buttons, with the
//                       server's time of each on the host's clock
//   MouseMove           yes
//   Wheel               buttons 4 and 5, a notch each
//   Resized             the window manager's configure notices
//   Minimized, Maximized, Restored  WM_STATE and _NET_WM_STATE
//   Exposed             yes, but not after a size change in the same batch
//   CloseRequested      WM_DELETE_WINDOW, close signals
//   Moved               the window manager's configure notices
//   FocusLost           yes
// Also: _NET_WM_PING is answered; an integer display scale (Xft.dpi,
// GDK_SCALE, WINLAYER_SCALE) shows each program pixel as a scale x scale
// block, with sizes and coordinates in program pixels.
// Not supported: the horizontal wheel, further buttons, input methods, several
// screens (the first is reported), keymap and work-area changes after
// start-up.
#pragma once

#include <winlayer/host.h>

#include <memory>
#include <string>

namespace winlayer {

// Opens the display that DISPLAY names; on failure returns null and says
// why in `error`, naming the display and the cause.
std::unique_ptr<Host> OpenX11Host(std::string& error);

}  // namespace winlayer
