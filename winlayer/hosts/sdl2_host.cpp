// SDL2 host: the layer's windows as real desktop windows.
//
// Supports: titled windows, resizable or not, 800 x 600 by default; placing
// them (position and size) where the layer asks; showing normal, minimised
// and maximised; the first display's size and usable area, and the bounding
// box of all displays; keys by SDL scancode (the physical key), with
// auto-repeat, NumLock from the key event's modifiers, and the character
// from the text event SDL sends right after the press (the key's unshifted
// ASCII character when none follows); the left, right and middle buttons,
// the wheel and mouse motion in client coordinates, SDL's system cursors; size changes, moves, minimise, maximise and restore;
// exposure (the back buffer is shown
// again); the window manager's close button and SIGINT/SIGTERM as close
// requests; focus loss; message boxes. Video drivers: x11, or wayland when X11 is not
// there, or whatever SDL_VIDEODRIVER names.
// Presentation copies only the changed rectangles of the back buffer into
// SDL's window surface, which is shared memory (framebuffer acceleration is
// turned off), and pushes just those rectangles to the screen. On X11 the
// host sleeps in poll() on the display connection between events.
// Does not support: characters that an input method composes from several
// keys (only the first character of a text event counts), further mouse
// buttons, the horizontal wheel, high-DPI scaling.
// A display that goes away ends the process with a non-zero status (Xlib's
// fatal-error path), never a hang.
#include <winlayer/close_signals.h>
#include <winlayer/sdl2_host.h>
#include <winlayer/surface.h>

#include "sdl2_cursors.h"

#include <windows.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
// X.h's constant of that name would hide the layer's enum.
#undef CursorShape
#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

namespace winlayer {

namespace {

constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 600;
constexpr int kLargestWindow = 16384;  // SDL refuses windows larger than this

// The first code point of a UTF-8 string (0 when it is empty or malformed).
uint32_t FirstCodePoint(const char* text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    if (bytes[0] < 0x80) {
        return bytes[0];
    }
    const int length = bytes[0] >= 0xF0 ? 4 : bytes[0] >= 0xE0 ? 3 : bytes[0] >= 0xC0 ? 2 : 0;
    uint32_t code = bytes[0] & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        if ((bytes[i] & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (bytes[i] & 0x3Fu);
    }
    return length == 0 ? 0 : code;
}

class Sdl2Host final : public Host {
public:
    explicit Sdl2Host(int closeSignalFd) : closeSignalFd_(closeSignalFd) {}

    ~Sdl2Host() override {
        for (const auto& [id, window] : windows_) {
            SDL_DestroyWindow(window);
        }
        cursors_.Free();
        SDL_Quit();
    }

    uint64_t NowMs() override { return SDL_GetTicks64(); }

    HostWindow OpenWindow(const char* title, int32_t width, int32_t height, bool resizable) override {
        const Uint32 flags = SDL_WINDOW_HIDDEN | (resizable ? SDL_WINDOW_RESIZABLE : 0);
        SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                              width < 0 ? kDefaultWidth : std::clamp(width, 1, kLargestWindow),
                                              height < 0 ? kDefaultHeight : std::clamp(height, 1, kLargestWindow),
                                              flags);
        if (window == nullptr) {
            return 0;
        }
        const HostWindow id = SDL_GetWindowID(window);
        windows_[id] = window;
        if (display_ == nullptr) {
            SDL_SysWMinfo info;
            SDL_VERSION(&info.version);
            if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
                display_ = info.info.x11.display;
            }
        }
        return id;
    }

    ClientSize Show(HostWindow id, ShowState state) override {
        SDL_Window* window = Find(id);
        if (window == nullptr) {
            return {};
        }
        switch (state) {
        case ShowState::Hidden:
            SDL_HideWindow(window);
            break;
        case ShowState::Normal:
            SDL_ShowWindow(window);
            SDL_RestoreWindow(window);
            break;
        case ShowState::Minimized:
            SDL_ShowWindow(window);
            SDL_MinimizeWindow(window);
            break;
        case ShowState::Maximized:
            SDL_ShowWindow(window);
            SDL_MaximizeWindow(window);
            break;
        }
        return SizeOf(window);
    }

