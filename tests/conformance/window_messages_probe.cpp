// Prints the messages a window procedure receives while windows are created,
// shown, painted, hidden and destroyed, with the creation record's fields and
// the positions shown, and what InvalidateRect with no window does.
#include <windows.h>

#include <cstdio>

namespace {

// Logs selected messages of two windows, an overlapped one and a pop-up, as WinMain takes them
// through creation, display, movement and destruction. Step prints a heading before an action, and
// ProbeProc prints the messages that arrive during it, with details taken from their parameters,
// before passing them on to the default procedure. No message loop is needed, because the messages
// of interest are sent to the procedure directly from within the calls. Values that vary between
// machines are printed as comparisons or shares where possible.
int createParam = 5;
bool logging = true;

// Doubles as the filter: a null result makes ProbeProc pass the message on without printing it.
const char* Name(UINT message) {
    switch (message) {
    case WM_NCCREATE: return "WM_NCCREATE";
    case WM_CREATE: return "WM_CREATE";
    case WM_SHOWWINDOW: return "WM_SHOWWINDOW";
    case WM_WINDOWPOSCHANGING: return "WM_WINDOWPOSCHANGING";
    case WM_WINDOWPOSCHANGED: return "WM_WINDOWPOSCHANGED";
    case WM_MOVE: return "WM_MOVE";
    case WM_SIZE: return "WM_SIZE";
    case WM_ERASEBKGND: return "WM_ERASEBKGND";
    case WM_PAINT: return "WM_PAINT";
    case WM_DESTROY: return "WM_DESTROY";
    default: return nullptr;
    }
}

void PrintCreate(const CREATESTRUCTA& cs) {
    // Pointers and handles differ from run to run, so only their relation to known values is
    // printed. The creation parameter is recognized by its address; its value is not read.
    std::printf("  params %s, instance %d, menu %d, parent %d\n",
                cs.lpCreateParams == &createParam ? "given" : cs.lpCreateParams == nullptr ? "null" : "other",
                cs.hInstance == GetModuleHandleA(nullptr) ? 1 : 0, cs.hMenu != nullptr ? 1 : 0,
                cs.hwndParent != nullptr ? 1 : 0);
    // Default sizes as a share of the screen, so that any screen compares.
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // Integer division rounds down to whole quarters. On a screen 1920 wide, a width of 1440
    // prints 3 and a width of 1439 prints 2.
    std::printf("  x %d y %d cx %d/4 screen cy %d/4 screen\n", cs.x, cs.y, cs.cx * 4 / screenWidth,
                cs.cy * 4 / screenHeight);
    // The style is a signed LONG, and WS_POPUP sets its top bit. Going through DWORD keeps it at
    // eight digits where unsigned long is wider.
    std::printf("  style %08lx exstyle %08lx name %s class %s\n", static_cast<unsigned long>(static_cast<DWORD>(cs.style)),
                static_cast<unsigned long>(cs.dwExStyle), cs.lpszName != nullptr ? cs.lpszName : "(null)",
                cs.lpszClass != nullptr ? cs.lpszClass : "(null)");
}

// Prints before calling the default procedure, so messages which that procedure sends in turn,
// such as WM_SIZE and WM_MOVE out of WM_WINDOWPOSCHANGED, appear after their cause.
LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const char* name = Name(message);
    if (logging && name != nullptr) {
        std::printf("%s\n", name);
        if (message == WM_NCCREATE || message == WM_CREATE) {
            PrintCreate(*reinterpret_cast<const CREATESTRUCTA*>(lParam));
        } else if (message == WM_SHOWWINDOW) {
            std::printf("  shown %d\n", static_cast<int>(wParam));
        } else if (message == WM_WINDOWPOSCHANGING || message == WM_WINDOWPOSCHANGED) {
            // The window's rectangle by name, so that any screen compares.
            const WINDOWPOS& position = *reinterpret_cast<const WINDOWPOS*>(lParam);
            RECT window{};
            GetWindowRect(hwnd, &window);
            // WINDOWPOS holds a width and height while the rectangle holds edges, hence the
            // subtraction.
            if (position.x == window.left && position.y == window.top && position.cx == window.right - window.left &&
                position.cy == window.bottom - window.top) {
                std::printf("  the window's rectangle, flags %04x\n", position.flags);
            } else {
                std::printf("  x %d y %d cx %d cy %d flags %04x\n", position.x, position.y, position.cx, position.cy,
                            position.flags);
            }
        } else if (message == WM_SIZE) {
            RECT client{};
            GetClientRect(hwnd, &client);
            const bool isClient = LOWORD(lParam) == client.right && HIWORD(lParam) == client.bottom;
            std::printf("  type %d, %s\n", static_cast<int>(wParam), isClient ? "the client size" : "another size");
        } else if (message == WM_MOVE) {
            // The coordinates are signed 16-bit halves. Without the casts, a position of -8 would
            // print as 65528.
            std::printf("  %d %d\n", static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        }
        std::fflush(stdout);
    }
    // Runs for logged messages as well. WM_NCCREATE needs its nonzero result for creation to go
    // on, and WM_PAINT needs it to validate the window.
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void Step(const char* name) {
    std::printf("== %s\n", name);
    std::fflush(stdout);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "MessageProbe";
    RegisterClassA(&wc);

    Step("create overlapped");
    const HWND main = CreateWindowExA(0, "MessageProbe", "Message probe", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance,
                                      &createParam);
    Step("show");
    ShowWindow(main, SW_SHOW);
    Step("update");
    UpdateWindow(main);
    Step("move");
    MoveWindow(main, 50, 60, 300, 200, TRUE);
    Step("set the position");
    // SWP_NOSIZE makes the zero width and height ignored, and SWP_NOZORDER does the same for the
    // null window to insert after.
    SetWindowPos(main, nullptr, 70, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Step("hide");
    ShowWindow(main, SW_HIDE);
    Step("create visible pop-up");
    // WS_VISIBLE shows the window as part of its creation, so no ShowWindow follows. The null
    // title and parameter exercise the null branches of PrintCreate.
    const HWND popup = CreateWindowExA(WS_EX_TOOLWINDOW, "MessageProbe", nullptr, WS_POPUP | WS_VISIBLE, 40, 50,
                                       120, 90, nullptr, nullptr, instance, nullptr);
    Step("invalidate every window");
    std::printf("returns %d\n", InvalidateRect(nullptr, nullptr, TRUE));
    RECT update{};
    // Tells whether the call above reached this window: nonzero means it has an area waiting to be
    // painted. FALSE keeps the query from erasing the background.
    std::printf("pop-up update %d\n", GetUpdateRect(popup, &update, FALSE));
    Step("destroy");
    DestroyWindow(popup);
    DestroyWindow(main);
    return 0;
}
