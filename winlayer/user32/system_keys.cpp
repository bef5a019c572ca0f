// The system keys as DefWindowProcA handles them for a window without a
// menu:
// - Alt+F4 posts WM_SYSCOMMAND SC_CLOSE, which sends WM_CLOSE.
// - Releasing an Alt pressed alone, or F10 pressed without modifiers, sends
//   WM_SYSCOMMAND SC_KEYMENU with lParam 0; a second Alt pressed meanwhile
//   or any other key in between cancels it.
// - A WM_SYSCHAR other than Tab and Escape sends SC_KEYMENU with the
//   character in lParam.
// - Shift+F10 sends WM_CONTEXTMENU, releasing the application key posts it
//   (lParam -1: from the keyboard).
// - SC_MINIMIZE, SC_MAXIMIZE and SC_RESTORE show the window so.
// SC_KEYMENU itself does nothing: there is no menu mode to enter, so no key
// is ever held back from the window after a lone Alt or F10.
#include "system_keys.h"

#include "key_state.h"

namespace winlayer {

namespace {

constexpr LPARAM kFromKeyboard = static_cast<LPARAM>(static_cast<DWORD>(0xFFFFFFFF));

bool Down(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

void SystemKeyDown(HWND hwnd, WPARAM key, LPARAM lParam) {
    bool& armed = TheKeyboard().menuKeyArmed;
    const auto data = static_cast<DWORD>(lParam);
    if (key == VK_MENU) {
        if ((data & (KF_REPEAT << 16)) == 0) {
            armed = !armed;
        }
        return;
    }
    armed = false;
    if (key == VK_F4 && (data & (KF_ALTDOWN << 16)) != 0) {
        PostMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    } else if (key == VK_F10) {
        if (Down(VK_SHIFT)) {
            SendMessageA(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), kFromKeyboard);
        } else {
            armed = !Down(VK_CONTROL) && !Down(VK_MENU);
        }
    }
}

void SystemKeyUp(HWND hwnd, WPARAM key) {
    bool& armed = TheKeyboard().menuKeyArmed;
    if ((key == VK_MENU || key == VK_F10) && armed) {
        armed = false;
        SendMessageA(hwnd, WM_SYSCOMMAND, SC_KEYMENU, 0);
    }
}

LRESULT SystemCommand(HWND hwnd, WPARAM command) {
    switch (command & 0xFFF0) {
    case SC_CLOSE:
        SendMessageA(hwnd, WM_CLOSE, 0, 0);
        break;
    case SC_MINIMIZE:
        ShowWindow(hwnd, SW_MINIMIZE);
        break;
    case SC_MAXIMIZE:
        ShowWindow(hwnd, SW_MAXIMIZE);
        break;
    case SC_RESTORE:
        ShowWindow(hwnd, SW_RESTORE);
        break;
    default:
        break;
    }
    return 0;
}

}  // namespace

std::optional<LRESULT> DefaultKeyboardMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN:
        TheKeyboard().menuKeyArmed = false;
        return 0;
    case WM_SYSKEYDOWN:
        SystemKeyDown(hwnd, wParam, lParam);
        return 0;
    case WM_SYSKEYUP:
        SystemKeyUp(hwnd, wParam);
        [[fallthrough]];
    case WM_KEYUP:
        if (wParam == VK_APPS) {
            PostMessageA(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), kFromKeyboard);
        }
        return 0;
    case WM_SYSCHAR:
        if (wParam != VK_TAB && wParam != VK_ESCAPE) {
            SendMessageA(hwnd, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
        }
        return 0;
    case WM_CHAR:
    case WM_DEADCHAR:
    case WM_SYSDEADCHAR:
        return 0;
    case WM_SYSCOMMAND:
        return SystemCommand(hwnd, wParam);
    default:
        return std::nullopt;
    }
}

}  // namespace winlayer