    void CloseWindow(HostWindow id) override {
        if (SDL_Window* window = Find(id)) {
            SDL_DestroyWindow(window);
            windows_.erase(id);
            cursors_.Forget(id);
        }
    }

    void Present(HostWindow id, const Surface& backBuffer, std::span<const PixelRect> changed) override {
        SDL_Window* window = Find(id);
        SDL_Surface* screen = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
        if (screen == nullptr || !backBuffer.HasPixels()) {
            return;
        }
        const PixelRect limit = Intersect(backBuffer.Bounds(), PixelRect{0, 0, screen->w, screen->h});
        rects_.clear();
        for (const PixelRect& rect : changed) {
            const PixelRect part = Intersect(rect, limit);
            if (!part.Empty()) {
                Copy(backBuffer, screen, part);
                rects_.push_back(SDL_Rect{part.left, part.top, part.right - part.left, part.bottom - part.top});
            }
        }
        if (!rects_.empty()) {
            SDL_UpdateWindowSurfaceRects(window, rects_.data(), static_cast<int>(rects_.size()));
        }
    }

    void WaitForEvents(std::optional<uint64_t> deadlineMs, std::vector<HostEvent>& events) override {
        if (TakeCloseSignalFrom(closeSignalFd_)) {
            RequestClose(events);
            return;
        }
        int timeout = -1;
        if (deadlineMs) {
            const uint64_t now = NowMs();
            timeout = *deadlineMs <= now ? 0 : static_cast<int>(std::min<uint64_t>(*deadlineMs - now, 1u << 30));
        }
        // A close signal is seen within 100 ms.
        const int limit = timeout < 0 || timeout > 100 ? 100 : timeout;
        if (display_ == nullptr) {
            WaitThroughSdl(limit, events);
            return;
        }
        // On X11, wait on the connection itself: SDL's own wait asks the
        // server again and again, which costs more than the whole frame.
        if (!Drain(events) && timeout != 0 && XEventsQueued(display_, QueuedAlready) == 0) {
            XFlush(display_);
            pollfd fds[2] = {{ConnectionNumber(display_), POLLIN, 0}, {closeSignalFd_, POLLIN, 0}};
            if (poll(fds, closeSignalFd_ >= 0 ? 2 : 1, limit) == 0) {
                return;
            }
            if (fds[1].revents != 0 && TakeCloseSignalFrom(closeSignalFd_)) {
                RequestClose(events);
                return;
            }
        }
        SDL_PumpEvents();
        Drain(events);
    }

    ScreenGeometry Screen() override {
        SDL_Rect bounds;
        SDL_Rect usable;
        if (SDL_GetDisplayBounds(0, &bounds) != 0) {
            return Host::Screen();
        }
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
            usable = bounds;
        }
        PixelRect all = AsPixelRect(bounds);
        for (int display = 1; display < SDL_GetNumVideoDisplays(); ++display) {
            SDL_Rect other;
            if (SDL_GetDisplayBounds(display, &other) == 0) {
                all = Union(all, AsPixelRect(other));
            }
        }
        return ScreenGeometry{AsPixelRect(bounds), AsPixelRect(usable), all};
    }

    void PlaceWindow(HostWindow id, const PixelRect& client) override {
        if (SDL_Window* window = Find(id)) {
            SDL_SetWindowPosition(window, client.left, client.top);
            SDL_SetWindowSize(window, std::clamp(client.right - client.left, 1, kLargestWindow),
                              std::clamp(client.bottom - client.top, 1, kLargestWindow));
        }
    }

    void Sleep(uint32_t ms) override { SDL_Delay(ms); }

    void SetCursor(HostWindow id, CursorShape shape) override {
        if (Find(id) != nullptr) {
            cursors_.Set(id, shape);
        }
    }

private:
    void RequestClose(std::vector<HostEvent>& events) const {
        for (const auto& [id, window] : windows_) {
            events.push_back(HostEvent{HostEvent::Kind::CloseRequested, id});
        }
    }

