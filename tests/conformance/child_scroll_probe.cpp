// Prints what the standard scroll bars of child windows do: the client
// area they take, the messages of showing and hiding one, the hit-test
// codes over them, the pixels of the bars drawn in the child's non-client
// area, and the scroll messages of a press on them whose release is already
// queued; then the children of a window scrolled with them, and what
// GetScrollBarInfo says of bars.
#include <windows.h>

#include <cstdio>
#include <initializer_list>

namespace {

// Shared by all the panes. It is on only around the calls being tested and the pumping after them,
// so creation, hit tests and measuring add no lines.
bool logging = false;

const char* MessageName(UINT message) {
    switch (message) {
    case WM_SIZE:
        return "WM_SIZE";
    case WM_NCCALCSIZE:
        return "WM_NCCALCSIZE";
    case WM_NCPAINT:
        return "WM_NCPAINT";
    case WM_ERASEBKGND:
        return "WM_ERASEBKGND";
    case WM_PAINT:
        return "WM_PAINT";
    case WM_CAPTURECHANGED:
        return "WM_CAPTURECHANGED";
    case WM_MOVE:
        return "WM_MOVE";
    case WM_NCHITTEST:
        // Null means the message is not logged, as for the ones not listed here.
        return nullptr;
    case WM_WINDOWPOSCHANGING:
        return "WM_WINDOWPOSCHANGING";
    case WM_CHILDACTIVATE:
        return "WM_CHILDACTIVATE";
    case WM_SHOWWINDOW:
        return "WM_SHOWWINDOW";
    default:
        return nullptr;
    }
}

LRESULT CALLBACK ChildProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (logging) {
        if (message == WM_VSCROLL || message == WM_HSCROLL) {
            // The low word is the scroll request; the high word is a position only for the thumb
            // requests.
            std::printf("  %d: %s %d %d\n", GetDlgCtrlID(hwnd), message == WM_VSCROLL ? "WM_VSCROLL" : "WM_HSCROLL",
                        LOWORD(wParam), HIWORD(wParam));
        } else if (message == WM_WINDOWPOSCHANGED) {
            const WINDOWPOS* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
            // Bits 0x1000 and 0x0800 are cleared before printing, here and for
            // WM_WINDOWPOSCHANGING, so a difference in those two alone does not show.
            std::printf("  %d: WM_WINDOWPOSCHANGED %d,%d %dx%d flags %#x\n", GetDlgCtrlID(hwnd), pos->x, pos->y,
                        pos->cx, pos->cy, pos->flags & ~0x1800u);
        } else if (const char* name = MessageName(message)) {
            // Only messages that MessageName knows get here; three of them print their parameters
            // too, the rest just the name.
            if (message == WM_MOVE) {
                // The casts to short keep positions left of or above the parent's client area
                // negative.
                std::printf("  %d: WM_MOVE %d,%d\n", GetDlgCtrlID(hwnd), static_cast<short>(LOWORD(lParam)),
                            static_cast<short>(HIWORD(lParam)));
            } else if (message == WM_WINDOWPOSCHANGING) {
                const WINDOWPOS* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
                std::printf("  %d: WM_WINDOWPOSCHANGING %d,%d %dx%d flags %#x\n", GetDlgCtrlID(hwnd), pos->x,
                            pos->y, pos->cx, pos->cy, pos->flags & ~0x1800u);
            } else if (message == WM_SIZE) {
                std::printf("  %d: WM_SIZE %d x %d\n", GetDlgCtrlID(hwnd), LOWORD(lParam), HIWORD(lParam));
            } else {
                std::printf("  %d: %s\n", GetDlgCtrlID(hwnd), name);
            }
        }
        std::fflush(stdout);
    }
    // Every message goes on to the default handling, logged or not. That is what draws the bars,
    // tracks a press on them and validates the area on WM_PAINT.
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void PrintRect(const char* what, const RECT& rect) {
    std::printf("%s %ld,%ld,%ld,%ld\n", what, static_cast<long>(rect.left), static_cast<long>(rect.top),
                static_cast<long>(rect.right), static_cast<long>(rect.bottom));
}

// The child's client rectangle and its outer one in the parent's client
// coordinates.
void PrintPlace(HWND parent, HWND child) {
    RECT client;
    GetClientRect(child, &client);
    RECT outer;
    GetWindowRect(child, &outer);
    // A RECT is passed as two points, top left and bottom right; the null window stands for the
    // screen.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&outer), 2);
    std::printf("child %d:", GetDlgCtrlID(child));
    PrintRect(" client", client);
    PrintRect("  outer", outer);
}

// Each row of the rectangle (parent's client coordinates) as runs of
// colour: count x colour.
void PrintPixels(HWND parent, const RECT& box) {
    // The parent has no WS_CLIPCHILDREN, so its context also covers the children and can read the
    // bars drawn in them.
    HDC dc = GetDC(parent);
    for (int y = box.top; y < box.bottom; ++y) {
        std::printf("  row %d:", y);
        COLORREF last = GetPixel(dc, box.left, y);
        int run = 0;
        for (int x = box.left; x < box.right; ++x) {
            const COLORREF colour = GetPixel(dc, x, y);
            // A run is printed when the colour changes and the last one after the loop. For pixels
            // a, a, b the third prints 2xa and resets the count, which then goes to 1 for b; the
            // end of the row prints 1xb.
            if (colour != last) {
                std::printf(" %dx%06lx", run, static_cast<unsigned long>(last));
                last = colour;
                run = 0;
            }
            ++run;
        }
        std::printf(" %dx%06lx\n", run, static_cast<unsigned long>(last));
    }
    ReleaseDC(parent, dc);
}

// The hit-test codes at points of the child given in its outer rectangle.
void PrintHits(HWND child) {
    RECT outer;
    GetWindowRect(child, &outer);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    // The middle, the right edge, near the top right, the bottom edge, near the bottom left, the
    // bottom right corner and the top left corner. For a pane of 120 by 100 the third is 111,5 and
    // the fifth 5,91.
    const POINT points[] = {{width / 2, height / 2}, {width - 2, height / 2}, {width - 9, 5},
                            {width / 2, height - 2}, {5, height - 9},         {width - 2, height - 2},
                            {0, 0}};
    std::printf("hits %d:", GetDlgCtrlID(child));
    for (const POINT& point : points) {
        // WM_NCHITTEST takes screen coordinates, so the window's corner is added.
        const LPARAM at = MAKELPARAM(outer.left + point.x, outer.top + point.y);
        std::printf(" %ld", static_cast<long>(SendMessageA(child, WM_NCHITTEST, 0, at)));
    }
    std::printf("\n");
}

// Pumps what is waiting, so the children paint.
void Settle() {
    MSG msg;
    // PeekMessageA does not wait, so this returns as soon as the queue is empty.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// A press on the child's bar at a point of its outer rectangle, with the
// release at the same point already posted.
void Press(HWND child, int x, int y) {
    RECT outer;
    GetWindowRect(child, &outer);
    POINT client{outer.left + x, outer.top + y};
    // The release carries client coordinates while the hit test and the press carry screen ones.
    // The bar is outside the client area, so the client point may lie beyond its edges.
    ScreenToClient(child, &client);
    const LPARAM screen = MAKELPARAM(outer.left + x, outer.top + y);
    const LRESULT hit = SendMessageA(child, WM_NCHITTEST, 0, screen);
    std::printf("press %d at %d,%d (hit %ld):\n", GetDlgCtrlID(child), x, y, static_cast<long>(hit));
    // Must be posted before the press is sent: the default handling of a press on a bar runs its
    // own message loop until the button is released, and SendMessageA returns only after that.
    PostMessageA(child, WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
    logging = true;
    // The hit code goes along as wParam, since the default handling goes by it to tell which bar
    // was pressed.
    SendMessageA(child, WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit), screen);
    Settle();
    logging = false;
}

void SetBar(HWND child, int bar, int max, UINT page, int pos) {
    // The minimum is 0, so the range has max + 1 positions.
    SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 0, max, page, pos, 0};
    std::printf("SetScrollInfo %d bar %d max %d page %u pos %d:\n", GetDlgCtrlID(child), bar, max, page, pos);
    logging = true;
    // Returns the position after limiting it to max - (page - 1), or to max when page is 0.
    // Logging is on, since showing or hiding the bar resizes the client area and sends messages.
    const int result = SetScrollInfo(child, bar, &info, TRUE);
    Settle();
    logging = false;
    std::printf("  returned %d\n", result);
}

// ScrollWindowEx with SW_SCROLLCHILDREN and ScrollWindow: which children
// move, with what messages, and what the calls return and leave invalid.
void ScrollChildren(HINSTANCE instance) {
    std::printf("scrolling children:\n");
    HWND parent = CreateWindowExA(0, "ChildScrollParent", "Scrolled parent", WS_POPUP | WS_VISIBLE, 60, 60, 200,
                                  150, nullptr, nullptr, instance, nullptr);
    // Left, top, right and bottom, turned into sizes below: the first child is 50 by 30.
    const RECT places[] = {{10, 10, 60, 40}, {100, 20, 150, 70}, {20, 90, 80, 130}};
    HWND children[3];
    for (int i = 0; i < 3; ++i) {
        const RECT& place = places[i];
        children[i] = CreateWindowExA(0, "ChildScrollPane", "", WS_CHILD | WS_VISIBLE | WS_BORDER, place.left,
                                      place.top, place.right - place.left, place.bottom - place.top, parent,
                                      reinterpret_cast<HMENU>(11 + i), instance, nullptr);
    }
    // Painted and pumped before the first case, so that its update areas come from scrolling
    // alone.
    UpdateWindow(parent);
    Settle();
    struct Case {
        const char* what;
        int dx, dy;
        bool withRect;
        RECT scroll;
        UINT flags;
        bool plain;  // ScrollWindow
    };
    // The cases build on one another, as no child is put back. A child at 10,10 moved by 5,-7 and
    // then by -3,4 stands at 12,7 when the third case starts.
    const Case cases[] = {
        {"ScrollWindowEx children", 5, -7, false, {}, SW_SCROLLCHILDREN, false},
        {"ScrollWindowEx children invalidate", -3, 4, false, {}, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE, false},
        {"ScrollWindowEx children in rect", 0, 10, true, {0, 0, 90, 150}, SW_SCROLLCHILDREN | SW_INVALIDATE, false},
        {"ScrollWindowEx no children flag", 4, 0, false, {}, SW_INVALIDATE, false},
        {"ScrollWindow null rect", -6, -2, false, {}, 0, true},
        {"ScrollWindow with rect", 3, 3, true, {0, 0, 200, 150}, 0, true},
    };
    for (const Case& test : cases) {
        std::printf("%s %d,%d:\n", test.what, test.dx, test.dy);
        logging = true;
        // ScrollWindow gives no update rectangle, so for the plain cases this prints as zeros.
        RECT update{};
        int result = 0;
        if (test.plain) {
            // The result has two meanings: success or failure from ScrollWindow, the kind of the
            // invalid region from ScrollWindowEx.
            result = ScrollWindow(parent, test.dx, test.dy, test.withRect ? &test.scroll : nullptr, nullptr);
        } else {
            result = ScrollWindowEx(parent, test.dx, test.dy, test.withRect ? &test.scroll : nullptr, nullptr,
                                    nullptr, &update, test.flags);
        }
        logging = false;
        std::printf("  returned %d", result);
        PrintRect(" update", update);
        RECT invalid{};
        // Read before Settle, which paints the parent and so empties its update area. FALSE keeps
        // the query from erasing.
        std::printf("  parent invalid %d", GetUpdateRect(parent, &invalid, FALSE));
        PrintRect("", invalid);
        for (HWND child : children) {
            RECT outer;
            GetWindowRect(child, &outer);
            MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&outer), 2);
            std::printf("  %d:", GetDlgCtrlID(child));
            PrintRect("", outer);
        }
        // On again for the pumping, so that paint messages left over from the scroll are logged
        // under this case.
        logging = true;
        Settle();
        logging = false;
    }
    DestroyWindow(parent);
}

