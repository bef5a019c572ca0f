// Reproducers for arguments at the edges of int: what the platform returns
// for them (the numbers Wine gives, through the limits probe), figures with
// pens up to 2^31-1 wide that must finish and draw, and memory that stays
// bounded however large the windows. Under UBSan none may overflow.

#include <climits>
#include <vector>

#include "layer_fixture.h"
#include "winlayer/gdi32/raster/canvas.h"

namespace {

class HostileArgumentsTest : public LayerTest {
protected:
    HWND Window(DWORD style, int x, int y, int width, int height) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.lpszClassName = "Hostile";
        RegisterClassA(&wc);
        return CreateWindowExA(0, "Hostile", "", style, x, y, width, height, nullptr, nullptr, nullptr, nullptr);
    }
    static void PumpMessages() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&msg);
        }
    }
};

struct Rects {
    RECT window;
    LONG clientWidth, clientHeight;
};

Rects RectsOf(HWND window) {
    Rects r{};
    RECT client;
    GetWindowRect(window, &r.window);
    GetClientRect(window, &client);
    r.clientWidth = client.right;
    r.clientHeight = client.bottom;
    return r;
}

void ExpectRects(HWND window, RECT wantWindow, LONG wantWidth, LONG wantHeight) {
    const Rects r = RectsOf(window);
    EXPECT_EQ(r.window.left, wantWindow.left);
    EXPECT_EQ(r.window.top, wantWindow.top);
    EXPECT_EQ(r.window.right, wantWindow.right);
    EXPECT_EQ(r.window.bottom, wantWindow.bottom);
    EXPECT_EQ(r.clientWidth, wantWidth);
    EXPECT_EQ(r.clientHeight, wantHeight);
}

TEST_F(HostileArgumentsTest, PenWidthsKeepTheirMagnitudeAndIntMinStays) {
    const struct {
        int width;
        LONG reported;
    } cases[] = {{INT_MIN, INT_MIN}, {INT_MIN + 1, INT_MAX}, {-5, 5}, {INT_MAX, INT_MAX}};
    for (const auto& c : cases) {
        const HPEN pen = CreatePen(PS_SOLID, c.width, 0);
        LOGPEN logical{};
        ASSERT_EQ(GetObjectA(pen, sizeof logical, &logical), static_cast<int>(sizeof logical));
        EXPECT_EQ(logical.lopnWidth.x, c.reported) << c.width;
        DeleteObject(pen);
    }
}

TEST_F(HostileArgumentsTest, AdjustedRectanglesWrapAtTheEdgesOfInt) {
    const struct {
        RECT rect;
        DWORD style;
        BOOL menu;
        DWORD exStyle;
        RECT want;
    } cases[] = {
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, WS_OVERLAPPEDWINDOW, FALSE, 0,
         {2147483644, 2147483625, -2147483645, -2147483645}},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, WS_OVERLAPPEDWINDOW, TRUE, WS_EX_CLIENTEDGE,
         {2147483642, 2147483604, -2147483643, -2147483643}},
        {{INT_MIN + 3, INT_MIN + 20, INT_MAX - 3, INT_MAX - 20}, WS_OVERLAPPEDWINDOW, FALSE, 0,
         {2147483647, 2147483645, -2147483648, 2147483631}},
        {{INT_MAX, INT_MAX, INT_MIN, INT_MIN}, WS_OVERLAPPEDWINDOW, TRUE, WS_EX_CLIENTEDGE,
         {2147483641, 2147483603, -2147483642, -2147483642}},
    };
    for (const auto& c : cases) {
        RECT rect = c.rect;
        EXPECT_TRUE(AdjustWindowRectEx(&rect, c.style, c.menu, c.exStyle));
        EXPECT_EQ(rect.left, c.want.left);
        EXPECT_EQ(rect.top, c.want.top);
        EXPECT_EQ(rect.right, c.want.right);
        EXPECT_EQ(rect.bottom, c.want.bottom);
    }
}

