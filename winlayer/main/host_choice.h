// Which host the GUI start-up opens.
#pragma once

#include <winlayer/host.h>

#include <memory>
#include <string>

namespace winlayer {

// The host that WINLAYER_HOST names (see the table in host_choice.cpp), or
// the desktop's own when it names none. On failure returns null and says
// why in `error`.
std::unique_ptr<Host> OpenChosenHost(std::string& error);

}  // namespace winlayer
