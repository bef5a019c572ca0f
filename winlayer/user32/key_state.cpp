/*
 * Maintains two sets of key states, one moved as host events arrive and one moved as the thread
 * reads the resulting messages. A posted hardware key waits in a queue until a read message
 * matches it; only then does the thread's set change, so a program sees the keyboard as it was at
 * the message it is handling. Mouse buttons follow their messages directly and are reconciled once
 * no input waits. All of it shares the single Keyboard object.
 */
#include "key_state.h"

#include "key_table.h"
#include "message_queue.h"
#include "window_table.h"

#include <algorithm>
#include <initializer_list>

namespace winlayer {

void KeyStates::SetDown(uint8_t virtualKey, bool down) {
    keys_[virtualKey] = static_cast<uint8_t>((keys_[virtualKey] & ~kDown) | (down ? kDown : 0));
}

// The generic toggle flips only when the first side goes down. With left Shift held, pressing
// right Shift leaves it alone, and VK_SHIFT stays down until both sides are up.
void KeyStates::UpdateGeneric(uint8_t generic, uint8_t left, uint8_t right) {
    const bool down = IsDown(left) || IsDown(right);
    if (down && !IsDown(generic)) {
        keys_[generic] ^= kToggled;
    }
    SetDown(generic, down);
}

// A repeat of a held key does not flip the toggle. Modifiers must come in as sided codes: a bare
// VK_SHIFT would be cleared again below, as neither side is down.
void KeyStates::Press(uint8_t virtualKey) {
    if (!IsDown(virtualKey)) {
        keys_[virtualKey] ^= kToggled;
    }
    SetDown(virtualKey, true);
    UpdateGeneric(VK_SHIFT, VK_LSHIFT, VK_RSHIFT);
    UpdateGeneric(VK_CONTROL, VK_LCONTROL, VK_RCONTROL);
    UpdateGeneric(VK_MENU, VK_LMENU, VK_RMENU);
}

void KeyStates::Release(uint8_t virtualKey) {
    SetDown(virtualKey, false);
    UpdateGeneric(VK_SHIFT, VK_LSHIFT, VK_RSHIFT);
    UpdateGeneric(VK_CONTROL, VK_LCONTROL, VK_RCONTROL);
    UpdateGeneric(VK_MENU, VK_LMENU, VK_RMENU);
}

void KeyStates::SetToggled(uint8_t virtualKey, bool toggled) {
    keys_[virtualKey] = static_cast<uint8_t>((keys_[virtualKey] & ~kToggled) | (toggled ? kToggled : 0));
}

// Masking every entry releases sided and generic codes together and keeps the toggles, so a lock
// that is on stays on.
void KeyStates::ReleaseAll() {
    for (uint8_t& key : keys_) {
        key &= kToggled;
    }
}

SHORT KeyStates::AsKeyState(uint8_t virtualKey) const {
    return static_cast<SHORT>((IsDown(virtualKey) ? 0xFF80 : 0) | (IsToggled(virtualKey) ? 1 : 0));
}

Keyboard& TheKeyboard() {
    static Keyboard keyboard;
    return keyboard;
}

// Assigns in place, so references from TheKeyboard stay valid.
void ResetKeyboard() {
    TheKeyboard() = Keyboard{};
}

void NoteHardwareKeyPosted(const HardwareKey& key) {
    TheKeyboard().waiting.push_back(key);
}

void NoteMessageRead(const MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_KEYUP && msg.message != WM_SYSKEYDOWN &&
        msg.message != WM_SYSKEYUP) {
        return;
    }
    Keyboard& keyboard = TheKeyboard();
    // Messages of windows destroyed before they were read never will be.
    std::erase_if(keyboard.waiting, [](const HardwareKey& key) { return FindWindowRecord(key.hwnd) == nullptr; });
    // Auto-repeat can queue identical messages; the search from the front takes the oldest.
    const auto found = std::find_if(keyboard.waiting.begin(), keyboard.waiting.end(), [&](const HardwareKey& key) {
        return key.hwnd == msg.hwnd && key.message == msg.message && key.wParam == msg.wParam &&
               key.lParam == msg.lParam;
    });
    if (found == keyboard.waiting.end()) {
        keyboard.lastRead.reset();  // posted by the program: no hardware state to follow
        return;
    }
    // Copied before the erase, which invalidates the iterator.
    keyboard.lastRead = *found;
    keyboard.waiting.erase(found);
    const auto data = static_cast<uint32_t>(msg.lParam);
    // The message carries the generic code, so the side is recovered from lParam: VK_SHIFT with
    // scan code 0x36 becomes VK_RSHIFT.
    const uint8_t key = SidedVirtualKey(static_cast<uint8_t>(msg.wParam), static_cast<uint8_t>(data >> 16),
                                        (data & (1u << 24)) != 0);
    if ((data & (1u << 31)) != 0) {
        keyboard.thread.Release(key);
    } else {
        keyboard.thread.Press(key);
    }
}

void NoteMouseInputRead(const MSG& msg) {
    KeyStates& thread = TheKeyboard().thread;
    switch (msg.message) {
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_NCLBUTTONDOWN:
        thread.Press(VK_LBUTTON);
        break;
    case WM_LBUTTONUP: case WM_NCLBUTTONUP:
        thread.Release(VK_LBUTTON);
        break;
    case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK:
        thread.Press(VK_RBUTTON);
        break;
    case WM_RBUTTONUP:
        thread.Release(VK_RBUTTON);
        break;
    case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK:
        thread.Press(VK_MBUTTON);
        break;
    case WM_MBUTTONUP:
        thread.Release(VK_MBUTTON);
        break;
    default:
        break;
    }
}

void CatchUpMouseButtons() {
    // While input is still queued, the thread's state has to lag behind the async one.
    if (InputWaiting()) {
        return;
    }
    Keyboard& keyboard = TheKeyboard();
    for (const uint8_t button : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON}) {
        if (keyboard.async.IsDown(button) && !keyboard.thread.IsDown(button)) {
            keyboard.thread.Press(button);
        } else if (!keyboard.async.IsDown(button) && keyboard.thread.IsDown(button)) {
            keyboard.thread.Release(button);
        }
    }
}

}  // namespace winlayer

SHORT WINAPI GetKeyState(int nVirtKey) {
    // Checked before narrowing, which would turn 0x110 into 0x10, VK_SHIFT.
    if (nVirtKey < 0 || nVirtKey > 0xFF) {
        return 0;
    }
    winlayer::CatchUpMouseButtons();
    return winlayer::TheKeyboard().thread.AsKeyState(static_cast<uint8_t>(nVirtKey));
}

SHORT WINAPI GetAsyncKeyState(int vKey) {
    if (vKey < 0 || vKey > 0xFF) {
        return 0;
    }
    // Reads the async set, so a key can be down here while GetKeyState still reports it up, its
    // message being unread.
    return winlayer::TheKeyboard().async.IsDown(static_cast<uint8_t>(vKey)) ? static_cast<SHORT>(0x8000) : 0;
}
