// TranslateMessage: WM_CHAR for a WM_KEYDOWN and WM_SYSCHAR for a
// WM_SYSKEYDOWN whose key types a character, with the key message's lParam.
//
// The character of a key from the host is the one the host reported for the
// press under its keyboard layout; a key message the program posted itself
// gets the US layout's character of its virtual key. With Ctrl down the
// character is the control character the key gives on a US keyboard under
// Wine, or none; Ctrl and Alt together type nothing. Characters reach the window in
// the ANSI code page (Windows-1252); one that has no code there, and dead
// keys, are not translated.
#include <windows.h>

#include "key_state.h"
#include "message_queue.h"

#include <optional>

namespace {

bool Down(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

// Unicode to Windows-1252: Latin-1 from U+00A0 up, and the code page's own
// characters in 0x80-0x9F.
std::optional<uint32_t> AnsiCharacter(uint32_t character) {
    static constexpr uint16_t kHighCodes[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
    };
    if ((character >= 0x20 && character < 0x7F) || (character >= 0xA0 && character <= 0xFF)) {
        return character;
    }
    for (uint32_t code = 0; code < 32; ++code) {
        if (kHighCodes[code] != 0 && kHighCodes[code] == character) {
            return 0x80 + code;
        }
    }
    return std::nullopt;
}

// Ctrl with a key: letters give 1-26, the bracket and backslash keys their
// control codes, and a few keys with Shift the codes of their shifted
// characters; the keypad keeps its operators and its digits follow the
// classic terminal mapping. Everything else types nothing.
std::optional<uint32_t> ControlCharacter(WPARAM key) {
    if (key >= 'A' && key <= 'Z') {
        return static_cast<uint32_t>(key - 'A' + 1);
    }
    const bool shift = Down(VK_SHIFT);
    const auto shifted = [shift](uint32_t code) { return shift ? std::optional<uint32_t>(code) : std::nullopt; };
    switch (key) {
    case VK_OEM_4:
        return 0x1B;
    case VK_OEM_5:
        return 0x1C;
    case VK_OEM_6:
        return 0x1D;
    case '2':
        return shifted(0x00);
    case '6':
    case VK_OEM_3:
        return shifted(0x1E);
    case VK_OEM_MINUS:
        return shifted(0x1F);
    case VK_RETURN:
        return shift ? std::nullopt : std::optional<uint32_t>(0x0A);
    case VK_SPACE:
        return shift ? 0x00 : 0x20;
    case VK_BACK:
        return 0x08;
    case VK_ESCAPE:
        return 0x1B;
    case VK_NUMPAD2:
        return 0x00;
    case VK_NUMPAD8:
        return 0x7F;
    case VK_MULTIPLY:
        return '*';
    case VK_ADD:
        return '+';
    case VK_SUBTRACT:
        return '-';
    case VK_DECIMAL:
        return '.';
    case VK_DIVIDE:
        return '/';
    default:
        if (key >= VK_NUMPAD3 && key <= VK_NUMPAD7) {
            return static_cast<uint32_t>(0x1B + (key - VK_NUMPAD3));
        }
        if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) {
            return static_cast<uint32_t>('0' + (key - VK_NUMPAD0));
        }
        return std::nullopt;
    }
}

// The US layout's character for a key the host said nothing about.
std::optional<uint32_t> LayoutCharacter(WPARAM key) {
    if (key >= 'A' && key <= 'Z') {
        const bool upper = Down(VK_SHIFT) != ((GetKeyState(VK_CAPITAL) & 1) != 0);
        return static_cast<uint32_t>(upper ? key : key - 'A' + 'a');
    }
    if (key >= '0' && key <= '9' && !Down(VK_SHIFT)) {
        return static_cast<uint32_t>(key);
    }
    return std::nullopt;
}

std::optional<uint32_t> Character(const MSG& msg) {
    const WPARAM key = msg.wParam;
    if (Down(VK_CONTROL)) {
        return Down(VK_MENU) ? std::nullopt : ControlCharacter(key);
    }
    switch (key) {
    case VK_RETURN:
        return 0x0D;
    case VK_BACK:
        return 0x08;
    case VK_TAB:
        return 0x09;
    case VK_ESCAPE:
        return 0x1B;
    case VK_SPACE:
        return 0x20;
    default:
        break;
    }
    const auto& read = winlayer::TheKeyboard().lastRead;
    const bool fromHost = read && read->hwnd == msg.hwnd && read->message == msg.message &&
                          read->wParam == msg.wParam && read->lParam == msg.lParam;
    if (fromHost && read->character != 0) {
        return AnsiCharacter(read->character);
    }
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) {
        return static_cast<uint32_t>('0' + (key - VK_NUMPAD0));
    }
    switch (key) {
    case VK_DECIMAL:
        return '.';
    case VK_MULTIPLY:
        return '*';
    case VK_ADD:
        return '+';
    case VK_SUBTRACT:
        return '-';
    case VK_DIVIDE:
        return '/';
    default:
        return fromHost ? std::nullopt : LayoutCharacter(key);
    }
}

}  // namespace

BOOL WINAPI TranslateMessage(const MSG* lpMsg) {
    if (lpMsg == nullptr || lpMsg->message < WM_KEYFIRST || lpMsg->message > WM_SYSDEADCHAR) {
        return FALSE;
    }
    if (lpMsg->message == WM_KEYDOWN || lpMsg->message == WM_SYSKEYDOWN) {
        if (const auto character = Character(*lpMsg)) {
            MSG translated = *lpMsg;
            translated.message = lpMsg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
            translated.wParam = *character;
            winlayer::PostAhead(translated);
        }
    }
    return TRUE;
}
