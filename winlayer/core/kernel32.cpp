// The part of KERNEL32 the layer serves: the tick count and Sleep on the
// host's clock, and the thread's last error.
#include <windows.h>

#include "../user32/host_access.h"

namespace {
DWORD lastError = ERROR_SUCCESS;
}  // namespace

DWORD WINAPI GetTickCount(void) {
    return winlayer::HasHost() ? static_cast<DWORD>(winlayer::CurrentHost().NowMs()) : 0;
}

void WINAPI Sleep(DWORD dwMilliseconds) {
    if (winlayer::HasHost()) {
        winlayer::CurrentHost().Sleep(dwMilliseconds);
    }
}

DWORD WINAPI GetLastError(void) {
    return lastError;
}

void WINAPI SetLastError(DWORD dwErrCode) {
    lastError = dwErrCode;
}
