// The mapping modes against what the mapping probe measured under Wine on a
// 1920 x 1080 screen (508 x 286 mm): each mode's extents, the isotropic
// adjustment, points mapped both ways (halves, flipped axes, extents at the
// ends of int), and figures drawn with an axis turned over.
#include "../../winlayer/gdi32/mapping.h"
#include "gdi_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using winlayer::gdi::Mapping;
using winlayer::gdi::ScreenMeasure;

constexpr ScreenMeasure kScreen{508, 286, 1920, 1080};

TEST(MappingModes, ExtentsOfEachMode) {
    const struct {
        int mode;
        int32_t windowX, windowY, viewportX, viewportY;
    } cases[] = {
        {MM_LOMETRIC, 5080, 2860, 1920, -1080},   {MM_HIMETRIC, 50800, 28600, 1920, -1080},
        {MM_LOENGLISH, 2000, 1126, 1920, -1080},  {MM_HIENGLISH, 20000, 11260, 1920, -1080},
        {MM_TWIPS, 28800, 16214, 1920, -1080},    {MM_ISOTROPIC, 5080, 2860, 1920, -1080},
        {MM_ANISOTROPIC, 1, 1, 1, 1},             {MM_TEXT, 1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        Mapping mapping;
        winlayer::gdi::SetMode(mapping, c.mode, kScreen);
        EXPECT_EQ(mapping.windowExtX, c.windowX) << c.mode;
        EXPECT_EQ(mapping.windowExtY, c.windowY) << c.mode;
        EXPECT_EQ(mapping.viewportExtX, c.viewportX) << c.mode;
        EXPECT_EQ(mapping.viewportExtY, c.viewportY) << c.mode;
    }
}

// Window extent set first, then the viewport's, each adjusted.
TEST(MappingModes, IsotropicAdjustment) {
    const struct {
        int32_t windowX, windowY, viewportX, viewportY;
        int32_t adjustedX, adjustedY;
    } cases[] = {
        {1000, 1000, 320, -240, 240, -240}, {100, 1000, 320, 240, 24, 240},
        {-500, 200, 320, 240, 320, 128},    {100000, 1, 300, 300, 300, 1},
        {100000, 1, -300, 300, -300, 1},    {INT_MAX, 1, INT_MAX, INT_MAX, INT_MAX, 2145606476},
        {4, 4, 6, 3, 3, 3},
    };
    for (const auto& c : cases) {
        Mapping mapping;
        winlayer::gdi::SetMode(mapping, MM_ISOTROPIC, kScreen);
        mapping.windowExtX = c.windowX;
        mapping.windowExtY = c.windowY;
        winlayer::gdi::MakeIsotropic(mapping, kScreen);
        mapping.viewportExtX = c.viewportX;
        mapping.viewportExtY = c.viewportY;
        winlayer::gdi::MakeIsotropic(mapping, kScreen);
        EXPECT_EQ(mapping.viewportExtX, c.adjustedX) << c.windowX << " " << c.viewportX;
        EXPECT_EQ(mapping.viewportExtY, c.adjustedY) << c.windowX << " " << c.viewportX;
    }
}

struct PointCase {
    POINT logical, device;
};

// Anisotropic mappings: extents, origins, and points mapped to pixels (the
// inverse maps `device` back where it is not out of range).
TEST(MappingModes, PointsRoundAsThePlatformRounds) {
    const struct {
        const char* name;
        Mapping mapping;
        std::vector<PointCase> points;
    } cases[] = {
        {"half", {MM_ANISOTROPIC, 2, 2, 1, 1, 0, 0, 0, 0},
         {{{1, 1}, {1, 1}}, {{-1, -1}, {0, 0}}, {{-3, -2}, {-1, -1}}, {{101, -101}, {51, -50}},
          {{INT_MAX, INT_MIN}, {1073741824, -1073741824}}}},
        {"half_flipped", {MM_ANISOTROPIC, 2, -2, 1, 1, 1, 0, 0, 0},
         {{{1, 1}, {0, 0}}, {{-1, -1}, {-1, 1}}, {{5, -5}, {2, 3}}, {{101, -101}, {50, 51}}}},
        {"third", {MM_ANISOTROPIC, 3, 3, 1, -1, 0, 0, 5, 5},
         {{{2, 3}, {6, 4}}, {{-7, -9}, {3, 8}}, {{INT_MAX, INT_MIN}, {715827909, 715827909}}}},
        {"large", {MM_ANISOTROPIC, 1, 1, INT_MAX, INT_MAX, 0, 0, 0, 0},
         {{{0, 0}, {0, 0}}, {{1, 1}, {INT_MIN, INT_MIN}}, {{-1, -1}, {INT_MIN, INT_MIN}}}},
        {"large_negative", {MM_ANISOTROPIC, 1, 1, INT_MIN, 1, 0, 0, 0, 0},
         {{{1, 1}, {INT_MIN, 1}}, {{-1, -1}, {INT_MIN, -1}}}},
        {"far_origin", {MM_ANISOTROPIC, 1, 1, 1, 1, INT_MIN, 0, INT_MAX, 0},
         {{{0, 0}, {INT_MIN, 0}}, {{-7, -9}, {INT_MIN, -9}}}},
        {"text_origins", {MM_TEXT, 1, 1, 1, 1, 3, -4, 10, 20},
         {{{1, 1}, {8, 25}}, {{INT_MAX, INT_MIN}, {INT_MIN, -2147483624}}}},
    };
    for (const auto& c : cases) {
        const winlayer::gdi::Transform toDevice = winlayer::gdi::LogicalToDevice(c.mapping);
        for (const PointCase& p : c.points) {
            const POINT device = toDevice.Apply(p.logical);
            EXPECT_EQ(device.x, p.device.x) << c.name << " " << p.logical.x;
            EXPECT_EQ(device.y, p.device.y) << c.name << " " << p.logical.y;
        }
    }
}

// Logical points of pixels, through the inverse the platform keeps.
TEST(MappingModes, DeviceToLogical) {
    const struct {
        const char* name;
        Mapping mapping;
        std::vector<PointCase> points;  // device taken as logical's image
    } cases[] = {
        {"half_flipped", {MM_ANISOTROPIC, 2, -2, 1, 1, 1, 0, 0, 0},
         {{{3, -2}, {1, 1}}, {{-1, 2}, {-1, -1}}, {{203, 202}, {101, -101}}, {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}}}},
        {"large", {MM_ANISOTROPIC, 1, 1, INT_MAX, INT_MAX, 0, 0, 0, 0},
         {{{0, 0}, {1, 1}}, {{1, -1}, {INT_MAX, INT_MIN}}}},
        {"twips", {MM_TWIPS, 28800, 16214, 1920, -1080, 10, 10, 100, 200},
         {{{-1475, 2998}, {1, 1}}, {{25, 4529}, {101, -101}}}},
    };
    for (const auto& c : cases) {
        const auto toLogical = winlayer::gdi::LogicalToDevice(c.mapping).Inverse();
        ASSERT_TRUE(toLogical) << c.name;
        for (const PointCase& p : c.points) {
            const POINT logical = toLogical->Apply(p.device);
            EXPECT_EQ(logical.x, p.logical.x) << c.name << " " << p.device.x;
            EXPECT_EQ(logical.y, p.logical.y) << c.name << " " << p.device.y;
        }
    }
    // A viewport of one pixel on a window of INT_MAX units has no inverse.
    const Mapping small{MM_ANISOTROPIC, INT_MAX, INT_MAX, 1, 1, 0, 0, 0, 0};
    EXPECT_FALSE(winlayer::gdi::LogicalToDevice(small).Inverse());
}

