// A Win32 program that prints what it observes of the window system and the
// drawing calls, one "name: value" line per fact. Built for Windows it runs
// under Wine; built against winlayer it runs on each of the layer's hosts;
// the outputs must be the same.
#include <windows.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Messages logged by ProbeProc while recording is set, in order of arrival. A window procedure is
// called by the system and cannot hand results to its caller here, so it leaves them in these
// variables for WinMain to read once the triggering call returns.
std::vector<UINT> seen;
bool recording = false;
// True just for the duration of the BeginPaint call in ProbeProc. WM_ERASEBKGND is handled as a
// nested call, so this flag is how the handler can tell that BeginPaint sent it.
bool inBeginPaint = false;
bool eraseInsideBeginPaint = false;
WPARAM eraseWParam = 0;
LRESULT eraseAnswer = -1;  // -1: leave it to DefWindowProcA
// Outlives the WM_PAINT handler so that WinMain can print fErase and rcPaint after UpdateWindow
// has returned. Each further WM_PAINT overwrites it.
PAINTSTRUCT lastPaint;
HDC lastPaintDc = nullptr;

// Each line is flushed at once, so what was observed before a hang or crash still reaches the
// output. A bool argument prints as 0 or 1. Figures that vary with load go to stderr instead,
// because stdout is what gets compared between hosts.
void Say(const char* name, long long value) {
    std::printf("%s: %lld\n", name, value);
    std::fflush(stdout);
}

// A COLORREF holds blue in the high byte and red in the low one, so RGB(255, 0, 0) prints as
// 0000ff and not ff0000. CLR_INVALID prints as ffffffff.
void SayPixel(const std::string& name, COLORREF value) {
    std::printf("pixel %s: %06lx\n", name.c_str(), static_cast<unsigned long>(value));
    std::fflush(stdout);
}

// Decides which messages enter the log. Adding a case here changes the "during ..." and "close"
// lines of the output on every host.
bool Interesting(UINT message) {
    switch (message) {
    case WM_CREATE:
    case WM_SIZE:
    case WM_PAINT:
    case WM_CLOSE:
    case WM_DESTROY:
    case WM_TIMER:
    case WM_USER:
        return true;
    default:
        return false;
    }
}

// Runs between BeginPaint and EndPaint. All shapes are drawn first and the pixels read back
// afterwards, so a later shape that overlapped an earlier one would change the earlier one's
// samples. The samples also count on a client area freshly erased to white.
void DrawSamples(HDC dc) {
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    const HPEN green = CreatePen(PS_SOLID, 4, RGB(0, 255, 0));
    const HGDIOBJ oldBrush = SelectObject(dc, red);
    const HGDIOBJ oldPen = SelectObject(dc, green);
    // SelectObject returns the object it replaces, so the first selection of each kind reveals
    // what the dc held by default. The old handles are also needed at the end to put the dc back.
    Say("select brush returns white brush", oldBrush == GetStockObject(WHITE_BRUSH));
    Say("select pen returns black pen", oldPen == GetStockObject(BLACK_PEN));
    Say("select bad handle gives null", SelectObject(dc, reinterpret_cast<HGDIOBJ>(0x5badbad0)) == nullptr);

    Ellipse(dc, 20, 20, 100, 80);
    Ellipse(dc, 100, 180, 20, 120);  // the same ellipse, inverted, 100 pixels lower
    Rectangle(dc, 120, 20, 200, 80);
    Rectangle(dc, 200, 180, 120, 120);
    // The bounds are halved so that the width still fits an int: 1073741823 - (-1073741824) is
    // 2147483647, exactly INT_MAX. The huge ellipse further down goes beyond that, with a width of
    // 4000000000.
    Rectangle(dc, INT_MIN / 2, 200, INT_MAX / 2, 260);
    const HPEN thin = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
    SelectObject(dc, thin);
    Ellipse(dc, 230, 20, 300, 80);
    Rectangle(dc, 310, 20, 380, 80);
    // With no outline pen the shapes are filled only. Selecting it also takes the thin pen out of
    // the dc, which must happen before that pen is deleted below.
    SelectObject(dc, GetStockObject(NULL_PEN));
    Ellipse(dc, 230, 100, 300, 160);
    Rectangle(dc, 310, 100, 380, 160);
    SelectObject(dc, green);
    DeleteObject(thin);
    Ellipse(dc, 10, 190, 10, 190);  // an empty box, as a ball of radius 0 draws
    Rectangle(dc, 40, 190, 40, 190);
    // The box is centred on x = 0 and so wide that its top is practically flat across the client
    // area. The sample at (300, 290), 20 pixels below the top at 270, therefore falls inside the
    // ellipse.
    Ellipse(dc, -2000000000, 270, 2000000000, 1000000000);

    struct Point {
        const char* name;
        int x, y;
    };
    // Coordinates are chosen against the 4 pixel pen, which straddles the box edge. For example
    // (22, 22) lies in the ellipse's bounding box but outside its curve, and x = 206 is clear of
    // the rectangle's right edge at 200 even with the pen's width.
    const Point points[] = {
        {"ellipse centre", 60, 50},      {"ellipse left edge", 20, 50},   {"ellipse top edge", 60, 20},
        {"ellipse inside", 60, 30},      {"ellipse box corner", 22, 22},  {"ellipse outside", 60, 12},
        {"rectangle centre", 160, 50},   {"rectangle left edge", 120, 50}, {"rectangle top edge", 160, 20},
        {"rectangle inside", 130, 30},   {"rectangle outside", 160, 12},  {"rectangle beyond right", 206, 50},
        {"huge rectangle", 300, 230},    {"huge rectangle edge", 300, 200}, {"huge ellipse", 300, 290},
        {"background", 250, 190},
    };
    for (const Point& p : points) {
        SayPixel(p.name, GetPixel(dc, p.x, p.y));
    }
    for (const Point& p : points) {
        // Keeps the twelve samples of the first ellipse and rectangle, leaving out the huge shapes
        // and the background. Each is compared with its twin in the shape drawn from swapped
        // corners: (60, 50) against (60, 150).
        if (p.y < 90 && p.x < 220) {
            const bool same = GetPixel(dc, p.x, p.y) == GetPixel(dc, p.x, p.y + 100);
            std::printf("inverted box same at %s: %d\n", p.name, same ? 1 : 0);
        }
    }
    Say("pixel outside the client is invalid", GetPixel(dc, -5, -5) == CLR_INVALID);
    // Counts the pixels that are not white in a 13 by 13 square around each empty box, for base 10
    // x from 4 to 16 and y from 184 to 196. The square must stay clear of the neighbours: the
    // lower ellipse ends at 180 and the huge rectangle starts at 200, each plus half the pen's
    // width.
    for (int base : {10, 40}) {
        int coloured = 0;
        for (int y = 184; y < 197; ++y) {
            for (int x = base - 6; x < base + 7; ++x) {
                coloured += GetPixel(dc, x, y) != RGB(255, 255, 255) ? 1 : 0;
            }
        }
        std::printf("%s of an empty box: %d pixels\n", base == 10 ? "ellipse" : "rectangle", coloured);
    }

    // The original objects go back first because a pen or brush must not be deleted while it is
    // selected into a dc.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    Say("delete pen", DeleteObject(green) != 0);
    Say("delete brush", DeleteObject(red) != 0);
    Say("delete brush again", DeleteObject(red) != 0);
    Say("delete stock brush", DeleteObject(GetStockObject(WHITE_BRUSH)) != 0);
}

