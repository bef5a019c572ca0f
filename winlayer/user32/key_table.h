// The keyboard as Win32 names it: from a physical key (a USB HID usage) to
// its virtual-key code, PC set-1 scan code and extended-key flag.
#pragma once

#include <winlayer/physical_keys.h>

#include <cstdint>

namespace winlayer {

struct KeyIdentity {
    uint8_t virtualKey = 0;  // 0: a key the layer does not know
    uint8_t scanCode = 0;
    bool extended = false;
};

// The keypad's digit and point keys depend on NumLock: digits and the
// decimal point when it is on, the navigation keys when it is off.
KeyIdentity IdentifyKey(PhysicalKey key, bool numLock);

// VK_LSHIFT/VK_RSHIFT, VK_LCONTROL/VK_RCONTROL, VK_LMENU/VK_RMENU for the
// generic modifier codes that key messages carry; any other code as it is.
uint8_t SidedVirtualKey(uint8_t virtualKey, uint8_t scanCode, bool extended);

}  // namespace winlayer