// Creation stops the far edges at INT_MAX; the client area is what the
// frame leaves by 32-bit sums, which can wrap negative.
TEST_F(HostileArgumentsTest, WindowsCreatedAtTheEdgesOfIntStopThereAsOnThePlatform) {
    const struct {
        DWORD style;
        int x, y, width, height;
        RECT want;
        LONG clientWidth, clientHeight;
    } cases[] = {
        {WS_POPUP, INT_MAX - 5, INT_MAX - 5, 100, 100, {INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX}, 5, 5},
        {WS_POPUP, 10, 10, INT_MAX, INT_MAX, {10, 10, INT_MAX, INT_MAX}, INT_MAX - 10, INT_MAX - 10},
        {WS_OVERLAPPEDWINDOW, INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX, {INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX},
         0, -22},
        // CW_USEDEFAULT is INT_MIN: as Y it stays, as the height it is no
        // size, and the tracking size's least height takes its place.
        {WS_OVERLAPPEDWINDOW, 0, INT_MIN, 200, CW_USEDEFAULT, {0, INT_MIN, 200, INT_MIN + 27}, 192, 0},
        {WS_OVERLAPPEDWINDOW, 0, INT_MAX, 200, CW_USEDEFAULT, {0, INT_MAX, 200, INT_MAX}, 192, -27},
    };
    for (const auto& c : cases) {
        const HWND window = Window(c.style, c.x, c.y, c.width, c.height);
        ASSERT_NE(window, nullptr);
        ExpectRects(window, c.want, c.clientWidth, c.clientHeight);
        DestroyWindow(window);
    }
}

// A default width from a place near the edge of int wraps into a size the
// tracking limits then hold.
TEST_F(HostileArgumentsTest, ADefaultSizeFromAFarPlaceIsHeldByTheTrackingSize) {
    const HWND window = Window(WS_OVERLAPPEDWINDOW, INT_MIN + 1, INT_MIN + 1, CW_USEDEFAULT, 0);
    ASSERT_NE(window, nullptr);
    const Rects r = RectsOf(window);
    EXPECT_LE(r.window.right - static_cast<int64_t>(r.window.left), GetSystemMetrics(SM_CXMAXTRACK));
    EXPECT_LE(r.window.bottom - static_cast<int64_t>(r.window.top), GetSystemMetrics(SM_CYMAXTRACK));
}

// SetWindowPos and MoveWindow clamp places to -32768..32767 and sizes to
// 0..32767, as the platform does, before the tracking sizes.
TEST_F(HostileArgumentsTest, PlacesAndSizesAreClampedToSixteenBits) {
    const struct {
        DWORD style;
        int x, y, width, height;
        RECT want;
        LONG clientWidth, clientHeight;
    } cases[] = {
        {WS_POPUP, INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX, {32767, 32767, 65534, 65534}, 32767, 32767},
        {WS_POPUP, INT_MIN, INT_MIN, INT_MIN, INT_MIN, {-32768, -32768, -32768, -32768}, 0, 0},
        {WS_POPUP, 0, 1, 50, INT_MAX - 1, {0, 1, 50, 32768}, 50, 32767},
        {WS_POPUP | WS_CAPTION, INT_MIN, INT_MIN + 1, INT_MIN, INT_MIN, {-32768, -32768, -32768, -32768}, 0, 0},
    };
    for (const auto& c : cases) {
        const HWND window = Window(c.style, 0, 0, 100, 100);
        ASSERT_TRUE(MoveWindow(window, c.x, c.y, c.width, c.height, TRUE));
        ExpectRects(window, c.want, c.clientWidth, c.clientHeight);
        ASSERT_TRUE(SetWindowPos(window, nullptr, c.x, c.y, c.width, c.height, SWP_NOZORDER | SWP_NOSIZE));
        ExpectRects(window, c.want, c.clientWidth, c.clientHeight);
        DestroyWindow(window);
    }
    const HWND overlapped = Window(WS_OVERLAPPEDWINDOW, 0, 0, 200, 200);
    ASSERT_TRUE(SetWindowPos(overlapped, nullptr, INT_MAX, INT_MAX, INT_MAX, INT_MAX, SWP_NOZORDER));
    const Rects r = RectsOf(overlapped);
    EXPECT_EQ(r.window.left, 32767);
    EXPECT_EQ(r.window.right - r.window.left, GetSystemMetrics(SM_CXMAXTRACK));
}

