// Installing and removing the host, and starting every module afresh.
#include <winlayer/host.h>

#include "../gdi32/objects.h"
#include "../user32/caret.h"
#include "../user32/classes.h"
#include "../user32/host_access.h"
#include "../user32/key_state.h"
#include "../user32/message_queue.h"
#include "../user32/mouse_input.h"
#include "../user32/pointer.h"
#include "../user32/timers.h"
#include "../user32/window_table.h"

namespace winlayer {

namespace {
void ResetModules() {
    ResetWindows();
    ResetClasses();
    ResetQueue();
    ResetKeyboard();
    ResetTimers();
    ResetInputWindows();
    ResetPointer();
    ResetCaret();
    ResetMouseInput();
    gdi::ResetObjects();
}
}  // namespace

// The old host goes first, because its windows can be closed only while it is still installed.
void InstallHost(std::unique_ptr<Host> host) {
    ShutDownLayer();
    SetInstalledHost(std::move(host));
    ResetModules();
}

// The order matters: host windows are found through the window records, so they are closed before
// ResetModules clears those, and the host is removed last. Without a host, only the modules are
// reset.
void ShutDownLayer() {
    if (HasHost()) {
        for (HWND handle : WindowHandles()) {
            CurrentHost().CloseWindow(FindWindowRecord(handle)->hostWindow);
        }
    }
    ResetModules();
    SetInstalledHost(nullptr);
}

}  // namespace winlayer
