// Hosts name a key by where it sits on the keyboard, not by what it types:
// the USB HID usage on the keyboard page (0x07), which is also what SDL's
// scancodes are. The layer turns a physical key into its virtual-key code
// and scan code in one place, so that every host has the same keyboard.
#pragma once

#include <cstdint>

namespace winlayer {

using PhysicalKey = uint32_t;

// From a Linux input event code (Wayland sends it as it is; an X11 keycode
// is that code + 8). 0 for a code without a key on a PC keyboard.
PhysicalKey PhysicalKeyFromEvdev(uint32_t code);

// The key that sends a virtual-key code, for hosts scripted in virtual keys:
// the left-hand key for a generic modifier, the main block's key where the
// keypad has one too, the keypad's for VK_NUMPAD0-9, VK_DECIMAL (NumLock on)
// and VK_CLEAR (off). 0 for a code no key sends.
PhysicalKey PhysicalKeyFromVirtualKey(uint32_t virtualKey);

}  // namespace winlayer
