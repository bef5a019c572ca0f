// PostMessageA, PostQuitMessage and the message loop's GetMessageA,
// PeekMessageA and DispatchMessageA.
//
// GetMessageA and PeekMessageA take, in this order: posted messages; input
// messages; WM_QUIT once PostQuitMessage was called; WM_PAINT for a window
// whose update region is not empty; WM_TIMER for a due timer. Otherwise
// GetMessageA waits on the host, without spinning, until input arrives or
// the next timer or caret blink is due; PeekMessageA never waits. Each look
// blinks the caret when its time has come, and a mouse message taken from
// the queue first sends WM_SETCURSOR.
#include "message_queue.h"

#include "caret.h"
#include "host_access.h"
#include "child_input.h"
#include "host_events.h"
#include "key_state.h"
#include "painting.h"
#include "pointer.h"
#include "timers.h"
#include "window_table.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace winlayer {

namespace {

struct MessageQueue {
    std::deque<MSG> posted;
    std::deque<MSG> input;
    bool quitPending = false;
    int quitCode = 0;
    std::optional<uint64_t> lastCollected;  // host time of the last look at the host's events
};

MessageQueue& Queue() {
    static MessageQueue queue;
    return queue;
}

bool InRange(UINT message, UINT low, UINT high) {
    return (low == 0 && high == 0) || (message >= low && message <= high);
}

bool Matches(const MSG& msg, HWND filter, UINT low, UINT high) {
    return (filter == nullptr || msg.hwnd == filter) && InRange(msg.message, low, high);
}

void Collect(std::optional<uint64_t> deadline) {
    std::vector<HostEvent> events;
    CurrentHost().WaitForEvents(deadline, events);
    Queue().lastCollected = CurrentHost().NowMs();
    for (const HostEvent& event : events) {
        ApplyHostEvent(event);
    }
}

std::optional<uint64_t> Earliest(std::optional<uint64_t> a, std::optional<uint64_t> b) {
    if (a && b) {
        return std::min(*a, *b);
    }
    return a ? a : b;
}

MSG Stamped(MSG msg) {
    msg.time = static_cast<DWORD>(CurrentHost().NowMs());
    return msg;
}

// The next message in priority order (posted, then quit, then paint, then
// timer) that passes the filters; with `remove`, it leaves the queue. Quit is
// never filtered; WM_PAINT stays until the window is validated.
std::optional<MSG> Take(HWND filter, UINT low, UINT high, bool remove) {
    BlinkCaret(CurrentHost().NowMs());
    MessageQueue& queue = Queue();
    for (std::deque<MSG>* waiting : {&queue.posted, &queue.input}) {
        const auto found = std::find_if(waiting->begin(), waiting->end(),
                                        [&](const MSG& msg) { return Matches(msg, filter, low, high); });
        if (found == waiting->end()) {
            continue;
        }
        const MSG msg = *found;
        if (remove) {
            waiting->erase(found);
            NoteMessageRead(msg);
            if (waiting == &queue.input) {
                NoteMouseInputRead(msg);
            }
            NoteButtonRead(msg);
            if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) {
                SetCursorFor(msg);
            }
        }
        return msg;
    }
    if (queue.quitPending) {
        queue.quitPending = !remove;
        return Stamped(MSG{nullptr, WM_QUIT, static_cast<WPARAM>(queue.quitCode), 0, 0, {}});
    }
    if (InRange(WM_PAINT, low, high)) {
        if (const HWND window = WindowNeedingPaint(filter)) {
            if (remove) {
                // An internal paint is handed out once, as on Win32.
                FindWindowRecord(window)->internalPaint = false;
            }
            return Stamped(MSG{window, WM_PAINT, 0, 0, 0, {}});
        }
    }
    if (InRange(WM_TIMER, low, high)) {
        return TakeDueTimer(filter, CurrentHost().NowMs(), remove);
    }
    return std::nullopt;
}

}  // namespace

void Post(const MSG& msg) {
    Queue().posted.push_back(msg);
}

bool PostInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (FindWindowRecord(window) == nullptr) {
        return false;
    }
    const MSG msg = Stamped(MSG{window, message, wParam, lParam, 0, {}});
    auto& input = Queue().input;
    if (message == WM_MOUSEMOVE && !input.empty() && input.back().message == WM_MOUSEMOVE &&
        input.back().hwnd == window) {
        input.back() = msg;
    } else {
        input.push_back(msg);
    }
    return true;
}

