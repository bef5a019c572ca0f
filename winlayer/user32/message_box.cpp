// MessageBoxA: a dialog window of the classic look with real controls,
// which the layer draws itself on every host (each host only opens its
// window), run in a modal loop that keeps the thread's other messages
// flowing, with the owner (or for MB_TASKMODAL without one, every window of
// the thread) disabled meanwhile; and MessageBeep. The text also goes to
// stderr as "caption: text", so that it is never lost without a display.
#include <windows.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "classes.h"
#include "host_access.h"
#include "message_box_controls.h"
#include "message_box_layout.h"
#include "message_box_paint.h"
#include "window_table.h"

namespace {

using winlayer::MessageBoxLayout;

constexpr char kClassName[] = "#32770";
constexpr size_t kNone = SIZE_MAX;

// One box's state, on MessageBoxA's stack.
struct Box {
    std::string text;
    UINT type = 0;
    MessageBoxLayout layout{};
    std::vector<HWND> buttons;  // the buttons' controls, as layout.buttons
    winlayer::MessageBoxLook look{0, 0, kNone};
    size_t held = kNone;       // the button the mouse or Space holds down
    bool heldByKey = false;    // Space holds it (else the mouse)
    int result = 0;            // the button chosen; 0 while open
};

// The open boxes by window, kept apart from the window's user data, which
// the program may overwrite.
std::map<HWND, Box*>& OpenBoxes() {
    static std::map<HWND, Box*> boxes;
    return boxes;
}

Box* BoxOf(HWND window) {
    const auto found = OpenBoxes().find(window);
    return found != OpenBoxes().end() ? found->second : nullptr;
}

size_t ButtonAt(const Box& box, POINT point) {
    for (size_t i = 0; i < box.layout.buttons.size(); ++i) {
        if (PtInRect(&box.layout.buttons[i].rect, point)) {
            return i;
        }
    }
    return kNone;
}

// The button whose mnemonic (the letter after its &) is `character`.
size_t ButtonForMnemonic(const Box& box, WPARAM character) {
    for (size_t i = 0; i < box.layout.buttons.size(); ++i) {
        const char* label = box.layout.buttons[i].label;
        for (const char* c = label; c[0] != '\0' && c[1] != '\0'; ++c) {
            if (c[0] == '&' && std::tolower(static_cast<unsigned char>(c[1])) ==
                                   std::tolower(static_cast<int>(character & 0xFF))) {
                return i;
            }
        }
    }
    return kNone;
}

void Redraw(HWND window) {
    InvalidateRect(window, nullptr, FALSE);
}

// Keyboard moves carry the default frame, and the default style, with the
// focus.
void MoveFocus(HWND window, Box& box, int step) {
    const int count = static_cast<int>(box.layout.buttons.size());
    box.look.focus = static_cast<size_t>((static_cast<int>(box.look.focus) + step + count) % count);
    box.look.defaultButton = box.look.focus;
    winlayer::MarkDefaultButton(box.buttons, box.look.defaultButton);
    SetFocus(box.buttons[box.look.focus]);
    Redraw(window);
}

void Choose(Box& box, int id) {
    box.result = id;
}

// A button pressed tells the box by WM_COMMAND, as a dialog's controls do.
void Press(HWND window, const Box& box, size_t button) {
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(box.layout.buttons[button].id, 0),
                 reinterpret_cast<LPARAM>(box.buttons[button]));
}

// A command by id (Enter without a default, Escape, the close), from the
// box's button of that id if it has one, as a dialog sends it.
void Command(HWND window, const Box& box, int id) {
    HWND from = nullptr;
    for (size_t i = 0; i < box.layout.buttons.size(); ++i) {
        if (box.layout.buttons[i].id == id) {
            from = box.buttons[i];
        }
    }
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, 0), reinterpret_cast<LPARAM>(from));
}

// Lets the held button go; it is chosen when `choose` says the key or the
// pointer was released on it.
void Release(HWND window, Box& box, bool choose) {
    const size_t held = box.held;
    box.held = kNone;
    box.look.pressed = kNone;
    if (!box.heldByKey) {
        ReleaseCapture();
    }
    Redraw(window);
    if (choose) {
        Press(window, box, held);
    }
}

