// The thread's caret: one at a time, owned by a window, drawn by inverting
// its rectangle of the window's pixels and blinking on the host's clock.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

namespace winlayer {

// When the caret next turns on or off (none while it is hidden).
std::optional<uint64_t> NextCaretBlink();
// Turns the caret on or off when its blink is due.
void BlinkCaret(uint64_t now);
// A destroyed window's caret goes with it.
void DestroyCaretOf(HWND window);
void ResetCaret();

}  // namespace winlayer
