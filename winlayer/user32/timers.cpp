/*
 * Keeps all timers in one table that is polled against the host's clock. SetTimer stores a
 * deadline, NextTimerDeadline tells when the next one falls, and TakeDueTimer turns a passed one
 * into a WM_TIMER message and schedules the following tick. A timer is identified by its window
 * and id together, with a null window for thread timers.
 */
#include "timers.h"

#include <winlayer/diagnostics.h>

#include "host_access.h"
#include "window_table.h"

#include <algorithm>
#include <vector>

namespace winlayer {

namespace {

// The platform raises shorter periods to this minimum.
constexpr UINT kMinimumPeriodMs = 10;

struct Timer {
    HWND window;
    UINT_PTR id;
    UINT periodMs;
    TIMERPROC callback;
    // In milliseconds of the host's clock, so the `now` given to TakeDueTimer must come from the
    // same clock.
    uint64_t deadline;
};

struct TimerTable {
    std::vector<Timer> timers;
    UINT_PTR nextThreadTimerId = 0x7FF0;
};

TimerTable& Table() {
    static TimerTable table;
    return table;
}

auto Matching(HWND window, UINT_PTR id) {
    return [=](const Timer& timer) { return timer.window == window && timer.id == id; };
}

}  // namespace

std::optional<MSG> TakeDueTimer(HWND filter, uint64_t now, bool remove) {
    Timer* earliest = nullptr;
    for (Timer& timer : Table().timers) {
        // A null filter accepts every timer, thread timers included. With equal deadlines the
        // strict comparison keeps the one listed first.
        if (timer.deadline <= now && (filter == nullptr || timer.window == filter) &&
            (earliest == nullptr || timer.deadline < earliest->deadline)) {
            earliest = &timer;
        }
    }
    if (earliest == nullptr) {
        return std::nullopt;
    }
    MSG msg{};
    msg.hwnd = earliest->window;
    msg.message = WM_TIMER;
    msg.wParam = earliest->id;
    msg.lParam = reinterpret_cast<LPARAM>(earliest->callback);
    msg.time = static_cast<DWORD>(now);
    // Without `remove` the deadline stays, so the same timer is still due at the next call.
    if (remove) {
        // With deadline 100, period 30 and now 175, two further periods have passed, so the
        // deadline moves by 90 to 190. The division relies on SetTimer never storing a zero
        // period.
        const uint64_t behind = (now - earliest->deadline) / earliest->periodMs;
        earliest->deadline += (behind + 1) * earliest->periodMs;
    }
    return msg;
}

std::optional<uint64_t> NextTimerDeadline() {
    std::optional<uint64_t> next;
    for (const Timer& timer : Table().timers) {
        // The result may already lie in the past when a due timer has not been taken; it is empty
        // only without timers.
        next = next ? std::min(*next, timer.deadline) : timer.deadline;
    }
    return next;
}

bool IsTimerCallback(HWND window, UINT_PTR id, TIMERPROC callback) {
    const auto& timers = Table().timers;
    return std::any_of(timers.begin(), timers.end(), [&](const Timer& timer) {
        return timer.window == window && timer.id == id && timer.callback == callback;
    });
}

void KillWindowTimers(HWND window) {
    std::erase_if(Table().timers, [=](const Timer& timer) { return timer.window == window; });
}

void ResetTimers() {
    Table() = TimerTable{};
}

size_t TimerCount(HWND window) {
    return static_cast<size_t>(
        std::count_if(Table().timers.begin(), Table().timers.end(), [=](const Timer& t) { return t.window == window; }));
}

}  // namespace winlayer

UINT_PTR WINAPI SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc) {
    using winlayer::Table;
    if (hWnd != nullptr && winlayer::FindWindowRecord(hWnd) == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if (!winlayer::HasHost()) {
        return 0;
    }
    const UINT period = std::max(uElapse, winlayer::kMinimumPeriodMs);
    const uint64_t deadline = winlayer::CurrentHost().NowMs() + period;
    auto& timers = Table().timers;
    // A thread timer is named by the layer, except that the id of a running
    // one replaces it.
    const bool runningThreadTimer =
        hWnd == nullptr && std::any_of(timers.begin(), timers.end(), winlayer::Matching(nullptr, nIDEvent));
    // A window timer keeps the caller's id. A thread timer keeps it only when it names a running
    // one; otherwise the next number is used up.
    const UINT_PTR id = hWnd != nullptr || runningThreadTimer ? nIDEvent : Table().nextThreadTimerId++;
    const auto existing = std::find_if(timers.begin(), timers.end(), winlayer::Matching(hWnd, id));
    // Replacing a timer restarts its full period and swaps its callback, so IsTimerCallback no
    // longer accepts the old one.
    if (existing != timers.end()) {
        *existing = winlayer::Timer{hWnd, id, period, lpTimerFunc, deadline};
    } else {
        timers.push_back(winlayer::Timer{hWnd, id, period, lpTimerFunc, deadline});
    }
    // Zero would read as failure, so a window timer with id 0 reports 1, though it is stored,
    // delivered and killed under 0.
    return hWnd != nullptr && id == 0 ? 1 : id;
}

BOOL WINAPI KillTimer(HWND hWnd, UINT_PTR uIDEvent) {
    if (std::erase_if(winlayer::Table().timers, winlayer::Matching(hWnd, uIDEvent)) > 0) {
        return TRUE;
    }
    // Reached only when nothing was erased; the error tells an unknown window from an unknown
    // timer id.
    SetLastError(hWnd != nullptr && winlayer::FindWindowRecord(hWnd) == nullptr ? ERROR_INVALID_WINDOW_HANDLE
                                                                                 : ERROR_INVALID_PARAMETER);
    return FALSE;
}