class MappingApiTest : public GdiTest {};

// The entry points' answers: extents only in the scaling modes, zero
// extents refused, scaling in 32 bits, no error for an unknown context.
TEST_F(MappingApiTest, SettersAndTheirAnswers) {
    Paint([](HDC dc) {
        SIZE old{-7, -7};
        EXPECT_EQ(SetMapMode(dc, MM_ANISOTROPIC), MM_TEXT);
        EXPECT_EQ(SetMapMode(dc, 9), 0);
        EXPECT_EQ(GetMapMode(dc), MM_ANISOTROPIC);
        EXPECT_TRUE(SetWindowExtEx(dc, 100, 200, &old));
        EXPECT_EQ(old.cx, 1);
        EXPECT_FALSE(SetViewportExtEx(dc, 0, 5, &old));
        EXPECT_TRUE(SetViewportExtEx(dc, 300, -50, nullptr));
        EXPECT_TRUE(ScaleWindowExtEx(dc, INT_MAX, 1, 1, 3, nullptr));
        EXPECT_TRUE(ScaleViewportExtEx(dc, 1, 1000, 1, 1, nullptr));
        SIZE windowExt{}, viewport{};
        GetWindowExtEx(dc, &windowExt);
        GetViewportExtEx(dc, &viewport);
        EXPECT_EQ(windowExt.cx, -100);
        EXPECT_EQ(windowExt.cy, 66);
        EXPECT_EQ(viewport.cx, 1);
        EXPECT_EQ(viewport.cy, -50);
        EXPECT_FALSE(ScaleWindowExtEx(dc, 1, 0, 1, 1, nullptr));
        SetMapMode(dc, MM_TEXT);
        EXPECT_TRUE(SetWindowExtEx(dc, 5, 5, nullptr));
        GetWindowExtEx(dc, &windowExt);
        EXPECT_EQ(windowExt.cx, 1);
        SetWindowOrgEx(dc, INT_MAX, 0, nullptr);
        POINT origin{};
        EXPECT_TRUE(OffsetWindowOrgEx(dc, 1, 0, &origin));
        EXPECT_EQ(origin.x, INT_MAX);
        GetWindowOrgEx(dc, &origin);
        EXPECT_EQ(origin.x, INT_MIN);
        POINT point{4, 4};
        EXPECT_TRUE(LPtoDP(dc, &point, 0));
        EXPECT_TRUE(DPtoLP(dc, &point, -1));
        EXPECT_FALSE(LPtoDP(dc, nullptr, 1));
    });
    const HDC bad = reinterpret_cast<HDC>(0x1234);
    SetLastError(0);
    EXPECT_EQ(SetMapMode(bad, MM_TEXT), 0);
    EXPECT_FALSE(SetViewportOrgEx(bad, 1, 1, nullptr));
    EXPECT_EQ(GetLastError(), 0u);
}

