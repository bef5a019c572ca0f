// Prints what child windows do: the messages their creation, showing,
// moving, painting, focus and destruction send (to them and to their
// parent), what the family's queries return, their rectangles relative to
// the parent's client area, and the parent's pixels after each step.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

// Pairs a window with the short name the output uses for it, so that lines compare between runs
// whose handles differ. A name holds seven characters and the terminator.
struct Named {
    HWND hwnd;
    char name[8];
};
// Filled in order of creation and not emptied when a window is destroyed, so WM_DESTROY and
// WM_NCDESTROY still print the window's name.
Named names[16];
int nameCount = 0;
bool logging = true;
// Set just before the focus step, so focus changes caused by creating and showing the windows stay
// out of the output.
bool focusLogged = false;

// Searches the table from its start. "none" stands for a null handle and "other" for a window not
// in the table; Log compares with "other" to find windows it still has to register.
const char* NameOf(HWND hwnd) {
    if (hwnd == nullptr) {
        return "none";
    }
    for (int i = 0; i < nameCount; ++i) {
        if (names[i].hwnd == hwnd) {
            return names[i].name;
        }
    }
    return "other";
}

// Adds an entry without looking for an existing one, so the caller checks for duplicates first. A
// null handle or a full table leaves everything as it was, and a name too long for its entry is
// cut.
void Name(HWND hwnd, const char* name) {
    if (hwnd != nullptr && nameCount < 16) {
        names[nameCount].hwnd = hwnd;
        std::snprintf(names[nameCount].name, sizeof names[nameCount].name, "%s", name);
        ++nameCount;
    }
}

// Also serves as the filter of the log: Log drops a message for which this returns null, so a
// message is printed only once it has a case here.
const char* MessageName(UINT message) {
    switch (message) {
    case WM_NCCREATE: return "WM_NCCREATE";
    case WM_CREATE: return "WM_CREATE";
    case WM_GETMINMAXINFO: return "WM_GETMINMAXINFO";
    case WM_SHOWWINDOW: return "WM_SHOWWINDOW";
    case WM_WINDOWPOSCHANGING: return "WM_WINDOWPOSCHANGING";
    case WM_WINDOWPOSCHANGED: return "WM_WINDOWPOSCHANGED";
    case WM_MOVE: return "WM_MOVE";
    case WM_SIZE: return "WM_SIZE";
    case WM_ERASEBKGND: return "WM_ERASEBKGND";
    case WM_PAINT: return "WM_PAINT";
    case WM_PARENTNOTIFY: return "WM_PARENTNOTIFY";
    case WM_SETFOCUS: return "WM_SETFOCUS";
    case WM_KILLFOCUS: return "WM_KILLFOCUS";
    case WM_DESTROY: return "WM_DESTROY";
    case WM_NCDESTROY: return "WM_NCDESTROY";
    default: return nullptr;
    }
}

// The parent's client origin on the screen, which rectangles are printed
// relative to, so that any screen and window manager compare; its own
// moves are printed only while it is first shown (the desktop may move it
// later).
HWND parentWindow = nullptr;
bool parentMovesLogged = true;

// Asks for the position on every call instead of keeping it, so results stay relative to the
// parent even after the desktop has moved it.
POINT Origin() {
    POINT corner{0, 0};
    ClientToScreen(parentWindow, &corner);
    return corner;
}

void PrintRect(const char* what, RECT rect) {
    std::printf("  %s %d %d %d %d\n", what, static_cast<int>(rect.left), static_cast<int>(rect.top), static_cast<int>(rect.right), static_cast<int>(rect.bottom));
}

