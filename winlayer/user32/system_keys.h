// DefWindowProcA's part of the keyboard, for a window without a menu.
#pragma once

#include <windows.h>

#include <optional>

namespace winlayer {

// The default answer to a key, character or WM_SYSCOMMAND message; nothing
// for any other message.
std::optional<LRESULT> DefaultKeyboardMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace winlayer
