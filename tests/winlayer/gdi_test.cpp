#include "layer_fixture.h"

namespace {

class GdiTest : public LayerTest {
protected:
    // Runs `draw` inside a real paint of a fresh 200 x 150 window.
    void Paint(const std::function<void(HDC)>& draw) {
        handler = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message != WM_PAINT) {
                return std::nullopt;
            }
            PAINTSTRUCT ps;
            const HDC dc = BeginPaint(hwnd, &ps);
            draw(dc);
            EndPaint(hwnd, &ps);
            return 0;
        };
        if (window == nullptr) {
            window = CreateTestWindow(CS_HREDRAW | CS_VREDRAW, 200, 150);
            ShowWindow(window, SW_SHOW);
        } else {
            InvalidateRect(window, nullptr, TRUE);
        }
        UpdateWindow(window);
    }
    HWND window = nullptr;
};

TEST_F(GdiTest, NewContextHoldsWhiteBrushAndBlackPenAndSelectReturnsWhatItReplaced) {
    Paint([](HDC dc) {
        const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
        const HPEN pen = CreatePen(PS_SOLID, 2, RGB(4, 5, 6));
        EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
        EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
        EXPECT_EQ(SelectObject(dc, GetStockObject(NULL_BRUSH)), brush);
        EXPECT_EQ(SelectObject(dc, reinterpret_cast<HGDIOBJ>(0xDEAD0)), nullptr) << "bad object";
        EXPECT_EQ(SelectObject(reinterpret_cast<HDC>(0xDEAD0), brush), nullptr) << "bad context";
        EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), pen);
        EXPECT_TRUE(DeleteObject(pen));
        EXPECT_TRUE(DeleteObject(brush));
        EXPECT_FALSE(DeleteObject(brush)) << "already freed";
    });
    EXPECT_EQ(winlayer::LiveGdiObjectCount(), 0u);
}

TEST_F(GdiTest, DeletionNeverFreesStockObjectsOrSelectedOnes) {
    HBRUSH brush = nullptr;
    Paint([&](HDC dc) {
        EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH)));
        EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));
        brush = CreateSolidBrush(RGB(9, 9, 9));
        SelectObject(dc, brush);
        EXPECT_TRUE(DeleteObject(brush));
        EXPECT_EQ(winlayer::LiveGdiObjectCount(), 2u) << "the selected brush and the context";
        RECT all{0, 0, 200, 150};
        EXPECT_EQ(FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))), 1)
            << "stock objects still work";
        Rectangle(dc, 10, 10, 20, 20);
    });
    EXPECT_EQ(winlayer::WindowPixel(window, 15, 15), RGB(9, 9, 9)) << "drawn with the brush deleted while selected";
    EXPECT_EQ(winlayer::LiveGdiObjectCount(), 0u) << "freed when its context went";
    EXPECT_EQ(GetStockObject(99), nullptr);
}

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
        SelectObject(dc, GetStockObject(NULL_PEN));
        Rectangle(dc, 0, 0, 10, 10);
        EXPECT_EQ(GetPixel(dc, 5, 5), RGB(0, 0, 0));
        EXPECT_EQ(GetPixel(dc, 50, 50), RGB(255, 255, 255));
        EXPECT_EQ(GetPixel(dc, -1, 5), CLR_INVALID);
        EXPECT_EQ(GetPixel(dc, 200, 5), CLR_INVALID);
        EXPECT_EQ(GetPixel(reinterpret_cast<HDC>(0x4444), 5, 5), CLR_INVALID);
    });
}

TEST_F(GdiTest, AnUnallocatableBackBufferLeavesDrawingUndone) {
    // Pop-ups have no tracking size to limit them.
    window = CreateTestWindow(CS_HREDRAW | CS_VREDRAW, 65535, 65535, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
                              WS_POPUP);
    ShowWindow(window, SW_SHOW);
    Paint([](HDC dc) {
        SelectObject(dc, GetStockObject(BLACK_BRUSH));
        EXPECT_TRUE(Ellipse(dc, 0, 0, 65535, 65535));
        EXPECT_EQ(GetPixel(dc, 100, 100), CLR_INVALID);
    });
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 65535) << "the window keeps its size";
}

}  // namespace
