// The web host: the program's window as a <canvas> in a page (emscripten
// builds only). See hosts/web_host.cpp.
#pragma once

#include <winlayer/host.h>

#include <memory>
#include <string>

namespace winlayer {

// Takes the page's <canvas id="window">; on failure returns null and says
// why in `error`.
std::unique_ptr<Host> OpenWebHost(std::string& error);

}  // namespace winlayer
