// Prints what the standard scroll bars of a window do: the metrics, the
// client area they take, the scroll information each call leaves (with the
// messages showing or hiding a bar sends), and what ScrollWindowEx moves,
// invalidates and returns.
#include <windows.h>

#include <climits>
#include <cstdio>

namespace {

// A switch shared by the cases and ProbeProc. A case sets it just before the calls under test and
// clears it after them, so the messages printed are the ones those calls send. Left on, it would
// mix in messages from the setup and the queries between cases.
bool logging = false;

// DWORD is unsigned long on the platform and may be unsigned int elsewhere.
unsigned long LastError() {
    return static_cast<unsigned long>(GetLastError());
}

// Prints a message first and then passes it to DefWindowProcA, logged or not, so logging does not
// change how the window behaves. Messages that DefWindowProcA sends in turn, such as the WM_SIZE
// that comes out of WM_WINDOWPOSCHANGED, print after the one that caused them.
LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (logging) {
        switch (message) {
        case WM_SIZE:
            std::printf("  WM_SIZE %u %d x %d\n", static_cast<unsigned>(wParam), LOWORD(lParam), HIWORD(lParam));
            break;
        case WM_WINDOWPOSCHANGING: {
            const WINDOWPOS* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
            std::printf("  WM_WINDOWPOSCHANGING flags %#x\n", static_cast<unsigned>(pos->flags));
            break;
        }
        case WM_WINDOWPOSCHANGED: {
            const WINDOWPOS* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
            // The two bits of 0x1800 are cleared from the flags here, so 0x1843 prints as 0x43.
            // WM_WINDOWPOSCHANGING above prints its flags whole, so the two lines of one change
            // can differ in those bits.
            std::printf("  WM_WINDOWPOSCHANGED %d,%d %dx%d flags %#x\n", pos->x, pos->y, pos->cx, pos->cy,
                        pos->flags & ~0x1800u);
            break;
        }
        case WM_ERASEBKGND:
            std::printf("  WM_ERASEBKGND\n");
            break;
        case WM_PAINT:
            std::printf("  WM_PAINT\n");
            break;
        case WM_VSCROLL:
        case WM_HSCROLL:
            std::printf("  %s %d %d\n", message == WM_VSCROLL ? "WM_VSCROLL" : "WM_HSCROLL", LOWORD(wParam),
                        HIWORD(wParam));
            break;
        default:
            break;
        }
        // Output to a pipe or a file is buffered in blocks, so each message is flushed to be on
        // record even if the call under test never returns.
        std::fflush(stdout);
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void PrintRect(const char* what, const RECT& rect) {
    std::printf("%s %ld,%ld,%ld,%ld\n", what, static_cast<long>(rect.left), static_cast<long>(rect.top),
                static_cast<long>(rect.right), static_cast<long>(rect.bottom));
}

// Prints the state of one bar together with the client size and the style bits, since a change to
// the scroll information can show or hide the bar and so change all three. The structure starts
// zeroed, so a field the call does not fill prints as 0.
void PrintInfo(HWND hwnd, int bar) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    // A call that succeeds need not touch the last error, so without this reset an error left by
    // an earlier call could be printed as this one's.
    SetLastError(0);
    const BOOL got = GetScrollInfo(hwnd, bar, &info);
    RECT client{};
    GetClientRect(hwnd, &client);
    const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
    std::printf("  info %d (error %lu): min %d max %d page %u pos %d track %d; client %ldx%ld; style%s%s\n", got,
                LastError(), info.nMin, info.nMax, info.nPage, info.nPos, info.nTrackPos,
                static_cast<long>(client.right), static_cast<long>(client.bottom),
                (style & WS_VSCROLL) != 0 ? " vscroll" : "", (style & WS_HSCROLL) != 0 ? " hscroll" : "");
}

void Metrics() {
    const int indexes[] = {SM_CXVSCROLL, SM_CYVSCROLL, SM_CXHSCROLL, SM_CYHSCROLL, SM_CYVTHUMB, SM_CXHTHUMB};
    for (int index : indexes) {
        std::printf("metric %d: %d\n", index, GetSystemMetrics(index));
    }
    const DWORD styles[] = {WS_OVERLAPPEDWINDOW | WS_VSCROLL, WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL,
                            WS_POPUP | WS_VSCROLL};
    for (DWORD style : styles) {
        // The client rectangle starts at 0,0, so the result reads directly as frame sizes: a left
        // of -8 is a frame 8 pixels wide, and a right of 108 is the same on the other side.
        RECT rect{0, 0, 100, 100};
        AdjustWindowRectEx(&rect, style, FALSE, 0);
        PrintRect("adjusted", rect);
    }
}

// Creates a window of the given outer size and prints its client and outer rectangles. For the
// borderless WS_POPUP styles the difference between the two is the space the bars take. The class
// must be registered first, and the caller has to destroy the window returned.
HWND Make(DWORD style, int width, int height) {
    HWND hwnd = CreateWindowExA(0, "ScrollProbe", "Scroll probe", style, 40, 40, width, height, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    RECT client{};
    RECT outer{};
    GetClientRect(hwnd, &client);
    GetWindowRect(hwnd, &outer);
    std::printf("window %#lx %dx%d:\n", static_cast<unsigned long>(style), width, height);
    PrintRect("  client", client);
    PrintRect("  outer", outer);
    return hwnd;
}

void ClientSizes() {
    // How small a window can be before a bar no longer takes its space.
    const int sizes[][2] = {{300, 200}, {40, 40}, {18, 18}, {17, 17}, {16, 16}, {10, 60}, {60, 10}};
    const DWORD styles[] = {WS_POPUP | WS_VSCROLL, WS_POPUP | WS_HSCROLL, WS_POPUP | WS_VSCROLL | WS_HSCROLL};
    for (DWORD style : styles) {
        for (const auto& size : sizes) {
            // Each window goes before the next is made, and none is shown, as the styles lack
            // WS_VISIBLE. The sizes 18, 17 and 16 step by one pixel, while 10x60 and 60x10 are
            // small in one direction only, so each bar is tried both too thick and too short for
            // its window.
            DestroyWindow(Make(style, size[0], size[1]));
        }
    }
}

// One row of arguments for SetScrollInfo. Fields the mask does not select are ignored by the call,
// so they are left at 0 in the table.
struct InfoCase {
    UINT mask;
    int min;
    int max;
    UINT page;
    int pos;
};

// All the rows act on the same bar, and each starts from what the row before left, so moving or
// removing a row changes the output of those after it. PosAndRange in turn relies on the state at
// the end.
void InfoCalls(HWND hwnd) {
    std::printf("initial:\n");
    PrintInfo(hwnd, SB_VERT);
    PrintInfo(hwnd, SB_HORZ);
    // The window is not a scroll bar control, and 7 is none of the SB_ bar constants, so these two
    // queries show how a bar that does not fit is answered.
    PrintInfo(hwnd, SB_CTL);
    PrintInfo(hwnd, 7);
    // The limits follow from the rows before. With range 0 to 50 and page 10 the highest position
    // is 50 - (10 - 1) = 41, so 45 is too high and 30 fits. The range holds 51 values, so page 100
    // is too large, 51 covers it exactly and 50 is one short.
    const InfoCase cases[] = {
        {SIF_RANGE, 0, 50, 0, 0},
        {SIF_PAGE, 0, 0, 10, 0},
        {SIF_POS, 0, 0, 0, 45},
        {SIF_POS, 0, 0, 0, 30},
        {SIF_POS, 0, 0, 0, -5},
        {SIF_PAGE, 0, 0, 100, 0},
        {SIF_PAGE, 0, 0, 51, 0},
        {SIF_PAGE, 0, 0, 50, 0},
        {SIF_RANGE | SIF_PAGE | SIF_POS, 10, 200, 20, 300},
        {SIF_RANGE, 20, 10, 0, 0},
        {SIF_RANGE, 5, 5, 0, 0},
        {SIF_RANGE | SIF_DISABLENOSCROLL, 0, 0, 0, 0},
        {SIF_ALL, 0, 100, 30, 80},
        {SIF_RANGE, -100, 100, 0, 0},
        {SIF_PAGE, 0, 0, 0xFFFFFFFFu, 0},
        {SIF_RANGE, INT_MIN, INT_MAX, 0, 0},
        {SIF_ALL, 0, 1000, 10, 500},
        {SIF_TRACKPOS, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
    };
    for (const InfoCase& item : cases) {
        SCROLLINFO info{sizeof(SCROLLINFO), item.mask, item.min, item.max, item.page, item.pos, 0};
        logging = true;
        SetLastError(0);
        const int result = SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
        logging = false;
        // Printed once the call has returned, so the indented messages of a call stand above the
        // line that names it, and the state it leaves stands below.
        std::printf("SetScrollInfo mask %#x min %d max %d page %u pos %d: %d (error %lu)\n", item.mask, item.min,
                    item.max, item.page, item.pos, result, LastError());
        PrintInfo(hwnd, SB_VERT);
    }
    SCROLLINFO bad{0, SIF_ALL, 0, 10, 1, 1, 0};
    SetLastError(0);
    std::printf("SetScrollInfo cbSize 0: %d (error %lu)\n", SetScrollInfo(hwnd, SB_VERT, &bad, TRUE), LastError());
    SetLastError(0);
    std::printf("GetScrollInfo cbSize 0: %d (error %lu)\n", GetScrollInfo(hwnd, SB_VERT, &bad), LastError());
    SCROLLINFO none{sizeof(SCROLLINFO), 0, 0, 0, 0, 0, 0};
    SetLastError(0);
    std::printf("GetScrollInfo no mask: %d (error %lu)\n", GetScrollInfo(hwnd, SB_VERT, &none), LastError());
}

void PosAndRange(HWND hwnd) {
    // InfoCalls ends with range 0 to 1000 and page 10, so the highest position is 1000 - 9 = 991.
    // The values lie inside, far above, below the minimum, just past the limit (999) and exactly
    // on it (991).
    const int positions[] = {5, 2000, -3, 999, 991};
    for (int pos : positions) {
        SetLastError(0);
        // The call returns the position it replaces, so the old value on each line should match
        // the "now" of the line before; the first one comes from the state InfoCalls left.
        const int old = SetScrollPos(hwnd, SB_VERT, pos, TRUE);
        std::printf("SetScrollPos %d: %d (error %lu), now %d\n", pos, old, LastError(), GetScrollPos(hwnd, SB_VERT));
    }
    const int ranges[][2] = {{0, 10}, {10, 0}, {-5, 5}, {3, 3}, {0, 60}};
    for (const auto& range : ranges) {
        logging = true;
        SetLastError(0);
        const BOOL result = SetScrollRange(hwnd, SB_HORZ, range[0], range[1], TRUE);
        logging = false;
        // No range in the table has a limit of -1, so a -1 in the output means that GetScrollRange
        // did not write the value.
        int low = -1;
        int high = -1;
        const BOOL got = GetScrollRange(hwnd, SB_HORZ, &low, &high);
        std::printf("SetScrollRange %d %d: %d (error %lu); got %d %d %d, pos %d\n", range[0], range[1], result,
                    LastError(), got, low, high, GetScrollPos(hwnd, SB_HORZ));
        PrintInfo(hwnd, SB_HORZ);
    }
    SetLastError(0);
    std::printf("SetScrollPos on bad window: %d (error %lu)\n", SetScrollPos(nullptr, SB_VERT, 1, TRUE),
                LastError());
    SetLastError(0);
    std::printf("GetScrollPos on bad window: %d (error %lu)\n", GetScrollPos(nullptr, SB_VERT), LastError());
}

void ShowAndEnable(HWND hwnd) {
    // The second row hides a bar that is already hidden, which shows what a call that changes
    // nothing returns and sends. Later rows build on earlier ones, so the order counts.
    const struct {
        int bar;
        BOOL show;
    } shows[] = {{SB_VERT, FALSE}, {SB_VERT, FALSE}, {SB_HORZ, FALSE},
                 {SB_BOTH, TRUE},  {SB_VERT, TRUE},  {SB_CTL, TRUE}};
    for (const auto& show : shows) {
        logging = true;
        SetLastError(0);
        const BOOL result = ShowScrollBar(hwnd, show.bar, show.show);
        logging = false;
        std::printf("ShowScrollBar %d %d: %d (error %lu)\n", show.bar, show.show, result, LastError());
        // Only the vertical bar is queried, but the style part of the line names both bars, so the
        // rows for SB_HORZ and SB_BOTH show there too.
        PrintInfo(hwnd, SB_VERT);
    }
    const struct {
        int bar;
        UINT arrows;
    } enables[] = {{SB_VERT, ESB_DISABLE_BOTH}, {SB_VERT, ESB_DISABLE_BOTH}, {SB_VERT, ESB_ENABLE_BOTH},
                   {SB_HORZ, ESB_DISABLE_LTUP}, {SB_BOTH, ESB_ENABLE_BOTH}};
    for (const auto& enable : enables) {
        SetLastError(0);
        const BOOL result = EnableScrollBar(hwnd, enable.bar, enable.arrows);
        std::printf("EnableScrollBar %d %u: %d (error %lu)\n", enable.bar, enable.arrows, result, LastError());
    }
}

// Fills the client area with rows of colours that tell each pixel's origin.
void Pattern(HWND hwnd) {
    HDC dc = GetDC(hwnd);
    // Each 4x4 cell has a colour of its own: the pixel (50, 26) lies in the cell at (48, 24) and
    // gets RGB(96, 48, 100). The largest product is 96 * 2 = 192, which fits a colour byte, and
    // the constant blue of 100 keeps every cell apart from the white background.
    for (int y = 0; y < 100; y += 4) {
        for (int x = 0; x < 100; x += 4) {
            RECT cell{x, y, x + 4, y + 4};
            HBRUSH brush = CreateSolidBrush(RGB(x * 2, y * 2, 100));
            FillRect(dc, &cell, brush);
            // One call makes 25 * 25 = 625 brushes, and Scrolls calls this for every case, so
            // brushes that were kept would soon use up the process's GDI handles.
            DeleteObject(brush);
        }
    }
    ReleaseDC(hwnd, dc);
}

// Samples 9 by 9 pixels at 2, 14, 26 and so on up to 98. The step is a multiple of the cell size,
// so each sample has the same place within its cell. A COLORREF prints as blue, green, red: an
// unmoved pixel (14, 2) gives 640018.
void PrintPixels(HWND hwnd) {
    HDC dc = GetDC(hwnd);
    std::printf("  pixels:");
    for (int y = 2; y < 100; y += 12) {
        for (int x = 2; x < 100; x += 12) {
            std::printf(" %06lx", static_cast<unsigned long>(GetPixel(dc, x, y)));
        }
    }
    std::printf("\n");
    ReleaseDC(hwnd, dc);
}

void PrintUpdate(HWND hwnd, HRGN region) {
    RECT box{};
    const int kind = GetRgnBox(region, &box);
    std::printf("  region %d %ld,%ld,%ld,%ld", kind, static_cast<long>(box.left), static_cast<long>(box.top),
                static_cast<long>(box.right), static_cast<long>(box.bottom));
    RECT update{};
    // FALSE keeps the query from sending WM_ERASEBKGND, so reading the update rectangle does not
    // change what is being measured.
    const BOOL any = GetUpdateRect(hwnd, &update, FALSE);
    std::printf("; update %d %ld,%ld,%ld,%ld\n", any, static_cast<long>(update.left), static_cast<long>(update.top),
                static_cast<long>(update.right), static_cast<long>(update.bottom));
}

void Scrolls() {
    HWND hwnd = CreateWindowExA(0, "ScrollProbe", "Scroll probe", WS_POPUP | WS_VISIBLE, 40, 40, 100, 100, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
    // The first paint is done here, before logging starts, so that it does not appear among the
    // messages of the first case. The popup has no frame, so its client area is the 100x100 pixels
    // that Pattern fills.
    UpdateWindow(hwnd);
    // The two bools decide whether the rectangle is passed or a null pointer, since a null
    // rectangle means the whole client area and an empty one does not.
    struct Case {
        int dx;
        int dy;
        bool scroll;
        RECT scrollRect;
        bool clip;
        RECT clipRect;
        UINT flags;
    };
    const Case cases[] = {
        {0, 10, false, {}, false, {}, 0},
        {0, -10, false, {}, false, {}, SW_INVALIDATE},
        {7, 3, false, {}, false, {}, SW_INVALIDATE | SW_ERASE},
        {-20, 0, true, {10, 10, 60, 60}, false, {}, SW_INVALIDATE},
        {0, 15, true, {10, 10, 60, 60}, true, {0, 20, 100, 50}, SW_INVALIDATE},
        {0, 15, false, {}, true, {0, 20, 100, 50}, SW_INVALIDATE},
        {0, 200, false, {}, false, {}, SW_INVALIDATE},
        {0, 0, false, {}, false, {}, SW_INVALIDATE},
        {5, 5, true, {60, 60, 10, 10}, false, {}, SW_INVALIDATE},
        {3, 3, true, {-10, -10, 30, 30}, false, {}, SW_INVALIDATE},
    };
    for (const Case& item : cases) {
        // Each case starts from a fresh pattern and an empty update region. Without the two calls,
        // its pixels and update rectangle would include what the cases before moved and
        // invalidated.
        Pattern(hwnd);
        ValidateRect(hwnd, nullptr);
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        // Starts at -1 on every side, so a rectangle the call leaves alone can be told from an
        // empty one.
        RECT update{-1, -1, -1, -1};
        logging = true;
        const int result = ScrollWindowEx(hwnd, item.dx, item.dy, item.scroll ? &item.scrollRect : nullptr,
                                          item.clip ? &item.clipRect : nullptr, region, &update, item.flags);
        logging = false;
        std::printf("ScrollWindowEx %d %d scroll %d clip %d flags %#x: %d", item.dx, item.dy, item.scroll, item.clip,
                    item.flags, result);
        PrintRect(", update", update);
        PrintUpdate(hwnd, region);
        PrintPixels(hwnd);
        DeleteObject(region);
    }
    // ScrollWindow invalidates what it uncovers and keeps the erase for BeginPaint.
    Pattern(hwnd);
    ValidateRect(hwnd, nullptr);
    // Logging stays on over four scrolls without a new pattern or validation between them, so each
    // works on the pixels and the update region the one before left.
    logging = true;
    const RECT half{0, 0, 100, 50};
    std::printf("ScrollWindow rect: %d\n", ScrollWindow(hwnd, 0, 5, &half, nullptr));
    std::printf("ScrollWindow clip: %d\n", ScrollWindow(hwnd, 0, 5, nullptr, &half));
    std::printf("ScrollWindowEx rect and clip: %d\n",
                ScrollWindowEx(hwnd, 0, 5, &half, &half, nullptr, nullptr, SW_INVALIDATE | SW_ERASE));
    std::printf("ScrollWindowEx rect, no flags: %d\n", ScrollWindowEx(hwnd, 0, 5, &half, nullptr, nullptr, nullptr, 0));
    logging = false;
    Pattern(hwnd);
    ValidateRect(hwnd, nullptr);
    logging = true;
    std::printf("ScrollWindow 0 -12: %d\n", ScrollWindow(hwnd, 0, -12, nullptr, nullptr));
    const RECT part{0, 0, 50, 50};
    std::printf("ScrollWindow 4 0 part: %d\n", ScrollWindow(hwnd, 4, 0, &part, &part));
    logging = false;
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    // Copies the update region the two scrolls have built up into a region of the probe's own, so
    // PrintUpdate can show its kind and bounds beside the update rectangle.
    std::printf("update region kind %d\n", GetUpdateRgn(hwnd, region, FALSE));
    PrintUpdate(hwnd, region);
    PrintPixels(hwnd);
    logging = true;
    UpdateWindow(hwnd);
    logging = false;
    SetLastError(0);
    std::printf("ScrollWindowEx bad window: %d (error %lu)\n",
                ScrollWindowEx(nullptr, 1, 1, nullptr, nullptr, nullptr, nullptr, 0), LastError());
    SetLastError(0);
    std::printf("ScrollWindow bad window: %d (error %lu)\n", ScrollWindow(nullptr, 1, 1, nullptr, nullptr),
                LastError());
    DeleteObject(region);
    DestroyWindow(hwnd);
}

}  // namespace

// The class has to be registered before any window is made. InfoCalls, PosAndRange and
// ShowAndEnable share one window and must run in this order; Scrolls makes its own. No message
// loop is needed, as the messages of interest are sent straight to ProbeProc while a call runs.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "ScrollProbe";
    RegisterClassA(&wc);
    Metrics();
    ClientSizes();
    HWND hwnd = Make(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL, 300, 200);
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    InfoCalls(hwnd);
    PosAndRange(hwnd);
    ShowAndEnable(hwnd);
    DestroyWindow(hwnd);
    Scrolls();
    return 0;
}