bool drawingSamples = false;  // the next paint draws and reports the sample shapes

// Logs a message before acting on it, so nested messages appear after the one that caused them.
// WM_ERASEBKGND and WM_PAINT leave their findings in the variables above; whatever is not answered
// here ends in DefWindowProcA, including WM_CLOSE, which destroys the window.
LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (recording && Interesting(message)) {
        seen.push_back(message);
    }
    switch (message) {
    case WM_ERASEBKGND:
        eraseInsideBeginPaint = inBeginPaint;
        eraseWParam = wParam;
        // The answer tells BeginPaint whether the background has been erased. With 0 it stays
        // unerased and BeginPaint reports that through fErase; with 1 the handler claims the work
        // although it painted nothing.
        if (eraseAnswer >= 0) {
            return eraseAnswer;
        }
        break;
    case WM_PAINT: {
        inBeginPaint = true;
        // BeginPaint also validates the update region. Without that, WM_PAINT would be generated
        // again and again.
        lastPaintDc = BeginPaint(hwnd, &lastPaint);
        inBeginPaint = false;
        if (drawingSamples) {
            DrawSamples(lastPaintDc);
        }
        EndPaint(hwnd, &lastPaint);
        return 0;
    }
    case WM_DESTROY:
        // This code surfaces as the final quit code at the end of WinMain. The quit messages
        // posted by the earlier checks carry other numbers, so they can be told apart.
        PostQuitMessage(3);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Prints the log as hexadecimal message numbers, four digits each, then empties it so that the
// next phase starts from nothing. A phase without logged messages prints just the name.
void PrintSeen(const char* name) {
    std::string line;
    for (UINT m : seen) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%s%04x", line.empty() ? "" : " ", m);
        line += buffer;
    }
    std::printf("%s: %s\n", name, line.c_str());
    std::fflush(stdout);
    seen.clear();
}

// Posts a marker to the thread itself and dispatches until the marker comes back, so the loop ends
// without blocking on an empty queue. Posted messages come before paint and timer messages, so
// those may still be pending on return. A WM_QUIT ends the loop too, since GetMessageA then
// returns 0.
void Pump() {
    MSG msg;
    PostMessageA(nullptr, WM_USER + 7, 0, 0);
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_USER + 7) {
            return;
        }
        DispatchMessageA(&msg);
    }
}

// ---- windows, geometry, painting, queue and timers ----

// Values that depend on the screen are printed against it: "sw" / "sh" are
// the screen's width and height.
std::string AgainstScreen(long value, bool horizontal) {
    // On a screen 1920 wide, 1932 becomes "sw+12" and 400 stays "400", being 1520 away. Values up
    // to 200, negative ones included, are always printed as they are, so small positions do not
    // turn into screen offsets on a small screen.
    const long screen = GetSystemMetrics(horizontal ? SM_CXSCREEN : SM_CYSCREEN);
    char text[32];
    if (value > 200 && std::labs(value - screen) < 200) {
        std::snprintf(text, sizeof text, "%s%+ld", horizontal ? "sw" : "sh", value - screen);
    } else {
        std::snprintf(text, sizeof text, "%ld", value);
    }
    return text;
}

std::string RectText(const RECT& r) {
    return AgainstScreen(r.left, true) + " " + AgainstScreen(r.top, false) + " " + AgainstScreen(r.right, true) + " " +
           AgainstScreen(r.bottom, false);
}

// The client rectangle starts at 0, 0 by definition, so its right and bottom are its size. Both
// rectangles begin zeroed, so a call that fails prints zeros and not stack contents.
std::string Geometry(HWND hwnd) {
    RECT outer{}, client{};
    GetWindowRect(hwnd, &outer);
    GetClientRect(hwnd, &client);
    char state[48];
    std::snprintf(state, sizeof state, " visible %d iconic %d zoomed %d", IsWindowVisible(hwnd) ? 1 : 0,
                  IsIconic(hwnd) ? 1 : 0, IsZoomed(hwnd) ? 1 : 0);
    return RectText(outer) + " / " + AgainstScreen(client.right, true) + "x" + AgainstScreen(client.bottom, false) +
           state;
}