// GetScrollBarInfo for a window's bars: the bar on the screen (printed from
// the window's corner), the arrows' size, the thumb, the parts' states; and
// its errors (Wine faults on a null SCROLLBARINFO, which is left out).
void PrintBarInfo(HWND hwnd, LONG object, DWORD size) {
    SCROLLBARINFO info{};
    // The size comes from the caller, so that wrong sizes can be tried as well.
    info.cbSize = size;
    // Cleared so that the error printed belongs to this call, also when it succeeds.
    SetLastError(0);
    const BOOL result = GetScrollBarInfo(hwnd, object, &info);
    std::printf("  object %ld size %lu: %d (error %lu)", static_cast<long>(object), static_cast<unsigned long>(size),
                result, static_cast<unsigned long>(GetLastError()));
    // The structure is printed only when the call succeeded.
    if (result) {
        RECT outer{};
        GetWindowRect(hwnd, &outer);
        const RECT& bar = info.rcScrollBar;
        std::printf(" bar %ld,%ld,%ld,%ld line %d thumb %d-%d states", static_cast<long>(bar.left - outer.left),
                    static_cast<long>(bar.top - outer.top), static_cast<long>(bar.right - outer.left),
                    static_cast<long>(bar.bottom - outer.top), info.dxyLineButton, info.xyThumbTop,
                    info.xyThumbBottom);
        // The first state is for the bar as a whole, the others for its arrows, the track on each
        // side of the thumb, and the thumb.
        for (DWORD state : info.rgstate) {
            std::printf(" %#lx", static_cast<unsigned long>(state));
        }
    }
    std::printf("\n");
}

