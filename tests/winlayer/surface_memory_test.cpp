// Where a surface's pixels live: memory a host provides, else a mapping of
// its own; a size that cannot be had leaves the last buffer in place.
#include "winlayer/gdi32/raster/canvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using winlayer::PixelMemory;
using winlayer::PixelRect;
using winlayer::Canvas;

constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000;

class VectorPixels final : public PixelMemory {
public:
    explicit VectorPixels(std::vector<uint32_t> storage)
        : PixelMemory(storage.data()), storage_(std::move(storage)) {}

private:
    std::vector<uint32_t> storage_;
};

TEST(SurfaceMemory, UsesTheAllocatorsMemoryAndFallsBackToItsOwn) {
    Canvas surface;
    int asked = 0;
    bool give = true;
    surface.SetAllocator([&](int32_t width, int32_t height) -> std::unique_ptr<PixelMemory> {
        ++asked;
        return give ? std::make_unique<VectorPixels>(std::vector<uint32_t>(size_t(width) * size_t(height)))
                    : nullptr;
    });
    ASSERT_TRUE(surface.Resize(40, 30));
    EXPECT_NE(dynamic_cast<const VectorPixels*>(surface.Memory()), nullptr);
    EXPECT_EQ(surface.Row(0), surface.Memory()->Pixels());
    surface.Fill(PixelRect{0, 0, 10, 10}, kRed);

    give = false;
    ASSERT_TRUE(surface.Resize(20, 50));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(dynamic_cast<const VectorPixels*>(surface.Memory()), nullptr) << "its own mapping";
    EXPECT_EQ(surface.Pixel(9, 9), kRed) << "the overlapping part is kept";
    EXPECT_EQ(surface.Pixel(19, 49), kWhite) << "new parts are white";

    ASSERT_TRUE(surface.Resize(0, 0));
    EXPECT_FALSE(surface.HasPixels());
    EXPECT_EQ(surface.Memory(), nullptr) << "an empty surface holds no memory";
}

// A surface inside a larger picture (a host's frame around it): rows a
// stride apart, at an offset; drawing, moving pixels and resizing touch only
// the surface's own pixels.
class FramedPixels final : public PixelMemory {
public:
    static constexpr int32_t kBorder = 3;
    FramedPixels(std::vector<uint32_t>& picture, int32_t width)
        : PixelMemory(picture.data() + kBorder * (width + 2 * kBorder) + kBorder, width + 2 * kBorder) {}
};

TEST(SurfaceMemory, RowsAStrideApartInsideALargerPicture) {
    constexpr uint32_t kFrame = 0x123456;
    constexpr int32_t kBorder = FramedPixels::kBorder;
    std::vector<std::vector<uint32_t>> pictures;
    Canvas surface;
    surface.SetAllocator([&](int32_t width, int32_t height) -> std::unique_ptr<PixelMemory> {
        pictures.emplace_back(size_t(width + 2 * kBorder) * size_t(height + 2 * kBorder), kFrame);
        return std::make_unique<FramedPixels>(pictures.back(), width);
    });
    pictures.reserve(2);
    const auto frameIntact = [&](const std::vector<uint32_t>& picture, int32_t width, int32_t height) {
        const int32_t stride = width + 2 * kBorder;
        for (int32_t y = 0; y < height + 2 * kBorder; ++y) {
            for (int32_t x = 0; x < stride; ++x) {
                const bool inside = x >= kBorder && x < kBorder + width && y >= kBorder && y < kBorder + height;
                if (!inside && picture[size_t(y) * size_t(stride) + size_t(x)] != kFrame) {
                    return false;
                }
            }
        }
        return true;
    };
    ASSERT_TRUE(surface.Resize(20, 10));
    EXPECT_EQ(surface.Pixel(19, 9), kWhite);
    surface.Fill(PixelRect{-5, -5, 4, 4}, kRed);
    surface.Fill(PixelRect{18, 8, 40, 40}, kRed);
    surface.MovePixels({PixelRect{6, 6, 20, 10}}, 6, 6);
    EXPECT_EQ(surface.Pixel(3, 3), kRed);
    EXPECT_EQ(surface.Pixel(4, 4), kWhite);
    EXPECT_EQ(surface.Pixel(9, 9), kRed) << "moved from (3, 3)";
    EXPECT_EQ(surface.Pixel(10, 9), kWhite);
    EXPECT_TRUE(frameIntact(pictures[0], 20, 10));

    ASSERT_TRUE(surface.Resize(12, 14));
    EXPECT_EQ(surface.Pixel(3, 3), kRed) << "the overlapping part is kept";
    EXPECT_EQ(surface.Pixel(4, 4), kWhite);
    EXPECT_EQ(surface.Pixel(11, 13), kWhite) << "new parts are white";
    EXPECT_TRUE(frameIntact(pictures[1], 12, 14));
}

TEST(SurfaceMemory, ASizeThatCannotBeHadKeepsTheLastBuffer) {
    const struct {
        const char* what;
        int32_t width, height;
    } cases[] = {
        {"over the largest buffer", 32767, 32767},
        {"one pixel over", int32_t(Canvas::kMaxPixels), 2},
    };
    for (const auto& c : cases) {
        Canvas surface;
        ASSERT_TRUE(surface.Resize(64, 48));
        surface.Fill(PixelRect{0, 0, 8, 8}, kRed);
        surface.ClearDamage();
        EXPECT_FALSE(surface.Resize(c.width, c.height)) << c.what;
        EXPECT_EQ(surface.Width(), 64) << c.what;
        EXPECT_EQ(surface.Height(), 48) << c.what;
        EXPECT_EQ(surface.Pixel(7, 7), kRed) << c.what;
        surface.Fill(PixelRect{0, 0, 1000, 1000}, kWhite);
        EXPECT_EQ(surface.Pixel(7, 7), kWhite) << c.what << ": drawing goes on, clipped to the buffer";
        ASSERT_FALSE(surface.Damage().empty()) << c.what;
    }
}

}  // namespace
