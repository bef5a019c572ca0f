// The Wayland host: real windows on a Wayland compositor, without X11. See
// hosts/wayland_host.cpp.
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
