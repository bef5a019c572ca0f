// A Win32 program that prints every keyboard message its window gets: the
// message, wParam and lParam in hex, the modifier and lock states that
// GetKeyState reports while it is handled, what TranslateMessage returns,
// and what DefWindowProcA does with it (the messages it sends on, nested,
// and its result). The keys come from outside (compare.py types them); the
// window closes on Alt+F4 through DefWindowProcA, which ends the program.
// WM_SYSCOMMAND with SC_KEYMENU is answered here instead of by
// DefWindowProcA, so that a lone Alt or F10 never starts menu mode.
#include <windows.h>

#include <cstdio>

namespace {

int depth = 0;

const char* MessageName(UINT message) {
    switch (message) {
    case WM_KEYDOWN:
        return "WM_KEYDOWN";
    case WM_KEYUP:
        return "WM_KEYUP";
    case WM_CHAR:
        return "WM_CHAR";
    case WM_DEADCHAR:
        return "WM_DEADCHAR";
    case WM_SYSKEYDOWN:
        return "WM_SYSKEYDOWN";
    case WM_SYSKEYUP:
        return "WM_SYSKEYUP";
    case WM_SYSCHAR:
        return "WM_SYSCHAR";
    case WM_SYSDEADCHAR:
        return "WM_SYSDEADCHAR";
    case WM_SYSCOMMAND:
        return "WM_SYSCOMMAND";
    case WM_CLOSE:
        return "WM_CLOSE";
    case WM_DESTROY:
        return "WM_DESTROY";
    case WM_CONTEXTMENU:
        return "WM_CONTEXTMENU";
    default:
        return nullptr;
    }
}

bool IsKeyMessage(UINT message) {
    return message >= WM_KEYDOWN && message <= WM_SYSDEADCHAR;
}

void Indent() {
    for (int level = 0; level < depth; ++level) {
        std::printf("  ");
    }
}

// The states a key message is read with: the generic and the sided
// modifiers, then the lock keys.
void PrintKeyStates() {
    static const int keys[] = {VK_SHIFT,   VK_CONTROL,  VK_MENU,    VK_LSHIFT,  VK_RSHIFT, VK_LCONTROL,
                               VK_RCONTROL, VK_LMENU,   VK_RMENU,   VK_NUMLOCK, VK_CAPITAL, VK_SCROLL};
    std::printf(" keys");
    for (const int key : keys) {
        std::printf(" %04x", static_cast<unsigned>(static_cast<unsigned short>(GetKeyState(key))));
    }
}

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const char* name = MessageName(message);
    if (name == nullptr) {
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    Indent();
    if (message == WM_CONTEXTMENU) {
        // wParam is a window handle, which differs from run to run.
        std::printf("%s %s %08lx", name, reinterpret_cast<HWND>(wParam) == hwnd ? "this window" : "another window",
                    static_cast<unsigned long>(lParam));
    } else {
        std::printf("%s %04lx %08lx", name, static_cast<unsigned long>(wParam), static_cast<unsigned long>(lParam));
    }
    if (IsKeyMessage(message)) {
        PrintKeyStates();
    }
    std::printf("\n");
    std::fflush(stdout);
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_KEYMENU) {
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    ++depth;
    const LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
    --depth;
    Indent();
    std::printf("-> %ld\n", static_cast<long>(result));
    std::fflush(stdout);
    return result;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "KeyProbe";
    if (RegisterClassA(&wc) == 0) {
        return 1;
    }
    const HWND window = CreateWindowExA(0, "KeyProbe", "Key probe", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                        320, 200, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return 1;
    }
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        const BOOL translated = TranslateMessage(&msg);
        if (IsKeyMessage(msg.message)) {
            std::printf("TranslateMessage %s -> %d\n", MessageName(msg.message), translated);
        }
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
