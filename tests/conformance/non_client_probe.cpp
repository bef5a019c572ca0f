// Prints the non-client messages: WM_NCCALCSIZE at creation and on size and
// frame changes (with a child that answers a frame of its own), WM_NCPAINT
// and WM_CHILDACTIVATE around showing, moving and resizing, DefWindowProcA's
// WM_NCHITTEST at points of each kind of frame, and what clicks and moves
// bring (clicked by compare.py, non_client_probe.keys): WM_NCHITTEST, with a
// child that answers HTTRANSPARENT over a sibling, WM_MOUSEACTIVATE, with a
// child that eats the press, WM_SETCURSOR's hit code, and the client or
// non-client mouse messages. Positions are printed from the main window's
// client corner, so that any placement compares. It ends on a key; built
// with NON_CLIENT_PROBE_FRAMES_ONLY, before the input.
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

struct Named {
    HWND handle;
    char name;
};
Named windows[16];
int count = 0;
HWND main = nullptr;
bool logging = true;
// Painting is not printed while children move and resize: the platform
// paints them later, the layer at once.
bool paintLogging = true;
// Moves are printed from the first press on: where the pointer was at the
// start differs from run to run.
bool pressed = false;
// Once shown, the main window is placed by the desktop: its moves are not
// printed.
bool watchMainMoves = true;
// The lines of a pointer event wait until WM_SETCURSOR tells what it is: a
// move to where the last move was is not printed (the platform may repeat
// one).
std::string pending;
bool skipMove = false;
std::string lastMove;  // the hit tests of the last move

char creating = '?';  // the window being created, until WM_NCCREATE names it

char NameOf(HWND hwnd) {
    for (int i = 0; i < count; ++i) {
        if (windows[i].handle == hwnd) {
            return windows[i].name;
        }
    }
    return creating;
}

POINT Origin() {
    POINT origin{0, 0};
    ClientToScreen(main, &origin);
    return origin;
}

void Line(const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    pending += text;
    pending += '\n';
}

void Flush() {
    std::fputs(pending.c_str(), stdout);
    std::fflush(stdout);
    pending.clear();
}

// A rectangle on the screen (or, for a child's, in its parent's client
// area), from the main window's client corner.
void PrintRect(const char* label, const RECT& rect, bool screen) {
    POINT base{0, 0};
    if (screen) {
        base = Origin();
    }
    Line("  %s %ld %ld %ld %ld", label, static_cast<long>(rect.left - base.x), static_cast<long>(rect.top - base.y),
         static_cast<long>(rect.right - base.x), static_cast<long>(rect.bottom - base.y));
}

// Children keep their rectangles in the parent's client area; the main
// window on the screen.
bool OnScreen(HWND hwnd) {
    return (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) == 0;
}

struct Answers {
    LRESULT hitTest = 0;         // 0: DefWindowProcA's
    LRESULT activate = 0;        // 0: DefWindowProcA's
    int frame = -1;              // a frame of its own, or -1
    bool ownNonClientPaint = false;
};
Answers answers[128];

Answers& AnswersOf(HWND hwnd) {
    return answers[static_cast<unsigned char>(NameOf(hwnd)) & 127];
}

