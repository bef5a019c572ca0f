/*
 * Drives the layer's GDI calls and judges them by return values, last errors, pixels read back and
 * the number of live objects. Drawing goes through Paint, whose first call creates and shows the
 * window; later calls in the same test invalidate that window and hand out a new context. State
 * set on a context therefore ends with its paint, while the window and undeleted objects live on.
 * Tests that count objects do so after the paint, once its context is gone. A created object has
 * to be swapped out of its context before a delete frees it at once.
 */
#include "gdi_fixture.h"

namespace {

// Takes one brush and one pen from creation to deletion on a single context. SelectObject goes by
// the kind of object, so selecting the pen returns the former pen and leaves the brush in place.
TEST_F(GdiTest, NewContextHoldsWhiteBrushAndBlackPenAndSelectReturnsWhatItReplaced) {
    Paint([](HDC dc) {
        const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
        const HPEN pen = CreatePen(PS_SOLID, 2, RGB(4, 5, 6));
        EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
        EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
        EXPECT_EQ(SelectObject(dc, GetStockObject(NULL_BRUSH)), brush);
        // Neither refused call may disturb the selection: the created pen is still the one handed
        // back two lines on.
        EXPECT_EQ(SelectObject(dc, reinterpret_cast<HGDIOBJ>(0xDEAD0)), nullptr) << "bad object";
        EXPECT_EQ(SelectObject(reinterpret_cast<HDC>(0xDEAD0), brush), nullptr) << "bad context";
        EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), pen);
        // Both objects have been replaced by stock ones by now, so these deletes free them at once
        // and the repeated delete finds nothing.
        EXPECT_TRUE(DeleteObject(pen));
        EXPECT_TRUE(DeleteObject(brush));
        EXPECT_FALSE(DeleteObject(brush)) << "already freed";
    });
    // Stock objects are not part of this count, and the context left it when the paint ended.
    EXPECT_EQ(winlayer::LiveGdiObjectCount(), 0u);
}

TEST_F(GdiTest, DeletionNeverFreesStockObjectsOrSelectedOnes) {
    HBRUSH brush = nullptr;
    Paint([&](HDC dc) {
        // Deleting a stock object reports success and does nothing.
        EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH)));
        EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));
        brush = CreateSolidBrush(RGB(9, 9, 9));
        SelectObject(dc, brush);
        // The delete of a selected brush succeeds too, but the brush stays alive until the context
        // lets go of it.
        EXPECT_TRUE(DeleteObject(brush));
        EXPECT_EQ(winlayer::LiveGdiObjectCount(), 2u) << "the selected brush and the context";
        RECT all{0, 0, 200, 150};
        EXPECT_EQ(FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))), 1)
            << "stock objects still work";
        // The context's default black pen draws the outline, so the brush shows only inside it, as
        // at 15, 15.
        Rectangle(dc, 10, 10, 20, 20);
    });
    EXPECT_EQ(winlayer::WindowPixel(window, 15, 15), RGB(9, 9, 9)) << "drawn with the brush deleted while selected";
    EXPECT_EQ(winlayer::LiveGdiObjectCount(), 0u) << "freed when its context went";
    EXPECT_EQ(GetStockObject(99), nullptr);
}

// Drops two handles on purpose and expects to find them in the count. This shows that the zero
// counts in the other tests would notice a leak.
TEST_F(GdiTest, LeakedObjectsAreCounted) {
    Paint([](HDC) {
        CreateSolidBrush(RGB(1, 1, 1));
        CreatePen(PS_SOLID, 1, RGB(1, 1, 1));
    });
    EXPECT_EQ(winlayer::LiveGdiObjectCount(), 2u);
}

TEST_F(GdiTest, GetPixelReadsInsideTheClipAndIsInvalidOutside) {
    Paint([](HDC dc) {
        SelectObject(dc, GetStockObject(BLACK_BRUSH));
        // Without a pen there is no outline, and the black at 5, 5 comes from the brush alone.
        SelectObject(dc, GetStockObject(NULL_PEN));
        Rectangle(dc, 0, 0, 10, 10);
        EXPECT_EQ(GetPixel(dc, 5, 5), RGB(0, 0, 0));
        EXPECT_EQ(GetPixel(dc, 50, 50), RGB(255, 255, 255));
        // The clip is the 200 x 150 client area, so valid columns run from 0 to 199. CLR_INVALID
        // cannot be mistaken for a pixel, whose colour has a zero top byte.
        EXPECT_EQ(GetPixel(dc, -1, 5), CLR_INVALID);
        EXPECT_EQ(GetPixel(dc, 200, 5), CLR_INVALID);
        EXPECT_EQ(GetPixel(reinterpret_cast<HDC>(0x4444), 5, 5), CLR_INVALID);
    });
}

TEST_F(GdiTest, AHugePopUpDrawsOnlyWhatTheScreenCanShow) {
    // Pop-ups have no tracking size to limit them; the back buffer still
    // covers no more than the largest tracking size, the screen's.
    window = CreateTestWindow(CS_HREDRAW | CS_VREDRAW, 65535, 65535, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
                              WS_POPUP);
    ShowWindow(window, SW_SHOW);
    // The window is already set, so Paint repaints this pop-up and does not create its usual 200 x
    // 150 one.
    Paint([](HDC dc) {
        SelectObject(dc, GetStockObject(BLACK_BRUSH));
        EXPECT_TRUE(Rectangle(dc, 0, 0, 65535, 65535));
        EXPECT_EQ(GetPixel(dc, 100, 100), RGB(0, 0, 0));
        // The last column that the buffer covers. The one after it lies inside the window and
        // inside the rectangle, yet cannot be read.
        EXPECT_EQ(GetPixel(dc, GetSystemMetrics(SM_CXMAXTRACK) - 1, 100), RGB(0, 0, 0));
        EXPECT_EQ(GetPixel(dc, GetSystemMetrics(SM_CXMAXTRACK), 100), CLR_INVALID);
    });
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 65535) << "the window keeps its size";
}