// A pop-up 2^31 - 2 tall, moved by the host: the outer rectangle moves with
// the client area, wrapping where its bottom passes INT_MAX.
TEST_F(HostileArgumentsTest, AHostMoveOfAPopUpAsTallAsIntWraps) {
    const HWND window = Window(WS_POPUP | WS_VISIBLE, 0, 1, 50, INT_MAX - 1);
    ASSERT_NE(window, nullptr);
    host->Move(0, 10, 20);
    PumpMessages();
    const Rects r = RectsOf(window);
    EXPECT_EQ(r.window.left, 10);
    EXPECT_EQ(r.window.top, 20);
    EXPECT_EQ(r.window.bottom, static_cast<LONG>(static_cast<uint32_t>(INT_MAX) + 19u));
}

// An elliptic region leaves out its box's last column and row by 32-bit
// sums that wrap: a box with no width at INT_MIN reaches round to INT_MAX
// (the boxes and kinds Wine gives).
TEST_F(HostileArgumentsTest, EllipticRegionsWrapTheirLastColumnAndRowAsUnderWine) {
    const struct {
        RECT box;
        int kind;
        RECT want;
    } cases[] = {
        {{0, INT_MIN, 10, INT_MIN}, SIMPLEREGION, {0, INT_MIN, 9, INT_MAX}},
        {{INT_MIN, 0, INT_MIN, 10}, SIMPLEREGION, {INT_MIN, 0, INT_MAX, 9}},
        {{INT_MIN, INT_MIN, INT_MIN, INT_MIN}, SIMPLEREGION, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
        {{INT_MIN, INT_MIN, INT_MIN + 1, INT_MIN + 1}, NULLREGION, {0, 0, 0, 0}},
        {{INT_MIN, 0, INT_MIN + 2, 10}, SIMPLEREGION, {INT_MIN, 0, INT_MIN + 1, 9}},
        {{INT_MAX, 0, INT_MAX, 10}, SIMPLEREGION, {INT_MAX - 1, 0, INT_MAX, 9}},
    };
    for (const auto& c : cases) {
        const HRGN region = CreateEllipticRgn(c.box.left, c.box.top, c.box.right, c.box.bottom);
        RECT box{};
        EXPECT_EQ(GetRgnBox(region, &box), c.kind) << c.box.left << " " << c.box.top;
        EXPECT_EQ(box.left, c.want.left) << c.box.left << " " << c.box.top;
        EXPECT_EQ(box.top, c.want.top) << c.box.left << " " << c.box.top;
        EXPECT_EQ(box.right, c.want.right) << c.box.left << " " << c.box.top;
        EXPECT_EQ(box.bottom, c.want.bottom) << c.box.left << " " << c.box.top;
        DeleteObject(region);
    }
}

// A window the host moved so far right that its right edge wrapped round:
// the sizes the position messages carry as it is hidden, shown and
// destroyed are its width, by 32-bit sums that wrap.
TEST_F(HostileArgumentsTest, PositionMessagesOfAWrappedWindowKeepItsSize) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Procedure;
    wc.lpszClassName = "HostileLogged";
    RegisterClassA(&wc);
    const HWND window = CreateWindowExA(0, "HostileLogged", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 100, nullptr,
                                        nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    host->Move(0, INT_MAX - 10, 20);
    PumpMessages();
    std::vector<int> widths;
    handler = [&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_WINDOWPOSCHANGED) {
            widths.push_back(reinterpret_cast<const WINDOWPOS*>(lParam)->cx);
        }
        return std::nullopt;
    };
    ShowWindow(window, SW_HIDE);
    ShowWindow(window, SW_SHOW);
    DestroyWindow(window);
    EXPECT_EQ(widths, (std::vector<int>{50, 50, 50}));
}

