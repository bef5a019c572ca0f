// The X11 host: windows on an X server through xcb, presented from MIT-SHM.
// See hosts/x11_host.cpp.
#pragma once

#include <winlayer/host.h>

#include <memory>
#include <string>

namespace winlayer {

// Opens the display that DISPLAY names; on failure returns null and says
// why in `error`, naming the display and the cause.
std::unique_ptr<Host> OpenX11Host(std::string& error);

}  // namespace winlayer
