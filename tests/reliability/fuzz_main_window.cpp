// libFuzzer target: random message sequences, with random wParam and
// lParam, sent to MainWndProc on the headless host. Each input is a series
// of 10-byte records: a message selector (2 bytes) and wParam and lParam
// (4 bytes each). A window closed by the sequence is created again.
#include <windows.h>
#include <winlayer/diagnostics.h>
#include <winlayer/headless_host.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "tests/reliability/pointer_messages.h"
#include "tests/support/main_window_on_host.h"

namespace {

const UINT kMessages[] = {WM_CREATE,  WM_SIZE,        WM_KEYDOWN, WM_LBUTTONDOWN, WM_TIMER, WM_PAINT,
                          WM_DESTROY, WM_ERASEBKGND,  WM_CLOSE,   WM_KEYUP,       WM_MOUSEMOVE, WM_USER};

HWND EnsureWindow() {
    static HWND window = nullptr;
    if (window != nullptr && IsWindow(window)) {
        return window;
    }
    static bool started = false;
    if (!started) {
        winlayer::headless::Start();
        started = true;
    }
    window = CreateMainWindowForTest("PellomaFuzz", 320, 240);
    return window;
}

template <typename T>
T Read(const uint8_t* data) {
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (size_t at = 0; at + 10 <= size; at += 10) {
        const HWND window = EnsureWindow();
        const uint16_t selector = Read<uint16_t>(data + at);
        const UINT message = selector < 0xF000 ? kMessages[selector % std::size(kMessages)] : selector & 0x0FFF;
        const auto wParam = static_cast<WPARAM>(Read<uint32_t>(data + at + 2));
        // A message whose lParam is a pointer (WM_NCCALCSIZE and the like)
        // gets NULL: only valid pointers or NULL are passed.
        const auto lParam = CarriesPointer(message) ? 0 : static_cast<LPARAM>(Read<int32_t>(data + at + 6));
        MainWndProc(window, message, wParam, lParam);
        if (winlayer::LiveGdiObjectCount() != 0 && message == WM_PAINT) {
            __builtin_trap();  // a paint left a drawing object alive
        }
    }
    return 0;
}