// What GetObjectA reports for pens, as the platform keeps them: PS_NULL is
// the stock NULL_PEN, a negative width its size, width 0 stays 0 (and draws
// one pixel wide), unknown styles become PS_SOLID, the colour is kept whole.
TEST_F(GdiTest, CreatedPensReportTheirStyleWidthAndColour) {
    // The first two members go into CreatePen and the other three are what GetObjectA must give
    // back. Style 9 stands for an unknown one.
    const struct {
        int style, width;
        UINT wantStyle;
        LONG wantWidth;
        COLORREF wantColour;
    } cases[] = {
        {PS_SOLID, 4, PS_SOLID, 4, 0x030201},      {PS_SOLID, -3, PS_SOLID, 3, 0x030201},
        {PS_SOLID, 0, PS_SOLID, 0, 0x030201},      {PS_NULL, 3, PS_NULL, 1, 0},
        {PS_DASH, 3, PS_DASH, 3, 0x030201},        {PS_INSIDEFRAME, 5, PS_INSIDEFRAME, 5, 0x030201},
        {PS_DOT, 0, PS_DOT, 0, 0x030201},          {9, 1, PS_SOLID, 1, 0x030201},
    };
    for (const auto& c : cases) {
        // RGB puts red in the lowest byte, so RGB(1, 2, 3) is the 0x030201 of the table. A PS_NULL
        // pen reports 0 whatever colour it was given.
        const HPEN pen = CreatePen(c.style, c.width, RGB(1, 2, 3));
        LOGPEN logPen{};
        EXPECT_EQ(GetObjectA(pen, sizeof logPen, &logPen), static_cast<int>(sizeof logPen));
        EXPECT_EQ(logPen.lopnStyle, c.wantStyle) << c.style << " " << c.width;
        EXPECT_EQ(logPen.lopnWidth.x, c.wantWidth) << c.style << " " << c.width;
        EXPECT_EQ(logPen.lopnColor, c.wantColour) << c.style << " " << c.width;
        // In the PS_NULL case this handle is the stock pen, which the delete leaves alone.
        DeleteObject(pen);
    }
    // The same handle comes back, so no object is made, nothing needs deleting and the count stays
    // at zero.
    EXPECT_EQ(CreatePen(PS_NULL, 7, RGB(9, 9, 9)), GetStockObject(NULL_PEN));
    EXPECT_EQ(winlayer::LiveGdiObjectCount(), 0u);
}

TEST_F(GdiTest, GetObjectAAnswersSizesAndRefusesShortBuffersAndOtherHandles) {
    const HBRUSH brush = CreateSolidBrush(0x11223344);
    LOGBRUSH logBrush{};
    EXPECT_EQ(GetObjectA(brush, sizeof logBrush, &logBrush), static_cast<int>(sizeof logBrush));
    EXPECT_EQ(logBrush.lbStyle, static_cast<UINT>(BS_SOLID));
    EXPECT_EQ(logBrush.lbColor, 0x11223344u) << "the top byte is kept";
    // Without a buffer the call only answers how many bytes the object needs, so a caller can ask
    // first and allocate afterwards.
    EXPECT_EQ(GetObjectA(brush, 0, nullptr), static_cast<int>(sizeof(LOGBRUSH)));
    EXPECT_EQ(GetObjectA(GetStockObject(BLACK_PEN), 0, nullptr), static_cast<int>(sizeof(LOGPEN)));
    // Four bytes cannot hold a LOGPEN. The answer is 0 and not a partial copy, the same as for a
    // handle that names no object.
    EXPECT_EQ(GetObjectA(GetStockObject(BLACK_PEN), 4, &logBrush), 0);
    EXPECT_EQ(GetObjectA(reinterpret_cast<HANDLE>(0x4444), sizeof logBrush, &logBrush), 0);
    DeleteObject(brush);
}

// Every stock pen and brush, with what GetObjectA reports for it.
TEST_F(GdiTest, StockObjectsAreThePlatformsPensAndBrushes) {
    // The pen member picks the structure to read, LOGPEN or LOGBRUSH. The width is compared for
    // pens only, and the brush rows just fill it with 0.
    const struct {
        int index;
        bool pen;
        UINT style;
        LONG width;
        COLORREF colour;
    } cases[] = {
        {WHITE_BRUSH, false, BS_SOLID, 0, RGB(255, 255, 255)}, {LTGRAY_BRUSH, false, BS_SOLID, 0, RGB(192, 192, 192)},
        {GRAY_BRUSH, false, BS_SOLID, 0, RGB(128, 128, 128)},  {DKGRAY_BRUSH, false, BS_SOLID, 0, RGB(64, 64, 64)},
        {BLACK_BRUSH, false, BS_SOLID, 0, RGB(0, 0, 0)},       {NULL_BRUSH, false, BS_NULL, 0, 0},
        {WHITE_PEN, true, PS_SOLID, 0, RGB(255, 255, 255)},    {BLACK_PEN, true, PS_SOLID, 0, RGB(0, 0, 0)},
        {NULL_PEN, true, PS_NULL, 1, 0},                        {DC_BRUSH, false, BS_SOLID, 0, RGB(255, 255, 255)},
        {DC_PEN, true, PS_SOLID, 0, RGB(0, 0, 0)},
    };
    for (const auto& c : cases) {
        const HGDIOBJ object = GetStockObject(c.index);
        // A null handle ends the test here, since the checks below would only repeat the failure.
        ASSERT_NE(object, nullptr) << c.index;
        if (c.pen) {
            LOGPEN logPen{};
            EXPECT_EQ(GetObjectA(object, sizeof logPen, &logPen), static_cast<int>(sizeof logPen)) << c.index;
            EXPECT_EQ(logPen.lopnStyle, c.style) << c.index;
            EXPECT_EQ(logPen.lopnWidth.x, c.width) << c.index;
            EXPECT_EQ(logPen.lopnColor, c.colour) << c.index;
        } else {
            LOGBRUSH logBrush{};
            EXPECT_EQ(GetObjectA(object, sizeof logBrush, &logBrush), static_cast<int>(sizeof logBrush)) << c.index;
            EXPECT_EQ(logBrush.lbStyle, c.style) << c.index;
            EXPECT_EQ(logBrush.lbColor, c.colour) << c.index;
        }
    }
    // Indices with no stock object: one below the range, the hole between NULL_PEN and the fonts,
    // the one just after DC_PEN, and one far beyond.
    for (int missing : {-1, 9, 20, 99}) {
        EXPECT_EQ(GetStockObject(missing), nullptr) << missing;
    }
}

