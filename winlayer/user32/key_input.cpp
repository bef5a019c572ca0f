// From a physical key to a key message: the virtual key, the lParam fields
// and the choice between the key and the system-key messages.
//
// A system-key message is sent for F10, for any key while Alt is down and
// Ctrl is not, and for the release of an Alt pressed alone (no other key in
// between, Ctrl up); the release of an Alt that was used with other keys is a
// plain WM_KEYUP. Bit 29 of lParam says whether Alt is down once the event
// is taken into account. The keypad gives digits only with NumLock on and
// Shift up; Pause with Ctrl is VK_CANCEL.
#include "key_input.h"

#include "key_state.h"
#include "key_table.h"
#include "message_queue.h"

namespace winlayer {

namespace {

constexpr uint32_t kExtended = 1u << 24;
constexpr uint32_t kAltDown = 1u << 29;
constexpr uint32_t kWasDown = 1u << 30;
constexpr uint32_t kReleased = 1u << 31;

// The lock toggles come from the host with the first key event: the state
// before it, which a press of NumLock itself has already flipped.
void LearnLocks(Keyboard& keyboard, const HostEvent& event, uint8_t virtualKey) {
    if (keyboard.locksKnown) {
        return;
    }
    keyboard.locksKnown = true;
    const bool flipped = event.kind == HostEvent::Kind::KeyDown && virtualKey == VK_NUMLOCK && !event.repeat;
    const bool numLock = event.numLock != flipped;
    keyboard.async.SetToggled(VK_NUMLOCK, numLock);
    keyboard.thread.SetToggled(VK_NUMLOCK, numLock);
}

}  // namespace

void ApplyKeyEvent(HWND window, const HostEvent& event) {
    Keyboard& keyboard = TheKeyboard();
    // Shift turns the keypad's digits back into its navigation keys.
    KeyIdentity key = IdentifyKey(event.physicalKey, event.numLock && !keyboard.async.IsDown(VK_SHIFT));
    if (key.virtualKey == 0) {
        return;
    }
    if (key.virtualKey == VK_PAUSE && keyboard.async.IsDown(VK_CONTROL)) {
        key.virtualKey = VK_CANCEL;  // Ctrl+Break
    }
    LearnLocks(keyboard, event, key.virtualKey);
    const bool press = event.kind == HostEvent::Kind::KeyDown;
    const uint8_t sided = SidedVirtualKey(key.virtualKey, key.scanCode, key.extended);
    const bool wasDown = keyboard.async.IsDown(sided);
    if (press) {
        keyboard.async.Press(sided);
    } else {
        keyboard.async.Release(sided);
    }
    const bool alt = keyboard.async.IsDown(VK_MENU);
    const bool ctrl = keyboard.async.IsDown(VK_CONTROL);

    bool system = key.virtualKey == VK_F10 || (alt && !ctrl);
    if (key.virtualKey == VK_MENU) {
        if (press) {
            keyboard.altAlone = !ctrl;
        } else {
            system = keyboard.altAlone && !ctrl;
            keyboard.altAlone = false;
        }
    } else if (press) {
        keyboard.altAlone = false;
    }

    uint32_t data = 1u | (static_cast<uint32_t>(key.scanCode) << 16);
    data |= key.extended ? kExtended : 0;
    data |= alt ? kAltDown : 0;
    data |= !press || wasDown || event.repeat ? kWasDown : 0;
    data |= press ? 0 : kReleased;
    const UINT message = press ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    const LPARAM lParam = static_cast<LPARAM>(data);
    if (PostInput(window, message, key.virtualKey, lParam)) {
        NoteHardwareKeyPosted(HardwareKey{window, message, key.virtualKey, lParam, press ? event.character : 0});
    }
}

void ApplyFocusLost() {
    Keyboard& keyboard = TheKeyboard();
    keyboard.async.ReleaseAll();
    keyboard.thread.ReleaseAll();
    // Key messages still in the queue no longer move the key state: a press
    // read after this would otherwise stay down for good.
    keyboard.waiting.clear();
    keyboard.altAlone = false;
    keyboard.menuKeyArmed = false;
}

}  // namespace winlayer
