/*
 * A host without a display: windows are records in windows_, input is a script of timed entries,
 * and the clock now_ is a number that WaitForEvents moves forward without sleeping. The scripting
 * calls store closures in script_ under their time. WaitForEvents jumps to the next entry or the
 * caller's deadline, whichever is earlier, and FireDue runs the due closures, which update the
 * records and append host events. Input and window entries pick their window when they fire, not
 * when they are scheduled. When nothing is left to wait for, or the next time lies past
 * closeAfterMs, the windows are asked to close.
 */
#include <winlayer/headless_host.h>
#include <winlayer/surface.h>
#ifndef __EMSCRIPTEN__
#include <winlayer/close_signals.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace winlayer {

// Leaves the error string untouched, since there is nothing here to connect to.
std::unique_ptr<Host> OpenHeadlessHost(std::string&) {
    return std::make_unique<headless::HeadlessHost>(headless::Options{});
}

}  // namespace winlayer

namespace winlayer::headless {

namespace {
// Holds a client dimension to 0..65535: -5 becomes 0 and 70000 becomes 65535.
int32_t ClampSize(int32_t value) {
    return std::clamp(value, 0, 65535);
}

// A close signal (a web page has none).
bool TakeSignal() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return TakeCloseSignal();
#endif
}
}  // namespace

HeadlessHost& Start(Options options) {
    auto host = std::make_unique<HeadlessHost>(options);
    // Taken before the move: ownership goes to InstallHost, but the object keeps its address, so
    // the reference holds for as long as that host lives.
    HeadlessHost& reference = *host;
    InstallHost(std::move(host));
    return reference;
}

void HeadlessHost::Schedule(uint64_t at, std::function<void(std::vector<HostEvent>&)> fire) {
    script_.emplace(at, Entry{std::move(fire)});
}

// The closure keeps its own copy of the event and fills in the window on firing. With no window
// open by then, the event is dropped.
void HeadlessHost::Input(uint64_t at, HostEvent event) {
    Schedule(at, [this, event](std::vector<HostEvent>& events) mutable {
        event.window = Newest();
        if (event.window != 0) {
            events.push_back(event);
        }
    });
}

namespace {
// What a key of the US layout types without Shift, for keys scripted by
// their virtual-key code.
uint32_t UnshiftedCharacter(uint32_t virtualKey) {
    // Letter key codes equal the capitals' character codes, so 'A' (65) becomes 'a' (97). Digits
    // and space equal their own characters, and other keys type nothing (0).
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        return virtualKey - 'A' + 'a';
    }
    return (virtualKey >= '0' && virtualKey <= '9') || virtualKey == ' ' ? virtualKey : 0;
}
}  // namespace

void HeadlessHost::KeyDown(uint64_t at, uint32_t virtualKey, bool repeat) {
    PressKey(at, PhysicalKeyFromVirtualKey(virtualKey), {repeat, false, UnshiftedCharacter(virtualKey)});
}

void HeadlessHost::KeyUp(uint64_t at, uint32_t virtualKey) {
    ReleaseKey(at, PhysicalKeyFromVirtualKey(virtualKey));
}

void HeadlessHost::PressKey(uint64_t at, PhysicalKey key, KeyPress press) {
    HostEvent event{HostEvent::Kind::KeyDown};
    event.physicalKey = key;
    event.repeat = press.repeat;
    event.numLock = press.numLock;
    event.character = press.character;
    Input(at, event);
}

void HeadlessHost::ReleaseKey(uint64_t at, PhysicalKey key, bool numLock) {
    HostEvent event{HostEvent::Kind::KeyUp};
    event.physicalKey = key;
    event.numLock = numLock;
    Input(at, event);
}

void HeadlessHost::LoseFocus(uint64_t at) {
    Input(at, HostEvent{HostEvent::Kind::FocusLost});
}

namespace {
// A pointer event at (x, y) in the client area.
HostEvent PointerEvent(HostEvent::Kind kind, int32_t x, int32_t y) {
    HostEvent event{kind};
    event.x = x;
    event.y = y;
    return event;
}
}  // namespace

// Both halves carry the same time, so the press must be scheduled first; only insertion order puts
// it ahead of the release.
void HeadlessHost::Click(uint64_t at, int32_t x, int32_t y, MouseButton button) {
    ButtonDown(at, x, y, button);
    ButtonUp(at, x, y, button);
}

void HeadlessHost::ButtonDown(uint64_t at, int32_t x, int32_t y, MouseButton button) {
    HostEvent event = PointerEvent(HostEvent::Kind::ButtonDown, x, y);
    event.button = button;
    Input(at, event);
}

void HeadlessHost::ButtonUp(uint64_t at, int32_t x, int32_t y, MouseButton button) {
    HostEvent event = PointerEvent(HostEvent::Kind::ButtonUp, x, y);
    event.button = button;
    Input(at, event);
}