// A small number in place of a brush handle means a system colour. The one added keeps index 0
// from looking like a null handle; COLOR_WINDOW, which is 5, is passed as 6.
TEST_F(GdiTest, FillRectTakesASystemColourIndexPlusOneAsABrush) {
    const struct {
        int index;
        COLORREF colour;
    } cases[] = {{COLOR_WINDOW, RGB(255, 255, 255)}, {COLOR_BTNFACE, 0xf5f5f5}, {COLOR_WINDOWTEXT, 0},
                 {COLOR_HIGHLIGHT, 0xfa9630}, {COLOR_MENUBAR, RGB(255, 255, 255)}};
    for (const auto& c : cases) {
        Paint([&](HDC dc) {
            const RECT part{10, 10, 20, 20};
            // The area starts out black, so that the white colours, which equal the window's
            // background, prove that the second fill drew.
            FillRect(dc, &part, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            EXPECT_EQ(FillRect(dc, &part, reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(c.index + 1))), 1);
            // The colours are COLORREFs with blue in the high byte: 0xfa9630 is red 0x30, green
            // 0x96, blue 0xfa.
            EXPECT_EQ(GetPixel(dc, 15, 15), c.colour) << c.index;
        });
    }
}

TEST_F(GdiTest, WidthZeroAndNegativeWidthsDrawAsTheirSize) {
    // A wide outline is centred on its column. Width 3 covers 99 to 101, so 99 is black and 98
    // white; width 5 covers 98 to 102 and blackens both; width 0 draws column 100 alone.
    const struct {
        int width;
        COLORREF at98, at99;  // just outside a box whose outline is at column 100
    } cases[] = {{0, RGB(255, 255, 255), RGB(255, 255, 255)}, {-3, RGB(255, 255, 255), RGB(0, 0, 0)},
                 {-5, RGB(0, 0, 0), RGB(0, 0, 0)}};
    for (const auto& c : cases) {
        Paint([&](HDC dc) {
            const RECT all{0, 0, 200, 150};
            // The same window serves each width, so the outline of the case before is wiped first.
            FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            const HPEN pen = CreatePen(PS_SOLID, c.width, RGB(0, 0, 0));
            const HGDIOBJ old = SelectObject(dc, pen);
            Rectangle(dc, 100, 50, 140, 90);
            // Row 70 is halfway down the box, far from the corners, so these three pixels meet the
            // left edge only.
            EXPECT_EQ(GetPixel(dc, 100, 70), RGB(0, 0, 0)) << c.width;
            EXPECT_EQ(GetPixel(dc, 99, 70), c.at99) << c.width;
            EXPECT_EQ(GetPixel(dc, 98, 70), c.at98) << c.width;
            // The pen must leave the context before the delete, which would otherwise only be put
            // off until the context goes.
            SelectObject(dc, old);
            DeleteObject(pen);
        });
    }
}

TEST_F(GdiTest, GetDCDrawsOutsidePaintingOnTheWholeClientArea) {
    // An empty paint, needed only because Paint creates and shows the window that GetDC is about
    // to use.
    Paint([](HDC) {});
    const HDC dc = GetDC(window);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_BRUSH)), GetStockObject(WHITE_BRUSH));
    // The area runs to 210, 160, past the client area. It is cut to the window and the call still
    // succeeds.
    EXPECT_EQ(PatBlt(dc, 190, 140, 20, 20, PATCOPY), TRUE);
    EXPECT_EQ(GetPixel(dc, 199, 149), RGB(0, 0, 0)) << "the last pixel of the client area";
    // A release that names the wrong window must leave the context alive, or the correct release
    // after it would fail.
    EXPECT_EQ(ReleaseDC(nullptr, dc), 0) << "another window's context";
    EXPECT_EQ(ReleaseDC(window, dc), 1);
    EXPECT_EQ(ReleaseDC(window, dc), 0) << "already released";
    // What was drawn stays in the window after its context is gone.
    EXPECT_EQ(winlayer::WindowPixel(window, 195, 145), RGB(0, 0, 0));
    EXPECT_EQ(winlayer::LiveGdiObjectCount(), 0u);
    EXPECT_EQ(GetDC(reinterpret_cast<HWND>(0x4444)), nullptr);
}

TEST_F(GdiTest, SetPixelAnswersTheColourSetOrInvalidOutsideTheClip) {
    // The answer is the colour really set: 0x12345678 loses its top byte and becomes 0x345678. A
    // point outside the clip draws nothing and answers CLR_INVALID.
    const struct {
        int x, y;
        COLORREF asked, answer;
    } cases[] = {{5, 5, RGB(1, 2, 3), RGB(1, 2, 3)},     {0, 0, 0x12345678, 0x345678},
                 {199, 149, RGB(9, 9, 9), RGB(9, 9, 9)}, {200, 5, RGB(9, 9, 9), CLR_INVALID},
                 {-1, 5, RGB(9, 9, 9), CLR_INVALID}};
    Paint([&](HDC dc) {
        for (const auto& c : cases) {
            EXPECT_EQ(SetPixel(dc, c.x, c.y, c.asked), c.answer) << c.x << "," << c.y;
            // Points outside the clip have no pixel to read back.
            if (c.answer != CLR_INVALID) {
                EXPECT_EQ(GetPixel(dc, c.x, c.y), c.answer) << c.x << "," << c.y;
            }
        }
    });
}

