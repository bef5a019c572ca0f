// The non-client messages on the headless host: DefWindowProcA's hit tests
// on each kind of frame, the routing that WM_NCHITTEST and WM_MOUSEACTIVATE
// decide, a caption's press moving the window, and a procedure's own
// WM_NCCALCSIZE and WM_NCPAINT.
#include "layer_fixture.h"

#include <windowsx.h>

namespace {

using NonClientTest = LayerTest;
using winlayer::MouseButton;

constexpr winlayer::HostWindow kFirstHostWindow = 1;  // a fresh headless host's first window

HWND Child(HWND parent, DWORD style, DWORD exStyle, int x, int y, int width, int height, int id) {
    return CreateWindowExA(exStyle, "LayerTest", nullptr, WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

}  // namespace

// DefWindowProcA's answers at points of each frame, from the window's
// corner, as Wine gives them.
TEST_F(NonClientTest, HitTestsFollowEachFrame) {
    const HWND parent = CreateTestWindow(0, 440, 300);
    const DWORD captioned = WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    const HWND sizing = Child(parent, captioned, 0, 130, 150, 160, 90, 1);
    const HWND edged = Child(parent, WS_DLGFRAME, WS_EX_CLIENTEDGE, 20, 150, 100, 80, 2);
    const HWND bordered = Child(parent, WS_BORDER, 0, 20, 20, 110, 90, 3);
    struct Case {
        HWND window;
        int x;
        int y;
        int code;
    };
    const Case cases[] = {
        {sizing, 0, 0, HTTOPLEFT},      {sizing, 21, 0, HTTOPLEFT},     {sizing, 22, 0, HTTOP},
        {sizing, 0, 21, HTTOPLEFT},     {sizing, 0, 22, HTLEFT},        {sizing, 3, 40, HTLEFT},
        {sizing, 159, 40, HTRIGHT},     {sizing, 138, 0, HTTOPRIGHT},   {sizing, 137, 0, HTTOP},
        {sizing, 80, 89, HTBOTTOM},     {sizing, 0, 89, HTBOTTOMLEFT},  {sizing, 159, 69, HTBOTTOMRIGHT},
        {sizing, 8, 12, HTSYSMENU},     {sizing, 30, 12, HTCAPTION},    {sizing, 150, 12, HTCLOSE},
        {sizing, 136, 12, HTMAXBUTTON}, {sizing, 118, 12, HTMINBUTTON}, {sizing, 60, 22, HTNOWHERE},
        {sizing, 60, 23, HTCLIENT},     {sizing, 160, 40, HTNOWHERE},   {edged, 2, 2, HTBORDER},
        {edged, 3, 40, HTNOWHERE},      {edged, 8, 12, HTCLIENT},       {bordered, 0, 0, HTBORDER},
        {bordered, 109, 89, HTBORDER},  {bordered, 2, 2, HTCLIENT},
    };
    for (const Case& c : cases) {
        RECT rect{};
        GetWindowRect(c.window, &rect);
        const LPARAM at = MAKELPARAM(static_cast<WORD>(rect.left + c.x), static_cast<WORD>(rect.top + c.y));
        EXPECT_EQ(DefWindowProcA(c.window, WM_NCHITTEST, 0, at), c.code)
            << "window " << GetDlgCtrlID(c.window) << " at " << c.x << "," << c.y;
    }
}

// A press in a child: WM_NCHITTEST, WM_PARENTNOTIFY, WM_MOUSEACTIVATE and
// WM_SETCURSOR (each passed on to the parent), then the press. A child that answers
// HTTRANSPARENT passes the pointer to the sibling under it, or to its
// parent; one whose WM_MOUSEACTIVATE eats the press gets its cursor set and
// the release, not the press.
TEST_F(NonClientTest, HitTestsAndActivationRouteTheButtons) {
    const HWND parent = CreateTestWindow(0);
    ShowWindow(parent, SW_SHOW);
    const HWND transparent = Child(parent, 0, 0, 10, 10, 60, 60, 1);
    const HWND under = Child(parent, 0, 0, 40, 40, 60, 60, 2);
    const HWND eater = Child(parent, 0, 0, 200, 10, 60, 60, 3);
    handler = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (hwnd == transparent && message == WM_NCHITTEST) {
            return HTTRANSPARENT;
        }
        if (hwnd == eater && message == WM_MOUSEACTIVATE) {
            return MA_NOACTIVATEANDEAT;
        }
        return std::nullopt;
    };
    struct Case {
        int x;
        int y;
        std::vector<std::pair<HWND, UINT>> expected;
    };
    const std::vector<Case> cases = {
        {50, 50,
         {{transparent, WM_NCHITTEST}, {under, WM_NCHITTEST}, {parent, WM_PARENTNOTIFY}, {under, WM_MOUSEACTIVATE},
          {parent, WM_MOUSEACTIVATE}, {under, WM_SETCURSOR}, {parent, WM_SETCURSOR}, {under, WM_LBUTTONDOWN},
          {transparent, WM_NCHITTEST}, {under, WM_NCHITTEST}, {under, WM_SETCURSOR}, {parent, WM_SETCURSOR},
          {under, WM_LBUTTONUP}}},
        {20, 20,
         {{transparent, WM_NCHITTEST}, {parent, WM_NCHITTEST}, {parent, WM_SETCURSOR}, {parent, WM_LBUTTONDOWN},
          {transparent, WM_NCHITTEST}, {parent, WM_NCHITTEST}, {parent, WM_SETCURSOR}, {parent, WM_LBUTTONUP}}},
        {220, 20,
         {{eater, WM_NCHITTEST}, {parent, WM_PARENTNOTIFY}, {eater, WM_MOUSEACTIVATE}, {eater, WM_SETCURSOR},
          {parent, WM_SETCURSOR}, {eater, WM_NCHITTEST}, {eater, WM_SETCURSOR}, {parent, WM_SETCURSOR},
          {eater, WM_LBUTTONUP}}},
    };
    for (const Case& c : cases) {
        log.clear();
        host->Click(host->NowMs() + 1000, c.x, c.y);
        host->Run(host->NowMs() + 1001, [] { PostQuitMessage(0); });
        RunLoop();
        std::vector<std::pair<HWND, UINT>> seen;
        for (const Recorded& r : log) {
            if (r.message == WM_NCHITTEST || r.message == WM_PARENTNOTIFY || r.message == WM_MOUSEACTIVATE ||
                r.message == WM_SETCURSOR || r.message == WM_LBUTTONDOWN || r.message == WM_LBUTTONUP) {
                seen.emplace_back(r.hwnd, r.message);
            }
        }
        EXPECT_EQ(seen, c.expected) << "at " << c.x << "," << c.y;
    }
}

// A procedure that calls its client area a caption gets a window the user
// can drag: the press becomes WM_NCLBUTTONDOWN (HTCAPTION, the screen
// position), which DefWindowProcA makes SC_MOVE, the host's move.
TEST_F(NonClientTest, ACaptionAnsweredForTheClientAreaMovesTheWindow) {
    const HWND hwnd = CreateTestWindow(0);
    ShowWindow(hwnd, SW_SHOW);
    handler = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_NCHITTEST) {
            return HTCAPTION;
        }
        return std::nullopt;
    };
    POINT corner{0, 0};
    ClientToScreen(hwnd, &corner);
    log.clear();
    int moves = 0;
    host->Click(10, 30, 40);
    host->Run(15, [&] { moves = host->MovesBegun(kFirstHostWindow); });
    host->Close(20);
    RunLoop();
    std::vector<Recorded> seen;
    for (const Recorded& r : log) {
        if (r.message == WM_NCLBUTTONDOWN || r.message == WM_LBUTTONDOWN ||
            (r.message == WM_SYSCOMMAND && (r.wParam & 0xFFF0) == SC_MOVE)) {
            seen.push_back(r);
        }
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].message, static_cast<UINT>(WM_NCLBUTTONDOWN));
    EXPECT_EQ(seen[0].wParam, static_cast<WPARAM>(HTCAPTION));
    EXPECT_EQ(GET_X_LPARAM(seen[0].lParam), corner.x + 30);
    EXPECT_EQ(seen[1].message, static_cast<UINT>(WM_SYSCOMMAND));
    EXPECT_EQ(seen[1].wParam, static_cast<WPARAM>(SC_MOVE + HTCAPTION));
    EXPECT_EQ(moves, 1);
}

