// The X11 host's parts that need no display: pixel conversion for each kind
// of screen, the staging segment's layout, the display scale and the
// WM_CLASS names.
#include "winlayer/hosts/x11_pixels.h"
#include "winlayer/hosts/x11_settings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using winlayer::x11::ChooseScale;
using winlayer::x11::ColourCubeEntry;
using winlayer::x11::ColourCubeIndex;
using winlayer::x11::ConvertSpan;
using winlayer::x11::LayOutStaging;
using winlayer::x11::PixelFormat;
using winlayer::x11::StagedImage;
using winlayer::x11::WindowClassProperty;

// Each mask gives both the place and the width of its channel: 0xF800 is five bits of red at the
// top of a 16-bit pixel. The kind is left at its default, and the byte order is least significant
// first unless msb is set.
PixelFormat TrueColour(int depth, int bits, uint32_t red, uint32_t green, uint32_t blue, bool msb = false) {
    PixelFormat format;
    format.depth = depth;
    format.bitsPerPixel = bits;
    format.redMask = red;
    format.greenMask = green;
    format.blueMask = blue;
    format.mostSignificantFirst = msb;
    return format;
}

// Each case converts a single pixel at scale 1. Masks of fewer than eight bits keep a channel's
// share: in 565, full green is 0x07E0, stored low byte first as E0 07, and in 332 magenta is 0xE0
// | 0x03 = 0xE3. The cube's index is 36 x red + 6 x green + blue with steps 0 to 5, so red is 180
// and white 180 + 30 + 5 = 215.
TEST(X11Pixels, ConvertsEachKindOfScreen) {
    PixelFormat cube;
    cube.kind = PixelFormat::Kind::ColourCube;
    cube.depth = cube.bitsPerPixel = 8;
    const struct {
        const char* what;
        PixelFormat format;
        uint32_t rgb;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"32-bit, as stored", TrueColour(24, 32, 0xFF0000, 0xFF00, 0xFF), 0x123456, {0x56, 0x34, 0x12, 0}},
        {"32-bit, most significant byte first", TrueColour(24, 32, 0xFF0000, 0xFF00, 0xFF, true), 0x123456,
         {0, 0x12, 0x34, 0x56}},
        {"32-bit BGR", TrueColour(24, 32, 0xFF, 0xFF00, 0xFF0000), 0x123456, {0x12, 0x34, 0x56, 0}},
        {"16-bit 565 red", TrueColour(16, 16, 0xF800, 0x7E0, 0x1F), 0xFF0000, {0x00, 0xF8}},
        {"16-bit 565 green", TrueColour(16, 16, 0xF800, 0x7E0, 0x1F), 0x00FF00, {0xE0, 0x07}},
        {"16-bit 565 white", TrueColour(16, 16, 0xF800, 0x7E0, 0x1F), 0xFFFFFF, {0xFF, 0xFF}},
        {"15-bit 555 blue", TrueColour(15, 16, 0x7C00, 0x3E0, 0x1F), 0x0000FF, {0x1F, 0x00}},
        {"15-bit 555 red", TrueColour(15, 16, 0x7C00, 0x3E0, 0x1F), 0xFF0000, {0x00, 0x7C}},
        {"8-bit 332", TrueColour(8, 8, 0xE0, 0x1C, 0x03), 0xFF00FF, {0xE3}},
        {"colour cube red", cube, 0xFF0000, {5 * 36}},
        {"colour cube white", cube, 0xFFFFFF, {215}},
        {"colour cube black", cube, 0x000000, {0}},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> out(c.bytes.size());
        ConvertSpan(c.format, &c.rgb, 1, 1, out.data());
        EXPECT_EQ(out, c.bytes) << c.what;
    }
}

// Three pixels, each repeated three times at two bytes, fill 18 bytes: red as 00 F8 six times,
// then blue as 1F 00 three times. The equal neighbours allow the last conversion to be reused, and
// the change to blue shows that it is not kept too long.
TEST(X11Pixels, ScalesEachPixelIntoARunAndReusesTheLastConversion) {
    const PixelFormat format = TrueColour(16, 16, 0xF800, 0x7E0, 0x1F);
    const uint32_t source[] = {0xFF0000, 0xFF0000, 0x0000FF};
    std::vector<uint8_t> out(3 * 3 * 2);
    ConvertSpan(format, source, 3, 3, out.data());
    const std::vector<uint8_t> expected = {0x00, 0xF8, 0x00, 0xF8, 0x00, 0xF8, 0x00, 0xF8, 0x00,
                                           0xF8, 0x00, 0xF8, 0x1F, 0x00, 0x1F, 0x00, 0x1F, 0x00};
    EXPECT_EQ(out, expected);
}

// Six steps per channel lie 0x33 apart, so 0x00 and 0xFF are steps themselves and survive the
// round trip.
TEST(X11Pixels, TheColourCubeHoldsTheSceneColoursExactly) {
    for (const uint32_t rgb : {0xFF0000u, 0x00FF00u, 0xFFFFFFu, 0x000000u, 0x0000FFu}) {
        EXPECT_EQ(ColourCubeEntry(ColourCubeIndex(rgb)), rgb) << std::hex << rgb;
    }
    // 0x80 is 128, and 128 / 51 = 2.51 rounds up to step 3, 0x99; 0x7F is 127, and 127 / 51 = 2.49
    // rounds down to step 2, 0x66.
    EXPECT_EQ(ColourCubeIndex(0x808080), ColourCubeIndex(0x999999)) << "grey rounds to the nearest step";
    EXPECT_EQ(ColourCubeIndex(0x7F7F7F), ColourCubeIndex(0x666666));
}

