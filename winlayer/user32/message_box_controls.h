// A message box's controls: real child windows of the classes "Static" (the
// icon and the text) and "Button" (one per button), with the ids, texts,
// styles, places and order Wine gives them, so that GetDlgItem,
// GetWindowTextA, GetDlgCtrlID and the window walks find them. The box
// draws them all; their procedure hands it their keys and clicks.
#pragma once

#include <windows.h>

#include <vector>

#include "message_box_layout.h"

namespace winlayer {

constexpr int kMessageBoxIconId = 1088;
constexpr int kMessageBoxTextId = 0xFFFF;

// Makes the controls in the box; returns the buttons' windows in the order
// of layout.buttons (empty when one could not be made).
std::vector<HWND> CreateMessageBoxControls(HWND box, const MessageBoxLayout& layout, const char* text);
// Gives BS_DEFPUSHBUTTON to the default button alone (none past the last).
void MarkDefaultButton(const std::vector<HWND>& buttons, size_t defaultButton);

// Whether `window` is a message box that is running (message_box.cpp).
bool IsMessageBox(HWND window);

}  // namespace winlayer