std::string moves;     // WM_MOVE / WM_SIZE / WM_GETMINMAXINFO seen by GeometryProc
int minMaxQueries = 0;
int geometryErases = 0;

// Appends a short text to moves for each move, size, erase and destroy, and only counts
// WM_GETMINMAXINFO. Every message still goes on to DefWindowProcA, which is needed because the
// default handling of a position change is what sends WM_MOVE and WM_SIZE, and the default
// WM_PAINT validates the window.
LRESULT CALLBACK GeometryProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    char text[64] = "";
    if (message == WM_MOVE) {
        // Positions can be negative, so each 16 bit half is sign-extended through short: 0xFFFB
        // becomes -5. WM_SIZE below carries unsigned sizes and needs no such cast.
        std::snprintf(text, sizeof text, "move %s,%s", AgainstScreen(static_cast<short>(LOWORD(lParam)), true).c_str(),
                      AgainstScreen(static_cast<short>(HIWORD(lParam)), false).c_str());
    } else if (message == WM_SIZE) {
        std::snprintf(text, sizeof text, "size %u %sx%s", static_cast<unsigned>(wParam),
                      AgainstScreen(LOWORD(lParam), true).c_str(), AgainstScreen(HIWORD(lParam), false).c_str());
    } else if (message == WM_GETMINMAXINFO) {
        ++minMaxQueries;
    } else if (message == WM_ERASEBKGND) {
        ++geometryErases;
        std::snprintf(text, sizeof text, "erase");
    } else if (message == WM_DESTROY) {
        // The user data serves as a tag for the window, so that the order in which several windows
        // die can be read from the text. An untagged window prints 0.
        std::snprintf(text, sizeof text, "destroy %ld", static_cast<long>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)));
    }
    if (text[0] != '\0') {
        moves += (moves.empty() ? "" : "; ") + std::string(text);
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Hands over the collected text and empties it, so each report covers just what happened since the
// last call. "-" stands for no messages. Some callers use it only to throw away what creating a
// window produced.
std::string TakeMoves() {
    std::string out = moves.empty() ? "-" : moves;
    moves.clear();
    return out;
}

void ProbeFrames() {
    struct Case {
        DWORD style, exStyle;
        BOOL menu;
    };
    for (const Case& c : {Case{WS_OVERLAPPEDWINDOW, 0, FALSE}, Case{WS_OVERLAPPEDWINDOW, WS_EX_CLIENTEDGE, FALSE},
                          Case{WS_OVERLAPPEDWINDOW, 0, TRUE}, Case{WS_POPUP, 0, FALSE}, Case{WS_CAPTION, 0, FALSE},
                          Case{WS_BORDER, 0, FALSE}, Case{WS_THICKFRAME, 0, FALSE},
                          Case{WS_POPUP | WS_THICKFRAME, 0, FALSE}, Case{WS_DLGFRAME, 0, FALSE},
                          Case{WS_POPUPWINDOW, 0, FALSE}}) {
        // The client rectangle is grown to the window rectangle around it, so left and top print
        // as negated frame sizes, and right and bottom exceed 100 by the frame on those sides. No
        // window is needed for this.
        RECT r{0, 0, 100, 100};
        AdjustWindowRectEx(&r, c.style, c.menu, c.exStyle);
        std::printf("adjust %08lx ex %lx menu %d: %ld %ld %ld %ld\n", static_cast<unsigned long>(c.style),
                    static_cast<unsigned long>(c.exStyle), c.menu, static_cast<long>(r.left),
                    static_cast<long>(r.top), static_cast<long>(r.right), static_cast<long>(r.bottom));
    }
    struct Metric {
        const char* name;
        int index;
    };
    for (const Metric& m : {Metric{"frame", SM_CXFRAME}, Metric{"dialog frame", SM_CXDLGFRAME},
                            Metric{"border", SM_CXBORDER}, Metric{"caption", SM_CYCAPTION}, Metric{"menu", SM_CYMENU},
                            Metric{"min track x", SM_CXMINTRACK}, Metric{"min track y", SM_CYMINTRACK},
                            Metric{"minimized x", SM_CXMINIMIZED}, Metric{"minimized y", SM_CYMINIMIZED}}) {
        std::printf("metric %s: %d\n", m.name, GetSystemMetrics(m.index));
    }
    Say("max track is the virtual screen and 12",
        GetSystemMetrics(SM_CXMAXTRACK) == GetSystemMetrics(SM_CXVIRTUALSCREEN) + 12 &&
            GetSystemMetrics(SM_CYMAXTRACK) == GetSystemMetrics(SM_CYVIRTUALSCREEN) + 12);
}

void ProbeCreationGeometry(HINSTANCE instance) {
    constexpr int D = CW_USEDEFAULT;
    struct Case {
        const char* name;
        DWORD style;
        int x, y, width, height;
    };
    for (const Case& c : {
             Case{"default place", WS_OVERLAPPEDWINDOW, D, D, 400, 300},
             Case{"default x ignores y", WS_OVERLAPPEDWINDOW, D, 77, 300, 200},
             Case{"pop-up default", WS_POPUP, D, D, D, D},
             Case{"huge", WS_OVERLAPPEDWINDOW, 10, 20, 32767, 32767},
             Case{"tiny", WS_OVERLAPPEDWINDOW, 10, 20, 1, 1},
             Case{"negative", WS_OVERLAPPEDWINDOW, 10, 20, -5, -5},
             Case{"plain overlapped", WS_OVERLAPPED, 10, 20, 400, 300},
             Case{"maximized style", WS_OVERLAPPEDWINDOW | WS_MAXIMIZE, 10, 20, 400, 300},
             Case{"visible style", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 20, 400, 300},
             Case{"pop-up", WS_POPUP, 10, 20, 200, 100},
         }) {
        // Reset for each case so that the printed flag tells whether this very creation asked for
        // the limits. Only yes or no is printed, not the count.
        minMaxQueries = 0;
        const HWND hwnd = CreateWindowExA(0, "Geometry", "", c.style, c.x, c.y, c.width, c.height, nullptr, nullptr,
                                          instance, nullptr);
        std::printf("create %s: %s, messages %s, minmax asked %d\n", c.name, Geometry(hwnd).c_str(),
                    TakeMoves().c_str(), minMaxQueries > 0 ? 1 : 0);
        std::printf("create %s style %08lx\n", c.name,
                    static_cast<unsigned long>(static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE))));
        // Destroying the window adds a "destroy" entry to moves, which has to be cleared or it
        // would show up in the next case's messages.
        DestroyWindow(hwnd);
        moves.clear();
    }
    const HWND first = CreateWindowExA(0, "Geometry", "", WS_OVERLAPPEDWINDOW, D, D, D, D, nullptr, nullptr, instance,
                                       nullptr);
    const HWND second = CreateWindowExA(0, "Geometry", "", WS_OVERLAPPEDWINDOW, 30, 40, D, 200, nullptr, nullptr,
                                        instance, nullptr);
    // Both variables hold three quarters of the screen: 1440 and 810 on a 1920 by 1080 one. For
    // the second window these are the expected right and bottom edges, not its size, so starting
    // at x = 30 it would be 1410 wide.
    const int quarterWidth = GetSystemMetrics(SM_CXSCREEN) * 3 / 4;
    const int quarterHeight = GetSystemMetrics(SM_CYSCREEN) * 3 / 4;
    RECT outer;
    GetWindowRect(first, &outer);
    Say("default window is at the corner", outer.left == 0 && outer.top == 0);
    Say("default size is three quarters of the screen",
        outer.right - outer.left == quarterWidth && outer.bottom - outer.top == quarterHeight);
    GetWindowRect(second, &outer);
    Say("default width reaches three quarters across, ignoring the height",
        outer.left == 30 && outer.top == 40 && outer.right == quarterWidth && outer.bottom == quarterHeight);
    DestroyWindow(first);
    DestroyWindow(second);
    moves.clear();
}