    // Translates what SDL has already queued; false when there was nothing.
    bool Drain(std::vector<HostEvent>& events) {
        SDL_Event event;
        bool any = false;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
            Translate(event, events);
            any = true;
        }
        return any;
    }

    void WaitThroughSdl(int timeout, std::vector<HostEvent>& events) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, timeout) == 0) {
            return;
        }
        Translate(event, events);
        SDL_PumpEvents();
        Drain(events);
    }

    static PixelRect AsPixelRect(const SDL_Rect& rect) {
        return PixelRect{rect.x, rect.y, rect.x + rect.w, rect.y + rect.h};
    }

    SDL_Window* Find(HostWindow id) const {
        const auto found = windows_.find(id);
        return found == windows_.end() ? nullptr : found->second;
    }

    static ClientSize SizeOf(SDL_Window* window) {
        ClientSize size;
        SDL_GetWindowSize(window, &size.width, &size.height);
        return size;
    }

    static void Copy(const Surface& from, SDL_Surface* to, const PixelRect& rect) {
        const size_t bytes = static_cast<size_t>(rect.right - rect.left) * 4;
        const bool sameLayout = to->format->format == SDL_PIXELFORMAT_RGB888 ||
                                to->format->format == SDL_PIXELFORMAT_ARGB8888;
        if (sameLayout) {
            auto* base = static_cast<uint8_t*>(to->pixels);
            for (int32_t y = rect.top; y < rect.bottom; ++y) {
                std::memcpy(base + static_cast<size_t>(y) * static_cast<size_t>(to->pitch) +
                                static_cast<size_t>(rect.left) * 4,
                            from.Row(y) + rect.left, bytes);
            }
            return;
        }
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint32_t*>(from.Row(0)), from.Width(), from.Height(), 32, from.Width() * 4,
            SDL_PIXELFORMAT_RGB888);
        if (source != nullptr) {
            SDL_Rect area{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
            SDL_Rect target = area;
            SDL_BlitSurface(source, &area, to, &target);
            SDL_FreeSurface(source);
        }
    }

    void Translate(const SDL_Event& event, std::vector<HostEvent>& events) {
        bool keyDownLast = false;
        switch (event.type) {
        case SDL_QUIT:
            RequestClose(events);
            break;
        case SDL_WINDOWEVENT:
            TranslateWindowEvent(event.window, events);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            HostEvent out{event.type == SDL_KEYDOWN ? HostEvent::Kind::KeyDown : HostEvent::Kind::KeyUp,
                          event.key.windowID};
            out.physicalKey = static_cast<PhysicalKey>(event.key.keysym.scancode);
            out.repeat = event.key.repeat != 0;
            out.numLock = (event.key.keysym.mod & KMOD_NUM) != 0;
            // The unshifted character of the key until a text event right
            // after it tells what the press really typed.
            const SDL_Keycode symbol = event.key.keysym.sym;
            if (event.type == SDL_KEYDOWN && symbol >= 0x20 && symbol < 0x7F) {
                out.character = static_cast<uint32_t>(symbol);
            }
            events.push_back(out);
            keyDownLast = event.type == SDL_KEYDOWN;
            break;
        }
        case SDL_TEXTINPUT:
            if (textFollowsKeyDown_ && !events.empty() && events.back().window == event.text.windowID) {
                events.back().character = FirstCodePoint(event.text.text);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            TranslateButton(event.button, events);
            break;
        case SDL_MOUSEWHEEL:
            TranslateWheel(event.wheel, events);
            break;
        case SDL_MOUSEMOTION: {
            HostEvent out{HostEvent::Kind::MouseMove, event.motion.windowID};
            out.x = event.motion.x;
            out.y = event.motion.y;
            events.push_back(out);
            break;
        }
        default:
            break;
        }
        textFollowsKeyDown_ = keyDownLast;
    }

    static void TranslateButton(const SDL_MouseButtonEvent& button, std::vector<HostEvent>& events) {
        HostEvent out{button.type == SDL_MOUSEBUTTONDOWN ? HostEvent::Kind::ButtonDown : HostEvent::Kind::ButtonUp,
                      button.windowID};
        switch (button.button) {
        case SDL_BUTTON_LEFT:
            out.button = MouseButton::Left;
            break;
        case SDL_BUTTON_RIGHT:
            out.button = MouseButton::Right;
            break;
        case SDL_BUTTON_MIDDLE:
            out.button = MouseButton::Middle;
            break;
        default:
            return;
        }
        out.x = button.x;
        out.y = button.y;
        // SDL stamps events with the low 32 bits of the host's clock.
        const uint64_t now = SDL_GetTicks64();
        const uint64_t late = static_cast<uint32_t>(static_cast<uint32_t>(now) - button.timestamp);
        out.timeMs = late > now ? 0 : now - late;
        events.push_back(out);
    }

    // SDL counts notches, positive away from the user (flipped back when
    // the system scrolls "naturally"); the pointer is where it was last.
    static void TranslateWheel(const SDL_MouseWheelEvent& wheel, std::vector<HostEvent>& events) {
        const int32_t notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
        if (notches == 0) {
            return;
        }
        HostEvent out{HostEvent::Kind::Wheel, wheel.windowID};
        SDL_GetMouseState(&out.x, &out.y);
        out.wheelDelta = static_cast<int32_t>(std::clamp(notches, -1000, 1000)) * kWheelNotch;
        events.push_back(out);
    }

    void TranslateWindowEvent(const SDL_WindowEvent& event, std::vector<HostEvent>& events) {
        SDL_Window* window = Find(event.windowID);
        if (window == nullptr) {
            return;
        }
        HostEvent out{HostEvent::Kind::Exposed, event.windowID};
        switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            out.kind = HostEvent::Kind::Resized;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            out.kind = HostEvent::Kind::Minimized;
            break;
        case SDL_WINDOWEVENT_MAXIMIZED:
            out.kind = HostEvent::Kind::Maximized;
            break;
        case SDL_WINDOWEVENT_RESTORED:
            out.kind = HostEvent::Kind::Restored;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            out.kind = HostEvent::Kind::Exposed;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            out.kind = HostEvent::Kind::CloseRequested;
            break;
        case SDL_WINDOWEVENT_MOVED:
            out.kind = HostEvent::Kind::Moved;
            out.x = event.data1;
            out.y = event.data2;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out.kind = HostEvent::Kind::FocusLost;
            break;
        case SDL_WINDOWEVENT_ENTER:
            cursors_.Entered(event.windowID);
            return;
        default:
            return;
        }
        out.size = SizeOf(window);
        events.push_back(out);
    }

    std::map<HostWindow, SDL_Window*> windows_;
    sdl2::Cursors cursors_;
    std::vector<SDL_Rect> rects_;
    Display* display_ = nullptr;  // the X11 connection, when SDL runs on X11
    int closeSignalFd_;
    bool textFollowsKeyDown_ = false;  // the last event translated was a key press
};