void HeadlessHost::Wheel(uint64_t at, int32_t x, int32_t y, int32_t delta) {
    HostEvent event = PointerEvent(HostEvent::Kind::Wheel, x, y);
    event.wheelDelta = delta;
    Input(at, event);
}

void HeadlessHost::PointerMove(uint64_t at, int32_t x, int32_t y) {
    Input(at, PointerEvent(HostEvent::Kind::MouseMove, x, y));
}

// Wraps Schedule for entries that act on a window. Since `fire` runs only with a window that is
// open at that moment, the callers' windows_[window] finds an existing record and doesn't insert
// one.
void HeadlessHost::AtNewest(uint64_t at, std::function<void(HostWindow, std::vector<HostEvent>&)> fire) {
    Schedule(at, [this, fire = std::move(fire)](std::vector<HostEvent>& events) {
        if (const HostWindow window = Newest()) {
            fire(window, events);
        }
    });
}

void HeadlessHost::Resize(uint64_t at, int32_t width, int32_t height) {
    AtNewest(at, [this, width, height](HostWindow window, std::vector<HostEvent>& events) {
        NativeWindow& native = windows_[window];
        // The normal size is kept even while the window is minimized or maximized. No event goes
        // out then; a later Restore reports the new size.
        native.normal = {ClampSize(width), ClampSize(height)};
        if (native.state == ShowState::Normal) {
            HostEvent event{HostEvent::Kind::Resized, window};
            event.size = native.normal;
            events.push_back(event);
        }
    });
}

// Only reports the move: the rectangle that Placed returns stays as PlaceWindow left it.
void HeadlessHost::Move(uint64_t at, int32_t x, int32_t y) {
    AtNewest(at, [x, y](HostWindow window, std::vector<HostEvent>& events) {
        HostEvent event{HostEvent::Kind::Moved, window};
        event.x = x;
        event.y = y;
        events.push_back(event);
    });
}

void HeadlessHost::Minimize(uint64_t at) {
    AtNewest(at, [this](HostWindow window, std::vector<HostEvent>& events) {
        windows_[window].state = ShowState::Minimized;
        events.push_back(HostEvent{HostEvent::Kind::Minimized, window});
    });
}

// Leaves the normal size alone, so Restore can return to it.
void HeadlessHost::Maximize(uint64_t at) {
    AtNewest(at, [this](HostWindow window, std::vector<HostEvent>& events) {
        windows_[window].state = ShowState::Maximized;
        HostEvent event{HostEvent::Kind::Maximized, window};
        event.size = options_.maximizedClient;
        events.push_back(event);
    });
}

// Goes straight to the normal state, even for a window that was maximized before it was minimized.
void HeadlessHost::Restore(uint64_t at) {
    AtNewest(at, [this](HostWindow window, std::vector<HostEvent>& events) {
        windows_[window].state = ShowState::Normal;
        HostEvent event{HostEvent::Kind::Restored, window};
        event.size = windows_[window].normal;
        events.push_back(event);
    });
}

void HeadlessHost::Expose(uint64_t at) {
    AtNewest(at, [](HostWindow window, std::vector<HostEvent>& events) {
        events.push_back(HostEvent{HostEvent::Kind::Exposed, window});
    });
}

// Only asks: the record stays until the program calls CloseWindow.
void HeadlessHost::Close(uint64_t at) {
    AtNewest(at, [](HostWindow window, std::vector<HostEvent>& events) {
        events.push_back(HostEvent{HostEvent::Kind::CloseRequested, window});
    });
}

void HeadlessHost::Run(uint64_t at, std::function<void()> action) {
    Schedule(at, [action = std::move(action)](std::vector<HostEvent>&) { action(); });
}

std::string HeadlessHost::Title(HostWindow window) const {
    const auto found = windows_.find(window);
    return found == windows_.end() ? std::string() : found->second.title;
}

PixelRect HeadlessHost::Placed(HostWindow window) const {
    const auto found = windows_.find(window);
    return found == windows_.end() ? PixelRect{} : found->second.placed;
}

void HeadlessHost::PlaceWindow(HostWindow window, const PixelRect& client) {
    const auto found = windows_.find(window);
    if (found != windows_.end()) {
        found->second.placed = client;
        // Widened to 64 bits because the difference can overflow 32: from -2000000000 to
        // 2000000000 is 4000000000, which is clamped to 65535 before it is narrowed.
        const int64_t width = int64_t(client.right) - client.left;
        const int64_t height = int64_t(client.bottom) - client.top;
        found->second.normal = {ClampSize(static_cast<int32_t>(std::clamp<int64_t>(width, 0, 65535))),
                                ClampSize(static_cast<int32_t>(std::clamp<int64_t>(height, 0, 65535)))};
    }
}

