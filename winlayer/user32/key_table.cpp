// The translation table of a standard PC keyboard (US layout names): the
// base block, function keys F1-F24, the navigation cluster, the keypad and
// the modifiers, Windows and application keys. Media and vendor keys have no
// entry. Scan codes are set 1; "extended" marks the keys that send an E0
// prefix on a PC keyboard.
#include "key_table.h"

#include <windows.h>

#include <array>

namespace winlayer {

namespace {

struct TableEntry {
    uint16_t usage;
    uint8_t virtualKey;
    uint8_t scanCode;
    bool extended;
};

constexpr TableEntry kEntries[] = {
    // Letters A-Z (usages 0x04-0x1D).
    {0x04, 'A', 0x1E, false}, {0x05, 'B', 0x30, false}, {0x06, 'C', 0x2E, false}, {0x07, 'D', 0x20, false},
    {0x08, 'E', 0x12, false}, {0x09, 'F', 0x21, false}, {0x0A, 'G', 0x22, false}, {0x0B, 'H', 0x23, false},
    {0x0C, 'I', 0x17, false}, {0x0D, 'J', 0x24, false}, {0x0E, 'K', 0x25, false}, {0x0F, 'L', 0x26, false},
    {0x10, 'M', 0x32, false}, {0x11, 'N', 0x31, false}, {0x12, 'O', 0x18, false}, {0x13, 'P', 0x19, false},
    {0x14, 'Q', 0x10, false}, {0x15, 'R', 0x13, false}, {0x16, 'S', 0x1F, false}, {0x17, 'T', 0x14, false},
    {0x18, 'U', 0x16, false}, {0x19, 'V', 0x2F, false}, {0x1A, 'W', 0x11, false}, {0x1B, 'X', 0x2D, false},
    {0x1C, 'Y', 0x15, false}, {0x1D, 'Z', 0x2C, false},
    // Digits 1-9, 0.
    {0x1E, '1', 0x02, false}, {0x1F, '2', 0x03, false}, {0x20, '3', 0x04, false}, {0x21, '4', 0x05, false},
    {0x22, '5', 0x06, false}, {0x23, '6', 0x07, false}, {0x24, '7', 0x08, false}, {0x25, '8', 0x09, false},
    {0x26, '9', 0x0A, false}, {0x27, '0', 0x0B, false},
    // Editing keys and punctuation.
    {0x28, VK_RETURN, 0x1C, false}, {0x29, VK_ESCAPE, 0x01, false}, {0x2A, VK_BACK, 0x0E, false},
    {0x2B, VK_TAB, 0x0F, false}, {0x2C, VK_SPACE, 0x39, false}, {0x2D, VK_OEM_MINUS, 0x0C, false},
    {0x2E, VK_OEM_PLUS, 0x0D, false}, {0x2F, VK_OEM_4, 0x1A, false}, {0x30, VK_OEM_6, 0x1B, false},
    {0x31, VK_OEM_5, 0x2B, false}, {0x32, VK_OEM_5, 0x2B, false}, {0x33, VK_OEM_1, 0x27, false},
    {0x34, VK_OEM_7, 0x28, false}, {0x35, VK_OEM_3, 0x29, false}, {0x36, VK_OEM_COMMA, 0x33, false},
    {0x37, VK_OEM_PERIOD, 0x34, false}, {0x38, VK_OEM_2, 0x35, false}, {0x39, VK_CAPITAL, 0x3A, false},
    // F1-F12.
    {0x3A, VK_F1, 0x3B, false}, {0x3B, VK_F2, 0x3C, false}, {0x3C, VK_F3, 0x3D, false}, {0x3D, VK_F4, 0x3E, false},
    {0x3E, VK_F5, 0x3F, false}, {0x3F, VK_F6, 0x40, false}, {0x40, VK_F7, 0x41, false}, {0x41, VK_F8, 0x42, false},
    {0x42, VK_F9, 0x43, false}, {0x43, VK_F10, 0x44, false}, {0x44, VK_F11, 0x57, false},
    {0x45, VK_F12, 0x58, false},
    // Print Screen, Scroll Lock, Pause and the navigation cluster.
    {0x46, VK_SNAPSHOT, 0x37, true}, {0x47, VK_SCROLL, 0x46, false}, {0x48, VK_PAUSE, 0x45, false},
    {0x49, VK_INSERT, 0x52, true}, {0x4A, VK_HOME, 0x47, true}, {0x4B, VK_PRIOR, 0x49, true},
    {0x4C, VK_DELETE, 0x53, true}, {0x4D, VK_END, 0x4F, true}, {0x4E, VK_NEXT, 0x51, true},
    {0x4F, VK_RIGHT, 0x4D, true}, {0x50, VK_LEFT, 0x4B, true}, {0x51, VK_DOWN, 0x50, true},
    {0x52, VK_UP, 0x48, true},
    // The keypad's lock, operators and Enter (its digits are below).
    {0x53, VK_NUMLOCK, 0x45, true}, {0x54, VK_DIVIDE, 0x35, true}, {0x55, VK_MULTIPLY, 0x37, false},
    {0x56, VK_SUBTRACT, 0x4A, false}, {0x57, VK_ADD, 0x4E, false}, {0x58, VK_RETURN, 0x1C, true},
    // The key beside left Shift on ISO keyboards, the application key.
    {0x64, VK_OEM_102, 0x56, false}, {0x65, VK_APPS, 0x5D, true},
    // F13-F24.
    {0x68, VK_F13, 0x64, false}, {0x69, VK_F14, 0x65, false}, {0x6A, VK_F15, 0x66, false},
    {0x6B, VK_F16, 0x67, false}, {0x6C, VK_F17, 0x68, false}, {0x6D, VK_F18, 0x69, false},
    {0x6E, VK_F19, 0x6A, false}, {0x6F, VK_F20, 0x6B, false}, {0x70, VK_F21, 0x6C, false},
    {0x71, VK_F22, 0x6D, false}, {0x72, VK_F23, 0x6E, false}, {0x73, VK_F24, 0x76, false},
    // Modifiers: the messages carry the generic codes; the right-hand Ctrl
    // and Alt are extended, the right Shift has a scan code of its own.
    {0xE0, VK_CONTROL, 0x1D, false}, {0xE1, VK_SHIFT, 0x2A, false}, {0xE2, VK_MENU, 0x38, false},
    {0xE3, VK_LWIN, 0x5B, true}, {0xE4, VK_CONTROL, 0x1D, true}, {0xE5, VK_SHIFT, 0x36, false},
    {0xE6, VK_MENU, 0x38, true}, {0xE7, VK_RWIN, 0x5C, true},
};

struct KeypadEntry {
    uint16_t usage;
    uint8_t withNumLock;
    uint8_t withoutNumLock;
    uint8_t scanCode;
};

// Keypad 1-9, 0 and the point: not extended either way.
constexpr KeypadEntry kKeypad[] = {
    {0x59, VK_NUMPAD1, VK_END, 0x4F},    {0x5A, VK_NUMPAD2, VK_DOWN, 0x50},    {0x5B, VK_NUMPAD3, VK_NEXT, 0x51},
    {0x5C, VK_NUMPAD4, VK_LEFT, 0x4B},   {0x5D, VK_NUMPAD5, VK_CLEAR, 0x4C},   {0x5E, VK_NUMPAD6, VK_RIGHT, 0x4D},
    {0x5F, VK_NUMPAD7, VK_HOME, 0x47},   {0x60, VK_NUMPAD8, VK_UP, 0x48},      {0x61, VK_NUMPAD9, VK_PRIOR, 0x49},
    {0x62, VK_NUMPAD0, VK_INSERT, 0x52}, {0x63, VK_DECIMAL, VK_DELETE, 0x53},
};

constexpr uint32_t kHighestUsage = 0xE7;

constexpr std::array<KeyIdentity, kHighestUsage + 1> BuildTable() {
    std::array<KeyIdentity, kHighestUsage + 1> table{};
    for (const TableEntry& entry : kEntries) {
        table[entry.usage] = KeyIdentity{entry.virtualKey, entry.scanCode, entry.extended};
    }
    return table;
}

constexpr auto kTable = BuildTable();

}  // namespace

KeyIdentity IdentifyKey(PhysicalKey key, bool numLock) {
    for (const KeypadEntry& entry : kKeypad) {
        if (entry.usage == key) {
            return KeyIdentity{numLock ? entry.withNumLock : entry.withoutNumLock, entry.scanCode, false};
        }
    }
    return key <= kHighestUsage ? kTable[key] : KeyIdentity{};
}

uint8_t SidedVirtualKey(uint8_t virtualKey, uint8_t scanCode, bool extended) {
    switch (virtualKey) {
    case VK_SHIFT:
        return scanCode == 0x36 ? VK_RSHIFT : VK_LSHIFT;
    case VK_CONTROL:
        return extended ? VK_RCONTROL : VK_LCONTROL;
    case VK_MENU:
        return extended ? VK_RMENU : VK_LMENU;
    default:
        return virtualKey;
    }
}

PhysicalKey PhysicalKeyFromVirtualKey(uint32_t virtualKey) {
    switch (virtualKey) {
    case 0:
        return 0;
    case VK_LSHIFT:
        return 0xE1;
    case VK_RSHIFT:
        return 0xE5;
    case VK_LCONTROL:
        return 0xE0;
    case VK_RCONTROL:
        return 0xE4;
    case VK_LMENU:
        return 0xE2;
    case VK_RMENU:
        return 0xE6;
    default:
        break;
    }
    for (const TableEntry& entry : kEntries) {
        if (entry.virtualKey == virtualKey) {
            return entry.usage;
        }
    }
    for (const KeypadEntry& entry : kKeypad) {
        if (entry.withNumLock == virtualKey || entry.withoutNumLock == virtualKey) {
            return entry.usage;
        }
    }
    return 0;
}

}  // namespace winlayer
