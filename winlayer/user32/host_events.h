// Turns host events into messages: input is queued in arrival order, moves,
// size changes and close requests are sent at once, and exposure shows the
// back buffer again.
#pragma once

#include <winlayer/host.h>

namespace winlayer {

void ApplyHostEvent(const HostEvent& event);

}  // namespace winlayer
