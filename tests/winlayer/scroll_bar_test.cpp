// The standard scroll bars on the headless host: the space they take, the
// messages a click or a drag on them sends (with the platform's repeat
// timings on the virtual clock), and ScrollWindowEx's pixels and update
// region.
#include "layer_fixture.h"

#include <windowsx.h>

#include <map>

namespace {

using ScrollBarTest = LayerTest;

constexpr int kWidth = 200;
constexpr int kHeight = 150;
constexpr int kBar = 17;

struct Scroll {
    uint64_t at;
    WORD code;
    WORD pos;
};

class ScrollInput : public ScrollBarTest {
protected:
    // A pop-up with a vertical bar (range 0-100, page 20, at 30) whose
    // procedure records each WM_VSCROLL with the time it came.
    HWND MakeWindow() {
        handler = [this](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_VSCROLL) {
                SCROLLINFO info{sizeof info, SIF_TRACKPOS};
                GetScrollInfo(window, SB_VERT, &info);
                scrolls.push_back({GetTickCount(), LOWORD(wParam), HIWORD(wParam)});
                trackPositions.push_back(info.nTrackPos);
            }
            return std::nullopt;
        };
        window = CreateTestWindow(0, kWidth, kHeight, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
                                  WS_POPUP | WS_VSCROLL);
        SCROLLINFO info{sizeof info, SIF_ALL, 0, 100, 20, 30, 0};
        SetScrollInfo(window, SB_VERT, &info, TRUE);
        ShowWindow(window, SW_SHOW);
        return window;
    }

    HWND window = nullptr;
    std::vector<Scroll> scrolls;
    std::vector<int> trackPositions;
};

TEST_F(ScrollBarTest, BarsTakeTheirSpaceFromTheClientAreaInsideTheNativeWindow) {
    const HWND hwnd = CreateTestWindow(0, kWidth, kHeight, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
                                       WS_POPUP | WS_VSCROLL | WS_HSCROLL);
    ShowWindow(hwnd, SW_SHOW);
    RECT client{};
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, kWidth - kBar);
    EXPECT_EQ(client.bottom, kHeight - kBar);
    // The back buffer holds the bars beside the client area; a window's
    // context keeps to the client area.
    const HDC dc = GetDC(hwnd);
    const RECT all{0, 0, kWidth, kHeight};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(hwnd, dc);
    EXPECT_EQ(winlayer::WindowPixel(hwnd, kWidth - kBar - 1, 60), RGB(0, 0, 0));
    EXPECT_EQ(winlayer::WindowPixel(hwnd, kWidth - kBar / 2, 60), RGB(0xF5, 0xF5, 0xF5)) << "the track";
    EXPECT_EQ(winlayer::WindowPixel(hwnd, kWidth - 2, kHeight - 2), RGB(0xF5, 0xF5, 0xF5)) << "the corner";
    // Hiding a bar gives its space back, with the size messages.
    log.clear();
    ShowScrollBar(hwnd, SB_BOTH, FALSE);
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, kWidth);
    EXPECT_EQ(client.bottom, kHeight);
    EXPECT_EQ(Messages({WM_WINDOWPOSCHANGING, WM_ERASEBKGND, WM_WINDOWPOSCHANGED, WM_SIZE}),
              (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_ERASEBKGND, WM_WINDOWPOSCHANGED, WM_SIZE}));
    // A host resize keeps the bars inside the native window.
    ShowScrollBar(hwnd, SB_VERT, TRUE);
    host->Resize(10, 300, 100);
    host->Run(15, [&] { GetClientRect(hwnd, &client); });
    host->Close(20);
    RunLoop();
    EXPECT_EQ(client.right, 300 - kBar);
    EXPECT_EQ(client.bottom, 100);
}

