// RoundRect's argument rules and results on a device context, as the
// platform answers them: which calls fail, and which figure each box and
// corner size makes, compared pixel for pixel with the call that draws the
// same figure.
#include "gdi_fixture.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// Checks RoundRect by its return value and by the pixels it leaves. One test passes handles that
// are no usable context and wants failure; the other walks a table whose rows name the call, or
// the blank area, that RoundRect must match. For a row, Pixels clears the client area, draws and
// reads it back, once for RoundRect and once for the reference, with the same pen and brush
// selected. Pens and brush are taken out of the context before they are deleted, and a final count
// finds any left over.
constexpr int kWidth = 200, kHeight = 150;

using RoundRectTest = GdiTest;

// Every pixel of the client area after `draw` on a white one.
std::vector<COLORREF> Pixels(HDC dc, const std::function<void()>& draw) {
    // Whitening first keeps the previous drawing out of the comparison. A RECT excludes its right
    // and bottom edges, so this covers x 0-199 and y 0-149.
    const RECT all{0, 0, kWidth, kHeight};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    draw();
    std::vector<COLORREF> pixels;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Pixel (x, y) lands at index y * 200 + x, so two results compare position by
            // position.
            pixels.push_back(GetPixel(dc, x, y));
        }
    }
    return pixels;
}

TEST_F(RoundRectTest, ContextsThatAreNoneFail) {
    // The same arguments succeed on a live context, so a failure below comes from the handle.
    Paint([](HDC dc) { EXPECT_TRUE(RoundRect(dc, 10, 10, 50, 50, 10, 10)); });
    const HDC released = GetDC(window);
    ReleaseDC(window, released);
    for (const HDC dc : {static_cast<HDC>(nullptr), reinterpret_cast<HDC>(0x4444),
                         static_cast<HDC>(GetStockObject(BLACK_PEN)), released}) {
        EXPECT_FALSE(RoundRect(dc, 10, 10, 50, 50, 10, 10)) << dc;
    }
}

TEST_F(RoundRectTest, EachBoxAndCornerSizeDrawsThePlatformsFigure) {
    enum class Same { Rectangle, Ellipse, Corner, Nothing };
    // width and height are those of the whole ellipse whose quarters round the corners. Their sign
    // is dropped and each is cut to the box: 500 x 20 on a box 60 wide acts as 60 x 20. INT_MIN
    // has no positive counterpart in int and leaves the corners square.
    const struct {
        const char* name;
        int left, top, right, bottom, width, height;
        BOOL result;
        Same same;                  // the call whose pixels and result it matches
        int sameWidth = 0, sameHeight = 0;  // the corner of Same::Corner, on the ordered box
        int penStyle = PS_SOLID, penWidth = 3;
    } cases[] = {
        {"zero corners", 20, 20, 80, 60, 0, 0, TRUE, Same::Rectangle},
        {"two pixels across", 20, 20, 80, 60, 2, 30, TRUE, Same::Rectangle},
        {"INT_MIN stays negative", 20, 20, 80, 60, INT_MIN, 10, TRUE, Same::Rectangle},
        {"negative is its size", 20, 20, 80, 60, -12, -9, TRUE, Same::Corner, 12, 9},
        {"larger than the box is the box's", 20, 20, 80, 60, 500, 20, TRUE, Same::Corner, 60, 20},
        {"the box's size is the ellipse", 20, 20, 80, 60, 60, 40, TRUE, Same::Ellipse},
        {"inverted box", 80, 60, 20, 20, 12, 9, TRUE, Same::Corner, 12, 9},
        {"empty box", 20, 20, 20, 60, 10, 10, TRUE, Same::Nothing},
        {"box two pixels across", 20, 20, 22, 60, 10, 10, TRUE, Same::Rectangle},
        {"box a side of 2^31 or more", INT_MIN, 20, 100, 60, 30, 30, TRUE, Same::Rectangle},
        {"PS_INSIDEFRAME wider than the box", 20, 20, 26, 60, 4, 4, TRUE, Same::Rectangle, 0, 0, PS_INSIDEFRAME, 9},
        {"PS_INSIDEFRAME", 20, 20, 80, 60, 12, 9, TRUE, Same::Corner, 12, 9, PS_INSIDEFRAME, 5},
        {"corners too large across and down", -1000000000, 20, 1000000000, 120, 40000000, 100, FALSE, Same::Nothing},
        {"too large but flat", -1000000000, 20, 1000000000, 120, 40000000, 2, TRUE, Same::Rectangle},
        {"too large, as Ellipse is", -1000000000, 20, 1000000000, 120, INT_MAX, INT_MAX, FALSE, Same::Ellipse},
    };
    Paint([&](HDC dc) {
        SelectObject(dc, CreateSolidBrush(RGB(200, 0, 0)));
        for (const auto& c : cases) {
            // The displaced pen is kept because it must go back before this row's pen can be
            // deleted.
            const HGDIOBJ pen = SelectObject(dc, CreatePen(c.penStyle, c.penWidth, RGB(0, 0, 0)));
            BOOL result = FALSE;
            const std::vector<COLORREF> drawn = Pixels(dc, [&] {
                result = RoundRect(dc, c.left, c.top, c.right, c.bottom, c.width, c.height);
            });
            EXPECT_EQ(result, c.result) << c.name;
            // Same::Nothing makes no call, so the wanted result stands in and the check after the
            // drawing holds.
            BOOL sameResult = c.result;
            const std::vector<COLORREF> expected = Pixels(dc, [&] {
                // The inverted row 80, 60, 20, 20 becomes 20, 20, 80, 60 here; Rectangle and
                // Ellipse take the box as written.
                const int l = std::min(c.left, c.right), r = std::max(c.left, c.right);
                const int t = std::min(c.top, c.bottom), b = std::max(c.top, c.bottom);
                switch (c.same) {
                case Same::Rectangle:
                    sameResult = Rectangle(dc, c.left, c.top, c.right, c.bottom);
                    break;
                case Same::Ellipse:
                    sameResult = Ellipse(dc, c.left, c.top, c.right, c.bottom);
                    break;
                case Same::Corner:
                    sameResult = RoundRect(dc, l, t, r, b, c.sameWidth, c.sameHeight);
                    break;
                case Same::Nothing:
                    break;
                }
            });
            EXPECT_EQ(sameResult, c.result) << c.name;
            EXPECT_TRUE(drawn == expected) << c.name;
            // Selecting the old pen hands back the row's pen, now out of the context and free to
            // delete.
            DeleteObject(SelectObject(dc, pen));
        }
        DeleteObject(SelectObject(dc, GetStockObject(WHITE_BRUSH)));
    });
    EXPECT_EQ(winlayer::LiveGdiObjectCount(), 0u);
}

}  // namespace
