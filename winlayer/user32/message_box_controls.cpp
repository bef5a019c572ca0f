/*
 * Builds the child windows of a message box and links them to it. CreateMessageBoxControls
 * registers both classes with one shared procedure, makes the icon, buttons and text from the
 * layout's rectangles, then sets the default style through MarkDefaultButton, which the box calls
 * again when the keyboard moves the focus. The controls keep no state: input they receive is sent
 * synchronously to the parent, whose answer they return.
 */
#include "message_box_controls.h"

#include <cstdint>

#include "classes.h"

namespace winlayer {

namespace {

constexpr DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// Keys and the mouse go on to the box, which handles the buttons; a
// pointer's place becomes the box's client coordinates. Controls of these
// classes outside a box (a program may make them by name) do nothing.
LRESULT CALLBACK ControlProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND box = GetParent(control);
    if (!IsMessageBox(box)) {
        return DefWindowProcA(control, message, wParam, lParam);
    }
    switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSCHAR:
        return SendMessageA(box, message, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE: {
        // The casts through SHORT keep negative coordinates negative. With a button at left 60,
        // top 50, a click at (5, 3) in it reaches the box as (65, 53), which ButtonAt can test
        // against the layout.
        POINT point{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
        MapWindowPoints(control, box, &point, 1);
        return SendMessageA(box, message, wParam, MAKELPARAM(point.x, point.y));
    }
    default:
        return DefWindowProcA(control, message, wParam, lParam);
    }
}

ATOM ControlClass(const char* name) {
    WNDCLASSA controlClass{};
    controlClass.lpfnWndProc = ControlProcedure;
    controlClass.lpszClassName = name;
    return RegisterLayerClass(controlClass);
}

// For a child window the menu argument of CreateWindowExA carries the control's id.
HWND Control(HWND box, ATOM atom, const char* text, DWORD style, const RECT& r, int id) {
    return CreateWindowExA(0, MAKEINTATOM(atom), text, style, static_cast<int>(r.left), static_cast<int>(r.top),
                           static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top), box,
                           reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
}

}  // namespace

std::vector<HWND> CreateMessageBoxControls(HWND box, const MessageBoxLayout& layout, const char* text) {
    const ATOM staticClass = ControlClass("Static");
    const ATOM buttonClass = ControlClass("Button");
    // Wine's order: the icon, the buttons, the text.
    if (Control(box, staticClass, "", WS_CHILD | WS_VISIBLE | SS_ICON, layout.icon, kMessageBoxIconId) == nullptr) {
        // Controls already made are not destroyed here: on an empty result MessageBoxA destroys
        // the box, and its children go with it.
        return {};
    }
    std::vector<HWND> buttons;
    for (size_t i = 0; i < layout.buttons.size(); ++i) {
        const MessageBoxButton& button = layout.buttons[i];
        // The first button starts the group of buttons.
        const DWORD style = kButtonStyle | (i == 0 ? WS_GROUP : 0);
        const HWND window = Control(box, buttonClass, button.label, style, button.rect, button.id);
        if (window == nullptr) {
            return {};
        }
        buttons.push_back(window);
    }
    // WS_GROUP here ends the buttons' group; SS_NOPREFIX keeps an & literal, matching the
    // DT_NOPREFIX measurement.
    if (Control(box, staticClass, text, WS_CHILD | WS_VISIBLE | WS_GROUP | SS_NOPREFIX, layout.text,
                kMessageBoxTextId) == nullptr) {
        return {};
    }
    MarkDefaultButton(buttons, layout.defaultButton);
    return buttons;
}

void MarkDefaultButton(const std::vector<HWND>& buttons, size_t defaultButton) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto style = static_cast<DWORD>(GetWindowLongA(buttons[i], GWL_STYLE));
        // BS_PUSHBUTTON is 0 and BS_DEFPUSHBUTTON is 1, so one bit switches between them. An index
        // of SIZE_MAX matches no button and clears them all.
        const DWORD marked = i == defaultButton ? (style | BS_DEFPUSHBUTTON) : (style & ~static_cast<DWORD>(BS_DEFPUSHBUTTON));
        if (marked != style) {
            SetWindowLongA(buttons[i], GWL_STYLE, static_cast<LONG>(marked));
        }
    }
}

}  // namespace winlayer