// A window as large as int draws its bars (beyond its back buffer) and
// follows a click without overflowing.
TEST_F(ScrollBarTest, BarsOfAWindowAsLargeAsIntStayInRange) {
    CreateTestWindow();  // registers the class
    const HWND large = CreateWindowExA(0, "LayerTest", "", WS_POPUP | WS_VSCROLL | WS_HSCROLL, 0, 0, INT_MAX, INT_MAX,
                                       nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(large, nullptr);
    SCROLLINFO info{sizeof info, SIF_ALL, INT_MIN, INT_MAX, 0x7FFFFFFF, 0, 0};
    SetScrollInfo(large, SB_VERT, &info, TRUE);
    SetScrollInfo(large, SB_HORZ, &info, TRUE);
    ShowWindow(large, SW_SHOW);
    RECT client{};
    GetClientRect(large, &client);
    EXPECT_EQ(client.right, INT_MAX - kBar);
    EXPECT_EQ(client.bottom, INT_MAX - kBar);
}

// A press held on an arrow or the track scrolls at once, after 200 ms, then
// every 50 ms; the release ends with SB_ENDSCROLL.
TEST_F(ScrollInput, HeldArrowsAndTrackRepeatOnTheTimingsOfThePlatform) {
    // The thumb: 23 pixels from 51, on the track from 17 to 133.
    const struct {
        const char* name;
        int y;
        WORD code;
    } cases[] = {{"up arrow", 5, SB_LINEUP}, {"down arrow", kHeight - 5, SB_LINEDOWN},
                 {"track above the thumb", 30, SB_PAGEUP}, {"track below the thumb", 100, SB_PAGEDOWN}};
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        MakeWindow();
        const uint64_t start = GetTickCount() + 10;
        host->ButtonDown(start, kWidth - 8, item.y);
        host->ButtonUp(start + 320, kWidth - 8, item.y);
        host->Close(start + 400);
        RunLoop();
        const std::vector<Scroll> expected = {{start, item.code, 0},       {start + 200, item.code, 0},
                                              {start + 250, item.code, 0}, {start + 300, item.code, 0},
                                              {start + 320, SB_ENDSCROLL, 0}};
        ASSERT_EQ(scrolls.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(scrolls[i].at, expected[i].at) << i;
            EXPECT_EQ(scrolls[i].code, expected[i].code) << i;
        }
        scrolls.clear();
        trackPositions.clear();
    }
}

// A quick click read in one batch with its release still scrolls once; a
// press on a disabled arrow sends nothing.
TEST_F(ScrollInput, QuickClicksScrollOnceAndDisabledArrowsNot) {
    MakeWindow();
    host->Click(10, kWidth - 8, kHeight - 5);
    host->Run(20, [this] { EnableScrollBar(window, SB_VERT, ESB_DISABLE_DOWN); });
    host->Click(30, kWidth - 8, kHeight - 5);
    host->Close(40);
    RunLoop();
    ASSERT_EQ(scrolls.size(), 2u);
    EXPECT_EQ(scrolls[0].code, SB_LINEDOWN);
    EXPECT_EQ(scrolls[1].code, SB_ENDSCROLL);
}

// A second click that arrives together with the first one's release, while
// the bar still has the capture, is a click on the bar too.
TEST_F(ScrollInput, AClickArrivingWithTheLastReleaseStillReachesTheBar) {
    MakeWindow();
    host->ButtonDown(10, kWidth - 8, kHeight - 5);
    host->ButtonUp(20, kWidth - 8, kHeight - 5);
    host->ButtonDown(20, kWidth - 8, kHeight - 5);
    host->ButtonUp(20, kWidth - 8, kHeight - 5);
    host->Close(40);
    RunLoop();
    const std::vector<WORD> codes = {SB_LINEDOWN, SB_ENDSCROLL, SB_LINEDOWN, SB_ENDSCROLL};
    ASSERT_EQ(scrolls.size(), codes.size());
    for (size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(scrolls[i].code, codes[i]) << i;
    }
    EXPECT_TRUE(Messages({WM_LBUTTONDOWN, WM_LBUTTONUP}).empty());
}

