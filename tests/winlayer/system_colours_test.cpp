// The system colours: their brushes are stock objects, and SetSysColors
// tells the top-level windows, deletes the replaced brush and repaints
// everything the layer draws in the colours (class backgrounds given as an
// index plus one, the scroll bars, a child's border) before it returns.
#include "layer_fixture.h"

namespace {

using SystemColoursTest = LayerTest;

// DeleteObject answers TRUE for a stock brush yet does nothing, so the same handle must still
// describe a brush of the same colour afterwards.
TEST_F(SystemColoursTest, BrushesAreStockObjectsThatDeleteObjectLeaves) {
    const HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(DeleteObject(face));
    EXPECT_EQ(GetObjectType(face), static_cast<DWORD>(OBJ_BRUSH));
    EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), face);
    LOGBRUSH logBrush{};
    ASSERT_EQ(GetObjectA(face, sizeof logBrush, &logBrush), static_cast<int>(sizeof logBrush));
    EXPECT_EQ(logBrush.lbColor, GetSysColor(COLOR_BTNFACE));
    // Valid indices end at 30. An outside index gives colour 0, which is also black, so only the
    // null brush tells the two apart.
    for (const int outside : {-1, 31, INT_MAX, INT_MIN}) {
        EXPECT_EQ(GetSysColorBrush(outside), nullptr) << outside;
        EXPECT_EQ(GetSysColor(outside), 0u) << outside;
    }
}

TEST_F(SystemColoursTest, SettingColoursRepaintsWhatIsDrawnInThem) {
    constexpr int kWidth = 200;
    constexpr int kHeight = 150;
    // The background is an index plus one, since index 0 would otherwise be a null brush. Both
    // scroll bars are asked for so that there is a corner between them.
    const HWND top = CreateTestWindow(0, kWidth, kHeight, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                                      WS_POPUP | WS_VSCROLL | WS_HSCROLL);
    ShowWindow(top, SW_SHOW);
    const HWND child = CreateWindowExA(0, "LayerTest", nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 50, 50,
                                       top, nullptr, nullptr, nullptr);
    UpdateWindow(top);
    // Taken before the change: the handle to see that it dies, the colour to put back at the end.
    const HBRUSH oldWindowBrush = GetSysColorBrush(COLOR_WINDOW);
    const COLORREF oldWindow = GetSysColor(COLOR_WINDOW);

    // The last two indices are out of range; they are passed over without failing the call or
    // stopping the valid ones.
    const INT indices[] = {COLOR_WINDOW, COLOR_3DFACE, COLOR_WINDOWFRAME, 99, -1};
    const COLORREF colours[] = {RGB(10, 20, 30), RGB(40, 50, 60), RGB(70, 80, 90), RGB(1, 1, 1), RGB(2, 2, 2)};
    // Leaves only the messages that SetSysColors itself causes.
    log.clear();
    ASSERT_TRUE(SetSysColors(5, indices, colours));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(10, 20, 30));
    int changes = 0;
    for (const Recorded& r : log) {
        changes += r.message == WM_SYSCOLORCHANGE ? 1 : 0;
        EXPECT_FALSE(r.message == WM_SYSCOLORCHANGE && r.hwnd != top) << "only top-level windows are told";
    }
    // One message for the whole call, not one for each of the three colours changed.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(GetObjectType(oldWindowBrush), 0u) << "the replaced brush is deleted";
    EXPECT_NE(GetSysColorBrush(COLOR_WINDOW), oldWindowBrush);
    RECT update;
    // An empty update region means that no painting is left for a later WM_PAINT.
    EXPECT_FALSE(GetUpdateRect(top, &update, FALSE)) << "painted before the call returns";
    // The point is clear of the child, which covers 10 to 60 on both axes, and of the bars at the
    // right and bottom.
    EXPECT_EQ(winlayer::WindowPixel(top, 100, 100), RGB(10, 20, 30)) << "the class background";
    EXPECT_EQ(winlayer::WindowPixel(child, 20, 20), RGB(10, 20, 30)) << "the child's too";
    // Column 10 of the parent is the child's left border, which takes COLOR_WINDOWFRAME.
    EXPECT_EQ(winlayer::WindowPixel(top, 10, 30), RGB(70, 80, 90)) << "the child's border";
    EXPECT_EQ(winlayer::WindowPixel(top, kWidth - 2, kHeight - 2), RGB(40, 50, 60)) << "the bars' corner";

    // The track is dithered while the highlight is white, else COLOR_SCROLLBAR.
    const COLORREF trackAt[] = {winlayer::WindowPixel(top, kWidth - 9, 60), winlayer::WindowPixel(top, kWidth - 8, 60)};
    // Two neighbours in one row of the vertical bar's track: a dither gives them different
    // colours, a plain track the same.
    EXPECT_NE(trackAt[0], trackAt[1]) << "dithered";
    // Both are needed: the new highlight ends the dithering, and the new COLOR_SCROLLBAR is what
    // then shows.
    const INT trackIndices[] = {COLOR_3DHILIGHT, COLOR_SCROLLBAR};
    const COLORREF trackColours[] = {RGB(250, 245, 200), RGB(180, 40, 40)};
    ASSERT_TRUE(SetSysColors(2, trackIndices, trackColours));
    EXPECT_EQ(winlayer::WindowPixel(top, kWidth - 9, 60), RGB(180, 40, 40));
    EXPECT_EQ(winlayer::WindowPixel(top, kWidth - 8, 60), RGB(180, 40, 40));

    const INT window = COLOR_WINDOW;
    // With a count of one, a missing index or colour array makes the call fail.
    EXPECT_FALSE(SetSysColors(1, nullptr, nullptr));
    EXPECT_FALSE(SetSysColors(1, &window, nullptr));
    // The colour saved at the start goes back, and the window shows it as soon as the call
    // returns.
    EXPECT_TRUE(SetSysColors(1, &window, &oldWindow));
    EXPECT_EQ(winlayer::WindowPixel(top, 100, 100), oldWindow);
}

}  // namespace