// Desktop video drivers only: SDL's console drivers (KMS/DRM and the like)
// would take over the screen instead of opening a window. A driver named in
// SDL_VIDEODRIVER is used as asked.
bool StartVideo(std::string& reason) {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (chosen != nullptr && chosen[0] != '\0') {
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        reason = SDL_GetError();
        return started;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        return true;
    }
    reason = SDL_GetError();
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland != nullptr && wayland[0] != '\0') {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    return false;
}

}  // namespace

std::unique_ptr<Host> OpenSdl2Host(std::string& error, int closeSignalFd) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    std::string reason;
    if (SDL_Init(SDL_INIT_EVENTS) != 0 || !StartVideo(reason)) {
        const char* display = std::getenv("DISPLAY");
        error = display != nullptr && display[0] != '\0'
                    ? std::string("cannot open display \"") + display + "\" (" + reason + ")"
                    : std::string("cannot open a display: DISPLAY is not set (") + reason + ")";
        SDL_Quit();
        return nullptr;
    }
    return std::make_unique<Sdl2Host>(closeSignalFd);
}

}  // namespace winlayer

extern "C" __attribute__((visibility("default"))) winlayer::Host* winlayer_open_sdl2_host(std::string* error,
                                                                                          int closeSignalFd) {
    return winlayer::OpenSdl2Host(*error, closeSignalFd).release();
}