// A child's bars take clicks as a top-level window's do: the arrows and the
// track of a bordered child at (20, 10), 120 x 100 (its bar at x 122-138 of
// the parent, its arrows to y 27 and from y 93).
TEST_F(ScrollInput, AChildsBarTakesClicksOnItsArrowsAndTrack) {
    std::vector<WORD> codes;
    HWND child = nullptr;
    handler = [&](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_VSCROLL && hwnd == child) {
            codes.push_back(LOWORD(wParam));
        }
        return std::nullopt;
    };
    window = CreateTestWindow(0, kWidth, kHeight, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), WS_POPUP);
    child = CreateWindowExA(0, "LayerTest", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, 20, 10, 120, 100,
                            window, reinterpret_cast<HMENU>(1), nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 100, 20, 30, 0};
    SetScrollInfo(child, SB_VERT, &info, TRUE);
    ShowWindow(window, SW_SHOW);
    host->Click(10, 130, 15);
    host->Click(30, 130, 100);
    host->Click(50, 130, 35);
    host->Click(70, 130, 90);
    host->Close(90);
    RunLoop();
    const std::vector<WORD> expected = {SB_LINEUP, SB_ENDSCROLL, SB_LINEDOWN, SB_ENDSCROLL,
                                        SB_PAGEUP, SB_ENDSCROLL, SB_PAGEDOWN, SB_ENDSCROLL};
    EXPECT_EQ(codes, expected);
}

// The thumb follows the pointer with SB_THUMBTRACK (the tracking position
// readable meanwhile; back to the start while the pointer is more than eight
// bar widths off, as on Wine), then SB_THUMBPOSITION where it was let go.
TEST_F(ScrollInput, DraggingTheThumbTracksAndEndsWithItsPosition) {
    MakeWindow();
    host->ButtonDown(10, kWidth - 8, 55);
    host->PointerMove(20, kWidth - 8, 63);
    host->PointerMove(30, kWidth - 30, 90);  // off the bar, still dragging
    host->PointerMove(40, kWidth - 30, 90);  // no change: no message
    host->PointerMove(42, kWidth - 17 - 137, 90);  // too far off: back to the start
    host->PointerMove(44, kWidth - 17 - 136, 90);  // near enough again
    host->ButtonUp(50, kWidth - 30, 90);
    int after = -1;
    host->Run(55, [&] { after = GetScrollPos(window, SB_VERT); });
    host->Close(60);
    RunLoop();
    // 93 pixels of travel for 81 steps; the thumb taken 4 pixels in.
    const std::vector<Scroll> expected = {{20, SB_THUMBTRACK, 37},    {30, SB_THUMBTRACK, 60},
                                          {42, SB_THUMBTRACK, 30},    {44, SB_THUMBTRACK, 60},
                                          {50, SB_THUMBPOSITION, 60}, {50, SB_ENDSCROLL, 0}};
    ASSERT_EQ(scrolls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(scrolls[i].at, expected[i].at) << i;
        EXPECT_EQ(scrolls[i].code, expected[i].code) << i;
        EXPECT_EQ(scrolls[i].pos, expected[i].pos) << i;
    }
    EXPECT_EQ(trackPositions[1], 60);
    EXPECT_EQ(after, 30) << "the program sets the position";
}

