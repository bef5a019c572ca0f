// The web host: the program's window as a <canvas> in a page (emscripten
// builds only). See hosts/web_host.cpp.
//
// Checklist (the Host methods and HostEvent kinds of winlayer/host.h):
//   NowMs               the page's clock (emscripten_get_now)
//   OpenWindow          the first window is the page's canvas; each later
//                       one (a message box) a canvas of its own at its
//                       outer size, the host drawing the dialog frame and
//                       caption (WindowFrame), that the page centres over
//                       it and gives the keys to
//   Show                the canvas's size; states are not shown
//   CloseWindow         yes (the page's canvas stays; a later one goes)
//   AllocateBackBuffer  no: frames are converted into a canvas-sized copy
//   Present             the changed rectangles, with putImageData (from a
//                       worker through an OffscreenCanvas, or on the page's
//                       thread where the browser has neither), and a box's
//                       frame where it changed (hosts/web_canvas.h)
//   WaitForEvents       yields to the browser until input or the deadline,
//                       and while the page is hidden; a page has no close
//                       signals
//   SetCursor           the canvas's CSS cursor (default, text, wait ...;
//                       none for Hidden)
//   Screen              the device's screen in CSS pixels, never smaller
//                       than the canvas with a frame around it
//   PlaceWindow         the size only; the page's layout decides, and a
//                       size other than the one placed comes as Resized
//                       (a box is centred over the page's canvas where it
//                       is first placed, and moved from there as placed)
//   BeginMove           the default: nothing (the page places the canvas; a
//                       box's caption drags it in the host)
//   Sleep               yields to the browser
//   KeyDown, KeyUp      KeyboardEvent.code: physical key, repeat, NumLock,
//                       character
//   ButtonDown, ButtonUp  the left, middle and right buttons (the page's
//                       context menu is turned off over the canvas); on a
//                       box's frame only the left button on the close
//                       button and the caption, which the frame takes
//   MouseMove           yes
//   Wheel               one notch per wheel event
//   Resized             the canvas's CSS size changes
//   Minimized, Maximized, Restored  no
//   Exposed             no
//   CloseRequested      a click on a box's close button; the page's canvas
//                       never: the page lives until it is left
//   Moved               a box dragged by its caption
//   FocusLost           the page loses focus
// Not supported: a second window, moving the page's canvas, hiding,
// minimising, maximising, further mouse buttons, the horizontal wheel,
// touch.
#pragma once

#include <winlayer/host.h>

#include <memory>
#include <string>

namespace winlayer {

// Takes the page's <canvas id="window">; on failure returns null and says
// why in `error`.
std::unique_ptr<Host> OpenWebHost(std::string& error);

}  // namespace winlayer
