// MessageBoxA: a dialog window of the classic look that the layer draws
// itself on every host (each host only opens its window), run in a modal
// loop that keeps the thread's other messages flowing, with the owner
// disabled meanwhile; and MessageBeep. The text also goes to stderr as
// "caption: text", so that it is never lost without a display.
#include <windows.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "host_access.h"
#include "message_box_layout.h"
#include "message_box_paint.h"

namespace {

using winlayer::MessageBoxLayout;

constexpr char kClassName[] = "#32770";
constexpr size_t kNone = SIZE_MAX;

// One box's state, on MessageBoxA's stack.
struct Box {
    std::string text;
    UINT type = 0;
    MessageBoxLayout layout{};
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

// Keyboard moves carry the default frame with the focus.
void MoveFocus(HWND window, Box& box, int step) {
    const int count = static_cast<int>(box.layout.buttons.size());
    box.look.focus = static_cast<size_t>((static_cast<int>(box.look.focus) + step + count) % count);
    box.look.defaultButton = box.look.focus;
    Redraw(window);
}

void Choose(Box& box, int id) {
    box.result = id;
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
        Choose(box, box.layout.buttons[held].id);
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
        Choose(box, box.look.defaultButton < box.layout.buttons.size()
                        ? box.layout.buttons[box.look.defaultButton].id
                        : IDOK);
        break;
    case VK_ESCAPE:
        // Escape, WM_COMMAND's IDCANCEL and WM_CLOSE end every box with
        // IDCANCEL, whatever its buttons, as Wine does.
        Choose(box, IDCANCEL);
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
            Choose(*box, box->layout.buttons[button].id);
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
        // that button; others are ignored.
        const int id = LOWORD(wParam);
        if (id >= IDOK && id <= IDCONTINUE) {
            Choose(*box, id);
        }
        return 0;
    }
    case WM_CLOSE:
        Choose(*box, IDCANCEL);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

void RegisterBoxClass() {
    WNDCLASSA boxClass{};
    boxClass.lpfnWndProc = BoxProcedure;
    boxClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<intptr_t>(COLOR_BTNFACE + 1));
    boxClass.lpszClassName = kClassName;
    // A class left from before answers ERROR_CLASS_ALREADY_EXISTS: it is the same.
    RegisterClassA(&boxClass);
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
    const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
    RECT outer{0, 0, box.layout.client.cx, box.layout.client.cy};
    AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    const int width = static_cast<int>(outer.right - outer.left);
    const int height = static_cast<int>(outer.bottom - outer.top);
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;

    RegisterBoxClass();
    const HWND window = CreateWindowExA(exStyle, kClassName, caption, style, x, y, width, height, hWnd, nullptr,
                                        nullptr, &box);
    if (window == nullptr) {
        std::erase_if(OpenBoxes(), [&](const auto& open) { return open.second == &box; });
        return 0;
    }
    const bool disabledOwner = hWnd != nullptr && IsWindowEnabled(hWnd) != FALSE;
    if (disabledOwner) {
        EnableWindow(hWnd, FALSE);
    }
    ShowWindow(window, SW_SHOWNORMAL);
    SetFocus(window);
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
    if (disabledOwner && !quit && IsWindow(hWnd)) {
        EnableWindow(hWnd, TRUE);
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
