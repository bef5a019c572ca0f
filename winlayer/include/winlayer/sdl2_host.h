// The SDL2 host: real windows on the desktop. See hosts/sdl2_host.cpp.
#pragma once

#include <winlayer/host.h>

#include <memory>
#include <string>

namespace winlayer {

// Opens the display; on failure returns null and says why in `error`,
// naming the display.
std::unique_ptr<Host> OpenSdl2Host(std::string& error);

}  // namespace winlayer
