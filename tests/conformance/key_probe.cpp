// A Win32 program that prints every keyboard message its window gets: the
// message, wParam and lParam in hex, the modifier and lock states that
// GetKeyState reports while it is handled, what TranslateMessage returns,
// and what DefWindowProcA does with it (the messages it sends on, nested,
// and its result). The keys come from outside (compare.py types them); the
// window closes on Alt+F4 through DefWindowProcA, which ends the program.
// WM_SYSCOMMAND with SC_KEYMENU is answered here instead of by
// DefWindowProcA, so that a lone Alt or F10 never starts menu mode.
// Of a run of auto-repeats only the first is printed, since how many there
// are depends on timing.
#include <windows.h>

#include <cstdarg>
#include <cstdio>

namespace {

int depth = 0;
bool quiet = false;  // inside a run of auto-repeats, after its first
MSG lastRepeat{};

void Print(const char* format, ...) {
    if (quiet) {
        return;
    }
    va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
    std::fflush(stdout);
}

// Called for each key message read: a repeat of the repeat before it
// (same key, previous-state bit set) is not printed, nor what follows it.
void NoteRead(const MSG& msg) {
    const bool keyDown = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
        return;
    }
    const bool repeat = keyDown && (msg.lParam & 0x40000000) != 0;
    quiet = repeat && lastRepeat.message == msg.message && lastRepeat.wParam == msg.wParam &&
            lastRepeat.lParam == msg.lParam;
    lastRepeat = repeat ? msg : MSG{};
}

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
        Print("  ");
    }
}

// The states a key message is read with: the generic and the sided
// modifiers, then the lock keys.
void PrintKeyStates() {
    static const int keys[] = {VK_SHIFT,   VK_CONTROL,  VK_MENU,    VK_LSHIFT,  VK_RSHIFT, VK_LCONTROL,
                               VK_RCONTROL, VK_LMENU,   VK_RMENU,   VK_NUMLOCK, VK_CAPITAL, VK_SCROLL};
    Print(" keys");
    for (const int key : keys) {
        Print(" %04x", static_cast<unsigned>(static_cast<unsigned short>(GetKeyState(key))));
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
        Print("%s %s %08lx", name, reinterpret_cast<HWND>(wParam) == hwnd ? "this window" : "another window",
              static_cast<unsigned long>(lParam));
    } else {
        Print("%s %04lx %08lx", name, static_cast<unsigned long>(wParam), static_cast<unsigned long>(lParam));
    }
    if (IsKeyMessage(message)) {
        PrintKeyStates();
    }
    Print("\n");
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
    Print("-> %ld\n", static_cast<long>(result));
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
        if (IsKeyMessage(msg.message)) {
            NoteRead(msg);
        } else {
            quiet = false;
        }
        const BOOL translated = TranslateMessage(&msg);
        if (IsKeyMessage(msg.message)) {
            Print("TranslateMessage %s -> %d\n", MessageName(msg.message), translated);
        }
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