void ProbeShowAndPlace(HINSTANCE instance) {
    const HWND hwnd = CreateWindowExA(0, "Geometry", "", WS_OVERLAPPEDWINDOW, 10, 20, 400, 300, nullptr, nullptr,
                                      instance, nullptr);
    TakeMoves();
    // The order is part of the test, as each command acts on the state left by the ones before it.
    // For example, a window minimized while maximized goes back to maximized on the first
    // SW_RESTORE and to its normal size on the second. Inserting a command changes the lines after
    // it.
    for (int command : {SW_SHOWNORMAL, SW_SHOWMINIMIZED, SW_RESTORE, SW_SHOWMAXIMIZED, SW_SHOWMINIMIZED, SW_RESTORE,
                        SW_RESTORE, SW_HIDE, SW_SHOW, SW_MINIMIZE, SW_HIDE, SW_SHOW, SW_SHOWNOACTIVATE,
                        SW_SHOWMAXIMIZED, SW_HIDE, SW_SHOWNA, SW_SHOWMINNOACTIVE, SW_SHOWDEFAULT, SW_FORCEMINIMIZE,
                        SW_SHOWNORMAL, SW_MAXIMIZE, SW_HIDE, SW_RESTORE, SW_HIDE, SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED,
                        SW_SHOWNORMAL}) {
        // The return value is whether the window was visible before the call, not whether the call
        // succeeded.
        const BOOL was = ShowWindow(hwnd, command);
        std::printf("show %d: returns %d, %s, now %s\n", command, was, TakeMoves().c_str(), Geometry(hwnd).c_str());
    }
    struct Step {
        const char* name;
        int x, y, width, height;
        UINT flags;
    };
    // These steps build on each other as well. The 1, 1 values in the second and third step belong
    // to the half their flag tells SetWindowPos to ignore, and "huge again" repeats a placement to
    // show which messages come when the request is the same.
    for (const Step& s : {Step{"move and size", 50, 60, 300, 200, SWP_NOZORDER},
                          Step{"no size", 70, 80, 1, 1, SWP_NOSIZE | SWP_NOZORDER},
                          Step{"no move", 1, 1, 250, 150, SWP_NOMOVE | SWP_NOZORDER},
                          Step{"huge", 0, 0, 32767, 32767, SWP_NOZORDER},
                          Step{"huge again", 0, 0, 32767, 32767, SWP_NOZORDER},
                          Step{"negative", 5, 5, -10, -10, SWP_NOZORDER}}) {
        SetWindowPos(hwnd, nullptr, s.x, s.y, s.width, s.height, s.flags);
        std::printf("place %s: %s, now %s\n", s.name, TakeMoves().c_str(), Geometry(hwnd).c_str());
    }
    ShowWindow(hwnd, SW_HIDE);
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW);
    Say("SWP_SHOWWINDOW shows", IsWindowVisible(hwnd));
    // Placing a maximized window and then restoring it shows two things: whether the move ends the
    // maximized state, and which rectangle the restore goes back to.
    ShowWindow(hwnd, SW_MAXIMIZE);
    MoveWindow(hwnd, 60, 70, 250, 150, TRUE);
    std::printf("moved while maximized: %s\n", Geometry(hwnd).c_str());
    ShowWindow(hwnd, SW_RESTORE);
    std::printf("then restored: %s\n", Geometry(hwnd).c_str());
    DestroyWindow(hwnd);
    moves.clear();
}

