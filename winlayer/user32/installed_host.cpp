#include "host_access.h"

#include "../gdi32/window_context.h"
#include "frame_metrics.h"

namespace winlayer {

namespace {
// Never destroyed at exit: when the display dies, Xlib ends the process
// from inside a call, and tearing the host down then would call into the
// dead connection again. A normal end removes the host with ShutDownLayer.
std::unique_ptr<Host>& InstalledHost() {
    static auto* host = new std::unique_ptr<Host>();
    return *host;
}
}  // namespace

bool HasHost() {
    return InstalledHost() != nullptr;
}

Host& CurrentHost() {
    return *InstalledHost();
}

void SetInstalledHost(std::unique_ptr<Host> host) {
    InstalledHost() = std::move(host);
    gdi::SetScreenSource([] { return CurrentScreen().screen; });
}

}  // namespace winlayer
