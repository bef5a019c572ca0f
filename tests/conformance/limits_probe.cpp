// A Win32 program that prints what the window and drawing calls return for
// arguments at the edges of int: pen widths, rectangles adjusted by the
// frame, windows created, moved and placed far out or huge, and figures
// drawn with pens up to 2^31-1 wide. One "name: value" line per fact; the
// same under Wine and on winlayer.
#include <windows.h>

#include <climits>
#include <cstdio>

namespace {

// Takes long long so that truth values, return values and counts go through one format.
void Say(const char* name, long long value) {
    std::printf("%s: %lld\n", name, value);
}

void SayRect(const char* name, const RECT& r) {
    std::printf("%s: %ld %ld %ld %ld\n", name, static_cast<long>(r.left), static_cast<long>(r.top),
                static_cast<long>(r.right), static_cast<long>(r.bottom));
}

// A client rectangle starts at 0, 0, so its right and bottom are its width and height, and the
// other two are left out. Both rectangles start zeroed, so a failed call prints zeros.
void SayWindow(const char* name, HWND window) {
    RECT outer{}, client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    std::printf("%s: window %ld %ld %ld %ld client %ld %ld\n", name, static_cast<long>(outer.left),
                static_cast<long>(outer.top), static_cast<long>(outer.right), static_cast<long>(outer.bottom),
                static_cast<long>(client.right), static_cast<long>(client.bottom));
}

// Sizes that follow the screen, which differs between hosts, as how far
// they are from the screen's: the default size is three quarters of its
// width, the largest tracking size the screen plus a little.
void SayScreenRelative(const char* name, HWND window) {
    RECT outer{}, client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    // Widened before the subtraction: from -2147483648 to 2147483647 is 4294967295, which does not
    // fit in int.
    const long long width = static_cast<long long>(outer.right) - outer.left;
    const long long height = static_cast<long long>(outer.bottom) - outer.top;
    // Multiplied out instead of divided, so nothing is rounded: on a screen 1920 wide, a width of
    // 1440 gives 5760 on both sides.
    const char* across = width * 4 == 3LL * GetSystemMetrics(SM_CXSCREEN) ? "three quarters of the screen"
                         : width == GetSystemMetrics(SM_CXMAXTRACK)       ? "the largest tracking width"
                                                                          : "another width";
    char down[32];
    std::snprintf(down, sizeof down, "%lld", height);
    // The frame is the outer size less the client size, which does not follow the screen and can
    // be printed as a number.
    std::printf("%s: window %ld %ld, width %s, height %s, frame %lld across and %lld down\n", name,
                static_cast<long>(outer.left), static_cast<long>(outer.top), across,
                height == GetSystemMetrics(SM_CYMAXTRACK) ? "the largest tracking height" : down,
                width - client.right, height - client.bottom);
}

void PenWidths() {
    // INT_MIN has no positive counterpart in int, while INT_MIN + 1 turns into INT_MAX when
    // negated; -5 shows what becomes of an ordinary negative width.
    const int widths[] = {INT_MIN, INT_MIN + 1, -5, 0, INT_MAX};
    for (const int width : widths) {
        const HPEN pen = CreatePen(PS_SOLID, width, 0);
        // Zeroed, so a pen that could not be made or read prints as 0.
        LOGPEN logical{};
        GetObjectA(pen, sizeof logical, &logical);
        std::printf("pen width %d: %ld\n", width, static_cast<long>(logical.lopnWidth.x));
        DeleteObject(pen);
    }
}

void AdjustedRects() {
    // The first rectangle leaves no room for a frame inside int, the second leaves 3 across and 20
    // down, the third has its sides swapped, and the last can overflow only at its right and
    // bottom.
    const RECT rects[] = {{INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                          {INT_MIN + 3, INT_MIN + 20, INT_MAX - 3, INT_MAX - 20},
                          {INT_MAX, INT_MAX, INT_MIN, INT_MIN},
                          {0, 0, INT_MAX, INT_MAX}};
    const struct {
        DWORD style;
        BOOL menu;
        DWORD exStyle;
    } frames[] = {{WS_OVERLAPPEDWINDOW, FALSE, 0}, {WS_OVERLAPPEDWINDOW, TRUE, WS_EX_CLIENTEDGE}, {WS_POPUP, FALSE, 0}};
    char name[64];
    for (const RECT& rect : rects) {
        for (const auto& frame : frames) {
            // A copy, since the call changes the rectangle in place and the next frame needs the
            // original.
            RECT adjusted = rect;
            const BOOL ok = AdjustWindowRectEx(&adjusted, frame.style, frame.menu, frame.exStyle);
            // The name holds only the left edge, the style and the menu flag. That is enough while
            // the four rectangles have different left edges and no two frames share both style and
            // menu.
            std::snprintf(name, sizeof name, "adjust %ld %lx %d", static_cast<long>(rect.left),
                          static_cast<unsigned long>(frame.style), frame.menu);
            Say(name, ok);
            SayRect(name, adjusted);
        }
    }
}

// Hidden windows, so that no window manager moves them.
void Windows(HINSTANCE instance) {
    // The overlapped rows give x as a real number, so their y is taken as a position even at
    // INT_MIN, and just the size is left to the default.
    const struct {
        const char* name;
        DWORD style;
        int x, y, width, height;
    } creations[] = {
        {"create popup near INT_MAX", WS_POPUP, INT_MAX - 5, INT_MAX - 5, 100, 100},
        {"create popup INT_MAX size", WS_POPUP, 10, 10, INT_MAX, INT_MAX},
        {"create popup INT_MIN", WS_POPUP, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {"create overlapped near INT_MAX", WS_OVERLAPPEDWINDOW, INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX},
        {"create overlapped default height y INT_MIN", WS_OVERLAPPEDWINDOW, 0, INT_MIN, 200, CW_USEDEFAULT},
        {"create overlapped default height y INT_MAX", WS_OVERLAPPEDWINDOW, 0, INT_MAX, 200, CW_USEDEFAULT},
        {"create overlapped default size y INT_MIN+1", WS_OVERLAPPEDWINDOW, 0, INT_MIN + 1, CW_USEDEFAULT, 0},
        {"create overlapped default size y INT_MAX", WS_OVERLAPPEDWINDOW, 0, INT_MAX, CW_USEDEFAULT, 0},
    };
    for (const auto& c : creations) {
        const HWND window =
            CreateWindowExA(0, "LimitsProbe", "", c.style, c.x, c.y, c.width, c.height, nullptr, nullptr, instance, nullptr);
        Say(c.name, window != nullptr);
        // CW_USEDEFAULT has the same bits as INT_MIN, so the popup created with INT_MIN for its
        // size comes here too. The rows that default only the height have a width of 200 and go to
        // SayWindow.
        if (window != nullptr && c.width == CW_USEDEFAULT) {
            SayScreenRelative(c.name, window);
            DestroyWindow(window);
        } else if (window != nullptr) {
            SayWindow(c.name, window);
            DestroyWindow(window);
        }
    }

    // The tall popup ends exactly at the edge: y 1 plus a height of 2147483646 is 2147483647. The
    // others reach past the range of int.
    const struct {
        const char* name;
        DWORD style;
        int x, y, width, height;
    } moves[] = {
        {"move popup near INT_MAX", WS_POPUP, INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX},
        {"move popup INT_MIN", WS_POPUP, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {"move popup 2^31-2 tall", WS_POPUP, 0, 1, 50, INT_MAX - 1},
        {"move overlapped near INT_MAX", WS_OVERLAPPEDWINDOW, INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX},
        {"move captioned popup INT_MIN", WS_POPUP | WS_CAPTION, INT_MIN, INT_MIN + 1, INT_MIN, INT_MIN},
    };
    char name[96];
    for (const auto& m : moves) {
        const HWND window =
            CreateWindowExA(0, "LimitsProbe", "", m.style, 0, 0, 100, 100, nullptr, nullptr, instance, nullptr);
        // Overlapped windows are held by the tracking size, which follows the screen.
        const auto say = m.style == WS_OVERLAPPEDWINDOW ? SayScreenRelative : SayWindow;
        Say(m.name, MoveWindow(window, m.x, m.y, m.width, m.height, TRUE));
        say(m.name, window);
        // First both position and size are applied, then the position alone, then the size alone,
        // each on top of what the call before left. SWP_NOZORDER makes the null second argument of
        // SetWindowPos unused.
        const UINT flags[] = {SWP_NOZORDER, SWP_NOZORDER | SWP_NOSIZE, SWP_NOZORDER | SWP_NOMOVE};
        for (const UINT f : flags) {
            std::snprintf(name, sizeof name, "set pos %s %x", m.name, f);
            Say(name, SetWindowPos(window, nullptr, m.x, m.y, m.width, m.height, f));
            say(name, window);
        }
        DestroyWindow(window);
    }
}

// Return values of figures with hostile pens and coordinates, on a shown
// window whose pixels can be read back.
void Figures(HINSTANCE instance) {
    const HWND window =
        CreateWindowExA(0, "LimitsProbe", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr, instance, nullptr);
    const HDC dc = GetDC(window);
    const int widths[] = {1 << 16, 1 << 30, INT_MAX, INT_MIN};
    char name[96];
    for (const int width : widths) {
        const HPEN pen = CreatePen(PS_SOLID, width, RGB(0, 128, 0));
        const HGDIOBJ old = SelectObject(dc, pen);
        const POINT points[] = {{10, 10}, {50, 80}, {90, 10}};
        std::snprintf(name, sizeof name, "pen %d", width);
        // The eight figures are arguments of one printf and may be drawn in any order. Only their
        // return values count; the pixels are read after the window has been painted white again.
        std::printf("%s: ellipse %d rectangle %d roundrect %d arc %d chord %d pie %d polygon %d polyline %d\n", name,
                    Ellipse(dc, 10, 10, 60, 60), Rectangle(dc, 10, 10, 60, 60), RoundRect(dc, 10, 10, 60, 60, 20, 20),
                    Arc(dc, 10, 10, 60, 60, 0, 0, 60, 0), Chord(dc, 10, 10, 60, 60, 0, 0, 60, 0),
                    Pie(dc, 10, 10, 60, 60, 0, 0, 60, 0), Polygon(dc, points, 3), Polyline(dc, points, 3));
        MoveToEx(dc, 10, 10, nullptr);
        Say(name, LineTo(dc, 100, 100));
        // Whether the pen reaches a pixel away from its line.
        const RECT all{0, 0, 200, 200};
        // Wipes the earlier figures, so that a coloured pixel at (100, 90) can come only from the
        // line below. The pixel is 10 away from that line, well within half of a 65536 wide pen.
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        MoveToEx(dc, 10, 100, nullptr);
        LineTo(dc, 190, 100);
        std::printf("%s: pixel beside the line %06lx\n", name, static_cast<unsigned long>(GetPixel(dc, 100, 90)));
        // A pen cannot be deleted while it is selected, so the old one goes back first.
        SelectObject(dc, old);
        DeleteObject(pen);
    }
    ReleaseDC(window, dc);
    DestroyWindow(window);
}

// How many objects and posted messages the process may hold.
void Quotas(HINSTANCE instance) {
    // Static to keep it off the stack: with 8-byte handles it takes 560,000 bytes.
    static HPEN pens[70000];
    int made = 0;
    for (HPEN& pen : pens) {
        pen = CreatePen(PS_SOLID, 1, 0);
        made += pen != nullptr ? 1 : 0;
    }
    // The handle table's size less what the process already holds.
    Say("pens made of 70000: more than 65000", made > 65000);
    Say("pens made of 70000: at most 65536", made <= 65536);
    // Freed before the window is made, so that a full handle table does not disturb the message
    // test.
    for (const HPEN pen : pens) {
        DeleteObject(pen);
    }
    const HWND window =
        CreateWindowExA(0, "LimitsProbe", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, instance, nullptr);
    int posted = 0;
    for (int i = 0; i < 20000; ++i) {
        // Nothing is read during the loop, so the queue only grows, and posts past its limit add
        // nothing to the count.
        posted += PostMessageA(window, WM_USER, 0, 0) ? 1 : 0;
    }
    Say("messages posted of 20000", posted);
    MSG msg;
    // The messages are removed without being dispatched; the loop needs no body.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    DestroyWindow(window);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc{};
    // The default procedure serves directly, as the results come from return values and not from
    // messages. Windows are destroyed without a quit message, since no message loop waits for one.
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "LimitsProbe";
    RegisterClassA(&wc);
    PenWidths();
    AdjustedRects();
    Windows(instance);
    Figures(instance);
    // Comes last because it uses up handles and fills the message queue.
    Quotas(instance);
    std::fflush(stdout);
    return 0;
}
