// GetDeviceCaps as Wine answers for the screen, and the display contexts of
// CreateDCA and DeleteDC.
#include "gdi_fixture.h"

#include <gtest/gtest.h>

namespace {

class DeviceCapsTest : public GdiTest {};

TEST_F(DeviceCapsTest, DisplayContextAnswersAsAWindowsDoes) {
    const HDC display = CreateDCA("Display", nullptr, nullptr, nullptr);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(CreateDCA("PRINTER", nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(CreateDCA(nullptr, nullptr, nullptr, nullptr), nullptr);
    Paint([&](HDC dc) {
        // Both contexts must give these same answers. ASPECTXY is the diagonal of a 36 by 36
        // pixel, about 50.9 rounded to 51, and the indices 1 and -4 expect 0.
        const struct {
            int index, value;
        } fixed[] = {{TECHNOLOGY, DT_RASDISPLAY}, {BITSPIXEL, 32}, {PLANES, 1},      {NUMCOLORS, -1},
                     {LOGPIXELSX, 96},            {LOGPIXELSY, 96}, {ASPECTX, 36},   {ASPECTXY, 51},
                     {SIZEPALETTE, 0},            {RASTERCAPS, 48793}, {VREFRESH, 60}, {1, 0}, {-4, 0}};
        for (const auto& f : fixed) {
            EXPECT_EQ(GetDeviceCaps(dc, f.index), f.value) << f.index;
            EXPECT_EQ(GetDeviceCaps(display, f.index), f.value) << f.index;
        }
        const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
        EXPECT_EQ(GetDeviceCaps(dc, HORZRES), width);
        EXPECT_EQ(GetDeviceCaps(display, DESKTOPVERTRES), height);
        // The width in millimetres at 96 pixels per inch, in whole numbers: adding 480, half the
        // divisor, rounds to the nearest. A width of 1000 gives 254480 / 960 = 265, where 254000 /
        // 960 would be cut to 264.
        EXPECT_EQ(GetDeviceCaps(dc, HORZSIZE), (width * 254 + 480) / 960);
        EXPECT_FALSE(DeleteDC(dc)) << "a window's context is released, not deleted";
    });
    EXPECT_EQ(GetDeviceCaps(nullptr, HORZRES), 0);
    EXPECT_EQ(GetObjectType(display), static_cast<DWORD>(OBJ_DC));
    EXPECT_TRUE(DeleteDC(display));
    // The first delete freed the handle, so a second one finds no context. The count below also
    // shows that the paint's context went.
    EXPECT_FALSE(DeleteDC(display));
    EXPECT_EQ(winlayer::LiveGdiObjectCount(), 0u);
}

}  // namespace
