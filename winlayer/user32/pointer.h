// The mouse capture, the keyboard focus and the pointer: which window mouse
// input goes to, which window has the keyboard, and where the pointer was
// last seen (screen coordinates).
#pragma once

#include <windows.h>

namespace winlayer {

// The window that takes mouse input: the capture, else the one under it.
HWND CaptureWindow();
// Notes where the host saw the pointer, in screen coordinates.
void NotePointer(POINT screen);
// The window that keys typed in a top-level window go to: the focus, when
// it is that window or inside it, else the window itself.
HWND KeyboardWindow(HWND topLevel);
// A destroyed window loses the capture and the focus without messages.
void ForgetInputWindow(HWND window);
// The host's window lost the keyboard: the focus window hears WM_KILLFOCUS.
void LoseInputFocus();
// Back to no capture and no focus.
void ResetInputWindows();
// Back to the pointer at the screen's corner and the arrow, shown.
void ResetPointer();

struct Window;
// Has the host show the current cursor over the window.
void ShowCursorIn(Window& window);

}  // namespace winlayer