void PostAhead(const MSG& msg) {
    Queue().posted.push_front(msg);
}

bool InputWaiting() {
    return !Queue().input.empty();
}

void DropWindowMessages(HWND window) {
    // The first WM_QUIT posted to the window stays, as a message of the
    // thread.
    auto& posted = Queue().posted;
    const auto quit = std::find_if(posted.begin(), posted.end(),
                                   [=](const MSG& msg) { return msg.hwnd == window && msg.message == WM_QUIT; });
    if (quit != posted.end()) {
        quit->hwnd = nullptr;
        quit->lParam = 0;
    }
    std::erase_if(posted, [=](const MSG& msg) { return msg.hwnd == window; });
    std::erase_if(Queue().input, [=](const MSG& msg) { return msg.hwnd == window; });
}

std::optional<MSG> NextMessageUntil(std::optional<uint64_t> deadline) {
    PresentAllChanges();
    Collect(CurrentHost().NowMs());
    for (;;) {
        if (auto msg = Take(nullptr, 0, 0, true)) {
            return msg;
        }
        if (deadline && CurrentHost().NowMs() >= *deadline) {
            return std::nullopt;
        }
        // No deadline waits as GetMessageA does: until input or a timer.
        const std::optional<uint64_t> timer = NextTimerDeadline();
        Collect(timer && deadline ? std::min(*timer, *deadline) : timer ? timer : deadline);
    }
}

void ForEachQueued(const std::function<void(MSG&)>& change) {
    for (std::deque<MSG>* waiting : {&Queue().posted, &Queue().input}) {
        for (MSG& msg : *waiting) {
            change(msg);
        }
    }
}

void ResetQueue() {
    Queue() = MessageQueue{};
}

}  // namespace winlayer

BOOL WINAPI PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    if (hWnd != nullptr && winlayer::FindWindowRecord(hWnd) == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    MSG msg{};
    msg.hwnd = hWnd;
    msg.message = Msg;
    msg.wParam = wParam;
    msg.lParam = lParam;
    winlayer::Post(winlayer::HasHost() ? winlayer::Stamped(msg) : msg);
    return TRUE;
}

void WINAPI PostQuitMessage(int nExitCode) {
    winlayer::Queue().quitPending = true;
    winlayer::Queue().quitCode = nExitCode;
}

BOOL WINAPI GetMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
    using namespace winlayer;
    if (lpMsg == nullptr || !HasHost()) {
        return -1;
    }
    if (hWnd != nullptr && FindWindowRecord(hWnd) == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return -1;
    }
    PresentAllChanges();
    // Look at the host's input first, but at most once per millisecond: the
    // messages of one frame (tick, then paint) need not ask the display
    // server each time.
    if (Queue().lastCollected != CurrentHost().NowMs()) {
        Collect(CurrentHost().NowMs());
    }
    for (;;) {
        if (const auto msg = Take(hWnd, wMsgFilterMin, wMsgFilterMax, true)) {
            *lpMsg = *msg;
            return msg->message == WM_QUIT ? FALSE : TRUE;
        }
        Collect(Earliest(NextTimerDeadline(), NextCaretBlink()));
    }
}

BOOL WINAPI PeekMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
    using namespace winlayer;
    if (lpMsg == nullptr || !HasHost()) {
        return FALSE;
    }
    if (hWnd != nullptr && FindWindowRecord(hWnd) == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    PresentAllChanges();
    Collect(CurrentHost().NowMs());
    if (const auto msg = Take(hWnd, wMsgFilterMin, wMsgFilterMax, (wRemoveMsg & PM_REMOVE) != 0)) {
        *lpMsg = *msg;
        return TRUE;
    }
    return FALSE;
}

LRESULT WINAPI DispatchMessageA(const MSG* lpMsg) {
    if (lpMsg == nullptr) {
        return 0;
    }
    if (lpMsg->message == WM_TIMER && lpMsg->lParam != 0) {
        // Only a callback that a running timer registered is called; any
        // other pointer in a WM_TIMER is not followed.
        const auto callback = reinterpret_cast<TIMERPROC>(lpMsg->lParam);
        if (winlayer::IsTimerCallback(lpMsg->hwnd, lpMsg->wParam, callback)) {
            callback(lpMsg->hwnd, WM_TIMER, lpMsg->wParam, lpMsg->time);
        }
        return 0;
    }
    return winlayer::CallProcedure(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}
