// Message boxes: for a table of texts and types, the box's size and client
// area, found from a timer of its owner while the box runs (which
// shows that the owner's messages keep flowing and that the owner is
// disabled), then ended by a message or a key, with what MessageBoxA returns.
#include <windows.h>

#include <cstdio>

namespace {

// How the timer ends the box: a message to it, or keys to its focus.
enum class End { Close, Command, Keys };

struct Case {
    const char* text;
    UINT type;
    End end;
    WPARAM first;   // WM_COMMAND's id, or the first key
    WPARAM second;  // a second key, or 0
};

constexpr char kLong[] =
    "A long text of many words that does not fit on one line of the box, so that its words wrap onto the lines "
    "below and the box takes the width it allows";

// Lines of 264 pixels fit; 265 wrap.
constexpr char kWidest[] = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx m";
constexpr char kTooWide[] = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx xii";

const Case kCases[] = {
    {"Hi", MB_OK, End::Close, 0, 0},
    {"Hi", MB_OKCANCEL, End::Command, IDOK, 0},
    {"Hi", MB_ABORTRETRYIGNORE, End::Command, IDIGNORE, 0},
    {"Hi", MB_YESNOCANCEL, End::Close, 0, 0},
    {"Hi", MB_YESNO, End::Command, IDNO, 0},
    {"Hi", MB_RETRYCANCEL, End::Command, IDRETRY, 0},
    {"Hi", MB_CANCELTRYCONTINUE, End::Command, IDCONTINUE, 0},
    {"", MB_OK, End::Close, 0, 0},
    {"Hi", MB_OK | MB_ICONHAND, End::Close, 0, 0},
    {"Hi", MB_YESNO | MB_ICONQUESTION, End::Close, 0, 0},
    {"Hi", MB_OK | MB_ICONEXCLAMATION, End::Close, 0, 0},
    {"Hi", MB_OKCANCEL | MB_ICONASTERISK, End::Close, 0, 0},
    {"A line of text that is wider than the buttons", MB_OK, End::Close, 0, 0},
    {"Line one\nLine two is longer\nthree", MB_OKCANCEL | MB_ICONQUESTION, End::Close, 0, 0},
    {kLong, MB_OK, End::Close, 0, 0},
    {kLong, MB_YESNOCANCEL | MB_ICONEXCLAMATION, End::Close, 0, 0},
    {"Tab\tstop & ampersand", MB_OK, End::Close, 0, 0},
    {kWidest, MB_OK, End::Close, 0, 0},
    {kTooWide, MB_OK, End::Close, 0, 0},
    {kTooWide, MB_OK | MB_ICONHAND, End::Close, 0, 0},
    // The keyboard: Enter presses the default button (MB_DEFBUTTON2..4,
    // the first where there is no such button), Escape cancels, Tab and the
    // arrows move the focus, a mnemonic letter presses its button.
    {"Keys", MB_YESNOCANCEL, End::Keys, VK_RETURN, 0},
    {"Keys", MB_YESNOCANCEL | MB_DEFBUTTON2, End::Keys, VK_RETURN, 0},
    {"Keys", MB_YESNOCANCEL | MB_DEFBUTTON3, End::Keys, VK_RETURN, 0},
    {"Keys", MB_YESNO | MB_DEFBUTTON3, End::Keys, VK_RETURN, 0},
    {"Keys", MB_YESNOCANCEL, End::Keys, VK_ESCAPE, 0},
    {"Keys", MB_OKCANCEL, End::Keys, VK_TAB, VK_RETURN},
    {"Keys", MB_ABORTRETRYIGNORE, End::Keys, VK_RIGHT, VK_RETURN},
    {"Keys", MB_ABORTRETRYIGNORE, End::Keys, VK_LEFT, VK_RETURN},
    {"Keys", MB_YESNOCANCEL, End::Keys, 'n', 0},
    {"Keys", MB_CANCELTRYCONTINUE, End::Keys, 't', 0},
};

const Case* current = nullptr;
char currentCaption[32];
HWND owner = nullptr;

void PostKey(HWND focus, WPARAM key) {
    if (key >= 'a' && key <= 'z') {
        PostMessageA(focus, WM_CHAR, key, 1);
    } else {
        PostMessageA(focus, WM_KEYDOWN, key, 1);
        PostMessageA(focus, WM_KEYUP, key, 0xC0000001);
    }
}

// The place is left out: on the SDL2 host the window manager places the
// window (the unit tests check that the layer centres it on the screen).
void Report(HWND box) {
    RECT outer, client;
    GetWindowRect(box, &outer);
    GetClientRect(box, &client);
    std::printf("  box %dx%d, client %dx%d; style %08lx, owner %s\n", static_cast<int>(outer.right - outer.left),
                static_cast<int>(outer.bottom - outer.top), static_cast<int>(client.right),
                static_cast<int>(client.bottom),
                static_cast<unsigned long>(static_cast<DWORD>(GetWindowLongA(box, GWL_STYLE))),
                IsWindowEnabled(owner) ? "enabled" : "disabled");
}

LRESULT CALLBACK OwnerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == 2) {
        KillTimer(window, 2);
        PostQuitMessage(5);
        return 0;
    }
    if (message == WM_TIMER && current != nullptr) {
        const HWND box = FindWindowA("#32770", currentCaption);
        if (box == nullptr) {
            return 0;
        }
        KillTimer(window, 1);
        Report(box);
        switch (current->end) {
        case End::Close:
            PostMessageA(box, WM_CLOSE, 0, 0);
            break;
        case End::Command:
            PostMessageA(box, WM_COMMAND, current->first, 0);
            break;
        case End::Keys:
            PostKey(GetFocus(), current->first);
            if (current->second != 0) {
                PostKey(GetFocus(), current->second);
            }
            break;
        }
        current = nullptr;
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = OwnerProcedure;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "MessageBoxProbe";
    RegisterClassA(&wc);
    owner = CreateWindowExA(0, "MessageBoxProbe", "Message box probe", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                            nullptr, instance, nullptr);
    int index = 0;
    for (const Case& box : kCases) {
        std::snprintf(currentCaption, sizeof currentCaption, "Box %d", index++);
        std::printf("%s: type %04x, %d characters\n", currentCaption, box.type, lstrlenA(box.text));
        current = &box;
        SetTimer(owner, 1, 20, nullptr);
        const int result = MessageBoxA(owner, box.text, currentCaption, box.type);
        std::printf("  returned %d, owner %s\n", result, IsWindowEnabled(owner) ? "enabled" : "disabled");
        std::fflush(stdout);
    }
    // WM_QUIT from the owner's timer while a box runs.
    std::snprintf(currentCaption, sizeof currentCaption, "Quit");
    SetTimer(owner, 2, 20, nullptr);
    const int result = MessageBoxA(owner, "Quit", currentCaption, MB_YESNO);
    MSG msg;
    const BOOL again = PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    std::printf("a quit ends the box with %d, posted again %s (code %d), owner %s\n", result, again ? "yes" : "no",
                again ? static_cast<int>(msg.wParam) : -1, IsWindowEnabled(owner) ? "enabled" : "disabled");
    // The owner's handle must be a window.
    std::printf("a dead owner returns %d\n", MessageBoxA(reinterpret_cast<HWND>(0x1234), "x", "Dead", MB_OK));
    DestroyWindow(owner);
    return 0;
}