// Both window procedures call this before they handle the message, so what it reads from the
// window is the state at the message's arrival. It prints one line per message, built up in
// pieces.
void Log(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const char* name = MessageName(message);
    if (!logging || name == nullptr || ((message == WM_SETFOCUS || message == WM_KILLFOCUS) && !focusLogged) ||
        (hwnd == parentWindow && message == WM_MOVE && !parentMovesLogged)) {
        return;
    }
    // The window registers itself here because its creation call has not returned yet and the
    // caller has no handle to name. From this line on its messages print the title given to
    // CreateWindowExA; one that comes before WM_NCCREATE, as WM_GETMINMAXINFO does for the parent,
    // prints "other".
    if (message == WM_NCCREATE) {
        const auto& create = *reinterpret_cast<const CREATESTRUCTA*>(lParam);
        if (std::strcmp(NameOf(hwnd), "other") == 0) {
            Name(hwnd, create.lpszName);
        }
    }
    std::printf("%s: %s", NameOf(hwnd), name);
    switch (message) {
    case WM_CREATE:
    case WM_NCCREATE: {
        const auto& create = *reinterpret_cast<const CREATESTRUCTA*>(lParam);
        // For a child window the hMenu field carries its id, which Pane passes in the menu
        // argument. The style is printed as hexadecimal, with the bits the system added to those
        // asked for.
        std::printf(" parent %s id %d at %d %d size %d %d style %08lx", NameOf(create.hwndParent),
                    static_cast<int>(reinterpret_cast<INT_PTR>(create.hMenu)), create.x, create.y, create.cx,
                    create.cy, static_cast<unsigned long>(static_cast<DWORD>(create.style)));
        break;
    }
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED: {
        const auto& position = *reinterpret_cast<const WINDOWPOS*>(lParam);
        RECT rect{};
        GetWindowRect(hwnd, &rect);
        // The parent's position is in screen coordinates and depends on the desktop, so when it
        // equals the current window rectangle only the words "at its place" are printed. The
        // children's positions are relative to their parent's client area and are printed as
        // numbers.
        if (hwnd == parentWindow && position.x == rect.left && position.y == rect.top) {
            std::printf(" at its place %d %d after %s flags %04x", position.cx, position.cy,
                        NameOf(position.hwndInsertAfter), position.flags);
        } else {
            std::printf(" %d %d %d %d after %s flags %04x", position.x, position.y, position.cx, position.cy,
                        NameOf(position.hwndInsertAfter), position.flags);
        }
        break;
    }
    case WM_MOVE:
    case WM_SIZE:
        // The halves are signed for WM_MOVE, where a window left of or above its parent's corner
        // has negative coordinates: a low word of FFF6 prints as -10.
        std::printf(" %d %d (%d)", static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)),
                    static_cast<int>(wParam));
        break;
    case WM_SHOWWINDOW:
        std::printf(" %d", static_cast<int>(wParam));
        break;
    case WM_PARENTNOTIFY:
        // The low word of wParam tells how to read the rest. For creation and destruction the high
        // word is the child's id and lParam its handle; for a mouse button lParam holds the
        // cursor's position instead.
        if (LOWORD(wParam) == WM_CREATE || LOWORD(wParam) == WM_DESTROY) {
            std::printf(" %s id %d child %s", LOWORD(wParam) == WM_CREATE ? "create" : "destroy", HIWORD(wParam),
                        NameOf(reinterpret_cast<HWND>(lParam)));
        } else {
            std::printf(" %04x at %d %d", LOWORD(wParam), static_cast<short>(LOWORD(lParam)),
                        static_cast<short>(HIWORD(lParam)));
        }
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // wParam is the other window of the change: the one that lost the focus for WM_SETFOCUS,
        // the one that gets it for WM_KILLFOCUS.
        std::printf(" %s", NameOf(reinterpret_cast<HWND>(wParam)));
        break;
    default:
        break;
    }
    // The update rectangle has to be read here, before the window procedure calls BeginPaint,
    // which empties it. FALSE keeps the query itself from erasing the background.
    if (message == WM_PAINT) {
        RECT update{};
        GetUpdateRect(hwnd, &update, FALSE);
        std::printf(" update %d %d %d %d", static_cast<int>(update.left), static_cast<int>(update.top), static_cast<int>(update.right), static_cast<int>(update.bottom));
    }
    std::printf("\n");
    std::fflush(stdout);
}