// PatBlt's operations and its extents: a negative extent ends at the
// starting pixel.
TEST_F(GdiTest, PatBltCoversItsAreaWithEachOperation) {
    // The covered rectangle leaves out its right and bottom edges. From x 14 a width of -5 takes
    // in 14 down to 10, and from y 13 a height of -4 takes in 13 down to 10, the same pixels as
    // the positive extents give.
    const struct {
        DWORD rop;
        int x, y, w, h;
        COLORREF inside;
        RECT covered;
    } cases[] = {
        {PATCOPY, 10, 10, 5, 4, RGB(0, 0, 0), {10, 10, 15, 14}},
        {BLACKNESS, 10, 10, 5, 4, RGB(0, 0, 0), {10, 10, 15, 14}},
        {DSTINVERT, 10, 10, 5, 4, RGB(0, 0, 0), {10, 10, 15, 14}},
        {PATCOPY, 14, 13, -5, -4, RGB(0, 0, 0), {10, 10, 15, 14}},
    };
    for (const auto& c : cases) {
        Paint([&](HDC dc) {
            SelectObject(dc, GetStockObject(BLACK_BRUSH));
            EXPECT_EQ(PatBlt(dc, c.x, c.y, c.w, c.h, c.rop), TRUE);
            // The scan goes at least two pixels beyond the area on each side, so drawing one row
            // or column too many shows as well as one too few. DSTINVERT gives black because the
            // background under it is white.
            for (int y = 8; y < 17; ++y) {
                for (int x = 8; x < 17; ++x) {
                    const bool in = x >= c.covered.left && x < c.covered.right && y >= c.covered.top &&
                                    y < c.covered.bottom;
                    EXPECT_EQ(GetPixel(dc, x, y), in ? c.inside : RGB(255, 255, 255)) << c.rop << " " << x << "," << y;
                }
            }
            // WHITENESS ignores the selected black brush and must undo the drawing over the same
            // extents, negative ones included.
            EXPECT_EQ(PatBlt(dc, c.x, c.y, c.w, c.h, WHITENESS), TRUE);
            EXPECT_EQ(GetPixel(dc, 12, 12), RGB(255, 255, 255));
        });
    }
    // PatBlt has no source context to copy from, so an operation that needs one is refused.
    Paint([](HDC dc) { EXPECT_EQ(PatBlt(dc, 0, 0, 5, 5, 0x00CC0020), FALSE) << "a copy from a source"; });
}

TEST_F(GdiTest, FrameRectDrawsAOnePixelBorderWithTheBrush) {
    Paint([](HDC dc) {
        const RECT box{10, 10, 15, 14};
        EXPECT_EQ(FrameRect(dc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 1);
        // The picture starts at 9, 9, one pixel outside the box, so its first row and column must
        // stay white. The right and bottom edges of the box are left out: the frame ends at column
        // 14 and row 13.
        const char* expected[] = {"......", ".xxxxx", ".x...x", ".x...x", ".xxxxx", "......"};
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 6; ++column) {
                const bool framed = expected[row][column] == 'x';
                EXPECT_EQ(GetPixel(dc, 9 + column, 9 + row), framed ? RGB(0, 0, 0) : RGB(255, 255, 255))
                    << column << "," << row;
            }
        }
        // A box without width encloses nothing: the call answers 0 and leaves the pixels alone.
        const RECT empty{30, 30, 30, 40};
        EXPECT_EQ(FrameRect(dc, &empty, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
        EXPECT_EQ(GetPixel(dc, 30, 35), RGB(255, 255, 255));
    });
}

}  // namespace

