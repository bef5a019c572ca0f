// The SDL2 host: real windows on the desktop. See hosts/sdl2_host.cpp.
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