LRESULT OnKeyDown(HWND window, Box& box, WPARAM key) {
    switch (key) {
    case VK_TAB:
        MoveFocus(window, box, GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
        break;
    case VK_LEFT:
    case VK_UP:
        MoveFocus(window, box, -1);
        break;
    case VK_RIGHT:
    case VK_DOWN:
        MoveFocus(window, box, 1);
        break;
    case VK_RETURN:
        // With no default button (MB_DEFBUTTON past the last), IDOK.
        if (box.look.defaultButton < box.layout.buttons.size()) {
            Press(window, box, box.look.defaultButton);
        } else {
            Command(window, box, IDOK);
        }
        break;
    case VK_ESCAPE:
        // Escape, WM_COMMAND's IDCANCEL and WM_CLOSE end every box with
        // IDCANCEL, whatever its buttons, as Wine does.
        Command(window, box, IDCANCEL);
        break;
    case VK_SPACE:
        if (box.held == kNone) {
            box.held = box.look.focus;
            box.heldByKey = true;
            box.look.pressed = box.held;
            Redraw(window);
        }
        break;
    default:
        break;
    }
    return 0;
}

LRESULT OnMouse(HWND window, Box& box, UINT message, LPARAM lParam) {
    const POINT point{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
    const size_t under = ButtonAt(box, point);
    if (message == WM_LBUTTONDOWN) {
        if (under != kNone && box.held == kNone) {
            box.held = under;
            box.heldByKey = false;
            box.look.pressed = under;
            box.look.focus = under;
            SetFocus(box.buttons[under]);
            SetCapture(window);
            Redraw(window);
        }
    } else if (box.held != kNone && !box.heldByKey) {
        if (message == WM_LBUTTONUP) {
            Release(window, box, under == box.held);
        } else if ((under == box.held) != (box.look.pressed == box.held)) {
            box.look.pressed = under == box.held ? under : kNone;
            Redraw(window);
        }
    }
    return 0;
}

LRESULT CALLBACK BoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        OpenBoxes()[window] = static_cast<Box*>(create->lpCreateParams);
        return TRUE;
    }
    Box* box = BoxOf(window);
    if (box == nullptr) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        winlayer::PaintMessageBox(dc, box->layout, box->text.c_str(), box->type, box->look);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_KEYDOWN:
        return OnKeyDown(window, *box, wParam);
    case WM_KEYUP:
        if (wParam == VK_SPACE && box->held != kNone && box->heldByKey) {
            Release(window, *box, true);
        }
        return 0;
    case WM_CHAR:
    case WM_SYSCHAR:
        if (const size_t button = ButtonForMnemonic(*box, wParam); button != kNone) {
            Press(window, *box, button);
        }
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
        return OnMouse(window, *box, message, lParam);
    case WM_CAPTURECHANGED:
        if (box->held != kNone && !box->heldByKey && reinterpret_cast<HWND>(lParam) != window) {
            box->held = kNone;
            box->look.pressed = kNone;
            Redraw(window);
        }
        return 0;
    case WM_COMMAND: {
        // The ids of the message-box buttons end it, whether or not it has
        // that button; others are ignored. Help leaves it open and, as
        // under Wine, sends the owner no WM_HELP.
        const int id = LOWORD(wParam);
        if (id >= IDOK && id <= IDCONTINUE && id != IDHELP) {
            Choose(*box, id);
        }
        return 0;
    }
    case WM_SETFOCUS:
        // As a dialog does, the box gives the focus on to its button.
        if (box->look.focus < box->buttons.size()) {
            SetFocus(box->buttons[box->look.focus]);
        }
        return 0;
    case WM_CLOSE:
        Command(window, *box, IDCANCEL);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

ATOM RegisterBoxClass() {
    WNDCLASSA boxClass{};
    boxClass.lpfnWndProc = BoxProcedure;
    boxClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<intptr_t>(COLOR_BTNFACE + 1));
    boxClass.lpszClassName = kClassName;
    return winlayer::RegisterLayerClass(boxClass);
}