namespace {

// Each call in order on one context, then on handles that are no device
// context, with what it returns and the last error it leaves (cleared
// before each call), as the platform answers.
TEST_F(GdiTest, BackgroundAndMixSettersReturnThePreviousValueAndRefuseOthers) {
    enum class Call { SetBkColor, GetBkColor, SetBkMode, GetBkMode, SetROP2, GetROP2 };
    struct Case {
        Call call;
        // Wide enough for both -1 and CLR_INVALID as they are written. Rows for the getters leave
        // it unused.
        long long value;
        DWORD result, error;
    };
    // Brings the six calls to one result type, so that a single table can hold colours, modes and
    // mix values.
    const auto run = [](HDC dc, const Case& c) -> DWORD {
        const auto value = static_cast<int>(c.value);
        switch (c.call) {
        case Call::SetBkColor:
            return SetBkColor(dc, static_cast<COLORREF>(c.value));
        case Call::GetBkColor:
            return GetBkColor(dc);
        case Call::SetBkMode:
            return static_cast<DWORD>(SetBkMode(dc, value));
        case Call::GetBkMode:
            return static_cast<DWORD>(GetBkMode(dc));
        case Call::SetROP2:
            return static_cast<DWORD>(SetROP2(dc, value));
        case Call::GetROP2:
            return static_cast<DWORD>(GetROP2(dc));
        }
        return 0;
    };
    // The rows depend on each other, as each setter must return what an earlier row stored.
    // CLR_INVALID is accepted as a colour, so only the error of 0 tells its return from a failure.
    // In 0x10002 the low word is OPAQUE, which shows that the whole value is checked; mix values
    // run from 1 to 16, so 0 and 17 lie just outside.
    const Case onContext[] = {
        {Call::GetBkColor, 0, 0xFFFFFF, 0},
        {Call::SetBkColor, 0x01ABCDEF, 0xFFFFFF, 0},  // kept as given, top byte included
        {Call::SetBkColor, CLR_INVALID, 0x01ABCDEF, 0},
        {Call::GetBkColor, 0, CLR_INVALID, 0},
        {Call::GetBkMode, 0, OPAQUE, 0},
        {Call::SetBkMode, 0, 0, ERROR_INVALID_PARAMETER},
        {Call::SetBkMode, 3, 0, ERROR_INVALID_PARAMETER},
        {Call::SetBkMode, -1, 0, ERROR_INVALID_PARAMETER},
        {Call::SetBkMode, 0x10002, 0, ERROR_INVALID_PARAMETER},
        {Call::GetBkMode, 0, OPAQUE, 0},
        {Call::SetBkMode, TRANSPARENT, OPAQUE, 0},
        {Call::SetBkMode, TRANSPARENT, TRANSPARENT, 0},
        {Call::GetBkMode, 0, TRANSPARENT, 0},
        {Call::GetROP2, 0, R2_COPYPEN, 0},
        {Call::SetROP2, 0, 0, ERROR_INVALID_PARAMETER},
        {Call::SetROP2, 17, 0, ERROR_INVALID_PARAMETER},
        {Call::SetROP2, -13, 0, ERROR_INVALID_PARAMETER},
        {Call::SetROP2, R2_XORPEN, R2_COPYPEN, 0},
        {Call::GetROP2, 0, R2_XORPEN, 0},
    };
    const Case onOtherHandles[] = {
        {Call::SetBkColor, 0, CLR_INVALID, ERROR_INVALID_HANDLE},
        {Call::GetBkColor, 0, CLR_INVALID, ERROR_INVALID_HANDLE},
        {Call::SetBkMode, OPAQUE, 0, ERROR_INVALID_HANDLE},
        {Call::SetBkMode, 5, 0, ERROR_INVALID_PARAMETER},  // the mode is checked before the context
        {Call::GetBkMode, 0, 0, ERROR_INVALID_HANDLE},
        {Call::SetROP2, R2_NOT, 0, ERROR_INVALID_HANDLE},
        {Call::SetROP2, 0, 0, ERROR_INVALID_PARAMETER},
        {Call::GetROP2, 0, 0, ERROR_INVALID_HANDLE},
    };
    const auto check = [&](HDC dc, const Case& c, const char* target) {
        // Calls that succeed leave the last error as it was, so it has to be cleared or an earlier
        // failure would be read again.
        SetLastError(0);
        EXPECT_EQ(run(dc, c), c.result) << target << " call " << static_cast<int>(c.call) << " value " << c.value;
        EXPECT_EQ(GetLastError(), c.error) << target << " call " << static_cast<int>(c.call) << " value " << c.value;
    };
    Paint([&](HDC dc) {
        for (const Case& c : onContext) {
            check(dc, c, "paint context");
        }
    });
    Paint([&](HDC dc) {
        // The paint before ended with CLR_INVALID, TRANSPARENT and R2_XORPEN set, and none of them
        // may carry over.
        EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255)) << "each context starts afresh";
        EXPECT_EQ(GetBkMode(dc), OPAQUE);
        EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    });
    // Null, a number that names nothing, and a live object of another kind must all be refused
    // alike.
    for (const HDC other : {static_cast<HDC>(nullptr), reinterpret_cast<HDC>(0x4444),
                            static_cast<HDC>(GetStockObject(BLACK_PEN))}) {
        for (const Case& c : onOtherHandles) {
            check(other, c, "other handle");
        }
    }
}

// A PS_DASH line's pixel 20 is a gap: it takes the background colour under
// OPAQUE, is left alone under TRANSPARENT, and is the pen's in a wider pen,
// which draws solid. LineTo starts the pattern afresh; Polyline carries it
// on from one segment to the next.
TEST_F(GdiTest, StyledPensFillTheirGapsByTheBackgroundModeAndColour) {
    const COLORREF green = RGB(0, 255, 0), blue = RGB(0, 0, 255), white = RGB(255, 255, 255);
    // Width 0 draws one pixel wide and therefore keeps its dashes like width 1, while width 2 is
    // drawn solid and has no gap to fill.
    const struct {
        int mode;
        int width;
        COLORREF gap;
    } cases[] = {{OPAQUE, 1, blue}, {OPAQUE, 0, blue}, {TRANSPARENT, 1, white}, {OPAQUE, 2, green}};
    for (const auto& c : cases) {
        Paint([&](HDC dc) {
            const HGDIOBJ old = SelectObject(dc, CreatePen(PS_DASH, c.width, green));
            SetBkMode(dc, c.mode);
            SetBkColor(dc, blue);
            MoveToEx(dc, 10, 10, nullptr);
            LineTo(dc, 40, 10);
            EXPECT_EQ(GetPixel(dc, 10, 10), green) << c.mode << " " << c.width;
            // The line starts at column 10, so its pixel 20 is at column 30.
            EXPECT_EQ(GetPixel(dc, 30, 10), c.gap) << c.mode << " " << c.width;
            // Selecting the old pen hands back the dashed one, which is then free to be deleted.
            DeleteObject(SelectObject(dc, old));
        });
    }
    Paint([&](HDC dc) {
        const HGDIOBJ old = SelectObject(dc, CreatePen(PS_DASH, 1, green));
        // No mode is set here: a new context is OPAQUE, so a gap takes this blue.
        SetBkColor(dc, blue);
        MoveToEx(dc, 10, 10, nullptr);
        LineTo(dc, 20, 10);
        LineTo(dc, 40, 10);
        EXPECT_EQ(GetPixel(dc, 30, 10), green) << "pixel 10 of the second LineTo";
        const POINT path[] = {{10, 20}, {20, 20}, {40, 20}};
        Polyline(dc, path, 3);
        // The same column as above, but the pattern has been running since column 10, 20 pixels
        // back, and has reached its gap.
        EXPECT_EQ(GetPixel(dc, 30, 20), blue) << "pixel 20 of the polyline";
        DeleteObject(SelectObject(dc, old));
    });
}

}  // namespace

