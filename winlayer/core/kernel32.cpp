// The part of KERNEL32 the layer serves: the tick count and Sleep on the
// host's clock, the thread's last error, and the program's module handle.
#include <windows.h>

#include "../user32/host_access.h"

#include <cstdint>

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

HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName) {
    if (lpModuleName != nullptr) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    // Where a program's image is loaded on the platform.
    return reinterpret_cast<HMODULE>(static_cast<uintptr_t>(0x400000));
}