// The probe's figures with y turned over about row 120 (viewport origin
// (100, 120)): the rectangle leaves out its device bottom, the fill of a
// rectangle running upwards in pixels starts a row lower, and an inverted
// rectangle in MM_TEXT fills shifted by one.
TEST_F(MappingApiTest, FlippedAxisEdges) {
    Paint([](HDC dc) {
        const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowExtEx(dc, 1, -1, nullptr);
        SetViewportOrgEx(dc, 100, 120, nullptr);
        SelectObject(dc, red);
        Rectangle(dc, 10, 10, 20, 16);
        const RECT fill{30, 10, 40, 14};
        FillRect(dc, &fill, red);
        SetMapMode(dc, MM_TEXT);
        const RECT inverted{60, 4, 50, 0};
        FillRect(dc, &inverted, red);
        SetViewportOrgEx(dc, 0, 0, nullptr);
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(red);
    });
    const HDC dc = GetDC(window);
    const struct {
        int x, y;
        COLORREF colour;
    } pixels[] = {
        {110, 104, RGB(0, 0, 0)},     {110, 109, RGB(0, 0, 0)},     {110, 110, RGB(255, 255, 255)},
        {111, 105, RGB(255, 0, 0)},   {119, 105, RGB(0, 0, 0)},     {130, 106, RGB(255, 255, 255)},
        {130, 107, RGB(255, 0, 0)},   {139, 110, RGB(255, 0, 0)},   {140, 110, RGB(255, 255, 255)},
        {150, 120, RGB(255, 255, 255)}, {151, 121, RGB(255, 0, 0)}, {160, 124, RGB(255, 0, 0)},
        {161, 124, RGB(255, 255, 255)}, {160, 125, RGB(255, 255, 255)},
    };
    for (const auto& p : pixels) {
        EXPECT_EQ(GetPixel(dc, p.x, p.y), p.colour) << p.x << "," << p.y;
    }
    ReleaseDC(window, dc);
}