// The windows the box disables while it runs: its owner; without one under
// MB_TASKMODAL, every top-level window of the thread. Only enabled ones,
// which are enabled again afterwards.
std::vector<HWND> WindowsToDisable(HWND owner, UINT type) {
    std::vector<HWND> windows;
    if (owner != nullptr) {
        windows.push_back(owner);
    } else if ((type & MB_MODEMASK) == MB_TASKMODAL) {
        for (HWND handle : winlayer::WindowHandles()) {
            if (winlayer::FindWindowRecord(handle)->parent == nullptr) {
                windows.push_back(handle);
            }
        }
    }
    std::erase_if(windows, [](HWND window) { return IsWindowEnabled(window) == FALSE; });
    return windows;
}

// The box's layout from the message-box font, measured on a display context.
MessageBoxLayout Measure(const char* text, UINT type) {
    const HDC dc = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    MessageBoxLayout layout = winlayer::LayOutMessageBox(dc, text, type);
    DeleteDC(dc);
    return layout;
}

}  // namespace

bool winlayer::IsMessageBox(HWND window) {
    return window != nullptr && BoxOf(window) != nullptr;
}

int WINAPI MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType) {
    const char* caption = lpCaption != nullptr ? lpCaption : "Error";
    Box box;
    box.text = lpText != nullptr ? lpText : "";
    box.type = uType;
    std::fprintf(stderr, "%s: %s\n", caption, box.text.c_str());
    std::fflush(stderr);
    // An owner that is no window fails the box, with -1 as Wine returns.
    if (hWnd != nullptr && !IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return -1;
    }

    box.layout = Measure(box.text.c_str(), uType);
    box.look.focus = box.layout.defaultButton < box.layout.buttons.size() ? box.layout.defaultButton : 0;
    box.look.defaultButton = box.layout.defaultButton;
    // The dialog frame and caption round the client area; the box is
    // centred on the screen.
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_NOIDLEMSG | DS_SETFONT | DS_3DLOOK;
    // MB_SYSTEMMODAL keeps it above other windows; MB_TOPMOST, as under
    // Wine, does not.
    const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT |
                          ((uType & MB_MODEMASK) == MB_SYSTEMMODAL ? WS_EX_TOPMOST : 0);
    RECT outer{0, 0, box.layout.client.cx, box.layout.client.cy};
    AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    const int width = static_cast<int>(outer.right - outer.left);
    const int height = static_cast<int>(outer.bottom - outer.top);
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;

    const ATOM boxClass = RegisterBoxClass();
    const std::vector<HWND> disabled = WindowsToDisable(hWnd, uType);
    const HWND window = CreateWindowExA(exStyle, MAKEINTATOM(boxClass), caption, style, x, y, width, height, hWnd,
                                        nullptr, nullptr, &box);
    if (window != nullptr) {
        box.buttons = winlayer::CreateMessageBoxControls(window, box.layout, box.text.c_str());
    }
    if (window == nullptr || box.buttons.empty()) {
        std::erase_if(OpenBoxes(), [&](const auto& open) { return open.second == &box; });
        if (window != nullptr) {
            DestroyWindow(window);
        }
        return 0;
    }
    for (HWND disabling : disabled) {
        EnableWindow(disabling, FALSE);
    }
    ShowWindow(window, SW_SHOWNORMAL);
    SetFocus(box.buttons[box.look.focus]);
    UpdateWindow(window);

    // The modal loop: every message of the thread is dispatched, the
    // owner's timers and paints included, until a button is chosen, the box
    // is destroyed, or WM_QUIT comes.
    MSG msg;
    bool quit = false;
    while (box.result == 0 && IsWindow(window)) {
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            // As under Wine: IDOK, the quit posted again, the owner left disabled.
            PostQuitMessage(static_cast<int>(msg.wParam));
            box.result = IDOK;
            quit = true;
            break;
        }
        if (got < 0) {
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    for (HWND disabling : disabled) {
        if (!quit && IsWindow(disabling)) {
            EnableWindow(disabling, TRUE);
        }
    }
    OpenBoxes().erase(window);
    if (IsWindow(window)) {
        DestroyWindow(window);
    }
    return box.result;
}

// The layer plays no sounds: the beep is silent and succeeds.
BOOL WINAPI MessageBeep(UINT uType) {
    (void)uType;
    return TRUE;
}