void BarInfos(HINSTANCE instance) {
    std::printf("GetScrollBarInfo:\n");
    // Neither this window nor its children have WS_VISIBLE, so the first stage asks about bars of
    // hidden windows.
    HWND top = CreateWindowExA(0, "ChildScrollParent", "Bar info", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL, 80,
                               80, 260, 200, nullptr, nullptr, instance, nullptr);
    HWND child = CreateWindowExA(0, "ChildScrollPane", "", WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL, 10, 10,
                                 120, 100, top, reinterpret_cast<HMENU>(21), instance, nullptr);
    // A window without bars, for the answers where there is none to describe.
    HWND plain = CreateWindowExA(0, "ChildScrollPane", "", WS_CHILD, 140, 10, 60, 60, top,
                                 reinterpret_cast<HMENU>(22), instance, nullptr);
    // OBJID_CLIENT treats the window itself as a scroll bar control, which none of these is; 0
    // names no bar.
    const LONG objects[] = {OBJID_VSCROLL, OBJID_HSCROLL, OBJID_CLIENT, 0};
    const char* stages[] = {"hidden", "shown", "scrolled", "disabled", "too small"};
    // Each stage adds to the state the one before left. Stage 0 changes nothing.
    for (int stage = 0; stage < 5; ++stage) {
        if (stage == 1) {
            ShowWindow(top, SW_SHOW);
            ShowWindow(child, SW_SHOW);
            ShowWindow(plain, SW_SHOW);
        } else if (stage == 2) {
            SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 20, 40, 0};
            SetScrollInfo(top, SB_VERT, &info, TRUE);
            SetScrollInfo(child, SB_VERT, &info, TRUE);
            // A page of 10 covers all the positions 0 to 9, which would hide the bar;
            // SIF_DISABLENOSCROLL keeps it and disables it instead.
            info.nMax = 9;
            info.nPage = 10;
            info.fMask |= SIF_DISABLENOSCROLL;
            SetScrollInfo(child, SB_HORZ, &info, TRUE);
        } else if (stage == 3) {
            EnableScrollBar(top, SB_VERT, ESB_DISABLE_UP);
            // Not undone later, so the child's bars are still disabled in the last stage.
            EnableScrollBar(child, SB_BOTH, ESB_DISABLE_BOTH);
        } else if (stage == 4) {
            EnableScrollBar(top, SB_VERT, ESB_ENABLE_BOTH);
            // With a maximum of 99 and a page of 20 the position is limited to 80, the end of the
            // track.
            SetScrollPos(top, SB_VERT, 99, TRUE);
            // SWP_NOMOVE makes the zeros count for nothing; only the size changes, to 30 by 30,
            // leaving little room for the bars.
            SetWindowPos(child, nullptr, 0, 0, 30, 30, SWP_NOMOVE | SWP_NOZORDER);
        }
        std::printf(" %s:\n", stages[stage]);
        for (HWND hwnd : {top, child, plain}) {
            for (LONG object : objects) {
                PrintBarInfo(hwnd, object, sizeof(SCROLLBARINFO));
            }
        }
    }
    // The corner between a top-level window's two bars (inside its 4-pixel
    // sizing frame).
    RECT outer{};
    GetWindowRect(top, &outer);
    std::printf("  top-level corner hit: %ld\n",
                static_cast<long>(SendMessageA(top, WM_NCHITTEST, 0, MAKELPARAM(outer.right - 12, outer.bottom - 12))));
    // A size too small, one too large and a null window, for the errors they give.
    PrintBarInfo(child, OBJID_VSCROLL, sizeof(SCROLLBARINFO) - 4);
    PrintBarInfo(child, OBJID_VSCROLL, sizeof(SCROLLBARINFO) + 4);
    PrintBarInfo(nullptr, OBJID_VSCROLL, sizeof(SCROLLBARINFO));
    DestroyWindow(top);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA parentClass{};
    // The parent's messages go straight to the default procedure, so only the panes are logged.
    parentClass.lpfnWndProc = DefWindowProcA;
    parentClass.hInstance = instance;
    parentClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    parentClass.lpszClassName = "ChildScrollParent";
    RegisterClassA(&parentClass);
    WNDCLASSA childClass = parentClass;
    childClass.lpfnWndProc = ChildProc;
    childClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    childClass.lpszClassName = "ChildScrollPane";
    RegisterClassA(&childClass);

    HWND parent = CreateWindowExA(0, "ChildScrollParent", "Child scroll probe", WS_POPUP | WS_VISIBLE, 40, 40, 300,
                                  240, nullptr, nullptr, instance, nullptr);
    struct Pane {
        DWORD style;
        int x, y, width, height;
    };
    const Pane panes[] = {
        {WS_BORDER | WS_VSCROLL | WS_HSCROLL, 10, 10, 120, 100},
        {WS_VSCROLL, 150, 10, 60, 100},
        {WS_DLGFRAME | WS_HSCROLL, 10, 130, 130, 50},
        // Too narrow for its bar, which takes no space and is drawn beyond
        // the client area, over the border.
        {WS_BORDER | WS_VSCROLL, 230, 10, 16, 60},
        {WS_HSCROLL | WS_VSCROLL, 160, 130, 120, 90},
    };
    HWND children[5];
    for (int i = 0; i < 5; ++i) {
        const Pane& pane = panes[i];
        // The identifier is the index plus one, so panes[0] prints as child 1.
        children[i] = CreateWindowExA(0, "ChildScrollPane", "", WS_CHILD | WS_VISIBLE | pane.style, pane.x, pane.y,
                                      pane.width, pane.height, parent, reinterpret_cast<HMENU>(i + 1), instance,
                                      nullptr);
        PrintPlace(parent, children[i]);
    }
    UpdateWindow(parent);
    Settle();
    // A sibling placed over the last pane's vertical bar, so that its bar
    // is drawn only where it shows.
    CreateWindowExA(0, "ChildScrollParent", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 250, 150, 40, 30, parent,
                    reinterpret_cast<HMENU>(9), instance, nullptr);
    // Puts the pane below the new sibling; the flags make the zero position and size be ignored.
    SetWindowPos(children[4], HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Settle();

    SetBar(children[0], SB_VERT, 99, 20, 30);
    // A page of 10 over the positions 0 to 9 leaves nothing to scroll, so the bar goes and the
    // client area grows; the next call brings it back.
    SetBar(children[0], SB_HORZ, 9, 10, 0);
    PrintPlace(parent, children[0]);
    // The position 49 is beyond the end and is limited to 49 - (10 - 1) = 40.
    SetBar(children[0], SB_HORZ, 49, 10, 49);
    PrintPlace(parent, children[0]);
    SetBar(children[1], SB_VERT, 10, 0, 10);
    SetBar(children[2], SB_HORZ, 200, 50, 60);
    SetBar(children[4], SB_VERT, 20, 5, 3);
    // Limited to 20 - (5 - 1) = 16, so 17 is one too far.
    SetBar(children[4], SB_HORZ, 20, 5, 17);
    for (HWND child : children) {
        PrintHits(child);
    }
    std::printf("pixels:\n");
    PrintPixels(parent, RECT{0, 0, 300, 240});

    // The first pane's bars: the down arrow, the track above the thumb, the
    // right arrow; the thumb pressed and let go where it was.
    Press(children[0], 110, 80);
    Press(children[0], 110, 20);
    Press(children[0], 110, 94);
    Press(children[0], 20, 94);
    Press(children[4], 110, 80);
    RECT outer;
    GetWindowRect(children[0], &outer);
    // PrintPixels wants the parent's client coordinates, so the screen rectangle is mapped first.
    // Only the first pane is read again, rows 10 to 109.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&outer), 2);
    std::printf("pixels after:\n");
    PrintPixels(parent, outer);
    // Destroyed before ScrollChildren opens its own window at 60,60, a place this one covers.
    DestroyWindow(parent);
    ScrollChildren(instance);
    BarInfos(instance);
    return 0;
}
