// The X11 host's message box: a small window with the text in the core
// "fixed" font and an OK button; a click on OK, any key or the window
// manager's close button ends it, and so does a close signal.
// Events for other windows that arrive meanwhile are handed to `keep`.
// Does not support: icons, buttons other than OK, text outside Latin-1.
#pragma once

#include "x11_display.h"

#include <functional>

namespace winlayer::x11 {

void RunMessageBox(Display& display, const char* caption, const char* text,
                   const std::function<void(xcb_generic_event_t*)>& keep);

}  // namespace winlayer::x11