// Reads the bounding box of the update region without erasing or validating, so calling it does
// not disturb what is being measured.
std::string UpdateText(HWND hwnd) {
    RECT r{};
    const BOOL any = GetUpdateRect(hwnd, &r, FALSE);
    return any ? RectText(r) : std::string("none");
}

void ProbeUpdateRegions(HINSTANCE instance) {
    // The two classes differ only in CS_HREDRAW, which invalidates the whole client area when its
    // width changes. Comparing their lines shows what the style adds to the newly exposed strips.
    for (const char* className : {"Geometry", "WidthRedraws"}) {
        const HWND hwnd = CreateWindowExA(0, className, "", WS_OVERLAPPEDWINDOW, 10, 20, 400, 300, nullptr, nullptr,
                                          instance, nullptr);
        ShowWindow(hwnd, SW_SHOW);
        struct Step {
            int x, width, height;
            BOOL repaint;
        };
        for (const Step& s : {Step{10, 400, 350, TRUE}, Step{10, 420, 350, TRUE}, Step{30, 420, 350, TRUE},
                              Step{30, 400, 300, TRUE}, Step{30, 420, 350, FALSE}}) {
            // Clears what earlier steps left, so the printed region comes from this move alone.
            // From 400 by 300 at x = 10, the steps change only the height, only the width, only
            // the position, then shrink both sizes, and finally grow both without repainting.
            ValidateRect(hwnd, nullptr);
            MoveWindow(hwnd, s.x, 20, s.width, s.height, s.repaint);
            std::printf("%s moved to %d, %dx%d repaint %d: update %s\n", className, s.x, s.width, s.height, s.repaint,
                        UpdateText(hwnd).c_str());
        }
        DestroyWindow(hwnd);
    }
    moves.clear();

    const HWND hwnd = CreateWindowExA(0, "Geometry", "", WS_OVERLAPPEDWINDOW, 10, 20, 400, 300, nullptr, nullptr,
                                      instance, nullptr);
    ShowWindow(hwnd, SW_SHOW);
    ValidateRect(hwnd, nullptr);
    const RECT a{10, 10, 20, 20};
    const RECT b{50, 60, 70, 80};
    // GetUpdateRect reports a bounding box, so the two rectangles together read as 10 10 70 80.
    // Once the first is validated, the second alone remains: 50 60 70 80.
    InvalidateRect(hwnd, &a, FALSE);
    InvalidateRect(hwnd, &b, FALSE);
    std::printf("update of two: %s\n", UpdateText(hwnd).c_str());
    ValidateRect(hwnd, &a);
    std::printf("after validating one: %s\n", UpdateText(hwnd).c_str());
    ValidateRect(hwnd, nullptr);
    const RECT swapped{30, 40, 10, 20};
    InvalidateRect(hwnd, &swapped, FALSE);
    std::printf("swapped corners: %s\n", UpdateText(hwnd).c_str());
    ValidateRect(hwnd, nullptr);
    const RECT outside{1000, 1000, 1200, 1200};
    InvalidateRect(hwnd, &outside, FALSE);
    std::printf("outside the client: %s\n", UpdateText(hwnd).c_str());
    InvalidateRect(hwnd, &a, FALSE);
    Say("BeginPaint without PAINTSTRUCT gives no dc", BeginPaint(hwnd, nullptr) == nullptr);
    std::printf("after it: %s\n", UpdateText(hwnd).c_str());

    // rcPaint covers both rectangles and the gap between them, but the dc is clipped to the update
    // region itself. Filling the whole of rcPaint thus blackens (15, 15) and (55, 65), while (30,
    // 30), in neither rectangle, keeps its colour.
    InvalidateRect(hwnd, &a, FALSE);
    InvalidateRect(hwnd, &b, FALSE);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    std::printf("region paint rcPaint %s\n", RectText(paint.rcPaint).c_str());
    EndPaint(hwnd, &paint);
    // Read back through a paint of the whole client area.
    InvalidateRect(hwnd, nullptr, FALSE);
    dc = BeginPaint(hwnd, &paint);
    std::printf("painted through the region: in a %06lx, between %06lx, in b %06lx\n",
                static_cast<unsigned long>(GetPixel(dc, 15, 15)), static_cast<unsigned long>(GetPixel(dc, 30, 30)),
                static_cast<unsigned long>(GetPixel(dc, 55, 65)));
    EndPaint(hwnd, &paint);

    // InvalidateRect with a null window covers every window and sends the erase messages before it
    // returns. The counter is zeroed just before, so it holds only those.
    geometryErases = 0;
    InvalidateRect(nullptr, nullptr, TRUE);
    std::printf("invalidate every window: erased during the call %d, update %s\n", geometryErases,
                UpdateText(hwnd).c_str());
    ValidateRect(hwnd, nullptr);
    DestroyWindow(hwnd);
    moves.clear();

    // Class backgrounds given as system colours erase with those colours.
    for (int colour : {COLOR_WINDOW, COLOR_BTNFACE, COLOR_HIGHLIGHT}) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = GeometryProc;
        wc.hInstance = instance;
        // A class background may be a system colour index plus one in place of a brush handle. The
        // added one keeps index 0 from looking like a null brush.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(colour + 1));
        wc.lpszClassName = "SystemColour";
        RegisterClassA(&wc);
        const HWND coloured = CreateWindowExA(0, "SystemColour", "", WS_OVERLAPPEDWINDOW, 10, 20, 400, 300, nullptr,
                                              nullptr, instance, nullptr);
        ShowWindow(coloured, SW_SHOW);
        InvalidateRect(coloured, nullptr, FALSE);
        dc = BeginPaint(coloured, &paint);
        std::printf("background of system colour %d: %06lx\n", colour,
                    static_cast<unsigned long>(GetPixel(dc, 100, 100)));
        EndPaint(coloured, &paint);
        DestroyWindow(coloured);
        // The next round registers the same class name with another colour, so the old class has
        // to go first, and that works only after its window is destroyed.
        UnregisterClassA("SystemColour", instance);
    }
    moves.clear();
}