// The parent paints a black band across its whole client area and a line
// down it, so that what they cover of its children shows where its context
// is clipped.
LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Log(hwnd, message, wParam, lParam);
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(hwnd, &paint);
        RECT client;
        GetClientRect(hwnd, &client);
        // The bottom edge is exclusive, so the band covers rows 30 to 35. The line below runs down
        // column 40 and likewise stops before client.bottom, at the last row.
        const RECT band{0, 30, client.right, 36};
        FillRect(dc, &band, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        MoveToEx(dc, 40, 0, nullptr);
        LineTo(dc, 40, client.bottom);
        EndPaint(hwnd, &paint);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// A pane fills its client area with the colour kept in its user data and
// draws a rectangle in it.
LRESULT CALLBACK PaneProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Log(hwnd, message, wParam, lParam);
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(hwnd, &paint);
        RECT client;
        GetClientRect(hwnd, &client);
        // Pane stores the colour only after CreateWindowExA has returned; that is early enough,
        // because the paint waits until Pump dispatches it.
        const HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)));
        FillRect(dc, &client, brush);
        DeleteObject(brush);
        // Drawn with the context's default black pen and white brush, right and bottom edges
        // exclusive. In A, whose border leaves a client area of 98 by 78, the outline runs from
        // 4,4 to 93,73.
        Rectangle(dc, 4, 4, client.right - 4, client.bottom - 4);
        EndPaint(hwnd, &paint);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void Step(const char* name) {
    std::printf("== %s\n", name);
    std::fflush(stdout);
}

// Dispatches what is queued, paints included, then stops.
void Pump() {
    MSG msg;
    int guard = 0;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) && ++guard < 200) {
        DispatchMessageA(&msg);
    }
}

// The parent's client area, row by row, as runs of colour letters; equal
// rows in a row are printed once with their range, and the colours that
// have no letter after them.
COLORREF unnamed = CLR_INVALID;

// Yellow is the panes' class background, so y usually marks what was erased but not painted, and !
// marks a point GetPixel could not read. Only the last colour without a letter is remembered for
// DumpPixels to print.
char Letter(COLORREF colour) {
    switch (colour) {
    case RGB(255, 255, 255): return '.';
    case RGB(0, 0, 0): return '#';
    case RGB(255, 0, 0): return 'r';
    case RGB(0, 160, 0): return 'g';
    case RGB(0, 0, 255): return 'b';
    case RGB(255, 255, 0): return 'y';
    case RGB(192, 192, 192): return 's';
    case CLR_INVALID: return '!';
    default:
        unnamed = colour;
        return '?';
    }
}

// Reads through the parent's own context. As long as the parent lacks WS_CLIPCHILDREN that context
// also covers its children, so their pixels appear in the dump.
void DumpPixels(HWND hwnd) {
    RECT client;
    GetClientRect(hwnd, &client);
    const HDC dc = GetDC(hwnd);
    char previous[512] = "";
    int firstRow = 0;
    // Prints the range of equal rows that ends at lastRow. Before the first row previous is still
    // empty, and nothing is printed.
    const auto flush = [&](int lastRow) {
        if (previous[0] != '\0') {
            std::printf("  rows %d-%d: %s\n", firstRow, lastRow, previous);
        }
    };
    for (int y = 0; y < client.bottom; ++y) {
        char row[512];
        int length = 0;
        char runLetter = 0;
        int run = 0;
        // Goes one step past the last pixel, where the letter 0 matches no colour and so ends the
        // last run. Three white pixels and two black ones give ".3 #2 ".
        for (int x = 0; x <= client.right; ++x) {
            const char letter = x < client.right ? Letter(GetPixel(dc, x, y)) : 0;
            if (letter == runLetter) {
                ++run;
                continue;
            }
            // Stopping at 480 leaves room for one more run in the 512 bytes, so length stays
            // within row and the terminator below fits. Further runs of such a row are left out.
            if (run > 0 && length < 480) {
                length += std::snprintf(row + length, sizeof row - length, "%c%d ", runLetter, run);
            }
            runLetter = letter;
            run = 1;
        }
        row[length] = '\0';
        if (std::strcmp(row, previous) != 0) {
            flush(y - 1);
            std::strcpy(previous, row);
            firstRow = y;
        }
    }
    flush(client.bottom - 1);
    if (unnamed != CLR_INVALID) {
        std::printf("  ? is %06lx\n", static_cast<unsigned long>(unnamed));
        unnamed = CLR_INVALID;
    }
    ReleaseDC(hwnd, dc);
    std::fflush(stdout);
}

