// Where a message box's parts go, in the box's client coordinates: the
// sizes and gaps Wine gives for the same text and type in the message-box
// font (tests/conformance/message_box_probe.cpp measures them).
#pragma once

#include <windows.h>

#include <vector>

namespace winlayer {

struct MessageBoxButton {
    int id;             // IDOK, IDCANCEL...
    const char* label;  // with its & mnemonic
    RECT rect;
};

struct MessageBoxLayout {
    SIZE client;  // the client area; the box is its dialog frame and caption around it
    RECT text;    // the text's control: the lines as DrawTextA breaks them, as wide as the box allows
    bool hasIcon;
    RECT icon;    // the icon's control: 32 x 32 left of the text; without an icon 24 x 24 at the
                  // left margin, its top at the middle of the text
    std::vector<MessageBoxButton> buttons;
    size_t defaultButton;  // MB_DEFBUTTON1..4; SIZE_MAX where there is no such button
};

// The buttons of the type's MB_TYPEMASK part (MB_OK's for a value that is
// none), and Help last for MB_HELP.
std::vector<MessageBoxButton> ButtonsOf(UINT type);
// `dc` has the message-box font selected; it measures the text and labels.
MessageBoxLayout LayOutMessageBox(HDC dc, const char* text, UINT type);

}  // namespace winlayer
