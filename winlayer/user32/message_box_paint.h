// Painting a message box's client area in the classic look: the face
// colour, the icon, the text in the message-box font and the 3-D push
// buttons, with the default button's frame and the focus rectangle.
#pragma once

#include <windows.h>

#include "message_box_layout.h"

namespace winlayer {

// How each button is shown now.
struct MessageBoxLook {
    size_t focus;          // the button with the keyboard focus
    size_t defaultButton;  // the one Enter presses, which has the frame
    size_t pressed;        // held down (and the pointer over it); SIZE_MAX for none
};

void PaintMessageBox(HDC dc, const MessageBoxLayout& layout, const char* text, UINT type, const MessageBoxLook& look);
// The icon of the MB_ICON* kind, drawn into `box` (32 x 32).
void PaintMessageBoxIcon(HDC dc, const RECT& box, UINT icon);

}  // namespace winlayer