// Fills the window's whole client area through GetDC.
void Fill(HWND hwnd, COLORREF colour) {
    RECT client;
    GetClientRect(hwnd, &client);
    const HDC dc = GetDC(hwnd);
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    ReleaseDC(hwnd, dc);
}

// The rectangle includes the border: A, created at 10,10 with size 100 by 80, gives 10 10 110 90,
// while its client corner is at 11,11.
RECT RelativeWindowRect(HWND hwnd) {
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    const POINT origin = Origin();
    OffsetRect(&rect, -origin.x, -origin.y);
    return rect;
}

void PrintGeometry(HWND hwnd) {
    std::printf("%s:\n", NameOf(hwnd));
    PrintRect("window (from the parent's client corner)", RelativeWindowRect(hwnd));
    RECT client{};
    GetClientRect(hwnd, &client);
    PrintRect("client", client);
    POINT point{0, 0};
    ClientToScreen(hwnd, &point);
    const POINT origin = Origin();
    std::printf("  client corner %d %d\n", static_cast<int>(point.x - origin.x), static_cast<int>(point.y - origin.y));
    std::printf("  visible %d\n", IsWindowVisible(hwnd));
}

// Walks the children from the top of the z-order to the bottom, then reads both ends of the same
// list. With a single child, first and last are that child and "before the last" is none.
void PrintFamily(HWND parent) {
    std::printf("children of %s by GetWindow:", NameOf(parent));
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        std::printf(" %s", NameOf(child));
    }
    std::printf("\n");
    const HWND first = GetTopWindow(parent);
    std::printf("  top %s, first %s, last %s, before the last %s\n", NameOf(first), NameOf(GetWindow(first, GW_HWNDFIRST)),
                NameOf(GetWindow(first, GW_HWNDLAST)), NameOf(GetWindow(GetWindow(first, GW_HWNDLAST), GW_HWNDPREV)));
    std::fflush(stdout);
}

// Returning FALSE ends the enumeration, so it stops at the window passed in lParam, after printing
// it. With 0 no window matches and all are listed.
BOOL CALLBACK PrintChild(HWND hwnd, LPARAM lParam) {
    std::printf(" %s", NameOf(hwnd));
    return hwnd != reinterpret_cast<HWND>(lParam);
}

// The creation messages are printed before this returns, since CreateWindowExA sends them
// directly. The colour goes into the user data that PaneProc reads when it paints.
HWND Pane(const char* name, HWND parent, DWORD style, DWORD exStyle, int x, int y, int width, int height, int id,
          COLORREF colour) {
    const HWND pane = CreateWindowExA(exStyle, "ChildPane", name, style, x, y, width, height, parent,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                                      nullptr);
    SetWindowLongPtrA(pane, GWLP_USERDATA, static_cast<LONG_PTR>(colour));
    return pane;
}

}  // namespace