namespace {

// Each raster operation on a pixel of 0x00FF00FF under a brush of 0x00FFFF00
// (COLORREFs): their bytes hold three of the four pairs of pen and pixel bits.
TEST_F(GdiTest, EachRasterOperationMixesPenAndPixelBitByBit) {
    // From the high byte down, pen and pixel bits are both set, pen only, and pixel only.
    // R2_MASKPENNOT keeps the pen where the pixel is clear, giving 0x00FF00; R2_XORPEN keeps the
    // bytes where they differ, giving 0x00FFFF. With both bits clear never occurring, operations
    // that differ only there come in pairs with equal results.
    const struct {
        int rop2;
        COLORREF expected;
    } cases[] = {{R2_BLACK, 0x000000},       {R2_NOTMERGEPEN, 0x000000}, {R2_MASKNOTPEN, 0x0000FF},
                 {R2_NOTCOPYPEN, 0x0000FF},  {R2_MASKPENNOT, 0x00FF00},  {R2_NOT, 0x00FF00},
                 {R2_XORPEN, 0x00FFFF},      {R2_NOTMASKPEN, 0x00FFFF},  {R2_MASKPEN, 0xFF0000},
                 {R2_NOTXORPEN, 0xFF0000},   {R2_NOP, 0xFF00FF},         {R2_MERGENOTPEN, 0xFF00FF},
                 {R2_COPYPEN, 0xFFFF00},     {R2_MERGEPENNOT, 0xFFFF00}, {R2_MERGEPEN, 0xFFFFFF},
                 {R2_WHITE, 0xFFFFFF}};
    for (const auto& c : cases) {
        Paint([&](HDC dc) {
            const HBRUSH under = CreateSolidBrush(0x00FF00FF);
            const RECT box{10, 10, 20, 20};
            FillRect(dc, &box, under);
            // FillRect takes its brush as an argument and never selects it, so it can be freed
            // right away.
            DeleteObject(under);
            const HGDIOBJ brush = SelectObject(dc, CreateSolidBrush(0x00FFFF00));
            const HGDIOBJ pen = SelectObject(dc, GetStockObject(NULL_PEN));
            SetROP2(dc, c.rop2);
            // Without a pen a rectangle is one pixel smaller at the right and bottom, so 21 here
            // covers the same pixels as the box filled above.
            Rectangle(dc, 10, 10, 21, 21);
            EXPECT_EQ(GetPixel(dc, 15, 15), c.expected) << c.rop2;
            DeleteObject(SelectObject(dc, brush));
            SelectObject(dc, pen);
        });
    }
}

}  // namespace

namespace {

TEST_F(GdiTest, LinesLeaveOutTheirEndAndOnlyLineToMovesTheCurrentPosition) {
    Paint([](HDC dc) {
        // Set to a point that a new context does not have, so the zeros below must have been
        // written by MoveToEx.
        POINT previous{-1, -1};
        EXPECT_TRUE(MoveToEx(dc, 10, 20, &previous));
        EXPECT_EQ(previous.x, 0);
        EXPECT_EQ(previous.y, 0);
        // Five pixels, columns 10 to 14. Column 15 stays white but becomes the current position,
        // as the next MoveToEx reports.
        EXPECT_TRUE(LineTo(dc, 15, 20));
        EXPECT_EQ(GetPixel(dc, 10, 20), RGB(0, 0, 0));
        EXPECT_EQ(GetPixel(dc, 14, 20), RGB(0, 0, 0));
        EXPECT_EQ(GetPixel(dc, 15, 20), RGB(255, 255, 255));
        EXPECT_TRUE(MoveToEx(dc, 0, 0, &previous));
        EXPECT_EQ(previous.x, 15);
        EXPECT_EQ(previous.y, 20);
        // A line billions of pixels long costs what its visible part does.
        MoveToEx(dc, -2000000000, 30, nullptr);
        // The two ends are 4000000000 apart, more than a 32-bit int can hold, so the length has to
        // be worked out in a wider type.
        EXPECT_TRUE(LineTo(dc, 2000000000, 30));
        EXPECT_EQ(GetPixel(dc, 100, 30), RGB(0, 0, 0));
        // Polyline leaves the current position where it was.
        const POINT corner[] = {{40, 40}, {45, 40}, {45, 45}};
        EXPECT_TRUE(Polyline(dc, corner, 3));
        // The first segment leaves this corner out, and the second draws it as its own start. Only
        // the very last point of the whole line stays white.
        EXPECT_EQ(GetPixel(dc, 45, 40), RGB(0, 0, 0));
        EXPECT_EQ(GetPixel(dc, 45, 45), RGB(255, 255, 255));
        EXPECT_TRUE(MoveToEx(dc, 0, 0, &previous));
        // Still the end of the long LineTo, as the Polyline in between moved nothing.
        EXPECT_EQ(previous.x, 2000000000);
        for (const int count : {0, 1, -1}) {
            EXPECT_FALSE(Polyline(dc, corner, count)) << count;
        }
        EXPECT_FALSE(Polyline(dc, nullptr, 3));
        EXPECT_FALSE(MoveToEx(reinterpret_cast<HDC>(0x4444), 0, 0, nullptr));
        EXPECT_FALSE(LineTo(reinterpret_cast<HDC>(0x4444), 0, 0));
    });
}

}  // namespace

