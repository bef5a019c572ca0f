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