// The steps build on each other: each starts from the positions, z-order, visibility and styles
// the earlier ones left, so moving or adding one changes the output of those after it.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA parentClass{};
    parentClass.lpfnWndProc = ParentProc;
    parentClass.hInstance = instance;
    parentClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    parentClass.lpszClassName = "ChildProbe";
    RegisterClassA(&parentClass);
    WNDCLASSA paneClass{};
    paneClass.lpfnWndProc = PaneProc;
    paneClass.hInstance = instance;
    paneClass.hbrBackground = CreateSolidBrush(RGB(255, 255, 0));
    paneClass.lpszClassName = "ChildPane";
    RegisterClassA(&paneClass);

    Step("a child without a parent");
    SetLastError(0);
    const HWND orphan = CreateWindowExA(0, "ChildPane", "orphan", WS_CHILD, 0, 0, 10, 10, nullptr, nullptr, instance,
                                        nullptr);
    std::printf("created %d, error %u\n", orphan != nullptr, static_cast<unsigned>(GetLastError()));

    Step("create the parent");
    const HWND parent = CreateWindowExA(0, "ChildProbe", "P", WS_OVERLAPPEDWINDOW, 100, 100, 320, 240,
                                        nullptr, nullptr, instance, nullptr);
    // Set only now, so during creation Log does not yet recognise the parent and prints its
    // position in full.
    parentWindow = parent;
    Step("show the parent");
    ShowWindow(parent, SW_SHOW);
    parentMovesLogged = false;
    UpdateWindow(parent);
    Pump();

    Step("create children");
    // A covers 10 to 109 across and 10 to 89 down, B starts at 60,40, so they overlap from 60,40
    // to 109,89. Only B clips its siblings, which the two fill steps rely on.
    const HWND a = Pane("A", parent, WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 10, 10, 100, 80, 101, RGB(255, 0, 0));
    const HWND b = Pane("B", parent, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 60, 40, 100, 80, 102, RGB(0, 160, 0));
    const HWND c = Pane("C", parent, WS_CHILD, 0, 200, 20, 50, 50, 103, RGB(0, 0, 255));
    // G reaches past A's client area of 98 by 78, so only its upper left 28 by 28 pixels can show.
    const HWND g = Pane("G", a, WS_CHILD | WS_VISIBLE, 0, 70, 50, 40, 40, 201, RGB(0, 0, 255));
    const HWND quiet = Pane("Q", parent, WS_CHILD | WS_VISIBLE, WS_EX_NOPARENTNOTIFY, 200, 150, 30, 30, 104,
                            RGB(0, 0, 255));
    const HWND defaulted = Pane("D", parent, WS_CHILD, 0, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                105, RGB(0, 0, 255));

    Step("queries");
    std::printf("parents: A %s, G %s, P %s\n", NameOf(GetParent(a)), NameOf(GetParent(g)), NameOf(GetParent(parent)));
    // GetDlgItem looks only at direct children, so asking the parent for 201, which is G inside A,
    // tests that it does not search deeper. No window has the id 999.
    std::printf("items: 101 %s, 201 %s, 999 %s; ids A %d G %d P %d\n", NameOf(GetDlgItem(parent, 101)),
                NameOf(GetDlgItem(parent, 201)), NameOf(GetDlgItem(parent, 999)), GetDlgCtrlID(a), GetDlgCtrlID(g),
                GetDlgCtrlID(parent));
    std::printf("IsChild: P-A %d P-G %d A-B %d A-G %d G-A %d P-P %d\n", IsChild(parent, a), IsChild(parent, g),
                IsChild(a, b), IsChild(a, g), IsChild(g, a), IsChild(parent, parent));
    std::printf("style A %08lx\n", static_cast<unsigned long>(GetWindowLongA(a, GWL_STYLE)));
    PrintFamily(parent);
    PrintFamily(a);
    std::printf("owner of A %s, parent field %s\n", NameOf(GetWindow(a, GW_OWNER)),
                NameOf(reinterpret_cast<HWND>(GetWindowLongPtrA(a, GWLP_HWNDPARENT))));
    std::printf("enumerated:");
    EnumChildWindows(parent, PrintChild, 0);
    std::printf("\nenumeration stopped at G:");
    // The enumeration runs while the arguments are evaluated, so the names its callback prints
    // come before "returns".
    std::printf(" returns %d\n", EnumChildWindows(parent, PrintChild, reinterpret_cast<LPARAM>(g)));
    for (HWND hwnd : {a, b, c, g, quiet, defaulted}) {
        PrintGeometry(hwnd);
    }
    POINT points[2] = {{1, 2}, {30, 40}};
    // The result packs the shift, horizontal in the low word and vertical in the high one. G's
    // corner lies at 11+70, 11+50 in the parent, so the shift is 81 61 and the points become 82 63
    // and 111 101.
    const int mapped = MapWindowPoints(g, parent, points, 2);
    std::printf("G to P: %d %d %d %d, returns %d %d\n", static_cast<int>(points[0].x), static_cast<int>(points[0].y), static_cast<int>(points[1].x), static_cast<int>(points[1].y), static_cast<short>(LOWORD(mapped)), static_cast<short>(HIWORD(mapped)));
    POINT screen{5, 5};
    ScreenToClient(g, &screen);
    const POINT origin = Origin();
    // Adding the parent's origin takes the place on the screen out of the result: 5-81 and 5-61
    // give -76 -56 wherever the window stands.
    std::printf("screen 5 5 in G: %d %d\n", static_cast<int>(screen.x + origin.x), static_cast<int>(screen.y + origin.y));
    RECT rect{0, 0, 10, 10};
    // A rectangle is mapped as its two corner points, hence the count of 2. A's client corner is
    // at 11,11, so this gives -11 -11 -1 -1.
    MapWindowPoints(parent, a, reinterpret_cast<POINT*>(&rect), 2);
    PrintRect("P's 0 0 10 10 in A", rect);

    Step("paint");
    Pump();
    DumpPixels(parent);

    Step("move B over A");
    MoveWindow(b, 30, 20, 90, 60, TRUE);
    PrintGeometry(b);
    Pump();
    DumpPixels(parent);

    Step("fill B's context, below A and clipping its siblings");
    Fill(b, RGB(0, 0, 0));
    DumpPixels(parent);

    Step("raise A, already on top");
    SetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Step("raise B");
    SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    PrintFamily(parent);
    Pump();
    DumpPixels(parent);

    Step("fill A's context, below B and not clipping its siblings");
    Fill(a, RGB(255, 255, 0));
    DumpPixels(parent);
    // The fill left A's update region empty, so A has to be invalidated to get its own picture
    // back before the next step.
    InvalidateRect(a, nullptr, TRUE);
    Pump();

    Step("show C");
    ShowWindow(c, SW_SHOW);
    Pump();
    DumpPixels(parent);

    Step("hide B");
    ShowWindow(b, SW_HIDE);
    std::printf("B visible %d\n", IsWindowVisible(b));
    Pump();
    DumpPixels(parent);

    Step("invalidate the parent");
    InvalidateRect(parent, nullptr, TRUE);
    Pump();
    DumpPixels(parent);

    Step("update the parent");
    InvalidateRect(parent, nullptr, TRUE);
    UpdateWindow(parent);
    // Separates the paints UpdateWindow sends directly, before it returns, from those that Pump
    // fetches afterwards.
    std::printf("updated\n");
    Pump();

    Step("invalidate the parent with WS_CLIPCHILDREN");
    SetWindowLongA(parent, GWL_STYLE, GetWindowLongA(parent, GWL_STYLE) | WS_CLIPCHILDREN);
    InvalidateRect(parent, nullptr, TRUE);
    Pump();
    // The style comes off again before the dump, because the parent's context would otherwise
    // leave out the children and their pixels would read as !.
    SetWindowLongA(parent, GWL_STYLE, GetWindowLongA(parent, GWL_STYLE) & ~WS_CLIPCHILDREN);
    DumpPixels(parent);

    Step("set parent");
    // B is still hidden from the earlier step. C keeps its own visible style, but IsWindowVisible
    // also looks at the parents, so C now counts as not visible.
    std::printf("SetParent returns %s\n", NameOf(SetParent(c, b)));
    PrintGeometry(c);
    PrintFamily(b);
    PrintFamily(parent);
    Pump();
    DumpPixels(parent);

    Step("focus");
    // The parent has the focus first (showing it activated it on the
    // platform); only then are the focus messages printed.
    SetFocus(parent);
    focusLogged = true;
    // SetFocus sends its messages before printf runs, so their lines come first. It returns the
    // window that had the focus before.
    std::printf("SetFocus(G) returns %s\n", NameOf(SetFocus(g)));
    std::printf("GetFocus %s\n", NameOf(GetFocus()));

    Step("destroy A");
    // Destroying A destroys G with it, and G holds the focus, so this also shows where the focus
    // goes.
    std::printf("returns %d\n", DestroyWindow(a));
    std::printf("GetFocus %s, G alive %d\n", NameOf(GetFocus()), IsWindow(g));
    Pump();
    DumpPixels(parent);

    Step("destroy the parent");
    // C goes down with the parent too, as a child of B since the SetParent step.
    DestroyWindow(parent);
    std::printf("B alive %d, C alive %d\n", IsWindow(b), IsWindow(c));
    logging = false;
    return 0;
}
