// Prints how invalidating and validating a parent spreads to its children:
// the update rectangle of each window after InvalidateRect, InvalidateRgn,
// ValidateRect, ValidateRgn and RedrawWindow with each child and internal
// paint flag, with and without WS_CLIPCHILDREN, and the erase and paint
// messages that follow; then what GetPixel reads on contexts clipped by
// child windows.
#include <windows.h>

#include <cstdio>
#include <initializer_list>
#include <string>

namespace {

// P the parent; A a bordered child holding G; B a child beside A, and C a
// child of P overlapping B, with WS_CLIPSIBLINGS.
HWND windows[5];
// Entry i here, in windows and in kColours belongs to the same window, so the three arrays must
// keep one order.
const char* const kNames[] = {"P", "A", "G", "B", "C"};
// A different colour for each window lets a pixel tell who painted it. A COLORREF holds red in its
// low byte, so A's red prints as 0000ff and B's blue as ff0000.
const COLORREF kColours[] = {RGB(255, 255, 255), RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0)};

const char* NameOf(HWND hwnd) {
    for (int i = 0; i < 5; ++i) {
        if (windows[i] == hwnd) {
            return kNames[i];
        }
    }
    return hwnd == nullptr ? "none" : "other";
}

std::string Text(const RECT& r) {
    char text[64];
    std::snprintf(text, sizeof text, "%d %d %d %d", static_cast<int>(r.left), static_cast<int>(r.top),
                  static_cast<int>(r.right), static_cast<int>(r.bottom));
    return text;
}

int IndexOf(HWND hwnd) {
    for (int i = 0; i < 5; ++i) {
        if (windows[i] == hwnd) {
            return i;
        }
    }
    // A window not yet stored in the array falls back to index 0 and is erased in P's white.
    return 0;
}

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // The class has no background brush, so the erasing is done here. Returning 1 reports the
    // background as erased, which BeginPaint then passes on as fErase 0.
    case WM_ERASEBKGND: {
        std::printf("  %s: WM_ERASEBKGND\n", NameOf(hwnd));
        RECT r;
        GetClientRect(hwnd, &r);
        const HBRUSH brush = CreateSolidBrush(kColours[IndexOf(hwnd)]);
        FillRect(reinterpret_cast<HDC>(wParam), &r, brush);
        DeleteObject(brush);
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint sends a pending WM_ERASEBKGND before it returns, so the erase line comes out
        // above the paint line. It also validates the update region; without that WM_PAINT would
        // keep coming and Drain would not end.
        BeginPaint(hwnd, &ps);
        std::printf("  %s: WM_PAINT %s erase %d\n", NameOf(hwnd), Text(ps.rcPaint).c_str(), ps.fErase);
        EndPaint(hwnd, &ps);
        return 0;
    }
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

HWND Child(HWND parent, DWORD style, int x, int y, int width, int height, int id) {
    return CreateWindowExA(0, "ChildRedraw", nullptr, WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
}

void PrintUpdates() {
    for (int i = 0; i < 5; ++i) {
        RECT r{};
        // FALSE asks for no erasing, so looking at the update area sends no WM_ERASEBKGND and
        // leaves the state for Drain to show. The result is zero when nothing is invalid, and the
        // window is then left out.
        const BOOL any = GetUpdateRect(windows[i], &r, FALSE);
        if (any) {
            // GetUpdateRgn fills a region that must already exist. Only its result is used: 2 for
            // a single rectangle, 3 for a more complex shape.
            const HRGN rgn = CreateRectRgn(0, 0, 0, 0);
            const int kind = GetUpdateRgn(windows[i], rgn, FALSE);
            DeleteObject(rgn);
            std::printf("  %s: update %s kind %d\n", kNames[i], Text(r).c_str(), kind);
        }
    }
}

// Paints what is pending, printing the messages, so the next case starts clean.
void Drain() {
    // UpdateWindow sends WM_PAINT straight to a window with an update region, so painting goes in
    // the order P, A, G, B, C. The loop below then takes what is left in the queue.
    for (int i = 0; i < 5; ++i) {
        UpdateWindow(windows[i]);
    }
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&msg);
    }
}

