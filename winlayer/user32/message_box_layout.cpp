#include "message_box_layout.h"

#include <algorithm>
#include <cstdint>

namespace winlayer {

namespace {

// Measured under Wine with its message-box font (12 pixels high, 6 wide on
// average): margins round the text and icon, the widest a text line may be
// before its words wrap, and the smallest button.
constexpr int kMargin = 12;    // left and right of the text and icon
constexpr int kTop = 8;        // above the text, and between it and the buttons
constexpr int kBottom = 8;     // below the buttons
constexpr int kIconSize = 32;
constexpr int kEmptyIconSize = 24;  // the icon's control when there is no icon
constexpr int kIconGap = 12;   // between the icon and the text
constexpr int kWrapWidth = 264;
constexpr int kMinButtonWidth = 48;
constexpr int kButtonHeight = 24;
// The dialog frame and caption round the client area.
constexpr int kFrameWidth = 6;

MessageBoxButton Button(int id, const char* label) {
    return MessageBoxButton{id, label, RECT{}};
}

std::vector<MessageBoxButton> TypeButtons(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {Button(IDOK, "OK"), Button(IDCANCEL, "Cancel")};
    case MB_ABORTRETRYIGNORE:
        return {Button(IDABORT, "&Abort"), Button(IDRETRY, "&Retry"), Button(IDIGNORE, "&Ignore")};
    case MB_YESNOCANCEL:
        return {Button(IDYES, "&Yes"), Button(IDNO, "&No"), Button(IDCANCEL, "Cancel")};
    case MB_YESNO:
        return {Button(IDYES, "&Yes"), Button(IDNO, "&No")};
    case MB_RETRYCANCEL:
        return {Button(IDRETRY, "&Retry"), Button(IDCANCEL, "Cancel")};
    case MB_CANCELTRYCONTINUE:
        return {Button(IDCANCEL, "Cancel"), Button(IDTRYAGAIN, "&Try Again"), Button(IDCONTINUE, "&Continue")};
    default:
        return {Button(IDOK, "OK")};
    }
}

}  // namespace

std::vector<MessageBoxButton> ButtonsOf(UINT type) {
    std::vector<MessageBoxButton> buttons = TypeButtons(type);
    if ((type & MB_HELP) != 0) {
        buttons.push_back(Button(IDHELP, "Help"));
    }
    return buttons;
}

MessageBoxLayout LayOutMessageBox(HDC dc, const char* text, UINT type) {
    MessageBoxLayout layout{};
    layout.buttons = ButtonsOf(type);
    const UINT icon = type & MB_ICONMASK;
    layout.hasIcon = icon == MB_ICONHAND || icon == MB_ICONQUESTION || icon == MB_ICONEXCLAMATION ||
                     icon == MB_ICONASTERISK;

    // The text: lines broken between words at the wrap width, as wide as
    // the widest (a word wider than that stays whole); no text has no height.
    RECT measured{0, 0, kWrapWidth, 0};
    if (text[0] != '\0') {
        DrawTextA(dc, text, -1, &measured, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    } else {
        measured.right = 0;
    }
    const int textWidth = static_cast<int>(measured.right - measured.left);
    const int textHeight = static_cast<int>(measured.bottom - measured.top);

    // Buttons: twice the widest label, at least the smallest width, a
    // third of that apart and round the row.
    int label = 0;
    for (const MessageBoxButton& button : layout.buttons) {
        RECT extent{0, 0, 0, 0};
        DrawTextA(dc, button.label, -1, &extent, DT_CALCRECT | DT_SINGLELINE);
        label = std::max(label, static_cast<int>(extent.right - extent.left));
    }
    const int buttonWidth = std::max(kMinButtonWidth, 2 * label);
    const int gap = buttonWidth / 3;
    const int count = static_cast<int>(layout.buttons.size());
    const int row = count * buttonWidth + (count - 1) * gap;

    const int textLeft = kMargin + (layout.hasIcon ? kIconSize + kIconGap : 0);
    const int width = std::max(textLeft + textWidth + kMargin, row + 2 * gap + kMargin);
    const int content = std::max(textHeight, layout.hasIcon ? kIconSize : 0);
    const int textTop = kTop + (content - textHeight) / 2;
    layout.text = RECT{textLeft, textTop, width - kMargin, textTop + textHeight};
    if (layout.hasIcon) {
        const int iconTop = kTop + (content - kIconSize) / 2;
        layout.icon = RECT{kMargin, iconTop, kMargin + kIconSize, iconTop + kIconSize};
    } else {
        const int iconTop = kTop + textHeight / 2;
        layout.icon = RECT{kMargin, iconTop, kMargin + kEmptyIconSize, iconTop + kEmptyIconSize};
    }

    // The row is centred in the box's outer width.
    const int buttonTop = kTop + content + kTop;
    int left = (width + kFrameWidth - row) / 2;
    for (MessageBoxButton& button : layout.buttons) {
        button.rect = RECT{left, buttonTop, left + buttonWidth, buttonTop + kButtonHeight};
        left += buttonWidth + gap;
    }
    layout.client = SIZE{width, buttonTop + kButtonHeight + kBottom};

    const size_t chosen = (type & MB_DEFMASK) >> 8;
    layout.defaultButton = chosen < layout.buttons.size() ? chosen : SIZE_MAX;
    return layout;
}

}  // namespace winlayer