void ProbePeekAndTimers(HINSTANCE instance) {
    const HWND hwnd = CreateWindowExA(0, "Geometry", "", WS_OVERLAPPEDWINDOW, 10, 20, 400, 300, nullptr, nullptr,
                                      instance, nullptr);
    ShowWindow(hwnd, SW_SHOW);
    MSG msg;
    // Empties the queue, so that the messages found by the peeks below are the ones queued here
    // and not leftovers from creating and showing the window.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&msg);
    }
    ValidateRect(hwnd, nullptr);
    PostMessageA(hwnd, WM_USER, 1, 2);
    PostQuitMessage(4);
    InvalidateRect(hwnd, nullptr, FALSE);
    struct Step {
        const char* name;
        UINT low, high, remove;
    };
    // The queue holds a posted message, a quit and a paint, and each "kept" peek should find the
    // same message as the "taken" one after it. PM_REMOVE does not take a WM_PAINT away: it lasts
    // until the window is validated, hence "paint again". The last step filters on WM_TIMER, so
    // the pending paint does not match.
    for (const Step& s : {Step{"posted, kept", 0, 0, PM_NOREMOVE}, Step{"posted, taken", 0, 0, PM_REMOVE},
                          Step{"quit, kept", 0, 0, PM_NOREMOVE}, Step{"quit, taken", 0, 0, PM_REMOVE},
                          Step{"paint, taken", 0, 0, PM_REMOVE}, Step{"paint again", 0, 0, PM_REMOVE},
                          Step{"timers only", WM_TIMER, WM_TIMER, PM_REMOVE}}) {
        msg = MSG{};
        const BOOL found = PeekMessageA(&msg, nullptr, s.low, s.high, s.remove);
        std::printf("peek %s: %d %04x wParam %d\n", s.name, found, found ? msg.message : 0,
                    found ? static_cast<int>(msg.wParam) : 0);
    }
    ValidateRect(hwnd, nullptr);

    // Without a window, SetTimer picks the id itself. Passing an id it gave out replaces that
    // timer, here changing 100 ms to 20 ms, while an id it does not know leads to a new timer.
    const UINT_PTR thread = SetTimer(nullptr, 0, 100, nullptr);
    Say("thread timer id kept on replace", SetTimer(nullptr, thread, 20, nullptr) == thread);
    const UINT_PTR other = SetTimer(nullptr, 12345, 50, nullptr);
    Say("unknown thread timer id gets a new one", other != 12345 && other != 0 && other != thread);
    KillTimer(nullptr, other);
    const DWORD start = GetTickCount();
    // Waits for the tick of this one timer and dispatches whatever else arrives. GetMessageA
    // blocks, so getting past the loop is itself the evidence that the timer ticked, which is why
    // the next check prints a constant 1.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0 && !(msg.message == WM_TIMER && msg.wParam == thread)) {
        DispatchMessageA(&msg);
    }
    // How soon is a figure (load only delays it; the unit tests hold the
    // new period on the headless host's clock); that it ticks is checked.
    const DWORD waited = GetTickCount() - start;
    Say("replaced thread timer ticks", 1);
    std::fprintf(stderr, "replaced thread timer ticked after %lu ms\n", static_cast<unsigned long>(waited));
    std::fprintf(stderr, "replaced thread timer ticked after %lu ms\n", static_cast<unsigned long>(waited));
    Say("kill thread timer", KillTimer(nullptr, thread));
    Say("kill thread timer again", KillTimer(nullptr, thread));

    // Posted to the window like ordinary messages and not through PostQuitMessage. The window is
    // destroyed before they are read, so the loop below shows which of them survive it; wParam 7
    // or 9 tells them apart.
    PostMessageA(hwnd, WM_QUIT, 7, 8);
    PostMessageA(hwnd, WM_QUIT, 9, 10);
    DestroyWindow(hwnd);
    int quits = 0;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            ++quits;
            std::printf("quit after destroy: window null %d wParam %d lParam %d\n", msg.hwnd == nullptr ? 1 : 0,
                        static_cast<int>(msg.wParam), static_cast<int>(msg.lParam));
        }
    }
    Say("quits outliving the window", quits);
    moves.clear();
}