// Runs one case: set the style, make the call, print the update areas, then paint. PrintUpdates
// must come before Drain, which empties those areas. The call is a plain function pointer, so the
// lambdas passed in can capture nothing and work on the global windows.
void Case(const char* what, bool clipChildren, void (*call)()) {
    const LONG style = GetWindowLongA(windows[0], GWL_STYLE);
    // Only the WS_CLIPCHILDREN bit changes; the other style bits are kept as just read. The
    // setting stays on P until the next case.
    SetWindowLongA(windows[0], GWL_STYLE, clipChildren ? style | WS_CLIPCHILDREN : style & ~WS_CLIPCHILDREN);
    std::printf("%s%s:\n", what, clipChildren ? " (clip children)" : "");
    call();
    PrintUpdates();
    Drain();
    std::fflush(stdout);
}

// In P's client coordinates. It covers parts of A, G and B but misses C: C starts at x 200, and
// the right edge of a rectangle is exclusive.
const RECT kArea{50, 50, 200, 150};

// The ellipse inside kArea, so a corner such as 50,50 lies outside it. The caller owns the region
// and must delete it.
HRGN AreaRegion() {
    return CreateEllipticRgn(kArea.left, kArea.top, kArea.right, kArea.bottom);
}

// P, A, G and B wholly invalid, to be erased.
void InvalidateAll() {
    for (int i = 0; i < 4; ++i) {
        InvalidateRect(windows[i], nullptr, TRUE);
    }
}

void Redraw(UINT flags) {
    // With RDW_UPDATENOW or RDW_ERASENOW messages go out inside this call, so their lines print
    // above the result line.
    const BOOL done = RedrawWindow(windows[0], &kArea, nullptr, flags);
    std::printf("  RedrawWindow %04x: %d\n", flags, done);
}