// Where the thumb lies and how long it is, as Wine draws it (its first and
// last rows on the bar's middle column, measured in Wine's screenshots).
// Pixels of Wine's classic (unthemed) bars on a 120 x 120 pop-up with both
// bars, the left arrow disabled: raised edges, the arrow glyph, the embossed
// disabled glyph, the dithered track and the corner.
TEST_F(ScrollBarTest, BarsHaveTheClassicLookOfWine) {
    const HWND hwnd = CreateTestWindow(0, 120, 120, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
                                       WS_POPUP | WS_VSCROLL | WS_HSCROLL);
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 100, 20, 30, 0};
    SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
    SetScrollInfo(hwnd, SB_HORZ, &info, TRUE);
    EnableScrollBar(hwnd, SB_HORZ, ESB_DISABLE_LTUP);
    ShowWindow(hwnd, SW_SHOW);
    const struct {
        int x;
        int y;
        COLORREF colour;
    } pixels[] = {
        // The up arrow: light and dark shadow outside, highlight and shadow inside.
        {103, 0, 0xE3E3E3}, {119, 0, 0x6A6A6A}, {104, 1, 0xFFFFFF}, {118, 1, 0xA6A6A6},
        {111, 5, 0x000000}, {110, 5, 0xF5F5F5}, {108, 8, 0x000000}, {107, 8, 0xF5F5F5},
        // The track, highlight where x + y is odd.
        {103, 17, 0xF5F5F5}, {104, 17, 0xFFFFFF}, {103, 18, 0xFFFFFF},
        // The disabled left arrow: highlight and light outside-in, the glyph
        // in shadow over a highlight copy one pixel down and right.
        {0, 103, 0xFFFFFF}, {16, 103, 0x6A6A6A}, {1, 104, 0xE3E3E3}, {15, 104, 0xA6A6A6},
        {5, 111, 0xA6A6A6}, {8, 108, 0xA6A6A6}, {9, 109, 0xFFFFFF}, {9, 111, 0xFFFFFF},
        // The thumb (rows 38-51) and the down arrow of a bar 104 long: with
        // both bars each reaches one pixel into the corner between them.
        {103, 37, 0xF5F5F5}, {103, 38, 0xE3E3E3}, {110, 51, 0x6A6A6A}, {110, 52, 0xF5F5F5},
        {111, 94, 0x000000}, {111, 97, 0x000000}, {103, 103, 0x6A6A6A}, {110, 103, 0x6A6A6A},
        {110, 110, 0xF5F5F5}, {104, 104, 0xF5F5F5},
    };
    for (const auto& pixel : pixels) {
        EXPECT_EQ(winlayer::WindowPixel(hwnd, pixel.x, pixel.y), pixel.colour) << pixel.x << ", " << pixel.y;
    }
}

TEST_F(ScrollBarTest, TheThumbLiesWhereWinePutsIt) {
    const struct {
        int height;
        int max;
        UINT page;
        int pos;
        int first;
        int last;
    } cases[] = {
        {180, 100, 20, 30, 60, 88},   {150, 100, 20, 30, 51, 73},  {230, 99, 13, 51, 117, 141},
        {230, 99, 13, 50, 115, 139},  {230, 99, 13, 0, 17, 41},    {230, 99, 13, 87, 188, 212},
        {230, 99, 0, 50, 107, 123},   {230, 99, 0, 99, 196, 212},  {230, 9, 0, 5, 116, 132},
        {230, 1000, 1, 500, 111, 118}, {230, 99, 50, 25, 66, 163}, {100, 99, 13, 87, 74, 82},
        {230, 99, 13, 1, 19, 43},     {230, 99, 13, 86, 186, 210},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(testing::Message() << item.height << " high, 0-" << item.max << " page " << item.page << " at "
                                        << item.pos);
        const HWND hwnd = CreateTestWindow(0, 60, item.height, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
                                           WS_POPUP | WS_VSCROLL);
        SCROLLINFO info{sizeof info, SIF_ALL, 0, item.max, item.page, item.pos, 0};
        SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
        // The thumb's top (light) and bottom (dark shadow) edges on the middle
        // column; the dithered track there is the face and highlight colours.
        std::vector<int> rows;
        for (int y = kBar; y < item.height - kBar; ++y) {
            const COLORREF colour = winlayer::WindowPixel(hwnd, 60 - 9, y);
            if (colour != RGB(0xF5, 0xF5, 0xF5) && colour != RGB(0xFF, 0xFF, 0xFF)) {
                rows.push_back(y);
            }
        }
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front(), item.first);
        EXPECT_EQ(rows.back(), item.last);
        DestroyWindow(hwnd);
    }
}