namespace {

// The arc direction: counter-clockwise in every new context; a setter that
// returns the previous direction, or 0 with the reason for an unknown
// direction (checked first) or context.
TEST_F(GdiTest, ArcDirectionStartsCounterClockwiseAndRefusesOtherValues) {
    const HDC unknown = reinterpret_cast<HDC>(0x4444);
    // The first six rows build on each other, each returning the direction that the rows before
    // left in force. The last row has both a bad direction and a bad context, and its error shows
    // which is checked first.
    const struct {
        HDC dc;  // nullptr: the paint's context
        int direction;
        int result;
        DWORD error;  // 0: left alone
    } cases[] = {
        {nullptr, AD_CLOCKWISE, AD_COUNTERCLOCKWISE, 0},
        {nullptr, AD_CLOCKWISE, AD_CLOCKWISE, 0},
        {nullptr, 0, 0, ERROR_INVALID_PARAMETER},
        {nullptr, 3, 0, ERROR_INVALID_PARAMETER},
        {nullptr, -1, 0, ERROR_INVALID_PARAMETER},
        {nullptr, AD_COUNTERCLOCKWISE, AD_CLOCKWISE, 0},
        {unknown, AD_CLOCKWISE, 0, ERROR_INVALID_HANDLE},
        {unknown, 5, 0, ERROR_INVALID_PARAMETER},
    };
    Paint([&](HDC dc) {
        EXPECT_EQ(GetArcDirection(dc), AD_COUNTERCLOCKWISE);
        for (const auto& c : cases) {
            SetLastError(0);
            // A null in the table stands for the paint's context, which does not exist yet when
            // the table is built.
            EXPECT_EQ(SetArcDirection(c.dc != nullptr ? c.dc : dc, c.direction), c.result) << c.direction;
            EXPECT_EQ(GetLastError(), c.error) << c.direction;
        }
        EXPECT_EQ(GetArcDirection(dc), AD_COUNTERCLOCKWISE) << "refused values leave it";
        // Leaves the paint's context on the value that is not the default, so that the new context
        // below can show that it does not inherit it.
        SetArcDirection(dc, AD_CLOCKWISE);
    });
    const HDC fresh = GetDC(window);
    EXPECT_EQ(GetArcDirection(fresh), AD_COUNTERCLOCKWISE) << "each context starts anew";
    ReleaseDC(window, fresh);
    SetLastError(0);
    EXPECT_EQ(GetArcDirection(unknown), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

// Arc, Pie and Chord succeed on any box, empty and inverted ones included,
// and fail only on an unknown context; none moves the current position.
TEST_F(GdiTest, ArcsSucceedOnAnyBoxAndLeaveTheCurrentPositionAlone) {
    using Draw = BOOL(WINAPI*)(HDC, int, int, int, int, int, int, int, int);
    const struct {
        const char* name;
        Draw draw;
    } kinds[] = {{"arc", Arc}, {"pie", Pie}, {"chord", Chord}};
    // After an ordinary box come an inverted one, one with no width, one with no height, a single
    // point and one partly outside the window. The last has ray points at the limits of an int,
    // where their distance from the centre no longer fits in 32 bits.
    const struct {
        int left, top, right, bottom, xStart, yStart, xEnd, yEnd;
    } boxes[] = {
        {10, 10, 50, 40, 60, 25, 30, 0},     {50, 40, 10, 10, 60, 25, 30, 0},        {10, 10, 10, 40, 0, 0, 5, 5},
        {10, 10, 50, 10, 0, 0, 0, 0},        {30, 25, 30, 25, 30, 25, 30, 25},      {-20, -20, 20, 20, 0, 0, 0, 0},
        {10, 10, 50, 40, INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN},
    };
    Paint([&](HDC dc) {
        // A position that no box or ray uses, so any move made by an arc would show when it is
        // read back at the end.
        MoveToEx(dc, 7, 8, nullptr);
        for (const auto& k : kinds) {
            for (const auto& b : boxes) {
                EXPECT_TRUE(k.draw(dc, b.left, b.top, b.right, b.bottom, b.xStart, b.yStart, b.xEnd, b.yEnd))
                    << k.name << " " << b.left << "," << b.top << "," << b.right << "," << b.bottom;
            }
            SetLastError(0);
            EXPECT_FALSE(k.draw(reinterpret_cast<HDC>(0x4444), 10, 10, 50, 40, 0, 0, 0, 0)) << k.name;
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE)) << k.name;
            EXPECT_FALSE(k.draw(nullptr, 10, 10, 50, 40, 0, 0, 0, 0)) << k.name;
        }
        POINT position{};
        // MoveToEx is used for its output: it reports the position that was current before this
        // call.
        MoveToEx(dc, 0, 0, &position);
        EXPECT_EQ(position.x, 7);
        EXPECT_EQ(position.y, 8);
    });
}

// The facts of a quarter arc that the pixels rest on: from the start ray
// counter-clockwise, or clockwise, to the end ray, the last point left out;
// a pie closes through the centre and its brush fills what it encloses.
TEST_F(GdiTest, AQuarterArcRunsFromTheStartRayToTheEndRay) {
    const COLORREF black = RGB(0, 0, 0);
    const COLORREF white = RGB(255, 255, 255);
    // The box from 100, 100 to 140, 130 has its centre at 120, 115. The start ray points right and
    // the end ray straight up, so counter-clockwise gives the top right quarter and clockwise the
    // other three. The right edge is left out, which makes 139 the last column.
    const struct {
        const char* name;
        bool pie, clockwise;
        int x, y;
        COLORREF colour;
    } cases[] = {
        {"start, on the right", false, false, 139, 114, black},
        {"the top right", false, false, 130, 102, black},
        {"the end, left out", false, false, 121, 100, white},
        {"before the end", false, false, 122, 100, black},
        {"below the start", false, false, 139, 115, white},
        {"the other way round", false, true, 100, 114, black},
        {"not the quarter clockwise", false, true, 130, 102, white},
        {"the pie's centre", true, false, 120, 115, black},
        {"the pie's end, drawn by the radius", true, false, 121, 100, black},
        {"inside the pie", true, false, 130, 110, RGB(9, 9, 9)},
        {"outside the pie", true, false, 110, 110, white},
    };
    for (const auto& c : cases) {
        // Each row draws the figure anew and reads one pixel, so a failure names a single fact
        // about it.
        Paint([&](HDC dc) {
            const RECT all{0, 0, 200, 150};
            FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            // A colour that is neither the pen's black nor the background's white, so a pixel
            // tells fill, outline and untouched ground apart.
            const HGDIOBJ brush = SelectObject(dc, CreateSolidBrush(RGB(9, 9, 9)));
            SetArcDirection(dc, c.clockwise ? AD_CLOCKWISE : AD_COUNTERCLOCKWISE);
            (c.pie ? Pie : Arc)(dc, 100, 100, 140, 130, 200, 115, 120, 0);
            EXPECT_EQ(GetPixel(dc, c.x, c.y), c.colour) << c.name;
            DeleteObject(SelectObject(dc, brush));
        });
    }
}

TEST_F(GdiTest, PolyFillModeIsAlternateInEachNewContextAndRefusesOtherModes) {
    // Each call in turn on one context: what it returns, the error it leaves
    // and the mode afterwards.
    const struct {
        // WINDING comes twice in a row, first returning the default and then itself. In 0x101 the
        // low byte is ALTERNATE, so refusing it shows that the whole value is checked.
        int mode;
        int result;
        DWORD error;
        int after;
    } calls[] = {{WINDING, ALTERNATE, 0, WINDING},
                 {WINDING, WINDING, 0, WINDING},
                 {0, 0, ERROR_INVALID_PARAMETER, WINDING},
                 {3, 0, ERROR_INVALID_PARAMETER, WINDING},
                 {-1, 0, ERROR_INVALID_PARAMETER, WINDING},
                 {0x101, 0, ERROR_INVALID_PARAMETER, WINDING},
                 {ALTERNATE, WINDING, 0, ALTERNATE}};
    Paint([&](HDC dc) {
        EXPECT_EQ(GetPolyFillMode(dc), ALTERNATE);
        for (const auto& c : calls) {
            SetLastError(0);
            EXPECT_EQ(SetPolyFillMode(dc, c.mode), c.result) << c.mode;
            EXPECT_EQ(GetLastError(), c.error) << c.mode;
            EXPECT_EQ(GetPolyFillMode(dc), c.after) << c.mode;
        }
        // The last row went back to ALTERNATE, so the mode is changed once more; otherwise a new
        // context that inherited it would look right.
        SetPolyFillMode(dc, WINDING);
    });
    const HDC fresh = GetDC(window);
    EXPECT_EQ(GetPolyFillMode(fresh), ALTERNATE);
    ReleaseDC(window, fresh);
    // An unknown context: a bad mode is refused before the context is looked at.
    const HDC unknown = reinterpret_cast<HDC>(0x4444);
    SetLastError(0);
    EXPECT_EQ(SetPolyFillMode(unknown, WINDING), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    SetLastError(0);
    EXPECT_EQ(SetPolyFillMode(unknown, 7), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    SetLastError(0);
    EXPECT_EQ(GetPolyFillMode(unknown), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(GdiTest, PolygonFillsByTheContextsModeAndKeepsTheCurrentPosition) {
    // A pentagram: its centre winds twice, so only WINDING fills it.
    const POINT star[] = {{50, 10}, {79, 100}, {3, 44}, {97, 44}, {21, 100}};
    // Both fills go onto the same pixels, the alternate one first, because the winding one would
    // leave the centre black.
    Paint([&](HDC dc) {
        SelectObject(dc, GetStockObject(BLACK_BRUSH));
        MoveToEx(dc, 7, 8, nullptr);
        EXPECT_TRUE(Polygon(dc, star, 5));
        // A ray from the centre crosses two edges, an even number, so ALTERNATE leaves it white.
        // The points of the star are wound once and filled in either mode.
        EXPECT_EQ(GetPixel(dc, 50, 60), RGB(255, 255, 255));
        EXPECT_EQ(GetPixel(dc, 50, 30), RGB(0, 0, 0)) << "a point of the star";
        SetPolyFillMode(dc, WINDING);
        EXPECT_TRUE(Polygon(dc, star, 5));
        EXPECT_EQ(GetPixel(dc, 50, 60), RGB(0, 0, 0));
        POINT position{};
        MoveToEx(dc, 0, 0, &position);
        EXPECT_EQ(position.x, 7);
        EXPECT_EQ(position.y, 8);
    });
}

TEST_F(GdiTest, PolygonAndPolylineRefuseUnknownContextsAndFewerThanTwoPoints) {
    const POINT points[] = {{10, 10}, {50, 12}, {30, 40}};
    const HDC unknown = reinterpret_cast<HDC>(0x4444);
    // Both calls take the same arguments and must refuse them alike, so one table serves the two.
    for (const auto draw : {&Polygon, &Polyline}) {
        Paint([&](HDC dc) {
            // The table is built inside the paint because its rows hold the paint's own context.
            // Too few points or a null array fail without setting an error, while the last row,
            // with one point on an unknown context, must report the handle: the context is looked
            // up before the count.
            const struct {
                HDC dc;
                const POINT* points;
                int count;
                BOOL result;
                DWORD error;
            } calls[] = {{dc, points, 3, TRUE, 0},
                         {dc, points, 2, TRUE, 0},
                         {dc, points, 1, FALSE, 0},
                         {dc, points, 0, FALSE, 0},
                         {dc, points, -1, FALSE, 0},
                         {dc, nullptr, 1, FALSE, 0},
                         {dc, nullptr, 3, FALSE, 0},  // where the platform would crash
                         {nullptr, points, 3, FALSE, ERROR_INVALID_HANDLE},
                         {unknown, points, 1, FALSE, ERROR_INVALID_HANDLE}};
            for (const auto& c : calls) {
                SetLastError(0);
                EXPECT_EQ(draw(c.dc, c.points, c.count), c.result) << c.count;
                EXPECT_EQ(GetLastError(), c.error) << c.count;
            }
        });
    }
}

}  // namespace
