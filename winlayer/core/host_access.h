// The installed host, for the layer's own modules.
#pragma once

#include <winlayer/host.h>

namespace winlayer {

bool HasHost();
// Only valid while a host is installed.
Host& CurrentHost();

}  // namespace winlayer