// Text under MM_LOMETRIC (y upwards, the viewport's origin 240 pixels
// down): metrics in logical units, each converted on its own, and
// DrawTextA's heights below its top, as the probe measured under Wine.
TEST_F(MappingApiTest, TextInLogicalUnits) {
    Paint([](HDC dc) {
        SetMapMode(dc, MM_LOMETRIC);
        SetViewportOrgEx(dc, 0, 240, nullptr);
        LOGFONTA font{};
        font.lfHeight = -72;
        lstrcpyA(font.lfFaceName, "Liberation Sans");
        const HFONT created = CreateFontIndirectA(&font);
        const HGDIOBJ old = SelectObject(dc, created);
        TEXTMETRICA tm{};
        SIZE extent{};
        INT width = 0;
        ASSERT_TRUE(GetTextMetricsA(dc, &tm));
        GetTextExtentPoint32A(dc, "Map 42", 6, &extent);
        GetCharWidth32A(dc, 'M', 'M', &width);
        EXPECT_EQ(tm.tmHeight, 79);
        EXPECT_EQ(tm.tmAscent, 64);
        EXPECT_EQ(tm.tmDescent, 16);
        EXPECT_EQ(tm.tmAveCharWidth, 42);
        EXPECT_EQ(extent.cx, 238);
        EXPECT_EQ(extent.cy, 79);
        EXPECT_EQ(width, 58);
        RECT box{60, 80, 780, 560};
        EXPECT_EQ(DrawTextA(dc, "Two\nlines", -1, &box, DT_CALCRECT), -158);
        EXPECT_EQ(box.bottom, -78);
        box = RECT{60, 80, 780, 560};
        EXPECT_EQ(DrawTextA(dc, "Two\nlines", -1, &box, DT_RIGHT), -79);
        EXPECT_EQ(DrawTextA(dc, "Mid", -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE), 122);
        SelectObject(dc, old);
        DeleteObject(created);
    });
}

// The columns where runs of dark pixels start in a 320 x 240 client area,
// and the first row with one (-1: none).
std::vector<int> DarkStarts(HWND window, int* firstRow = nullptr) {
    const HDC dc = GetDC(window);
    std::vector<int> starts;
    bool before = false;
    for (int y = 0; firstRow != nullptr && y < 240; ++y) {
        *firstRow = -1;
        for (int x = 0; x < 320 && *firstRow < 0; ++x) {
            *firstRow = GetRValue(GetPixel(dc, x, y)) < 128 ? y : -1;
        }
        if (*firstRow >= 0) {
            break;
        }
    }
    for (int x = 0; x < 320; ++x) {
        bool dark = false;
        for (int y = 0; y < 240 && !dark; ++y) {
            dark = GetRValue(GetPixel(dc, x, y)) < 128;
        }
        if (dark && !before) {
            starts.push_back(x);
        }
        before = dark;
    }
    ReleaseDC(window, dc);
    return starts;
}

