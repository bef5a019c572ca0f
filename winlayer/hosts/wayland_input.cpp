// Input for the Wayland host, from one wl_seat (bound at version 4).
//
// Supports: the pointer's enter, motion and left button on the host's own
// surfaces, in surface-local coordinates, with the theme's arrow cursor
// (libwayland-cursor's built-in one when no theme is installed); the
// keyboard with the compositor's keymap through xkbcommon: the physical key
// from the evdev code, the character it types with the current modifiers
// (UTF-32, 0 for none), NumLock; loss of keyboard focus; key repeat, which
// Wayland leaves to the client, timed from wl_keyboard.repeat_info on the
// layer's clock for keys the keymap says repeat, stopped on release or loss
// of focus.
// Does not support: other buttons, the wheel, touch, tablets, more than one
// seat, compose sequences or input methods.
#include "wayland_input.h"

#include <wayland-client.h>
#include <wayland-cursor.h>
#include <xkbcommon/xkbcommon.h>

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace winlayer::wayland {

namespace {

// Rounds down, where a plain cast would round towards zero: a position of -0.5, possible during a
// drag past the left or top edge, becomes -1 and stays outside the surface instead of turning into
// 0.
int32_t SurfaceCoordinate(wl_fixed_t value) {
    return static_cast<int32_t>(std::floor(wl_fixed_to_double(value)));
}

constexpr uint32_t kXkbKeycodeOffset = 8;  // xkb keycode = evdev code + 8

}  // namespace

// Takes over `seat`, which the destructor destroys, but only borrows the compositor, the shm and
// `events`, so these must outlive the object. No pointer or keyboard exists yet when this returns:
// OnCapabilities creates them once the display's events are dispatched.
Seat::Seat(wl_seat* seat, wl_compositor* compositor, wl_shm* shm, std::function<HostWindow(wl_surface*)> windowOf,
           std::vector<HostEvent>& events, std::function<uint64_t()> now, FramePointer frame)
    : seat_(seat),
      compositor_(compositor),
      shm_(shm),
      windowOf_(std::move(windowOf)),
      events_(events),
      now_(std::move(now)),
      frame_(std::move(frame)) {
    xkb_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    // libwayland keeps the listener's address rather than a copy, so the table has to be static.
    // The same holds for the pointer and keyboard tables in OnCapabilities.
    static const wl_seat_listener listener = {
        .capabilities = &Seat::OnCapabilities,
        .name = &Seat::OnName,
    };
    wl_seat_add_listener(seat_, &listener, this);
}

// The cursor surface goes before the theme, because the buffer attached to it belongs to the
// theme. The xkb unref calls accept null, so a seat that never received a keymap needs no checks
// here.
Seat::~Seat() {
    if (pointer_ != nullptr) {
        wl_pointer_destroy(pointer_);
    }
    if (keyboard_ != nullptr) {
        wl_keyboard_destroy(keyboard_);
    }
    if (cursorSurface_ != nullptr) {
        wl_surface_destroy(cursorSurface_);
    }
    if (cursorTheme_ != nullptr) {
        wl_cursor_theme_destroy(cursorTheme_);
    }
    xkb_state_unref(keyState_);
    xkb_keymap_unref(keymap_);
    xkb_context_unref(xkb_);
    wl_seat_destroy(seat_);
}

// The compositor sends the full set of capabilities again whenever it changes. Comparing each bit
// with the object already held means that a repeated announcement creates nothing twice, and that
// a device which is unplugged and plugged in again gets a new object.
void Seat::OnCapabilities(void* data, wl_seat*, uint32_t capabilities) {
    auto* self = static_cast<Seat*>(data);
    const bool pointer = (capabilities & WL_SEAT_CAPABILITY_POINTER) != 0;
    const bool keyboard = (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
    if (pointer && self->pointer_ == nullptr) {
        // The callbacks that later protocol versions add stay null. That holds only while the seat
        // is bound at version 4, since libwayland aborts when an event arrives for a null
        // callback.
        static const wl_pointer_listener listener = {
            .enter = &Seat::OnPointerEnter,
            .leave = &Seat::OnPointerLeave,
            .motion = &Seat::OnPointerMotion,
            .button = &Seat::OnPointerButton,
            .axis = &Seat::OnPointerAxis,
        };
        self->pointer_ = wl_seat_get_pointer(self->seat_);
        wl_pointer_add_listener(self->pointer_, &listener, self);
    } else if (!pointer && self->pointer_ != nullptr) {
        wl_pointer_destroy(self->pointer_);
        self->pointer_ = nullptr;
        self->pointerFocus_ = nullptr;
    }
    if (keyboard && self->keyboard_ == nullptr) {
        static const wl_keyboard_listener listener = {
            .keymap = &Seat::OnKeymap,
            .enter = &Seat::OnKeyboardEnter,
            .leave = &Seat::OnKeyboardLeave,
            .key = &Seat::OnKey,
            .modifiers = &Seat::OnModifiers,
            .repeat_info = &Seat::OnRepeatInfo,
        };
        self->keyboard_ = wl_seat_get_keyboard(self->seat_);
        wl_keyboard_add_listener(self->keyboard_, &listener, self);
    } else if (!keyboard && self->keyboard_ != nullptr) {
        wl_keyboard_destroy(self->keyboard_);
        self->keyboard_ = nullptr;
        self->keyboardFocus_ = nullptr;
        // No release will come from a keyboard that is gone, so a key held at that moment would
        // otherwise repeat without end.
        self->repeatingKey_.reset();
    }
}

void Seat::OnName(void*, wl_seat*, const char*) {}

// Must run while `surface` is still known to the host, since the focus pointers are later handed
// to windowOf_ and to the frame. Key repeat stops only if this surface had the keyboard; a key
// held in another window goes on repeating.
void Seat::Forget(wl_surface* surface) {
    if (pointerFocus_ == surface) {
        pointerFocus_ = nullptr;
    }
    if (keyboardFocus_ == surface) {
        keyboardFocus_ = nullptr;
        repeatingKey_.reset();
    }
}

namespace {

// The cursor theme's name for each shape but Hidden, in CursorShape's order.
constexpr const char* kThemeCursors[] = {
    "left_ptr",   "xterm",  "watch",    "crosshair", "sb_up_arrow", "bottom_right_corner", "bottom_left_corner",
    "sb_h_double_arrow", "sb_v_double_arrow", "fleur", "X_cursor", "hand2", "left_ptr_watch", "question_arrow",
};

// Scroll distance of one wheel notch (wl_fixed_t: 10 surface units, as
// compositors report a notch).
constexpr int64_t kNotchDistance = 10 * 256;

}  // namespace

void Seat::ShowCursor(HostWindow window, CursorShape shape) {
    // Remembered even when the pointer is elsewhere, so that SetCursor finds the shape when the
    // pointer next reaches the window's client area.
    cursorShapes_[window] = shape;
    if (pointerFocus_ != nullptr && windowOf_(pointerFocus_) == window) {
        SetCursor();
    }
}

// Callers make sure that pointerFocus_ is one of the host's surfaces. Each failure on the way (no
// theme, no such cursor, no buffer) returns before any request is sent, which leaves the previous
// cursor in place.
void Seat::SetCursor() {
    if (pointer_ == nullptr) {
        return;
    }
    const auto found = cursorShapes_.find(windowOf_(pointerFocus_));
    // A window for which ShowCursor was never called gets the arrow, as does the frame around any
    // window.
    const CursorShape shape = !pointerInClient_ || found == cursorShapes_.end() ? CursorShape::Arrow : found->second;
    if (shape == CursorShape::Hidden) {
        // A null surface is the protocol's way of hiding the pointer. The compositor ignores the
        // request unless the serial is that of the latest enter event, which is why OnPointerEnter
        // stores it first.
        wl_pointer_set_cursor(pointer_, enterSerial_, nullptr, 0, 0);
        return;
    }
    if (cursorTheme_ == nullptr) {
        // Loaded on first use and kept for the life of the seat. A failed load leaves null, so the
        // next call tries again.
        cursorTheme_ = wl_cursor_theme_load(nullptr, 24, shm_);
    }
    if (cursorTheme_ == nullptr) {
        return;
    }
    // The cast is a valid index only because Hidden, which has no entry in the table, has already
    // returned above.
    wl_cursor* cursor = wl_cursor_theme_get_cursor(cursorTheme_, kThemeCursors[static_cast<size_t>(shape)]);
    if (cursor == nullptr) {
        cursor = wl_cursor_theme_get_cursor(cursorTheme_, "left_ptr");
    }
    if (cursor == nullptr || cursor->image_count == 0) {
        return;
    }
    // Only the first image is used, so an animated cursor such as the watch stands still.
    wl_cursor_image* image = cursor->images[0];
    // The buffer stays the theme's property and must not be destroyed here.
    wl_buffer* buffer = wl_cursor_image_get_buffer(image);
    if (buffer == nullptr) {
        return;
    }
    if (cursorSurface_ == nullptr) {
        cursorSurface_ = wl_compositor_create_surface(compositor_);
    }
    wl_pointer_set_cursor(pointer_, enterSerial_, cursorSurface_, static_cast<int32_t>(image->hotspot_x),
                          static_cast<int32_t>(image->hotspot_y));
    wl_surface_attach(cursorSurface_, buffer, 0, 0);
    wl_surface_damage_buffer(cursorSurface_, 0, 0, static_cast<int32_t>(image->width),
                             static_cast<int32_t>(image->height));
    wl_surface_commit(cursorSurface_);
}

// The frame sees the left button's presses and releases, and where the
// pointer is for everything else; what it takes goes no further, and over
// it the pointer is the arrow.
void Seat::PointerEvent(HostEvent::Kind kind, uint32_t serial, MouseButton button, int32_t wheelDelta,
                        std::optional<uint64_t> timeMs) {
    // Motion and buttons can still arrive after Forget or after entering a foreign surface. The
    // focus is null then, windowOf_ gives 0 and the event is dropped.
    const HostWindow window = windowOf_(pointerFocus_);
    if (window == 0) {
        return;
    }
    using Action = WaylandWindow::PointerAction;
    const bool left = button == MouseButton::Left;
    // A right or middle button reaches the frame as a mere Move, so it can't press a caption
    // button, but it is still dropped when the frame takes the position.
    const Action action = kind == HostEvent::Kind::ButtonDown && left ? Action::Press
                          : kind == HostEvent::Kind::ButtonUp && left ? Action::Release
                                                                      : Action::Move;
    // Copies, because frame_ shifts them to client coordinates when it declines the event. With
    // edges of 4 on the left and 20 on top, (104, 120) becomes (100, 100), while pointerX_ and
    // pointerY_ stay relative to the surface for the next call.
    int32_t x = pointerX_;
    int32_t y = pointerY_;
    const bool inClient = !frame_(pointerFocus_, action, x, y, serial);
    // The cursor is sent again only when the pointer crosses between frame and client area, not on
    // every motion. This comes before the return below so that moving onto the frame restores the
    // arrow.
    if (inClient != pointerInClient_) {
        pointerInClient_ = inClient;
        SetCursor();
    }
    if (!inClient) {
        return;
    }
    HostEvent event{kind, window};
    event.x = x;
    event.y = y;
    event.button = button;
    event.wheelDelta = wheelDelta;
    event.timeMs = timeMs;
    events_.push_back(event);
}

void Seat::OnPointerEnter(void* data, wl_pointer*, uint32_t serial, wl_surface* surface, int32_t x, int32_t y) {
    auto* self = static_cast<Seat*>(data);
    self->pointerFocus_ = self->windowOf_(surface) != 0 ? surface : nullptr;
    if (self->pointerFocus_ == nullptr) {
        return;
    }
    self->enterSerial_ = serial;
    self->pointerInClient_ = false;
    // The protocol leaves the cursor undefined after an enter until the client sets it.
    // PointerEvent calls SetCursor only on a change from the false set above, so without this call
    // a pointer entering over the frame would have no defined image.
    self->SetCursor();
    self->pointerX_ = SurfaceCoordinate(x);
    self->pointerY_ = SurfaceCoordinate(y);
    self->PointerEvent(HostEvent::Kind::MouseMove);
}

void Seat::OnPointerLeave(void* data, wl_pointer*, uint32_t, wl_surface*) {
    auto* self = static_cast<Seat*>(data);
    if (self->pointerFocus_ != nullptr) {
        int32_t x = self->pointerX_;
        int32_t y = self->pointerY_;
        // Lets the frame drop a button it holds pressed, and has to happen while pointerFocus_
        // still names the surface. The result and the shifted coordinates are of no use here, and
        // the program gets no event for the leave.
        self->frame_(self->pointerFocus_, WaylandWindow::PointerAction::Leave, x, y, 0);
    }
    self->pointerFocus_ = nullptr;
}

void Seat::OnPointerMotion(void* data, wl_pointer*, uint32_t, int32_t x, int32_t y) {
    auto* self = static_cast<Seat*>(data);
    self->pointerX_ = SurfaceCoordinate(x);
    self->pointerY_ = SurfaceCoordinate(y);
    self->PointerEvent(HostEvent::Kind::MouseMove);
}

void Seat::OnPointerButton(void* data, wl_pointer*, uint32_t serial, uint32_t time, uint32_t button,
                           uint32_t state) {
    auto* self = static_cast<Seat*>(data);
    MouseButton which = MouseButton::Left;
    if (button == BTN_RIGHT) {
        which = MouseButton::Right;
    } else if (button == BTN_MIDDLE) {
        which = MouseButton::Middle;
    } else if (button != BTN_LEFT) {
        return;
    }
    const bool pressed = state == WL_POINTER_BUTTON_STATE_PRESSED;
    if (pressed) {
        // Stored before the event is passed on, for any of the three buttons, and left alone on
        // release, so PressSerial still names the press while the button is held.
        self->pressSerial_ = serial;
    }
    self->PointerEvent(pressed ? HostEvent::Kind::ButtonDown : HostEvent::Kind::ButtonUp, serial, which, 0,
                       self->eventClock_.ToHost(time, self->now_()));
}

// Vertical scrolling, positive towards the user, added up into whole
// notches (away from the user positive, as the layer counts them).
void Seat::OnPointerAxis(void* data, wl_pointer*, uint32_t, uint32_t axis, int32_t value) {
    auto* self = static_cast<Seat*>(data);
    if (axis != WL_POINTER_AXIS_VERTICAL_SCROLL) {
        return;
    }
    // Subtracting turns the protocol's sign into the layer's. From 0, a scroll of 15 units towards
    // the user (3840) gives -3840: the division truncates to -1 notch and -1280 is kept. Another 5
    // units make -2560, a second notch. The clamp keeps the notch count within 1000 either way, so
    // the narrowing cast below is safe from overflow.
    self->wheelRest_ = std::clamp<int64_t>(self->wheelRest_ - value, -1000 * kNotchDistance, 1000 * kNotchDistance);
    const int64_t notches = self->wheelRest_ / kNotchDistance;
    if (notches == 0) {
        return;
    }
    self->wheelRest_ -= notches * kNotchDistance;
    self->PointerEvent(HostEvent::Kind::Wheel, 0, MouseButton::Left, static_cast<int32_t>(notches) * kWheelNotch);
}

// The descriptor belongs to the client once received, so each path closes it. Closing it straight
// after mmap is fine, as the mapping stays valid until munmap.
void Seat::OnKeymap(void* data, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size) {
    auto* self = static_cast<Seat*>(data);
    if (format != WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1) {
        close(fd);
        return;
    }
    void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (text == MAP_FAILED) {
        return;
    }
    // The text ends with a NUL within `size`.
    xkb_keymap* keymap = xkb_keymap_new_from_string(self->xkb_, static_cast<const char*>(text),
                                                    XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
    munmap(text, size);
    if (keymap == nullptr) {
        return;
    }
    // The old pair is released only once the new keymap has compiled, so a keymap that can't be
    // read leaves the keyboard working as before. The new state starts with no modifiers, until
    // OnModifiers supplies them.
    xkb_state_unref(self->keyState_);
    xkb_keymap_unref(self->keymap_);
    self->keymap_ = keymap;
    self->keyState_ = xkb_state_new(keymap);
}

void Seat::OnKeyboardEnter(void* data, wl_keyboard*, uint32_t, wl_surface* surface, wl_array*) {
    auto* self = static_cast<Seat*>(data);
    self->keyboardFocus_ = self->windowOf_(surface) != 0 ? surface : nullptr;
}

void Seat::OnKeyboardLeave(void* data, wl_keyboard*, uint32_t, wl_surface*) {
    auto* self = static_cast<Seat*>(data);
    // Tested because the focus may be null, after Forget or after an enter on a foreign surface;
    // no FocusLost is queued then.
    if (const HostWindow window = self->windowOf_(self->keyboardFocus_)) {
        self->events_.push_back(HostEvent{HostEvent::Kind::FocusLost, window});
    }
    self->keyboardFocus_ = nullptr;
    self->repeatingKey_.reset();
}

// Shared by OnKey and RepeatDue. `key` is the evdev code: it goes unchanged to
// PhysicalKeyFromEvdev, and with the offset added to xkbcommon. Without a keymap the event still
// carries the physical key, but neither character nor NumLock is filled in.
HostEvent Seat::KeyEvent(HostEvent::Kind kind, uint32_t key, bool repeat) const {
    HostEvent event{kind, windowOf_(keyboardFocus_)};
    event.repeat = repeat;
    event.physicalKey = PhysicalKeyFromEvdev(key);
    if (keyState_ != nullptr) {
        // The call gives -1 when the keymap has no such modifier, so the comparison with 0 counts
        // that as off.
        event.numLock = xkb_state_mod_name_is_active(keyState_, XKB_MOD_NAME_NUM, XKB_STATE_MODS_EFFECTIVE) > 0;
        // The compositor sends the new lock state after the key itself; the
        // layer wants the state after this press.
        if (key == KEY_NUMLOCK && kind == HostEvent::Kind::KeyDown && !event.repeat) {
            event.numLock = !event.numLock;
        }
        if (kind == HostEvent::Kind::KeyDown) {
            event.character = xkb_state_key_get_utf32(keyState_, key + kXkbKeycodeOffset);
        }
    }
    return event;
}

void Seat::OnKey(void* data, wl_keyboard*, uint32_t, uint32_t, uint32_t key, uint32_t state) {
    auto* self = static_cast<Seat*>(data);
    if (self->windowOf_(self->keyboardFocus_) == 0) {
        return;
    }
    const bool pressed = state == WL_KEYBOARD_KEY_STATE_PRESSED;
    self->events_.push_back(self->KeyEvent(pressed ? HostEvent::Kind::KeyDown : HostEvent::Kind::KeyUp, key));
    if (pressed) {
        // Without a keymap every key counts as repeating. Pressing a key that doesn't repeat, as
        // Shift usually doesn't, leaves repeatingKey_ alone, so the key held before it carries on;
        // another repeating key takes its place.
        const bool repeats = self->keymap_ == nullptr || xkb_keymap_key_repeats(self->keymap_, key + kXkbKeycodeOffset);
        if (repeats && self->repeatIntervalMs_ > 0) {
            self->repeatingKey_ = key;
            self->nextRepeatMs_ = self->now_() + static_cast<uint64_t>(self->repeatDelayMs_);
        }
    } else if (self->repeatingKey_ == key) {
        self->repeatingKey_.reset();
    }
}

void Seat::OnModifiers(void* data, wl_keyboard*, uint32_t, uint32_t depressed, uint32_t latched, uint32_t locked,
                       uint32_t group) {
    auto* self = static_cast<Seat*>(data);
    if (self->keyState_ != nullptr) {
        // Modifiers come solely from the compositor's masks; OnKey never feeds presses into the
        // state, as xkbcommon advises against mixing the two ways. `group` is passed as the locked
        // layout.
        xkb_state_update_mask(self->keyState_, depressed, latched, locked, 0, 0, group);
    }
}

void Seat::OnRepeatInfo(void* data, wl_keyboard*, int32_t rate, int32_t delay) {
    auto* self = static_cast<Seat*>(data);
    // rate is in keys per second; 0 turns repeating off.
    self->repeatIntervalMs_ = rate > 0 ? std::max(1, 1000 / rate) : 0;
    self->repeatDelayMs_ = std::max(0, delay);
    if (self->repeatIntervalMs_ == 0) {
        self->repeatingKey_.reset();
    }
}

// The time may already have passed, in which case RepeatDue has an event to give at once.
std::optional<uint64_t> Seat::NextRepeatMs() const {
    if (!repeatingKey_) {
        return std::nullopt;
    }
    return nextRepeatMs_;
}

void Seat::RepeatDue(uint64_t nowMs) {
    if (!repeatingKey_ || nowMs < nextRepeatMs_ || windowOf_(keyboardFocus_) == 0) {
        return;
    }
    // Built afresh for each repeat, so the character follows the modifiers as they are now, not as
    // they were at the press.
    events_.push_back(KeyEvent(HostEvent::Kind::KeyDown, *repeatingKey_, true));
    // Counting from the due time rather than from now keeps the rate steady. With a 40 ms interval
    // and a repeat due at 1000, a call at 1005 sets 1040. A call at 1100 finds 1040 already past
    // and sets 1140, skipping the missed repeats.
    nextRepeatMs_ += static_cast<uint64_t>(repeatIntervalMs_);
    if (nextRepeatMs_ <= nowMs) {
        nextRepeatMs_ = nowMs + static_cast<uint64_t>(repeatIntervalMs_);
    }
}

}  // namespace winlayer::wayland
