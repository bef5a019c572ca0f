// PostMessageA, PostQuitMessage and the message loop's GetMessageA,
// PeekMessageA and DispatchMessageA.
//
// GetMessageA and PeekMessageA take, in this order: posted messages; input
// messages; WM_QUIT once PostQuitMessage was called; WM_PAINT for a window
// whose update region is not empty; WM_TIMER for a due timer. Otherwise
// GetMessageA waits on the host, without spinning, until input arrives or
// the next timer or caret blink is due; PeekMessageA never waits. Each look
// blinks the caret when its time has come, and a button or move event
// taken from the queue finds its window then (mouse_input.h).
#include "message_queue.h"

#include "caret.h"
#include "host_access.h"
#include "mouse_input.h"
#include "host_events.h"
#include "key_state.h"
#include "painting.h"
#include "pointer.h"
#include "timers.h"
#include "window_table.h"
#include "window_tree.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace winlayer {

namespace {

// Input waiting: a message, or a pointer event that becomes one when read
// (its MSG then stands for it in the queue's filters: the top-level
// window, the client-area message, the position in that window).
struct Input {
    MSG msg;
    std::optional<MouseInput> mouse;
    bool routed = false;  // a pointer event's message, its buttons already counted
};

struct MessageQueue {
    std::deque<MSG> posted;
    std::deque<Input> input;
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

// Whether a waiting input can pass the filters: a pointer event, once it
// is routed, may become a message of any window in its top-level window, in
// the client or the non-client form.
bool MayMatch(const Input& input, HWND filter, UINT low, UINT high) {
    if (!input.mouse) {
        return Matches(input.msg, filter, low, high);
    }
    const Window* window = FindWindowRecord(filter);
    const bool inTop = filter == nullptr || (window != nullptr && IsDescendant(*window, input.mouse->top)) ||
                       filter == input.mouse->top;
    if (!inTop) {
        return false;
    }
    // The message, its double click (a press's), and their non-client forms.
    const UINT message = input.mouse->message;
    for (const UINT form : {message, message + (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN)}) {
        if (InRange(form, low, high) || InRange(form + (WM_NCMOUSEMOVE - WM_MOUSEMOVE), low, high)) {
            return true;
        }
    }
    return false;
}

// The next message in priority order (posted, then quit, then paint, then
// timer) that passes the filters; with `remove`, it leaves the queue. Quit is
// never filtered; WM_PAINT stays until the window is validated.
std::optional<MSG> Take(HWND filter, UINT low, UINT high, bool remove) {
    BlinkCaret(CurrentHost().NowMs());
    MessageQueue& queue = Queue();
    const auto posted = std::find_if(queue.posted.begin(), queue.posted.end(),
                                     [&](const MSG& msg) { return Matches(msg, filter, low, high); });
    if (posted != queue.posted.end()) {
        const MSG msg = *posted;
        if (remove) {
            queue.posted.erase(posted);
            NoteMessageRead(msg);
        }
        return msg;
    }
    for (size_t i = 0; i < queue.input.size();) {
        if (!MayMatch(queue.input[i], filter, low, high)) {
            ++i;
            continue;
        }
        if (!remove || !queue.input[i].mouse) {
            if (!Matches(queue.input[i].msg, filter, low, high)) {
                ++i;
                continue;
            }
            const MSG msg = queue.input[i].msg;
            const bool routed = queue.input[i].routed;
            if (remove) {
                queue.input.erase(queue.input.begin() + static_cast<ptrdiff_t>(i));
                NoteMessageRead(msg);
                if (!routed) {
                    NoteMouseInputRead(msg);
                }
                NoteWheelRead(msg);
            }
            return msg;
        }
        // A pointer event finds its window now; the procedures it calls on
        // the way may queue more input, so it leaves the queue first.
        const Input event = queue.input[i];
        queue.input.erase(queue.input.begin() + static_cast<ptrdiff_t>(i));
        // The thread's button state follows the event, wherever it goes.
        NoteMouseInputRead(event.msg);
        const std::optional<MSG> msg = RouteMouseInput(*event.mouse, event.msg.time);
        if (!msg) {
            continue;  // no window took it; the next event is at i now
        }
        if (!Matches(*msg, filter, low, high)) {
            // Routed elsewhere than the filters ask: it waits as its message.
            i = std::min(i, queue.input.size());
            queue.input.insert(queue.input.begin() + static_cast<ptrdiff_t>(i), Input{*msg, std::nullopt, true});
            ++i;
            continue;
        }
        NoteMessageRead(*msg);
        return msg;
    }
    if (queue.quitPending) {
        queue.quitPending = !remove;
        return Stamped(MSG{nullptr, WM_QUIT, static_cast<WPARAM>(queue.quitCode), 0, 0, {}});
    }
    if (InRange(WM_PAINT, low, high)) {
        if (const HWND window = WindowNeedingPaint(filter)) {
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
    Queue().input.push_back(Input{Stamped(MSG{window, message, wParam, lParam, 0, {}}), std::nullopt});
    return true;
}

void PostMouseInput(const MouseInput& mouse) {
    const MSG msg = Stamped(MSG{mouse.top, mouse.message, mouse.keys,
                                MAKELPARAM(static_cast<WORD>(mouse.inTop.x), static_cast<WORD>(mouse.inTop.y)), 0,
                                mouse.screen});
    auto& input = Queue().input;
    if (mouse.message == WM_MOUSEMOVE && !input.empty() && input.back().mouse &&
        input.back().mouse->message == WM_MOUSEMOVE && input.back().mouse->top == mouse.top) {
        input.back() = Input{msg, mouse};
    } else {
        input.push_back(Input{msg, mouse});
    }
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
    std::erase_if(Queue().input, [=](const Input& input) { return input.msg.hwnd == window; });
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