// Spacing given in logical units, under mappings that stretch, shrink, flip
// y or mirror x, as the probe measured under Wine: ExtTextOutA places each
// character at the mapped sum of the spacings before it; TabbedTextOutA's
// runs and stops are logical, and it answers in logical units; a set width
// is sized along y; DT_BOTTOM puts the line at the box's bottom in pixels.
TEST_F(MappingApiTest, TextSpacingInLogicalUnits) {
    const struct Case {
        const char* what;
        int windowX, windowY, viewportX, viewportY, originX, originY;
        int scaleX, scaleY, offsetX, offsetY;  // logical = probe grid * scale + offset
        std::vector<int> spacedInk;
        LONG tabbedWidth, tabbedHeight;
        std::vector<int> tabbedInk;
        LONG setWidthAverage, setWidthExtent;
        int bottomHeight, bottomRow;
    } cases[] = {
        {"x 2.9, y -2.1", 100, 100, 290, -210, 10, 225, 1, 1, 0, 0, {27, 47, 85, 143}, 44, 13, {27, 76, 148}, 3, 17,
         54, 69},
        {"halves, y flipped", 2, -2, 1, 1, 160, 120, 5, 4, -250, -200, {50, 68, 100, 150}, 220, 54, {50, 92, 155},
         20, 120, 212, 72},
        {"x mirrored", -1, 1, 1, 1, 310, 0, 3, 2, 0, 10, {297, 318}, 131, 27, {171, 246, 297}, 12, 72, 160, -1},
        {"x stretched 3", 10, 10, 30, 10, 0, 0, 1, 2, 0, 0, {17, 38, 77, 137}, 44, 27, {17, 68, 143}, 1, 8, 160,
         158},
    };
    window = CreateTestWindow(CS_HREDRAW | CS_VREDRAW, 320, 240);
    ShowWindow(window, SW_SHOW);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto X = [&](int x) { return x * c.scaleX + c.offsetX; };
        const auto withFont = [&](int width, const std::function<void(HDC)>& draw) {
            Paint([&](HDC dc) {
                SetMapMode(dc, MM_ANISOTROPIC);
                SetWindowExtEx(dc, c.windowX, c.windowY, nullptr);
                SetViewportExtEx(dc, c.viewportX, c.viewportY, nullptr);
                SetViewportOrgEx(dc, c.originX, c.originY, nullptr);
                LOGFONTA font{};
                font.lfHeight = -12 * c.scaleY;
                font.lfWidth = width * c.scaleX;
                lstrcpyA(font.lfFaceName, "Liberation Sans");
                const HFONT created = CreateFontIndirectA(&font);
                const HGDIOBJ old = SelectObject(dc, created);
                SetBkMode(dc, TRANSPARENT);
                draw(dc);
                SelectObject(dc, old);
                DeleteObject(created);
            });
        };
        const int y = 50 * c.scaleY + c.offsetY;
        withFont(0, [&](HDC dc) {
            const INT spacing[] = {7 * c.scaleX, 13 * c.scaleX, 20 * c.scaleX, 3 * c.scaleX};
            EXPECT_TRUE(ExtTextOutA(dc, X(5), y, 0, nullptr, "llll", 4, spacing));
        });
        EXPECT_EQ(DarkStarts(window), c.spacedInk);
        LONG tabbed = 0;
        withFont(0, [&](HDC dc) {
            const INT stops[] = {20 * c.scaleX, 45 * c.scaleX};
            tabbed = TabbedTextOutA(dc, X(5), y, "l\tl\tl", 5, 2, stops, X(2));
        });
        EXPECT_EQ(LOWORD(tabbed), c.tabbedWidth);
        EXPECT_EQ(HIWORD(tabbed), c.tabbedHeight);
        EXPECT_EQ(DarkStarts(window), c.tabbedInk);
        withFont(4, [&](HDC dc) {
            TEXTMETRICA tm{};
            SIZE extent{};
            GetTextMetricsA(dc, &tm);
            GetTextExtentPoint32A(dc, "Map 42", 6, &extent);
            EXPECT_EQ(tm.tmAveCharWidth, c.setWidthAverage);
            EXPECT_EQ(extent.cx, c.setWidthExtent);
        });
        withFont(0, [&](HDC dc) {
            RECT box{X(5), 10 * c.scaleY + c.offsetY, X(95), 90 * c.scaleY + c.offsetY};
            EXPECT_EQ(DrawTextA(dc, "Low", -1, &box, DT_BOTTOM | DT_SINGLELINE), c.bottomHeight);
        });
        int firstRow = 0;
        DarkStarts(window, &firstRow);
        EXPECT_EQ(firstRow, c.bottomRow);
    }
}

}  // namespace
