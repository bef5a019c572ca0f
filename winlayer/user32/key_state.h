// The keyboard's state, kept twice as Win32 keeps it: the async state
// follows the host's key events as they arrive (GetAsyncKeyState, and what
// decides between key and system-key messages); the thread's state follows
// the hardware key and mouse button messages the thread has read
// (GetKeyState, and what TranslateMessage and DefWindowProcA look at).
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <deque>
#include <optional>

namespace winlayer {

// Per virtual key: down or up, and the toggle that every press flips (for
// the lock keys, whether the lock is on).
class KeyStates {
public:
    bool IsDown(uint8_t virtualKey) const { return (keys_[virtualKey] & kDown) != 0; }
    bool IsToggled(uint8_t virtualKey) const { return (keys_[virtualKey] & kToggled) != 0; }
    // A sided modifier (VK_LSHIFT ...) moves its generic code (VK_SHIFT ...)
    // with it; the generic code is down while either side is.
    void Press(uint8_t virtualKey);
    void Release(uint8_t virtualKey);
    void SetToggled(uint8_t virtualKey, bool toggled);
    void ReleaseAll();
    // GetKeyState's answer: 0xFF80 when down, bit 0 the toggle.
    SHORT AsKeyState(uint8_t virtualKey) const;

private:
    static constexpr uint8_t kDown = 0x80;
    static constexpr uint8_t kToggled = 0x01;
    void SetDown(uint8_t virtualKey, bool down);
    void UpdateGeneric(uint8_t generic, uint8_t left, uint8_t right);
    std::array<uint8_t, 256> keys_{};
};

// A key message posted from host input, with the character the host said
// the press types.
struct HardwareKey {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    uint32_t character;
};

struct Keyboard {
    KeyStates async;
    KeyStates thread;
    std::deque<HardwareKey> waiting;    // posted, not yet read
    std::optional<HardwareKey> lastRead;  // the hardware key message read last
    bool altAlone = false;    // Alt is down and no other key has been pressed since
    bool locksKnown = false;  // the lock toggles have been taken from the host
    bool menuKeyArmed = false;  // DefWindowProcA: releasing Alt or F10 now asks for the menu
};

Keyboard& TheKeyboard();
void ResetKeyboard();

void NoteHardwareKeyPosted(const HardwareKey& key);
// GetMessageA calls this for each message it returns: a hardware key
// message moves the thread's key state.
void NoteMessageRead(const MSG& msg);
// GetMessageA calls this for each input message it returns: a button
// press (a double click too) or release, in the client area or on the
// frame, moves
// the thread's state of that button.
void NoteMouseInputRead(const MSG& msg);
// Once no input waits, the thread's state of each mouse button catches up
// with the async state: a press or release whose message the thread never
// read (dropped with its window) still counts, as on the platform.
void CatchUpMouseButtons();

}  // namespace winlayer
