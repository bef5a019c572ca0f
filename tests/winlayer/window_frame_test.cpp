// The classic frame a host draws itself (WindowFrame): its edges, what each
// point of it is, and its picture: the caption's colours, the title's text,
// a pressed button, the system colours it follows, and the program's last
// error left alone.
#include "layer_fixture.h"

#include <winlayer/window_frame.h>

#include <string>

namespace {

using winlayer::FramePart;
using winlayer::WindowFrame;
using WindowFrameTest = LayerTest;

constexpr int32_t kClientWidth = 300;
constexpr int32_t kClientHeight = 200;

uint32_t PixelAt(const WindowFrame& frame, int32_t x, int32_t y) {
    return frame.Picture().Pixel(x, y).value_or(0xFFFFFFFF);
}

TEST_F(WindowFrameTest, EdgesAreTheClassicFramesAndAMaximisedWindowKeepsOnlyItsCaption) {
    const struct {
        bool sizable;
        bool maximized;
        winlayer::FrameEdges edges;
    } cases[] = {
        {true, false, {4, 23, 4, 4}},
        {false, false, {3, 22, 3, 3}},
        {true, true, {0, 19, 0, 0}},
    };
    for (const auto& c : cases) {
        const winlayer::FrameEdges edges = WindowFrame(c.sizable).Edges(c.maximized);
        EXPECT_EQ(edges.left, c.edges.left) << c.sizable << c.maximized;
        EXPECT_EQ(edges.top, c.edges.top) << c.sizable << c.maximized;
        EXPECT_EQ(edges.right, c.edges.right) << c.sizable << c.maximized;
        EXPECT_EQ(edges.bottom, c.edges.bottom) << c.sizable << c.maximized;
    }
}

TEST_F(WindowFrameTest, EachPointIsTheFramePartUnderIt) {
    // Outer 308 x 227: caption rows 4..21, buttons 16 x 14 from row 6, the
    // close button's right edge 2 pixels inside the frame.
    const WindowFrame sizable(true);
    const struct {
        int32_t x;
        int32_t y;
        FramePart part;
    } cases[] = {
        {0, 0, FramePart::TopLeft},       {307, 0, FramePart::TopRight},
        {0, 226, FramePart::BottomLeft},  {307, 226, FramePart::BottomRight},
        {0, 100, FramePart::Left},        {307, 100, FramePart::Right},
        {150, 1, FramePart::Top},         {150, 225, FramePart::Bottom},
        {20, 12, FramePart::Caption},     {150, 100, FramePart::Client},
        {295, 12, FramePart::CloseButton}, {277, 12, FramePart::MaximizeButton},
        {261, 12, FramePart::MinimizeButton}, {284, 12, FramePart::Caption},
        {-1, 5, FramePart::Client},       {308, 5, FramePart::Client},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sizable.PartAt(c.x, c.y, kClientWidth, kClientHeight, false), c.part) << c.x << "," << c.y;
    }
    // Maximised, the caption reaches the window's edges; a fixed frame
    // does not size.
    EXPECT_EQ(sizable.PartAt(0, 0, kClientWidth, kClientHeight, true), FramePart::Caption);
    EXPECT_EQ(sizable.PartAt(291, 8, kClientWidth, kClientHeight, true), FramePart::CloseButton);
    EXPECT_EQ(WindowFrame(false).PartAt(0, 0, kClientWidth, kClientHeight, false), FramePart::Border);
}

TEST_F(WindowFrameTest, PictureShowsTheCaptionTitleAndButtons) {
    WindowFrame frame(true);
    SetLastError(1234);
    ASSERT_TRUE(frame.Update(kClientWidth, "Frame title", true, false, FramePart::Client));
    EXPECT_EQ(GetLastError(), 1234u) << "painting the frame leaves the program's last error";
    EXPECT_FALSE(frame.Update(kClientWidth, "Frame title", true, false, FramePart::Client))
        << "the same state paints nothing";
    // The frame of a one-row client area: 23 rows above, one beside, 4 below.
    ASSERT_EQ(frame.Picture().Width(), 308);
    ASSERT_EQ(frame.Picture().Height(), 28);

    EXPECT_EQ(PixelAt(frame, 0, 0), 0xE3E3E3u) << "the raised edge's outer light";
    EXPECT_EQ(PixelAt(frame, 1, 1), 0xFFFFFFu) << "and its inner highlight";
    EXPECT_EQ(PixelAt(frame, 307, 27), 0x6A6A6Au) << "its dark shadow at the bottom right";
    EXPECT_EQ(PixelAt(frame, 4, 20), 0x3296FAu) << "the active caption in its system colour";
    int text = 0;
    for (int32_t y = 4; y < 22; ++y) {
        for (int32_t x = 4; x < 100; ++x) {
            text += PixelAt(frame, x, y) == 0x000000u ? 1 : 0;
        }
    }
    EXPECT_GT(text, 40) << "the title in the caption text's black";
    EXPECT_EQ(PixelAt(frame, 288, 6), 0xE3E3E3u) << "the close button raised: light top-left";

    ASSERT_TRUE(frame.Update(kClientWidth, "Frame title", false, false, FramePart::CloseButton));
    EXPECT_EQ(PixelAt(frame, 4, 20), 0x808080u) << "the inactive caption starts grey";
    EXPECT_EQ(PixelAt(frame, 288, 6), 0xA6A6A6u) << "the pressed close button is sunken: shadow top-left";
    EXPECT_EQ(PixelAt(frame, 289, 7), 0x6A6A6Au) << "and its dark shadow inside";

    ASSERT_TRUE(frame.Update(kClientWidth, "Frame title", true, true, FramePart::Client));
    EXPECT_EQ(frame.Picture().Width(), kClientWidth) << "a maximised window has no side edges";
    EXPECT_EQ(frame.Picture().Height(), 20);

    const INT index = COLOR_ACTIVECAPTION;
    const COLORREF colour = RGB(1, 2, 3);
    ASSERT_TRUE(SetSysColors(1, &index, &colour));
    EXPECT_TRUE(frame.Update(kClientWidth, "Frame title", true, true, FramePart::Client))
        << "a new system colour paints the same state again";
    EXPECT_EQ(PixelAt(frame, 0, 10), 0x010203u) << "in the new caption colour";
}

TEST_F(WindowFrameTest, ADialogsCaptionHasTheCloseButtonAlone) {
    // Outer 306 x 225: a 3-pixel dialog frame, the close button from
    // column 285, where a window with all three has its maximise button
    // from 267 and its minimise button from 251.
    WindowFrame dialog(false, winlayer::CaptionButtons::Close);
    ASSERT_TRUE(dialog.Update(kClientWidth, "Box", true, false, FramePart::Client));
    EXPECT_EQ(dialog.PartAt(294, 10, kClientWidth, kClientHeight, false), FramePart::CloseButton);
    for (const int32_t x : {260, 276}) {
        EXPECT_EQ(dialog.PartAt(x, 10, kClientWidth, kClientHeight, false), FramePart::Caption) << x;
        EXPECT_EQ(PixelAt(dialog, x, 5), 0x3296FAu) << "no button drawn at column " << x;
    }
    EXPECT_EQ(PixelAt(dialog, 285, 5), 0xE3E3E3u) << "the close button's raised edge";
    EXPECT_EQ(PixelAt(dialog, 284, 5), 0x3296FAu) << "and the caption left of it";
}

}  // namespace