void ProbeClassesAndData(HINSTANCE instance) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = GeometryProc;
    wc.hInstance = instance;
    wc.lpszClassName = "Data";
    wc.cbWndExtra = 16;
    // Calls that succeed need not reset the last error, so it is cleared before a call whose error
    // is printed. Otherwise an older error could be reported.
    SetLastError(0);
    const ATOM atom = RegisterClassA(&wc);
    Say("data class atom", atom >= 0xC000);
    SetLastError(0);
    Say("register again", RegisterClassA(&wc));
    Say("register again error", GetLastError());
    WNDCLASSA negative = wc;
    negative.lpszClassName = "Negative";
    negative.cbWndExtra = -1;
    Say("negative window extra", RegisterClassA(&negative) != 0);
    negative.cbWndExtra = 0;
    negative.cbClsExtra = -4;
    Say("negative class extra", RegisterClassA(&negative) != 0);
    SetLastError(0);
    Say("create unknown class by name", CreateWindowExA(0, "Nope", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, instance,
                                                        nullptr) != nullptr);
    Say("create unknown class error", GetLastError());
    SetLastError(0);
    Say("create unknown atom", CreateWindowExA(0, MAKEINTATOM(0xC0FF), "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                               instance, nullptr) != nullptr);
    Say("create unknown atom error", GetLastError());
    const HWND hwnd =
        CreateWindowExA(0, MAKEINTATOM(atom), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, instance, nullptr);
    Say("create by atom", hwnd != nullptr);
    // The last offset at which a whole LONG_PTR fits in the 16 extra bytes: 8 in a 64 bit build,
    // 12 in a 32 bit one. One further, 9 + 8 = 17 runs past the end, which is what the "past the
    // end" check asks for.
    const int last = 16 - static_cast<int>(sizeof(LONG_PTR));
    Say("extra bytes start at zero", GetWindowLongPtrA(hwnd, 0) == 0 && GetWindowLongPtrA(hwnd, last) == 0);
    SetWindowLongPtrA(hwnd, 0, 1234);
    Say("extra bytes keep a value", GetWindowLongPtrA(hwnd, 0));
    SetLastError(0);
    Say("extra past the end", SetWindowLongPtrA(hwnd, last + 1, 5));
    Say("extra past the end error", GetLastError());
    SetLastError(0);
    Say("unknown index", GetWindowLongPtrA(hwnd, -100));
    Say("unknown index error", GetLastError());
    // SetWindowLongPtrA returns the value it replaces, so this line prints the user data from
    // before 77 was stored.
    Say("user data before", SetWindowLongPtrA(hwnd, GWLP_USERDATA, 77));
    Say("user data after", GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    Say("procedure reads back", GetWindowLongPtrA(hwnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(GeometryProc));
    std::printf("pop-up style %08lx\n", static_cast<unsigned long>(static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE))));
    SetLastError(0);
    Say("window long of no window", GetWindowLongPtrA(reinterpret_cast<HWND>(0x1234), GWLP_USERDATA));
    Say("window long of no window error", GetLastError());
    // A class cannot be unregistered while a window of it exists. The rest of this function relies
    // on that refusal, because it creates three more windows of the class.
    Say("unregister in use", UnregisterClassA("Data", instance));
    DestroyWindow(hwnd);
    moves.clear();

    // Destroying an owner: what it owns goes first, deepest first.
    const HWND owner = CreateWindowExA(0, "Data", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, instance, nullptr);
    const HWND owned = CreateWindowExA(0, "Data", "", WS_POPUP, 0, 0, 10, 10, owner, nullptr, instance, nullptr);
    const HWND deeper =
        CreateWindowExA(0, "Data", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, owned, nullptr, instance, nullptr);
    // GeometryProc prints these tags as each window is destroyed, so deepest first reads as 3, 2,
    // 1. The text is cleared after tagging to leave out the messages from creation.
    SetWindowLongPtrA(owner, GWLP_USERDATA, 1);
    SetWindowLongPtrA(owned, GWLP_USERDATA, 2);
    SetWindowLongPtrA(deeper, GWLP_USERDATA, 3);
    moves.clear();
    DestroyWindow(owner);
    std::printf("destroying an owner: %s; left %d %d\n", TakeMoves().c_str(), IsWindow(owned), IsWindow(deeper));
    Say("unregister when free", UnregisterClassA("Data", instance));
    Say("unregister again", UnregisterClassA("Data", instance));
}

// Registers the two classes that the probes refer to by name, so it has to come before them.
// RegisterClassA copies the structure, which allows it to be changed and reused for the second
// class.
void ProbeWindows(HINSTANCE instance) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = GeometryProc;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "Geometry";
    RegisterClassA(&wc);
    wc.style = CS_HREDRAW;
    wc.lpszClassName = "WidthRedraws";
    RegisterClassA(&wc);
    ProbeFrames();
    ProbeCreationGeometry(instance);
    ProbeShowAndPlace(instance);
    ProbeUpdateRegions(instance);
    ProbePeekAndTimers(instance);
    ProbeClassesAndData(instance);
}

}  // namespace