TEST_F(ScrollBarTest, ScrollWindowExMovesPixelsAndTheUpdateRegionWithThem) {
    const HWND hwnd = CreateTestWindow(0, 100, 100, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), WS_POPUP);
    ShowWindow(hwnd, SW_SHOW);
    ValidateRect(hwnd, nullptr);
    const HDC dc = GetDC(hwnd);
    const RECT dot{10, 10, 12, 12};
    FillRect(dc, &dot, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(hwnd, dc);
    const RECT spot{50, 50, 60, 60};
    InvalidateRect(hwnd, &spot, FALSE);
    RECT uncovered{};
    EXPECT_EQ(ScrollWindowEx(hwnd, 5, 20, nullptr, nullptr, nullptr, &uncovered, SW_INVALIDATE), SIMPLEREGION)
        << "the kind of the update region before";
    EXPECT_EQ(winlayer::WindowPixel(hwnd, 15, 30), RGB(0, 0, 0));
    EXPECT_EQ(uncovered.right, 100);
    EXPECT_EQ(uncovered.bottom, 100);
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(hwnd, update, FALSE);
    EXPECT_TRUE(PtInRegion(update, 57, 75)) << "the invalid spot moved";
    EXPECT_FALSE(PtInRegion(update, 52, 52));
    EXPECT_TRUE(PtInRegion(update, 2, 50)) << "uncovered";
    DeleteObject(update);
    // Offsets at the edges of int move nothing and cost nothing.
    EXPECT_EQ(ScrollWindowEx(hwnd, INT_MIN, INT_MAX, nullptr, nullptr, nullptr, &uncovered, 0), COMPLEXREGION);
    EXPECT_EQ(uncovered.right - uncovered.left, 100);
}

// SW_SCROLLCHILDREN moves each child once even when a child's procedure
// destroys its parent, itself or a sibling from one of the messages of its
// move; a parent destroyed meanwhile makes the call fail. Children at the
// edges of the 16-bit positions stop there.
TEST_F(ScrollBarTest, ScrollingChildrenSurvivesProceduresThatDestroyWindows) {
    enum class Victim { None, Parent, Itself, NextSibling };
    const struct {
        const char* what;
        UINT message;
        Victim victim;
    } cases[] = {
        {"nothing destroyed", 0, Victim::None},
        {"parent, in WM_WINDOWPOSCHANGING", WM_WINDOWPOSCHANGING, Victim::Parent},
        {"parent, in WM_MOVE", WM_MOVE, Victim::Parent},
        {"itself, in WM_WINDOWPOSCHANGED", WM_WINDOWPOSCHANGED, Victim::Itself},
        {"the next sibling, in WM_MOVE", WM_MOVE, Victim::NextSibling},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HWND parent = CreateTestWindow(0, kWidth, kHeight, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
                                       WS_POPUP | WS_VISIBLE);
        HWND children[3] = {};
        for (int i = 0; i < 3; ++i) {
            children[i] = CreateWindowExA(0, "LayerTest", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 10 + 40 * i, 10,
                                          30, 60, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(i + 1)),
                                          nullptr, nullptr);
        }
        std::map<HWND, int> moves;
        bool armed = c.victim != Victim::None;
        handler = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_MOVE && GetParent(hwnd) == parent) {
                ++moves[hwnd];
            }
            if (armed && hwnd == children[0] && message == c.message) {
                armed = false;
                DestroyWindow(c.victim == Victim::Parent ? parent : c.victim == Victim::Itself ? hwnd : children[1]);
            }
            return std::nullopt;
        };
        const int result = ScrollWindowEx(parent, 3, 32767, nullptr, nullptr, nullptr, nullptr,
                                          SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
        EXPECT_EQ(result == ERROR, c.victim == Victim::Parent);
        for (HWND child : children) {
            if (!IsWindow(child)) {
                continue;
            }
            EXPECT_EQ(moves[child], 1);
            RECT outer{};
            GetWindowRect(child, &outer);
            POINT corner{outer.left, outer.top};
            ScreenToClient(parent, &corner);
            EXPECT_EQ(corner.y, 32767);
            SCROLLBARINFO info{sizeof info};
            EXPECT_TRUE(GetScrollBarInfo(child, OBJID_VSCROLL, &info));
        }
        handler = nullptr;
        DestroyWindow(parent);
    }
}

}  // namespace
