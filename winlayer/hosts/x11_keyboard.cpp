/*
 * Fills the key fields of a HostEvent from an X keycode and the event's modifier bits. Open builds
 * the context, keymap and state in that order and may stop early, so Describe, shared by Press and
 * Release, also works without a state. Both keep held_ current, which tells repeats from first
 * presses.
 */
#include "x11_keyboard.h"

// xcb's XKB header names a field "explicit", a keyword in C++.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

namespace winlayer::x11 {

Keyboard::~Keyboard() {
    xkb_state_unref(state_);
    xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
}

void Keyboard::Open(xcb_connection_t* connection) {
    if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr)) {
        return;
    }
    const int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    context_ = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    if (device < 0 || context_ == nullptr) {
        return;
    }
    keymap_ = xkb_x11_keymap_new_from_device(context_, connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
    state_ = keymap_ != nullptr ? xkb_x11_state_new_from_device(keymap_, connection, device) : nullptr;
    // Requested even when the keymap could not be read, since Press needs it: ordinary auto-repeat
    // also sends releases, which would clear held_ between presses.
    constexpr uint32_t kRepeatFlag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    free(xcb_xkb_per_client_flags_reply(
        connection,
        xcb_xkb_per_client_flags(connection, static_cast<xcb_xkb_device_spec_t>(device), kRepeatFlag, kRepeatFlag,
                                 0, 0, 0),
        nullptr));
}

void Keyboard::Describe(xcb_keycode_t keycode, uint16_t modifiers, HostEvent& event) {
    // X keycodes are evdev codes plus 8, so 38 becomes 30; below 8 the unsigned subtraction would
    // wrap.
    event.physicalKey = PhysicalKeyFromEvdev(keycode >= 8 ? keycode - 8u : 0u);
    if (state_ == nullptr) {
        return;
    }
    // The event's state: the modifiers in the low byte, the group in bits 13-14.
    xkb_state_update_mask(state_, modifiers & 0xFF, 0, 0, 0, 0, (modifiers >> 13) & 3);
    // The lookup gives -1 when the keymap has no such modifier, hence the comparison with zero.
    event.numLock = xkb_state_mod_name_is_active(state_, XKB_MOD_NAME_NUM, XKB_STATE_MODS_EFFECTIVE) > 0;
    event.character = xkb_state_key_get_utf32(state_, keycode);
}

void Keyboard::Press(xcb_keycode_t keycode, uint16_t modifiers, HostEvent& event) {
    Describe(keycode, modifiers, event);
    // Must be read before the key is marked as held.
    event.repeat = held_.test(keycode);
    held_.set(keycode);
}

void Keyboard::Release(xcb_keycode_t keycode, uint16_t modifiers, HostEvent& event) {
    Describe(keycode, modifiers, event);
    event.character = 0;
    held_.reset(keycode);
}

}  // namespace winlayer::x11
