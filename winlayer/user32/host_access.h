// The installed host, for the layer's own modules. USER32 holds it: every
// call into the host goes from here, and the layer's start-up (core/)
// installs and removes it.
#pragma once

#include <winlayer/host.h>

#include <memory>

namespace winlayer {

bool HasHost();
// Only valid while a host is installed.
Host& CurrentHost();
// Replaces the installed host (null removes it).
void SetInstalledHost(std::unique_ptr<Host> host);

}  // namespace winlayer
