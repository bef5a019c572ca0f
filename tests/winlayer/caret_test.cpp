// The caret on the headless host: it blinks on the host's clock while the
// program waits for messages, counts its hiding, stays off while the
// program paints, and goes with its window.
#include "layer_fixture.h"

namespace {

using CaretTest = LayerTest;

// Whether the pixel at (x, y) of the window is inverted from white.
bool Inverted(HWND hwnd, int x, int y) {
    const HDC dc = GetDC(hwnd);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(hwnd, dc);
    return colour == RGB(0, 0, 0);
}

}  // namespace

TEST_F(CaretTest, BlinksOnTheHostsClockWhileShown) {
    const HWND hwnd = CreateTestWindow();
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    ASSERT_TRUE(CreateCaret(hwnd, nullptr, 2, 5));
    ASSERT_TRUE(SetCaretPos(10, 10));
    EXPECT_FALSE(Inverted(hwnd, 10, 10)) << "a new caret is hidden";
    host->Run(100, [&] { ShowCaret(hwnd); });
    // Read between the blinks: on 500 ms, off 500 ms, from the showing.
    std::vector<bool> on;
    for (const uint64_t at : {101, 599, 601, 1099, 1101, 1599}) {
        host->Run(at, [&] { on.push_back(Inverted(hwnd, 11, 14)); });
    }
    host->Run(1650, [&] { HideCaret(hwnd); });
    host->Run(2500, [&] { on.push_back(Inverted(hwnd, 11, 14)); });
    host->Run(2600, [&] { SetCaretBlinkTime(100); ShowCaret(hwnd); });
    host->Run(2650, [&] { on.push_back(Inverted(hwnd, 11, 14)); });
    host->Run(2750, [&] { on.push_back(Inverted(hwnd, 11, 14)); });
    host->Close(3000);
    RunLoop();
    EXPECT_EQ(on, (std::vector<bool>{true, true, false, false, true, true, false, true, false}));
    EXPECT_FALSE(Inverted(hwnd, 12, 10)) << "only the caret's two columns";
}

// HideCaret and ShowCaret count; BeginPaint hides the window's caret and
// EndPaint shows it again.
TEST_F(CaretTest, CountsItsHidingAndStaysOffWhileThePaintLasts) {
    const HWND hwnd = CreateTestWindow();
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    ASSERT_TRUE(CreateCaret(hwnd, nullptr, 0, 0));  // the border's size: one pixel
    ASSERT_TRUE(ShowCaret(hwnd));
    EXPECT_TRUE(Inverted(hwnd, 0, 0));
    EXPECT_FALSE(Inverted(hwnd, 1, 0));
    ASSERT_TRUE(HideCaret(hwnd));
    ASSERT_TRUE(HideCaret(nullptr));
    ASSERT_TRUE(ShowCaret(hwnd));
    EXPECT_FALSE(Inverted(hwnd, 0, 0)) << "hidden twice, shown once";
    ASSERT_TRUE(ShowCaret(hwnd));
    EXPECT_TRUE(Inverted(hwnd, 0, 0));
    std::optional<bool> duringPaint;
    handler = [&](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_PAINT) {
            return std::nullopt;
        }
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        duringPaint = Inverted(window, 0, 0);
        EndPaint(window, &paint);
        return 0;
    };
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
    ASSERT_TRUE(duringPaint.has_value());
    EXPECT_FALSE(*duringPaint);
    EXPECT_TRUE(Inverted(hwnd, 0, 0)) << "back after EndPaint";
    SetLastError(0);
    const HWND other = CreateTestWindow();
    EXPECT_FALSE(ShowCaret(other));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

// A window's destruction takes its caret (before WM_DESTROY, as on the
// platform); the thread keeps the caret's place.
TEST_F(CaretTest, GoesWithItsWindow) {
    const HWND hwnd = CreateTestWindow();
    ShowWindow(hwnd, SW_SHOW);
    ASSERT_TRUE(CreateCaret(hwnd, nullptr, 1, 1));
    ASSERT_TRUE(SetCaretPos(3, 4));
    ASSERT_TRUE(ShowCaret(hwnd));
    std::optional<BOOL> hiddenInDestroy;
    handler = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_DESTROY) {
            hiddenInDestroy = HideCaret(hwnd);
        }
        return std::nullopt;
    };
    DestroyWindow(hwnd);
    ASSERT_TRUE(hiddenInDestroy.has_value());
    EXPECT_FALSE(*hiddenInDestroy) << "the caret was gone by WM_DESTROY";
    SetLastError(0);
    EXPECT_TRUE(ShowCaret(nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE)) << "no caret";
    POINT place{};
    EXPECT_TRUE(GetCaretPos(&place));
    EXPECT_EQ(place.x, 3);
    EXPECT_EQ(place.y, 4);
}