void PrintPixels(const char* what, HWND hwnd, const POINT* points, int count) {
    const HDC dc = GetDC(hwnd);
    std::printf("%s:", what);
    for (int i = 0; i < count; ++i) {
        // GetPixel gives CLR_INVALID for a point outside the context's clipping, which prints as
        // ffffffff, eight digits in spite of the width of six.
        std::printf(" %06lx", static_cast<unsigned long>(GetPixel(dc, points[i].x, points[i].y)));
    }
    std::printf("\n");
    ReleaseDC(hwnd, dc);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = "ChildRedraw";
    RegisterClassA(&wc);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT outer{0, 0, 300, 200};
    AdjustWindowRect(&outer, style, FALSE);
    // Created without WS_VISIBLE, so the children are in place before the first painting.
    windows[0] = CreateWindowExA(0, "ChildRedraw", "ChildRedraw", style, 100, 100, outer.right - outer.left,
                                 outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
    // The border takes a pixel on each side, so A's client area is 98 by 98 and starts at 21,21 in
    // P. G, at 10,10 in A, therefore covers 31 to 71 of P both ways.
    windows[1] = Child(windows[0], WS_BORDER, 20, 20, 100, 100, 1);
    windows[2] = Child(windows[1], 0, 10, 10, 40, 40, 2);
    windows[3] = Child(windows[0], WS_CLIPSIBLINGS, 150, 20, 100, 100, 3);
    // Overlaps B in the part of P from 200,60 to 250,120.
    windows[4] = Child(windows[0], WS_CLIPSIBLINGS, 200, 60, 80, 80, 4);
    ShowWindow(windows[0], SW_SHOW);
    std::printf("shown:\n");
    Drain();

    // The whole series runs first without WS_CLIPCHILDREN on P, then with it.
    for (const bool clip : {false, true}) {
        Case("InvalidateRect", clip, [] { InvalidateRect(windows[0], &kArea, TRUE); });
        Case("InvalidateRect no erase", clip, [] { InvalidateRect(windows[0], &kArea, FALSE); });
        Case("InvalidateRect whole", clip, [] { InvalidateRect(windows[0], nullptr, TRUE); });
        Case("InvalidateRgn", clip, [] {
            const HRGN rgn = AreaRegion();
            InvalidateRgn(windows[0], rgn, TRUE);
            DeleteObject(rgn);
        });
        Case("RedrawWindow invalidate", clip, [] { Redraw(RDW_INVALIDATE); });
        Case("RedrawWindow invalidate erase", clip, [] { Redraw(RDW_INVALIDATE | RDW_ERASE); });
        Case("RedrawWindow all children", clip, [] { Redraw(RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN); });
        Case("RedrawWindow no children", clip, [] { Redraw(RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN); });
        Case("RedrawWindow region", clip, [] {
            const HRGN rgn = AreaRegion();
            // When a region is given RedrawWindow ignores the rectangle, so the ellipse counts
            // here and not kArea.
            std::printf("  RedrawWindow: %d\n", RedrawWindow(windows[0], &kArea, rgn, RDW_INVALIDATE | RDW_ERASE));
            DeleteObject(rgn);
        });
        Case("RedrawWindow update now", clip, [] { Redraw(RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); });
        Case("RedrawWindow update now all", clip,
             [] { Redraw(RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN); });
        Case("RedrawWindow erase now", clip, [] { Redraw(RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW); });
        Case("RedrawWindow validate", clip, [] {
            // Something must be invalid first, or validating would have nothing to take away.
            InvalidateAll();
            Redraw(RDW_VALIDATE);
        });
        Case("RedrawWindow validate all", clip, [] {
            InvalidateAll();
            Redraw(RDW_VALIDATE | RDW_ALLCHILDREN);
        });
        Case("RedrawWindow validate no erase", clip, [] {
            InvalidateRect(windows[0], nullptr, TRUE);
            InvalidateRect(windows[3], nullptr, TRUE);
            Redraw(RDW_VALIDATE | RDW_NOERASE);
        });
        Case("RedrawWindow no erase", clip, [] {
            InvalidateRect(windows[0], nullptr, TRUE);
            InvalidateRect(windows[3], nullptr, TRUE);
            // RDW_NOERASE without RDW_VALIDATE, on the same invalid windows as the case before,
            // shows what the flag does alone.
            Redraw(RDW_NOERASE);
        });
        Case("RedrawWindow nothing", clip, [] { Redraw(0); });
        Case("ValidateRect", clip, [] {
            InvalidateAll();
            ValidateRect(windows[0], &kArea);
        });
        Case("ValidateRect whole", clip, [] {
            InvalidateAll();
            ValidateRect(windows[0], nullptr);
        });
        Case("ValidateRgn", clip, [] {
            InvalidateAll();
            const HRGN rgn = AreaRegion();
            std::printf("  ValidateRgn %d\n", ValidateRgn(windows[0], rgn));
            DeleteObject(rgn);
        });
        // An internal paint asks for WM_PAINT even when nothing is invalid, so PrintUpdates may
        // list no window before the paint message arrives.
        Case("internal paint", clip, [] { Redraw(RDW_INTERNALPAINT); });
        Case("internal paint all", clip, [] { Redraw(RDW_INTERNALPAINT | RDW_ALLCHILDREN); });
        Case("internal paint no children", clip, [] { Redraw(RDW_INTERNALPAINT | RDW_NOCHILDREN); });
        Case("internal paint update now", clip, [] { Redraw(RDW_INTERNALPAINT | RDW_UPDATENOW); });
        Case("internal paint taken back", clip, [] {
            Redraw(RDW_INTERNALPAINT);
            Redraw(RDW_NOINTERNALPAINT);
        });
        Case("internal paint validated", clip, [] {
            Redraw(RDW_INTERNALPAINT);
            Redraw(RDW_VALIDATE | RDW_NOINTERNALPAINT);
        });
        Case("internal paint with invalidate", clip, [] { Redraw(RDW_INTERNALPAINT | RDW_INVALIDATE); });
    }
    Case("internal paint from the queue", false, [] {
        Redraw(RDW_INTERNALPAINT);
        MSG msg;
        // This loop runs before Drain calls UpdateWindow, so the paint is taken from the queue and
        // its number, 000f for WM_PAINT, can be printed.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            std::printf("  message %04x to %s\n", msg.message, NameOf(msg.hwnd));
            DispatchMessageA(&msg);
        }
    });
    Case("RedrawWindow no window", false, [] {
        // A null window stands for the desktop window.
        std::printf("  RedrawWindow %d\n", RedrawWindow(nullptr, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE));
    });
    Case("RedrawWindow no window, all children", false, [] {
        std::printf("  RedrawWindow %d\n",
                    RedrawWindow(nullptr, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN));
    });
    Case("RedrawWindow child", false, [] {
        std::printf("  RedrawWindow: %d\n", RedrawWindow(windows[1], nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE));
    });
    Case("InvalidateRgn child", false, [] {
        // In A's client coordinates: it starts 10 pixels outside the client area and reaches 20
        // pixels into G, which begins at 10,10.
        const HRGN rgn = CreateRectRgn(-10, -10, 30, 30);
        InvalidateRgn(windows[1], rgn, TRUE);
        DeleteObject(rgn);
    });
    // Cleared first, so that the code printed below comes from this call.
    SetLastError(0);
    const BOOL bad = RedrawWindow(reinterpret_cast<HWND>(0x1234), nullptr, nullptr, RDW_INVALIDATE);
    std::printf("RedrawWindow bad window: %d %lu\n", bad, static_cast<unsigned long>(GetLastError()));

    // What GetPixel reads where children, siblings or the clip hide pixels.
    const LONG pstyle = GetWindowLongA(windows[0], GWL_STYLE);
    // The cases above ended with the style bit off. It is set again and P repainted, so the pixels
    // read below come from fresh painting with the children clipped out of P.
    SetWindowLongA(windows[0], GWL_STYLE, pstyle | WS_CLIPCHILDREN);
    InvalidateRect(windows[0], nullptr, TRUE);
    Drain();
    // In turn: bare P, A, G, B, the overlap of B and C, the last client pixel, and two points
    // outside the client area.
    const POINT inParent[] = {{5, 5}, {30, 30}, {40, 40}, {160, 30}, {220, 80}, {299, 199}, {300, 200}, {-1, 0}};
    PrintPixels("parent", windows[0], inParent, 8);
    // 97,97 is A's last client pixel and 98,98 is on its border. 150,50 is 171,71 in P, which lies
    // in B.
    const POINT inA[] = {{0, 0}, {15, 15}, {-1, -1}, {-5, 50}, {97, 97}, {98, 98}, {150, 50}, {200, 0}};
    PrintPixels("A", windows[1], inA, 8);
    // 60,50 is 210,70 in P, inside the overlap with C; 100,99 is one past the right edge.
    const POINT inB[] = {{10, 10}, {60, 50}, {99, 99}, {100, 99}};
    PrintPixels("B", windows[3], inB, 4);
    const POINT inC[] = {{0, 0}, {79, 79}, {80, 80}, {-10, 0}};
    PrintPixels("C", windows[4], inC, 4);
    {
        const HDC dc = GetDC(windows[0]);
        const HRGN clip = CreateRectRgn(0, 0, 10, 10);
        SelectClipRgn(dc, clip);
        // SelectClipRgn works on a copy of the region, so it can be deleted while the context
        // still clips to it.
        DeleteObject(clip);
        std::printf("parent clipped: %06lx %06lx\n", static_cast<unsigned long>(GetPixel(dc, 5, 5)),
                    static_cast<unsigned long>(GetPixel(dc, 100, 100)));
        ReleaseDC(windows[0], dc);
    }
    {
        PAINTSTRUCT ps;
        InvalidateRect(windows[0], &kArea, FALSE);
        const HDC dc = BeginPaint(windows[0], &ps);
        // The context is clipped to the update area and by the children: 5,5 is outside kArea,
        // 100,100 lies in A and 60,60 in G.
        std::printf("in paint: %06lx %06lx %06lx\n", static_cast<unsigned long>(GetPixel(dc, 5, 5)),
                    static_cast<unsigned long>(GetPixel(dc, 100, 100)),
                    static_cast<unsigned long>(GetPixel(dc, 60, 60)));
        EndPaint(windows[0], &ps);
    }
    DestroyWindow(windows[0]);
    return 0;
}