// A host's pointer far outside the window: the screen position and the
// client coordinates wrap in 32 bits, and the message keeps their low words.
TEST_F(HostileArgumentsTest, PointerPositionsFarOutsideWrap) {
    const HWND window = Window(WS_POPUP | WS_VISIBLE, 100, 50, 300, 200);
    host->PointerMove(0, INT_MAX, INT_MIN + 3);
    MSG msg{};
    ASSERT_TRUE(PeekMessageA(&msg, window, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
    EXPECT_EQ(LOWORD(msg.lParam), 0xFFFF);
    EXPECT_EQ(HIWORD(msg.lParam), 3);
    POINT cursor{};
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, INT_MIN + 99);
    EXPECT_EQ(cursor.y, INT_MIN + 53);
}

// Every figure with pens up to 2^31-1 wide, on small boxes, boxes larger
// than the window and boxes far away: each call ends (a hang fails the test
// by its time-out) and, where the pen reaches the window, paints it.
TEST_F(HostileArgumentsTest, FiguresWithPensUpToIntMaxEndAndPaintWhatTheyReach) {
    const HWND window = CreateTestWindow(0, 800, 600);
    const int widths[] = {1 << 16, 1 << 20, 1 << 30, INT_MAX, INT_MIN};
    const RECT boxes[] = {{10, 10, 60, 60}, {0, 0, 65536, 65536}, {1000000000, 1000000000, 1000000100, 1000000100},
                          {INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2}};
    const HDC dc = GetDC(window);
    for (const int width : widths) {
        const HPEN pen = CreatePen(PS_SOLID, width, RGB(0, 0, 255));
        SelectObject(dc, pen);
        for (const RECT& b : boxes) {
            const POINT points[] = {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}};
            // Ellipses too large for the platform's arithmetic fail there too.
            Ellipse(dc, b.left, b.top, b.right, b.bottom);
            EXPECT_TRUE(Rectangle(dc, b.left, b.top, b.right, b.bottom));
            RoundRect(dc, b.left, b.top, b.right, b.bottom, 20, 20);
            Arc(dc, b.left, b.top, b.right, b.bottom, b.right, b.top, b.left, b.bottom);
            Chord(dc, b.left, b.top, b.right, b.bottom, b.right, b.top, b.left, b.bottom);
            Pie(dc, b.left, b.top, b.right, b.bottom, b.right, b.top, b.left, b.bottom);
            EXPECT_TRUE(Polygon(dc, points, 3));
            EXPECT_TRUE(Polyline(dc, points, 3));
            MoveToEx(dc, b.left, b.top, nullptr);
            EXPECT_TRUE(LineTo(dc, b.right, b.bottom));
        }
        SelectObject(dc, GetStockObject(BLACK_PEN));
        DeleteObject(pen);
    }
    // A 2^16-wide pen round the small box covers the whole window.
    const HPEN wide = CreatePen(PS_SOLID, 1 << 16, RGB(255, 0, 0));
    SelectObject(dc, wide);
    for (const auto& draw : {+[](HDC d) { Ellipse(d, 10, 10, 60, 60); }, +[](HDC d) { Arc(d, 10, 10, 60, 60, 0, 0, 0, 0); },
                             +[](HDC d) { RoundRect(d, 10, 10, 60, 60, 20, 20); }}) {
        const RECT all{0, 0, 800, 600};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        draw(dc);
        EXPECT_EQ(GetPixel(dc, 799, 599), RGB(255, 0, 0));
        EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
    }
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(wide);
    ReleaseDC(window, dc);
}

// Pop-ups 2^26 x 3 hold back buffers no larger than the screen can show,
// and all windows together stay within the process's pixel budget.
TEST_F(HostileArgumentsTest, HugeWindowsHoldOnlyWhatCanBeShown) {
    const int64_t before = winlayer::PixelReservation::Total();
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(Window(WS_POPUP | WS_VISIBLE, 0, 0, 1 << 26, 3), nullptr);
    }
    const int64_t perWindow = int64_t(GetSystemMetrics(SM_CXMAXTRACK)) * 3;
    EXPECT_LE(winlayer::PixelReservation::Total() - before, 3 * perWindow);
    EXPECT_LE(winlayer::PixelReservation::Total(), winlayer::PixelReservation::kBudget);
}

// The object table holds 65,536 objects, as the platform's does: past that
// a creation fails with ERROR_NOT_ENOUGH_MEMORY, and a deletion makes room.
TEST_F(HostileArgumentsTest, ObjectsStopAtTheHandleTablesSize) {
    std::vector<HPEN> pens;
    HPEN pen;
    while ((pen = CreatePen(PS_SOLID, 1, 0)) != nullptr && pens.size() < 70000) {
        pens.push_back(pen);
    }
    EXPECT_GT(pens.size(), 65000u);
    EXPECT_LE(pens.size(), 65536u);
    EXPECT_EQ(pen, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    EXPECT_EQ(CreateSolidBrush(0), nullptr);
    DeleteObject(pens.back());
    pens.pop_back();
    const HBRUSH brush = CreateSolidBrush(0);
    EXPECT_NE(brush, nullptr);
    DeleteObject(brush);
    for (const HPEN p : pens) {
        DeleteObject(p);
    }
}

}  // namespace
