// Prints the system colours and their brushes for every index and past
// both ends, what DeleteObject does to such a brush, and what SetSysColors
// returns, sends and repaints: the messages a parent and its child get, the
// old brush, and the pixels of a background given as COLOR_WINDOW + 1.
// Indices past the table are left out: Wine writes past its own there.
#include <windows.h>

#include <cstdio>

namespace {

// Set only once CreateWindowExA has returned. A message that reaches ProbeProc during creation
// would therefore be named "other".
HWND top, child;

// A DWORD or COLORREF for printf's %lx and %lu, whatever its width.
unsigned long Hex(DWORD value) {
    return value;
}

const char* NameOf(HWND hwnd) {
    return hwnd == top ? "top" : hwnd == child ? "child" : "other";
}

// Logs three messages and lets DefWindowProcA act on the first two. Erasing there paints the class
// background, the only thing ever painted in these windows, so PrintPixels sees the colour of that
// brush.
LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SYSCOLORCHANGE:
        std::printf("  %s: WM_SYSCOLORCHANGE %lu %ld\n", NameOf(hwnd), static_cast<unsigned long>(wParam),
                    static_cast<long>(lParam));
        break;
    case WM_ERASEBKGND:
        std::printf("  %s: WM_ERASEBKGND\n", NameOf(hwnd));
        break;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint sends WM_ERASEBKGND itself when the background needs erasing, so that line
        // comes out before the WM_PAINT line. It also validates the window, without which Pump
        // would be given WM_PAINT for ever.
        BeginPaint(hwnd, &ps);
        std::printf("  %s: WM_PAINT %d %d %d %d\n", NameOf(hwnd), static_cast<int>(ps.rcPaint.left),
                    static_cast<int>(ps.rcPaint.top), static_cast<int>(ps.rcPaint.right),
                    static_cast<int>(ps.rcPaint.bottom));
        EndPaint(hwnd, &ps);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Handles what is waiting and returns once the queue is empty, so the messages each step causes
// are printed before the next heading.
void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&msg);
    }
    std::fflush(stdout);
}

void PrintPixels(const char* when) {
    const HDC topDc = GetDC(top);
    const HDC childDc = GetDC(child);
    // The child covers 10 to 59 of its parent's client area both ways, so 100, 100 shows the
    // parent's own background.
    std::printf("%s: top %06lx child %06lx\n", when, Hex(GetPixel(topDc, 100, 100)), Hex(GetPixel(childDc, 5, 5)));
    ReleaseDC(child, childDc);
    ReleaseDC(top, topDc);
}

void PrintColours() {
    for (int i = -1; i <= 32; ++i) {
        // Black and a failed lookup can both be 0, so the last error is cleared first and read
        // before the brush calls could change it.
        SetLastError(0);
        const DWORD colour = GetSysColor(i);
        const DWORD error = GetLastError();
        const HBRUSH brush = GetSysColorBrush(i);
        LOGBRUSH logBrush{};
        // A null brush gives size -1 and leaves the structure zeroed, so its line still prints
        // with fixed values.
        const int size = brush != nullptr ? GetObjectA(brush, sizeof logBrush, &logBrush) : -1;
        std::printf("%d: colour %06lx error %lu brush %s same %d whole %d style %u colour %06lx type %lu\n", i,
                    Hex(colour), Hex(error), brush != nullptr ? "yes" : "null", GetSysColorBrush(i) == brush,
                    size == static_cast<int>(sizeof logBrush),
                    static_cast<unsigned>(logBrush.lbStyle), Hex(logBrush.lbColor),
                    Hex(brush != nullptr ? GetObjectType(brush) : 0));
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    PrintColours();
    const HBRUSH window = GetSysColorBrush(COLOR_WINDOW);
    std::printf("delete %d, still a brush %d, same after %d, white brush %d\n", DeleteObject(window),
                GetObjectType(window) == OBJ_BRUSH, GetSysColorBrush(COLOR_WINDOW) == window,
                static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)) == window);

    WNDCLASSA wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = instance;
    wc.lpszClassName = "SystemColours";
    // The class names a colour index, not a brush handle; the added 1 keeps index 0 from looking
    // like a null brush. Later erasing follows a change of the system colour without a new class.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClassA(&wc);
    top = CreateWindowExA(0, "SystemColours", "SystemColours", WS_OVERLAPPEDWINDOW, 10, 10, 200, 200, nullptr,
                          nullptr, instance, nullptr);
    child = CreateWindowExA(0, "SystemColours", nullptr, WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, top, nullptr,
                            instance, nullptr);
    ShowWindow(top, SW_SHOW);
    UpdateWindow(top);
    UpdateWindow(child);
    Pump();
    PrintPixels("before");

    std::printf("SetSysColors:\n");
    // Keeps the handle from before the change, to see what becomes of it and whether the lookup
    // now gives another.
    const HBRUSH before = GetSysColorBrush(COLOR_WINDOW);
    const INT indices[] = {COLOR_WINDOW, COLOR_BTNFACE};
    // A COLORREF has red in its lowest byte, so the first colour, 10, 20, 30, is printed as
    // 1e140a.
    const COLORREF colours[] = {RGB(10, 20, 30), RGB(40, 50, 60)};
    const BOOL set = SetSysColors(2, indices, colours);
    std::printf("  returned %d, old brush type %lu, new brush %d\n", set, Hex(GetObjectType(before)),
                GetSysColorBrush(COLOR_WINDOW) != before);
    RECT update;
    // Asked before Pump, since painting would validate the windows and hide what SetSysColors had
    // invalidated.
    std::printf("  top invalid %d, child invalid %d\n", GetUpdateRect(top, &update, FALSE),
                GetUpdateRect(child, &update, FALSE));
    Pump();
    PrintPixels("after");
    std::printf("colours %06lx %06lx\n", Hex(GetSysColor(COLOR_WINDOW)), Hex(GetSysColor(COLOR_BTNFACE)));
    LOGBRUSH logBrush{};
    GetObjectA(GetSysColorBrush(COLOR_WINDOW), sizeof logBrush, &logBrush);
    std::printf("brush colour %06lx\n", Hex(logBrush.lbColor));

    std::printf("the same again:\n");
    // With a count of 1 only the first entries are read, so COLOR_WINDOW is set to the colour it
    // already has.
    std::printf("  returned %d\n", SetSysColors(1, indices, colours));
    Pump();
    std::printf("top byte:\n");
    // The byte above the three channels is not zero here, and the colour is printed with eight
    // digits so that it would show if it were kept.
    const COLORREF topByte = 0x11223344;
    std::printf("  returned %d\n", SetSysColors(1, indices, &topByte));
    Pump();
    std::printf("  colour %08lx\n", Hex(GetSysColor(COLOR_WINDOW)));
    // No elements still sends and repaints.
    std::printf("no elements:\n");
    const BOOL none = SetSysColors(0, indices, colours);
    std::printf("  returned %d\n", none);
    Pump();
    SetLastError(0);
    // The count claims one element while both arrays are null; the error is cleared first so that
    // what is printed comes from this call.
    const BOOL null = SetSysColors(1, nullptr, nullptr);
    std::printf("no arrays: %d error %lu\n", null, Hex(GetLastError()));
    Pump();
    // Destroying the parent destroys the child as well. No quit message is needed, because Pump
    // ends when the queue is empty.
    DestroyWindow(top);
    return 0;
}
