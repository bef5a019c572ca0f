// Window timers on the host's clock. A timer is due once its deadline has
// passed; taking its WM_TIMER moves the deadline on by whole periods from the
// previous one, past the present, so a stall yields one tick, never a burst,
// and a program that keeps up gets exactly one tick per period.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace winlayer {

// The WM_TIMER of the earliest due timer that matches the filter; with
// `remove`, the timer's deadline moves on.
std::optional<MSG> TakeDueTimer(HWND filter, uint64_t now, bool remove = true);
std::optional<uint64_t> NextTimerDeadline();
// Whether a running timer of the window delivers its ticks to this callback.
bool IsTimerCallback(HWND window, UINT_PTR id, TIMERPROC callback);
void KillWindowTimers(HWND window);
void ResetTimers();

}  // namespace winlayer
