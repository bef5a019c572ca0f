// Pointer and keyboard of one Wayland seat: see wayland_input.cpp.
#pragma once

#include "wayland_window.h"

#include <winlayer/host.h>

#include "event_clock.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

struct wl_array;
struct wl_compositor;
struct wl_seat;
struct wl_shm;
struct wl_surface;
struct wl_pointer;
struct wl_keyboard;
struct wl_cursor_theme;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace winlayer::wayland {

// Offers the pointer on a window's surface to the frame the window draws
// itself: true when the frame takes it, else (x, y) are made the client
// area's.
using FramePointer =
    std::function<bool(wl_surface*, WaylandWindow::PointerAction, int32_t& x, int32_t& y, uint32_t serial)>;

class Seat {
public:
    // `windowOf` names the layer's window for one of the host's surfaces (0
    // for any other surface); input is appended to `events`; `now` is the
    // layer's clock; `frame` sees the pointer first.
    Seat(wl_seat* seat, wl_compositor* compositor, wl_shm* shm, std::function<HostWindow(wl_surface*)> windowOf,
         std::vector<HostEvent>& events, std::function<uint64_t()> now, FramePointer frame);
    ~Seat();
    Seat(const Seat&) = delete;
    Seat& operator=(const Seat&) = delete;

    // When the held key repeats next, if one does.
    std::optional<uint64_t> NextRepeatMs() const;
    // Appends the repeat that is due, if any: at most one per call, so that a
    // program that was busy gets one repeat, not a burst.
    void RepeatDue(uint64_t nowMs);
    // A surface that is going away: input stops going to it.
    void Forget(wl_surface* surface);
    // The pointer's shape over the window, shown now if the pointer is there.
    void ShowCursor(HostWindow window, CursorShape shape);
    // The serial of the last button press, which a move started from it
    // names.
    uint32_t PressSerial() const { return pressSerial_; }

private:
    static void OnCapabilities(void* data, wl_seat* seat, uint32_t capabilities);
    static void OnName(void* data, wl_seat* seat, const char* name);
    static void OnPointerEnter(void* data, wl_pointer* pointer, uint32_t serial, wl_surface* surface, int32_t x,
                               int32_t y);
    static void OnPointerLeave(void* data, wl_pointer* pointer, uint32_t serial, wl_surface* surface);
    static void OnPointerMotion(void* data, wl_pointer* pointer, uint32_t time, int32_t x, int32_t y);
    static void OnPointerButton(void* data, wl_pointer* pointer, uint32_t serial, uint32_t time, uint32_t button,
                                uint32_t state);
    static void OnPointerAxis(void* data, wl_pointer* pointer, uint32_t time, uint32_t axis, int32_t value);
    static void OnKeymap(void* data, wl_keyboard* keyboard, uint32_t format, int32_t fd, uint32_t size);
    static void OnKeyboardEnter(void* data, wl_keyboard* keyboard, uint32_t serial, wl_surface* surface,
                                wl_array* keys);
    static void OnKeyboardLeave(void* data, wl_keyboard* keyboard, uint32_t serial, wl_surface* surface);
    static void OnKey(void* data, wl_keyboard* keyboard, uint32_t serial, uint32_t time, uint32_t key,
                      uint32_t state);
    static void OnModifiers(void* data, wl_keyboard* keyboard, uint32_t serial, uint32_t depressed,
                            uint32_t latched, uint32_t locked, uint32_t group);
    static void OnRepeatInfo(void* data, wl_keyboard* keyboard, int32_t rate, int32_t delay);

    HostEvent KeyEvent(HostEvent::Kind kind, uint32_t key, bool repeat = false) const;
    void PointerEvent(HostEvent::Kind kind, uint32_t serial = 0, MouseButton button = MouseButton::Left,
                      int32_t wheelDelta = 0, std::optional<uint64_t> timeMs = std::nullopt);
    // Shows, as of the enter event's serial, the arrow over the frame and
    // the window's shape over its client area.
    void SetCursor();

    wl_seat* seat_;
    wl_compositor* compositor_;
    wl_shm* shm_;
    std::function<HostWindow(wl_surface*)> windowOf_;
    std::vector<HostEvent>& events_;
    std::function<uint64_t()> now_;
    FramePointer frame_;

    wl_pointer* pointer_ = nullptr;
    wl_surface* pointerFocus_ = nullptr;
    int32_t pointerX_ = 0;
    int32_t pointerY_ = 0;
    uint32_t enterSerial_ = 0;
    uint32_t pressSerial_ = 0;
    bool pointerInClient_ = false;  // over the client area, not the frame
    EventClock eventClock_;  // the compositor's timestamps on the layer's clock
    int64_t wheelRest_ = 0;  // wl_fixed_t scroll distance short of a notch
    wl_cursor_theme* cursorTheme_ = nullptr;
    wl_surface* cursorSurface_ = nullptr;
    std::map<HostWindow, CursorShape> cursorShapes_;

    wl_keyboard* keyboard_ = nullptr;
    wl_surface* keyboardFocus_ = nullptr;
    xkb_context* xkb_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
    xkb_state* keyState_ = nullptr;
    int32_t repeatIntervalMs_ = 0;  // 0: the compositor wants no repeats
    int32_t repeatDelayMs_ = 0;
    std::optional<uint32_t> repeatingKey_;
    uint64_t nextRepeatMs_ = 0;
};

}  // namespace winlayer::wayland