// A child's own WM_NCCALCSIZE places its client area, at creation and at
// every size change; one that handles WM_NCPAINT itself gets no border
// from the layer.
TEST_F(NonClientTest, AProcedureTakesOverItsFrame) {
    const HWND parent = CreateTestWindow(0);
    ShowWindow(parent, SW_SHOW);
    constexpr int kFrame = 10;
    handler = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        const int id = GetDlgCtrlID(hwnd);
        if (message == WM_NCCALCSIZE && id == 1) {
            RECT& rect = wParam != FALSE ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                                         : *reinterpret_cast<RECT*>(lParam);
            InflateRect(&rect, -kFrame, -kFrame);
            return 0;
        }
        if (message == WM_NCPAINT && id == 2) {
            return 0;
        }
        return std::nullopt;
    };
    const HWND framed = Child(parent, 0, 0, 10, 10, 80, 80, 1);
    const HWND unpainted = Child(parent, WS_BORDER, 0, 150, 10, 40, 40, 2);
    const HWND painted = Child(parent, WS_BORDER, 0, 200, 10, 40, 40, 3);
    UpdateWindow(parent);
    RECT client{};
    GetClientRect(framed, &client);
    EXPECT_EQ(client.right, 60);
    POINT corner{0, 0};
    MapWindowPoints(framed, parent, &corner, 1);
    EXPECT_EQ(corner.x, 20);
    MoveWindow(framed, 10, 10, 100, 90, TRUE);
    GetClientRect(framed, &client);
    EXPECT_EQ(client.right, 80);
    EXPECT_EQ(client.bottom, 70);

    const HDC dc = GetDC(parent);
    EXPECT_EQ(GetPixel(dc, 150, 20), RGB(255, 255, 255)) << "its own WM_NCPAINT drew nothing";
    EXPECT_EQ(GetPixel(dc, 200, 20), RGB(0x9E, 0x9E, 0x9E)) << "DefWindowProcA's drew the border";
    ReleaseDC(parent, dc);
    (void)unpainted;
    (void)painted;
}

// A read filtered to one window takes the pointer input routed to it; what
// is routed elsewhere waits for its own window as that message.
TEST_F(NonClientTest, FilteredReadsTakeTheInputRoutedToTheirWindow) {
    const HWND parent = CreateTestWindow(0);
    ShowWindow(parent, SW_SHOW);
    const HWND left = Child(parent, 0, 0, 10, 10, 60, 60, 1);
    const HWND right = Child(parent, 0, 0, 100, 10, 60, 60, 2);
    host->Click(host->NowMs() + 10, 120, 20);
    host->Stall(20);
    MSG msg{};
    EXPECT_FALSE(PeekMessageA(&msg, left, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE));
    ASSERT_TRUE(PeekMessageA(&msg, right, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, right);
    EXPECT_EQ(GET_X_LPARAM(msg.lParam), 20);
    ASSERT_TRUE(PeekMessageA(&msg, right, WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, right);
    EXPECT_FALSE(PeekMessageA(&msg, right, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE));
}