const char* CursorName(HCURSOR cursor) {
    struct Known {
        LPCSTR id;
        const char* name;
    };
    const Known known[] = {{IDC_ARROW, "arrow"},   {IDC_SIZEWE, "size we"},     {IDC_SIZENS, "size ns"},
                           {IDC_SIZENWSE, "size nwse"}, {IDC_SIZENESW, "size nesw"}, {IDC_IBEAM, "ibeam"}};
    for (const Known& k : known) {
        if (cursor == LoadCursorA(nullptr, k.id)) {
            return k.name;
        }
    }
    return cursor == nullptr ? "none" : "other";
}

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const char name = NameOf(hwnd);
    Answers& own = AnswersOf(hwnd);
    const int x = static_cast<short>(LOWORD(lParam));
    const int y = static_cast<short>(HIWORD(lParam));
    switch (message) {
    case WM_NCCALCSIZE: {
        if (!logging) {
            break;
        }
        const bool screen = wParam == FALSE || OnScreen(hwnd);
        RECT* first = wParam != FALSE ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                                      : reinterpret_cast<RECT*>(lParam);
        Line("%c WM_NCCALCSIZE %d", name, static_cast<int>(wParam));
        if (wParam != FALSE) {
            const NCCALCSIZE_PARAMS& params = *reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
            PrintRect("new", params.rgrc[0], screen);
            PrintRect("old", params.rgrc[1], screen);
            PrintRect("old client", params.rgrc[2], screen);
            Line("  position %d %d %d %d flags %04x", params.lppos->x, params.lppos->y, params.lppos->cx,
                 params.lppos->cy, params.lppos->flags);
        } else {
            PrintRect("window", *first, true);
        }
        const RECT given = *first;
        const LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
        PrintRect("default client", *first, screen);
        if (own.frame >= 0) {
            // A frame of its own, inside the rectangle it was given.
            *first = RECT{given.left + own.frame, given.top + own.frame, given.right - own.frame,
                          given.bottom - own.frame};
            PrintRect("answered", *first, screen);
        }
        Line("  returns %ld", static_cast<long>(result));
        Flush();
        return result;
    }
    case WM_NCHITTEST: {
        LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
        const POINT origin = Origin();
        Line("%c WM_NCHITTEST %d %d: %ld", name, x - origin.x, y - origin.y, static_cast<long>(result));
        if (own.hitTest != 0) {
            result = own.hitTest;
            Line("  answered %ld", static_cast<long>(result));
        }
        return result;
    }
    case WM_MOUSEACTIVATE: {
        LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
        if (hwnd == main) {
            // The desktop's own question when it activates the window.
            return result;
        }
        Line("%c WM_MOUSEACTIVATE top %c hit %d message %04x: %ld", name, NameOf(reinterpret_cast<HWND>(wParam)), x,
             HIWORD(lParam), static_cast<long>(result));
        if (own.activate != 0) {
            result = own.activate;
            Line("  answered %ld", static_cast<long>(result));
        }
        return result;
    }
    case WM_SETCURSOR: {
        const LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
        if (reinterpret_cast<HWND>(wParam) != hwnd) {
            return result;
        }
        if (HIWORD(lParam) != WM_MOUSEMOVE) {
            pressed = true;
        }
        if (HIWORD(lParam) == WM_MOUSEMOVE) {
            skipMove = !pressed || (!pending.empty() && pending == lastMove);
            lastMove = pending;
            if (skipMove) {
                pending.clear();
                return result;
            }
        } else {
            lastMove.clear();
        }
        Line("%c WM_SETCURSOR hit %d message %04x: %ld, cursor %s", name, static_cast<short>(LOWORD(lParam)),
             HIWORD(lParam), static_cast<long>(result), CursorName(GetCursor()));
        return result;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        if (message == WM_MOUSEMOVE && skipMove) {
            skipMove = false;
            return 0;
        }
        Line("%c mouse %04x at %d %d keys %d", name, message, x, y, static_cast<int>(wParam));
        Flush();
        return 0;
    case WM_NCMOUSEMOVE:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP: {
        if (message == WM_NCMOUSEMOVE && skipMove) {
            skipMove = false;
            return 0;
        }
        const POINT origin = Origin();
        Line("%c non-client %04x hit %d at %d %d", name, message, static_cast<int>(wParam), x - origin.x,
             y - origin.y);
        Flush();
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    case WM_PARENTNOTIFY:
        if (LOWORD(wParam) != WM_CREATE && LOWORD(wParam) != WM_DESTROY) {
            Line("%c WM_PARENTNOTIFY %04x at %d %d", name, LOWORD(wParam), x, y);
        }
        return 0;
    case WM_NCPAINT:
        if (logging && paintLogging) {
            Line("%c WM_NCPAINT %s%s", name, wParam == 1 ? "whole" : "region", own.ownNonClientPaint ? ", its own" : "");
            Flush();
        }
        if (own.ownNonClientPaint) {
            return 0;
        }
        break;
    case WM_CHILDACTIVATE:
    case WM_ERASEBKGND:
    case WM_PAINT:
    case WM_SHOWWINDOW:
    case WM_SIZE:
    case WM_MOVE:
    case WM_NCCREATE:
    case WM_CREATE:
        if (message == WM_NCCREATE) {
            windows[count++] = Named{hwnd, creating};
            creating = '?';
        }
        if ((message == WM_ERASEBKGND || message == WM_PAINT) && !paintLogging) {
            break;
        }
        if (message == WM_MOVE && hwnd == main && !watchMainMoves) {
            break;  // the desktop placing the window
        }
        if (logging) {
            const char* text = message == WM_CHILDACTIVATE ? "WM_CHILDACTIVATE"
                               : message == WM_ERASEBKGND  ? "WM_ERASEBKGND"
                               : message == WM_PAINT       ? "WM_PAINT"
                               : message == WM_SHOWWINDOW  ? "WM_SHOWWINDOW"
                               : message == WM_SIZE        ? "WM_SIZE"
                               : message == WM_MOVE        ? "WM_MOVE"
                               : message == WM_NCCREATE    ? "WM_NCCREATE"
                                                           : "WM_CREATE";
            if (message == WM_SIZE) {
                Line("%c %s %d %d", name, text, x, y);
            } else {
                Line("%c %s", name, text);
            }
            Flush();
        }
        break;
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED:
        if (logging) {
            Line("%c %s flags %04x", name, message == WM_WINDOWPOSCHANGING ? "WM_WINDOWPOSCHANGING" : "WM_WINDOWPOSCHANGED",
                 reinterpret_cast<const WINDOWPOS*>(lParam)->flags);
            Flush();
        }
        break;
    case WM_KEYUP:
        PostQuitMessage(0);
        return 0;
    case WM_TIMER:
        std::printf("timed out\n");
        PostQuitMessage(1);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND Make(char name, DWORD exStyle, DWORD style, int x, int y, int width, int height, HWND parent) {
    Line("== create %c", name);
    Flush();
    creating = name;
    return CreateWindowExA(exStyle, "NonClientProbe", parent == nullptr ? "Non-client probe" : nullptr, style, x, y, width, height, parent,
                           parent != nullptr ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(name)) : nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

void Step(const char* name) {
    Line("== %s", name);
    Flush();
}

// DefWindowProcA's answers at points of a window, from its corner.
void HitTests(HWND hwnd, const POINT* points, int n) {
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    std::printf("%c hit tests:", NameOf(hwnd));
    for (int i = 0; i < n; ++i) {
        const int x = points[i].x < 0 ? width + points[i].x : points[i].x;
        const int y = points[i].y < 0 ? height + points[i].y : points[i].y;
        const LPARAM at = MAKELPARAM(static_cast<WORD>(rect.left + x), static_cast<WORD>(rect.top + y));
        std::printf(" %d,%d=%ld", x, y, static_cast<long>(DefWindowProcA(hwnd, WM_NCHITTEST, 0, at)));
    }
    std::printf("\n");
    std::fflush(stdout);
}

void PrintClient(HWND hwnd) {
    RECT client{};
    GetClientRect(hwnd, &client);
    POINT corner{0, 0};
    ClientToScreen(hwnd, &corner);
    const POINT origin = Origin();
    std::printf("%c client %ld x %ld at %ld %ld\n", NameOf(hwnd), static_cast<long>(client.right),
                static_cast<long>(client.bottom), static_cast<long>(corner.x - origin.x),
                static_cast<long>(corner.y - origin.y));
    std::fflush(stdout);
}

// The colour of a pixel of the main window's client area.
void PrintPixel(const char* what, int x, int y) {
    const HDC dc = GetDC(main);
    std::printf("%s at %d %d: %06lx\n", what, x, y, static_cast<unsigned long>(GetPixel(dc, x, y)));
    std::fflush(stdout);
    ReleaseDC(main, dc);
}

// Each row of a child's window, as runs of colours: its frame as drawn.
void PrintFrame(HWND hwnd) {
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&rect), 2);
    const HDC dc = GetDC(main);
    std::printf("%c frame:\n", NameOf(hwnd));
    for (int y = rect.top; y < rect.bottom; ++y) {
        std::printf(" ");
        COLORREF last = GetPixel(dc, rect.left, y);
        int run = 0;
        for (int x = rect.left; x < rect.right; ++x) {
            const COLORREF colour = GetPixel(dc, x, y);
            if (colour != last) {
                std::printf(" %06lx*%d", static_cast<unsigned long>(last), run);
                last = colour;
                run = 0;
            }
            ++run;
        }
        std::printf(" %06lx*%d\n", static_cast<unsigned long>(last), run);
    }
    std::fflush(stdout);
    ReleaseDC(main, dc);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "NonClientProbe";
    RegisterClassA(&wc);
    answers['T'].hitTest = HTTRANSPARENT;
    answers['N'].activate = MA_NOACTIVATEANDEAT;
    answers['K'].frame = 10;
    answers['H'].ownNonClientPaint = true;

    main = Make('M', 0, WS_OVERLAPPEDWINDOW, 100, 100, 440, 320, nullptr);
    const DWORD shown = WS_CHILD | WS_VISIBLE;
    const HWND a = Make('A', 0, shown | WS_BORDER, 20, 20, 100, 80, main);
    Make('T', 0, shown, 150, 20, 60, 60, main);
    const HWND u = Make('U', 0, shown, 170, 40, 60, 60, main);
    const HWND n = Make('N', 0, shown, 250, 20, 60, 60, main);
    const HWND e = Make('E', WS_EX_CLIENTEDGE, shown | WS_DLGFRAME, 20, 150, 100, 80, main);
    const HWND c = Make('C', 0, shown | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 130,
                        150, 160, 90, main);
    const HWND k = Make('K', 0, shown, 310, 150, 80, 80, main);
    const HWND h = Make('H', 0, shown | WS_BORDER, 330, 100, 40, 30, main);
    const HWND q = Make('Q', 0, shown | WS_CAPTION | WS_THICKFRAME, 130, 245, 120, 45, main);
    for (HWND hwnd : {a, e, c, k, h}) {
        PrintClient(hwnd);
    }
    Step("show");
    ShowWindow(main, SW_SHOW);
    watchMainMoves = false;
    Step("update");
    UpdateWindow(main);
    PrintPixel("A's border", 20, 50);
    PrintPixel("H's border, painted by itself", 330, 110);
    PrintFrame(e);
    PrintFrame(q);
    paintLogging = false;
    Step("resize A");
    MoveWindow(a, 20, 20, 110, 90, TRUE);
    Step("move N, activating");
    SetWindowPos(n, nullptr, 255, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Step("K's frame changed");
    SetWindowPos(k, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
    PrintClient(k);
    Step("hide and show U");
    ShowWindow(u, SW_HIDE);
    ShowWindow(u, SW_SHOW);
    Step("raise T, activating");
    SetWindowPos(GetDlgItem(main, 'T'), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Step("hide U, then show it normal");
    ShowWindow(u, SW_HIDE);
    ShowWindow(u, SW_SHOWNORMAL);
    Step("update");
    UpdateWindow(main);
    paintLogging = true;
    logging = false;
    const POINT framePoints[] = {{0, 0}, {2, 2}, {3, 40}, {0, 60}, {-1, 40}, {-4, 50}, {80, 0}, {80, 3}, {80, -1},
                                 {0, -1}, {-1, -1}, {15, 0}, {16, 0}, {0, 15}, {0, 16}, {17, 0}, {18, 0}, {20, 0},
                                 {21, 0}, {22, 0}, {23, 0}, {24, 0}, {0, 17}, {0, 18}, {0, 20}, {0, 21}, {0, 22}, {0, 23}, {0, 24},
                                 {-16, 0}, {-17, 0}, {-18, 0}, {-22, 0}, {-23, 0}, {-24, 0},
                                 {-19, 0}, {-21, 0}, {-1, -18}, {-1, -19}, {-1, -21},
                                 {-1, -16}, {-1, -17}, {8, 12}, {30, 12}, {-10, 12}, {-24, 12}, {-28, 12},
                                 {-42, 12}, {-46, 12}, {60, 22}, {60, 23}, {60, 30}};
    for (HWND hwnd : {main, a, e, c, k}) {
        HitTests(hwnd, framePoints, sizeof framePoints / sizeof framePoints[0]);
    }
    logging = true;
#ifdef NON_CLIENT_PROBE_FRAMES_ONLY
    // Built without the input part, for hosts that cannot be clicked at.
    DestroyWindow(main);
    return 0;
#endif
    Step("input");
    SetTimer(main, 1, 60000, nullptr);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    Flush();
    DestroyWindow(main);
    return static_cast<int>(msg.wParam);
}
