// Installing and removing the host, and starting every module afresh.
#include <winlayer/host.h>

#include "../gdi32/objects.h"
#include "../user32/classes.h"
#include "../user32/key_state.h"
#include "../user32/message_queue.h"
#include "../user32/timers.h"
#include "../user32/window_table.h"
#include "host_access.h"

namespace winlayer {

namespace {
// Never destroyed at exit: when the display dies, Xlib ends the process
// from inside a call, and tearing the host down then would call into the
// dead connection again. A normal end removes the host with ShutDownLayer.
std::unique_ptr<Host>& InstalledHost() {
    static auto* host = new std::unique_ptr<Host>();
    return *host;
}

void ResetModules() {
    ResetWindows();
    ResetClasses();
    ResetQueue();
    ResetKeyboard();
    ResetTimers();
    gdi::ResetObjects();
}
}  // namespace

bool HasHost() {
    return InstalledHost() != nullptr;
}

Host& CurrentHost() {
    return *InstalledHost();
}

void InstallHost(std::unique_ptr<Host> host) {
    ShutDownLayer();
    InstalledHost() = std::move(host);
    ResetModules();
}

void ShutDownLayer() {
    if (HasHost()) {
        for (HWND handle : WindowHandles()) {
            CurrentHost().CloseWindow(FindWindowRecord(handle)->hostWindow);
        }
    }
    ResetModules();
    InstalledHost().reset();
}

}  // namespace winlayer
