// Keys on X11 through xkbcommon: the keymap is read from the server once at
// start-up; each key event's modifier and group bits give the state that
// its character and NumLock come from. The server reports auto-repeat as
// presses without releases (XKB detectable auto-repeat), so a press of a key
// that is already down is a repeat.
// Does not support: keymap changes after start-up, input methods.
#pragma once

#include <winlayer/host.h>

#include <xcb/xcb.h>

#include <bitset>

struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace winlayer::x11 {

class Keyboard {
public:
    Keyboard() = default;
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;
    ~Keyboard();

    // Reads the keymap (round trips: start-up only). Without XKB, keys still
    // carry their physical key, with no character.
    void Open(xcb_connection_t* connection);

    // Fills the key fields of a KeyDown or KeyUp event.
    void Press(xcb_keycode_t keycode, uint16_t modifiers, HostEvent& event);
    void Release(xcb_keycode_t keycode, uint16_t modifiers, HostEvent& event);
    // Keys held when the window lost the keyboard are up again.
    void ForgetHeldKeys() { held_.reset(); }

private:
    void Describe(xcb_keycode_t keycode, uint16_t modifiers, HostEvent& event);

    xkb_context* context_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
    xkb_state* state_ = nullptr;
    std::bitset<256> held_;
};

}  // namespace winlayer::x11