// The server reads each image with rows padded to 32 bits; images that
// overlap or run past the bytes asked for would show another rectangle's
// pixels or read past the segment.
TEST(X11Staging, EachRectangleHasItsOwnPaddedImageInsideTheSegment) {
    using winlayer::PixelRect;
    // A stride is width x scale x bytes per pixel, rounded up to a multiple of 4: three pixels of
    // 16 bits take 6 bytes and get 8, and at scale 3 they take 18 and get 20.
    const struct {
        const char* what;
        std::vector<PixelRect> rects;
        int32_t scale;
        int bytesPerPixel;
        std::vector<size_t> strides;
    } cases[] = {
        {"32-bit, ball and paddle", {{10, 10, 98, 98}, {340, 560, 460, 580}}, 1, 4, {352, 480}},
        {"16-bit, odd widths padded", {{0, 0, 3, 2}, {5, 5, 6, 9}}, 1, 2, {8, 4}},
        {"8-bit, odd widths padded", {{0, 0, 5, 1}, {1, 1, 2, 2}, {0, 0, 8, 3}}, 1, 1, {8, 4, 8}},
        {"scale 3, 16-bit", {{0, 0, 3, 1}, {7, 7, 8, 8}}, 3, 2, {20, 8}},
        {"one rectangle", {{0, 0, 800, 600}}, 1, 4, {3200}},
    };
    for (const auto& c : cases) {
        std::vector<StagedImage> images;
        const size_t needed = LayOutStaging(c.rects, c.scale, c.bytesPerPixel, images);
        ASSERT_EQ(images.size(), c.rects.size()) << c.what;
        // End of the image before, which the next offset may not precede. Offsets are also
        // multiples of 64: in the 16-bit case the first image ends at 8 x 2 = 16, so the second
        // can start at 64 at the earliest.
        size_t end = 0;
        for (size_t i = 0; i < images.size(); ++i) {
            const PixelRect& rect = c.rects[i];
            EXPECT_EQ(images[i].width, (rect.right - rect.left) * c.scale) << c.what;
            EXPECT_EQ(images[i].height, (rect.bottom - rect.top) * c.scale) << c.what;
            EXPECT_EQ(images[i].stride, c.strides[i]) << c.what << ", rectangle " << i;
            EXPECT_EQ(images[i].offset % 64, 0u) << c.what;
            EXPECT_GE(images[i].offset, end) << c.what << ": rectangle " << i << " overlaps the one before";
            end = images[i].offset + images[i].stride * static_cast<size_t>(images[i].height);
        }
        // The size asked for ends exactly with the last image, with no rounding after it.
        EXPECT_EQ(needed, end) << c.what;
    }
}

// WINLAYER_SCALE comes first, then GDK_SCALE, then Xft.dpi divided by 96 and rounded down but
// never below 1: 144 gives 1 and 288 gives 3. A value that cannot be used is passed over, not
// clamped, so "1.5" falls through to the 192 dpi and gives 2, and "100" with nothing else set
// gives 1.
TEST(X11Settings, ChoosesTheScale) {
    const struct {
        const char* what;
        const char* winlayerScale;
        const char* gdkScale;
        const char* resources;
        int scale;
    } cases[] = {
        {"nothing set", nullptr, nullptr, "", 1},
        {"Xft.dpi 192", nullptr, nullptr, "Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n", 2},
        {"Xft.dpi 144 rounds down", nullptr, nullptr, "Xft.dpi: 144\n", 1},
        {"Xft.dpi 288", nullptr, nullptr, "Xft.dpi:288", 3},
        {"Xft.dpi below 96", nullptr, nullptr, "Xft.dpi: 72\n", 1},
        {"Xft.dpi not a number", nullptr, nullptr, "Xft.dpi: many\n", 1},
        {"another resource's name", nullptr, nullptr, "Foo.Xft.dpi: 192\n", 1},
        {"GDK_SCALE over Xft.dpi", nullptr, "3", "Xft.dpi: 192\n", 3},
        {"WINLAYER_SCALE over both", "1", "3", "Xft.dpi: 192\n", 1},
        {"WINLAYER_SCALE not an integer", "1.5", nullptr, "Xft.dpi: 192\n", 2},
        {"WINLAYER_SCALE zero", "0", "2", "", 2},
        {"WINLAYER_SCALE huge", "100", nullptr, "", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseScale(c.winlayerScale, c.gdkScale, c.resources), c.scale) << c.what;
    }
}

TEST(X11Settings, WindowClassComesFromTheExecutablesName) {
    using namespace std::string_literals;
    // WM_CLASS holds two strings, instance and class, each with its own null. The s suffix keeps
    // those inner nulls; a plain literal would be cut at the first. The directory is dropped, and
    // the class is the name with its first letter in upper case.
    EXPECT_EQ(WindowClassProperty("/work/build/shell/pelloma"), "pelloma\0Pelloma\0"s);
    EXPECT_EQ(WindowClassProperty("pelloma"), "pelloma\0Pelloma\0"s);
    EXPECT_EQ(WindowClassProperty("/usr/bin/Zed"), "Zed\0Zed\0"s);
}

}  // namespace