// Runs the window probes first, each with windows of its own, then uses a single "Probe" window
// for message order, erasing, drawing, priority and timers, and ends by closing it. The output is
// compared line by line, so the order of the calls matters.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "Probe";
    Say("register", RegisterClassA(&wc) != 0);
    Say("register again", RegisterClassA(&wc) != 0);
    Say("create unknown class", CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, instance,
                                                nullptr) != nullptr);
    ProbeWindows(instance);

    // Switched on before the window exists, because WM_CREATE is sent from inside CreateWindowExA
    // and has been handled by the time it returns.
    recording = true;
    const HWND hwnd = CreateWindowExA(0, "Probe", "Probe", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 400,
                                      320, nullptr, nullptr, instance, nullptr);
    PrintSeen("during create");
    ShowWindow(hwnd, SW_SHOWNORMAL);
    PrintSeen("during show");
    // Sends WM_PAINT straight to the procedure when there is something to update, without going
    // through the queue. That is why lastPaint can be read right after such a call below.
    UpdateWindow(hwnd);
    PrintSeen("during update");
    recording = false;
    Pump();

    struct EraseCase {
        const char* name;
        BOOL erase;
        LRESULT answer;
    };
    for (const EraseCase& c : {EraseCase{"erase by default procedure", TRUE, -1},
                               EraseCase{"erase refused", TRUE, 0}, EraseCase{"erase claimed", TRUE, 1},
                               EraseCase{"no erase asked", FALSE, -1}}) {
        // The observations are reset along with the new answer, so a case in which no erase
        // message arrives prints 0 for both and does not repeat the previous case.
        eraseAnswer = c.answer;
        eraseInsideBeginPaint = false;
        eraseWParam = 0;
        const RECT part{10, 20, 30, 40};
        InvalidateRect(hwnd, &part, c.erase);
        UpdateWindow(hwnd);
        std::printf("%s: erase inside BeginPaint %d, wParam is the dc %d, fErase %d, rcPaint %ld %ld %ld %ld\n",
                    c.name, eraseInsideBeginPaint ? 1 : 0,
                    eraseWParam == reinterpret_cast<WPARAM>(lastPaintDc) ? 1 : 0, lastPaint.fErase ? 1 : 0,
                    static_cast<long>(lastPaint.rcPaint.left), static_cast<long>(lastPaint.rcPaint.top),
                    static_cast<long>(lastPaint.rcPaint.right), static_cast<long>(lastPaint.rcPaint.bottom));
    }
    eraseAnswer = -1;
    const RECT a{5, 5, 15, 15};
    const RECT b{50, 60, 70, 80};
    InvalidateRect(hwnd, &a, FALSE);
    InvalidateRect(hwnd, &b, FALSE);
    UpdateWindow(hwnd);
    std::printf("two rectangles paint: %ld %ld %ld %ld\n", static_cast<long>(lastPaint.rcPaint.left),
                static_cast<long>(lastPaint.rcPaint.top), static_cast<long>(lastPaint.rcPaint.right),
                static_cast<long>(lastPaint.rcPaint.bottom));

    // Set for this single paint, since DrawSamples prints as well as draws. The whole client area
    // is invalidated with erasing, which gives the samples their white ground.
    drawingSamples = true;
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
    drawingSamples = false;

    // Priority: posted, then quit, then paint, then timer.
    SetTimer(hwnd, 1, 10, nullptr);
    // Gives the 10 ms timer time to fall due, so that all four kinds of message are waiting when
    // the loop first asks.
    Sleep(30);
    InvalidateRect(hwnd, nullptr, FALSE);
    PostMessageA(hwnd, WM_USER, 0, 0);
    PostQuitMessage(5);
    recording = true;
    MSG msg;
    std::string order;
    // Only the four expected kinds advance i. Each is printed as number/result, and the result is
    // 0 for WM_QUIT alone, so the stated priority reads 0400/1 0012/0 000f/1 0113/1.
    for (int i = 0; i < 4;) {
        const BOOL result = GetMessageA(&msg, nullptr, 0, 0);
        if (msg.message != WM_USER && msg.message != WM_QUIT && msg.message != WM_PAINT &&
            msg.message != WM_TIMER) {
            DispatchMessageA(&msg);  // input from the pointer and the like
            continue;
        }
        ++i;
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%s%04x/%d", order.empty() ? "" : " ", msg.message, result);
        order += buffer;
        if (msg.message == WM_QUIT) {
            Say("quit code", static_cast<long long>(msg.wParam));
        } else {
            // The paint has to be dispatched so that BeginPaint validates the window. If it were
            // not, WM_PAINT would be returned again and the timer, which ranks lower, would not
            // get its turn.
            DispatchMessageA(&msg);
        }
    }
    std::printf("priority: %s\n", order.c_str());
    recording = false;
    seen.clear();

    // A stall merges the ticks that fell due into one: the 30 ms after a
    // 120 ms stall bring a few ticks, not the twelve that fell due.
    KillTimer(hwnd, 1);
    SetTimer(hwnd, 2, 10, nullptr);
    Sleep(120);
    const DWORD stallEnd = GetTickCount();
    int afterStall = 0;
    // The time is checked only between messages, and GetMessageA blocks until one arrives. The
    // running timer is what keeps the loop turning until the 30 ms are over.
    while (GetTickCount() - stallEnd < 30 && GetMessageA(&msg, nullptr, 0, 0) > 0) {
        afterStall += msg.message == WM_TIMER ? 1 : 0;
    }
    // Three periods plus the merged tick make about four, so the limit of 7 sits above the
    // expected count and well below the twelve that would come if ticks piled up.
    Say("ticks in the 30 ms after a stall, at most 7", afterStall <= 7);
    std::fprintf(stderr, "ticks in the 30 ms after a 120 ms stall: %d\n", afterStall);

    // KillTimer drops a tick that is already due.
    Sleep(30);
    KillTimer(hwnd, 2);
    // A marker that ends the loop below. With the timer gone nothing else is sure to arrive, and
    // GetMessageA would wait.
    PostMessageA(hwnd, WM_USER + 2, 0, 0);
    int dropped = 0;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0 && msg.message != WM_USER + 2) {
        dropped += msg.message == WM_TIMER ? 1 : 0;
    }
    Say("ticks after KillTimer", dropped);

    // A 10 ms timer over one second. Its rate is a figure, not a check:
    // load only lowers it, under Wine too (the unit tests hold winlayer's
    // period on the headless host's clock); that it ticks at all is checked.
    SetTimer(hwnd, 3, 10, nullptr);
    const DWORD start = GetTickCount();
    int ticks = 0;
    while (GetTickCount() - start < 1000 && GetMessageA(&msg, nullptr, 0, 0) > 0) {
        ticks += msg.message == WM_TIMER ? 1 : 0;
    }
    KillTimer(hwnd, 3);
    Say("a 10 ms timer ticks", ticks >= 1);
    std::fprintf(stderr, "ticks in one second: %d\n", ticks);

    // Closing through the default procedure.
    seen.clear();
    recording = true;
    // SendMessageA runs the whole close before it returns: the default procedure destroys the
    // window, and WM_DESTROY reaches ProbeProc within the same call. The log therefore shows 0010
    // followed by 0002.
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    PrintSeen("close");
    Say("window gone after close", IsWindow(hwnd) == FALSE);
    // For a window that no longer exists GetMessageA returns -1, which is neither a message nor a
    // quit. This is why the loops here test for > 0 and not for nonzero.
    Say("GetMessage on a dead window", GetMessageA(&msg, hwnd, 0, 0));
    int result;
    // Discards what is left until the quit that WM_DESTROY requested. The loop ends with result 0
    // and msg still holding that WM_QUIT, whose wParam is the 3 given to PostQuitMessage.
    while ((result = GetMessageA(&msg, nullptr, 0, 0)) > 0) {
    }
    Say("final GetMessage", result);
    Say("final quit code", static_cast<long long>(msg.wParam));
    return 0;
}