int HeadlessHost::MovesBegun(HostWindow window) const {
    const auto found = windows_.find(window);
    return found == windows_.end() ? 0 : found->second.movesBegun;
}

void HeadlessHost::BeginMove(HostWindow window) {
    const auto found = windows_.find(window);
    if (found != windows_.end()) {
        ++found->second.movesBegun;
    }
}

CursorShape HeadlessHost::Cursor(HostWindow window) const {
    const auto found = windows_.find(window);
    return found == windows_.end() ? CursorShape::Arrow : found->second.cursor;
}

void HeadlessHost::SetCursor(HostWindow window, CursorShape shape) {
    const auto found = windows_.find(window);
    if (found != windows_.end()) {
        found->second.cursor = shape;
    }
}

// Ids only grow, so the highest key is the window opened last among those still open. Once it
// closes, the one opened before it receives the scripted input. 0 means no window.
HostWindow HeadlessHost::Newest() const {
    return windows_.empty() ? 0 : windows_.rbegin()->first;
}

HostWindow HeadlessHost::OpenWindow(const char* title, int32_t width, int32_t height, bool) {
    if (options_.refuseWindows) {
        return 0;
    }
    const HostWindow id = nextWindow_++;
    NativeWindow native;
    native.title = title;
    // A negative dimension takes the default, each on its own: -1 by 300 gives the default width
    // and a height of 300.
    native.normal = {width < 0 ? options_.defaultClient.width : ClampSize(width),
                     height < 0 ? options_.defaultClient.height : ClampSize(height)};
    windows_.emplace(id, native);
    return id;
}

// Returns the client size for the new state and sends no event, unlike the scripted state changes.
// Minimized and unknown windows get an empty size.
ClientSize HeadlessHost::Show(HostWindow window, ShowState state) {
    const auto found = windows_.find(window);
    if (found == windows_.end()) {
        return {};
    }
    found->second.state = state;
    switch (state) {
    case ShowState::Minimized:
        return {};
    case ShowState::Maximized:
        return options_.maximizedClient;
    default:
        return found->second.normal;
    }
}

void HeadlessHost::CloseWindow(HostWindow window) {
    windows_.erase(window);
}

// Draws nothing and just tallies calls and pixels; a pixel covered by two of the rectangles counts
// twice.
void HeadlessHost::Present(HostWindow, const Surface&, std::span<const PixelRect> changed) {
    ++presentations_;
    for (const PixelRect& rect : changed) {
        presentedPixels_ += static_cast<uint64_t>(rect.Area());
    }
}

bool HeadlessHost::FireDue(std::vector<HostEvent>& events) {
    bool fired = false;
    while (!script_.empty() && script_.begin()->first <= now_) {
        // Taken out of the script before it runs, because the closure may schedule more entries.
        // Those due by now_ run in this same loop.
        Entry entry = std::move(script_.begin()->second);
        script_.erase(script_.begin());
        entry.fire(events);
        fired = true;
    }
    // True even if the closures appended no events, so the wait still returns to let the caller
    // see what an action changed.
    return fired;
}

void HeadlessHost::CloseAll(std::vector<HostEvent>& events) {
    // Set even with no window open, so that WaitForEvents makes its own close request at most
    // once.
    closeRequested_ = true;
    for (const auto& [window, native] : windows_) {
        events.push_back(HostEvent{HostEvent::Kind::CloseRequested, window});
    }
}

// Returns after one step of the clock. With now_ at 0, a deadline of 500 and an entry at 200, the
// clock goes to 200 and the entry fires; the next call can go on to 500.
void HeadlessHost::WaitForEvents(std::optional<uint64_t> deadlineMs, std::vector<HostEvent>& events) {
    if (TakeSignal()) {
        CloseAll(events);
        return;
    }
    // Past this test, the deadline and the first entry both lie after now_, so the jump below
    // can't turn the clock back.
    if (FireDue(events) || (deadlineMs && *deadlineMs <= now_)) {
        return;
    }
    std::optional<uint64_t> next = deadlineMs;
    if (!script_.empty()) {
        next = next ? std::min(*next, script_.begin()->first) : script_.begin()->first;
    }
    // With closeAfterMs at 1000 and the next time at 5000, the first call stops at 1000 and
    // requests the close. Later calls go on to 5000, giving the program time to shut down.
    if (!next || *next > options_.closeAfterMs) {
        if (!closeRequested_) {
            // With nothing to wait for, the clock stays where it is; max keeps it from going back
            // when it is already past the limit.
            now_ = std::max(now_, next ? options_.closeAfterMs : now_);
            CloseAll(events);
            return;
        }
        if (!next) {
            // Nothing can ever happen again: stop instead of hanging.
            std::fprintf(stderr, "headless host: the program ignored the close request and waits for nothing\n");
            std::exit(3);
        }
    }
    now_ = *next;
    FireDue(events);
}

}  // namespace winlayer::headless
