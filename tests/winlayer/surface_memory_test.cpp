// Where a surface's pixels live: memory a host provides (rows a stride
// apart, which the host may move between frames), else a mapping of its own;
// a size that cannot be had leaves the last buffer in place.
#include "winlayer/gdi32/raster/canvas.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using winlayer::PixelMemory;
using winlayer::PixelRect;
using winlayer::Canvas;

// Pixels here are 0xRRGGBB with nothing in the top byte. White is also what a canvas gives to
// pixels it has not drawn on yet.
constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000;

// The base is built before storage_, so it takes data() from the parameter while that still holds
// the pixels. Moving the vector afterwards hands over the same heap block, so the base's pointer
// stays good.
class VectorPixels final : public PixelMemory {
public:
    VectorPixels(std::vector<uint32_t> storage, int32_t stride)
        : PixelMemory(storage.data(), stride), storage_(std::move(storage)) {}

private:
    // Owns the block the base points into, so it must not be resized or reassigned.
    std::vector<uint32_t> storage_;
};

TEST(SurfaceMemory, UsesTheAllocatorsMemoryAndFallsBackToItsOwn) {
    Canvas surface;
    int asked = 0;
    bool give = true;
    // The return type is spelled out so that the lambda yields the base pointer. It reads give by
    // reference, so the test can make later requests fail.
    surface.SetAllocator([&](int32_t width, int32_t height) -> std::unique_ptr<PixelMemory> {
        ++asked;
        // The stride equals the width, so the rows follow each other without a gap.
        return give ? std::make_unique<VectorPixels>(std::vector<uint32_t>(size_t(width) * size_t(height)), width)
                    : nullptr;
    });
    ASSERT_TRUE(surface.Resize(40, 30));
    EXPECT_NE(dynamic_cast<const VectorPixels*>(surface.Memory()), nullptr);
    EXPECT_EQ(surface.Row(0), surface.Memory()->Pixels());
    surface.Fill(PixelRect{0, 0, 10, 10}, kRed);

    // A null answer is no failure: Resize still succeeds, on memory of the canvas's own.
    give = false;
    ASSERT_TRUE(surface.Resize(20, 50));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(dynamic_cast<const VectorPixels*>(surface.Memory()), nullptr) << "its own mapping";
    // 40 x 30 and 20 x 50 share 20 x 30 pixels. (9, 9) is the last red pixel in that part, while
    // (19, 49) lies below the old 30 rows.
    EXPECT_EQ(surface.Pixel(9, 9), kRed) << "the overlapping part is kept";
    EXPECT_EQ(surface.Pixel(19, 49), kWhite) << "new parts are white";

    ASSERT_TRUE(surface.Resize(0, 0));
    EXPECT_FALSE(surface.HasPixels());
    EXPECT_EQ(surface.Memory(), nullptr) << "an empty surface holds no memory";
}

// The client area of a larger buffer, as a host that draws a frame around
// it gives it: 10 x 8 at (3, 2) of a 20 x 12 buffer.
constexpr int32_t kBufferWidth = 20, kBufferHeight = 12, kLeft = 3, kTop = 2;
// Neither red nor white, so a stray write outside the client area shows up.
constexpr uint32_t kFrame = 0x123456;

class FramedPixels final : public PixelMemory {
public:
    // Points at element 2 * 20 + 3 = 43, the client area's first pixel, with the whole buffer's
    // width as stride. The vector is only borrowed and must outlive this object.
    explicit FramedPixels(std::vector<uint32_t>& buffer)
        : PixelMemory(buffer.data() + kTop * kBufferWidth + kLeft, kBufferWidth) {}
};

// The buffer is declared before the surface, so it is destroyed after it.
TEST(SurfaceMemory, DrawsInsideMemoryWithARowStrideAndAnOffset) {
    std::vector<uint32_t> buffer(size_t(kBufferWidth) * kBufferHeight, kFrame);
    Canvas surface;
    surface.SetAllocator([&](int32_t, int32_t) { return std::make_unique<FramedPixels>(buffer); });
    ASSERT_TRUE(surface.Resize(10, 8));
    // Both fills reach past the canvas. This one is cut to (0, 0)-(4, 3), the next to the single
    // pixel (9, 7); uncut, they would paint over the frame.
    surface.Fill(PixelRect{-5, -5, 4, 3}, kRed);
    surface.Fill(PixelRect{9, 7, 50, 50}, kRed);
    for (int32_t y = 0; y < kBufferHeight; ++y) {
        for (int32_t x = 0; x < kBufferWidth; ++x) {
            // Turns buffer coordinates into canvas ones: buffer pixel (12, 9) is canvas pixel (9,
            // 7), the lone red one.
            const int32_t cx = x - kLeft, cy = y - kTop;
            const bool inside = cx >= 0 && cy >= 0 && cx < 10 && cy < 8;
            const bool red = inside && ((cx < 4 && cy < 3) || (cx == 9 && cy == 7));
            const uint32_t expected = !inside ? kFrame : red ? kRed : kWhite;
            ASSERT_EQ(buffer[size_t(y) * kBufferWidth + x], expected) << "at " << x << ", " << y;
        }
    }
    EXPECT_EQ(surface.Pixel(9, 7), kRed);
    EXPECT_EQ(surface.Pixel(4, 3), kWhite);
}

// Memory that the display server holds after each frame, and that moves to
// its other copy of the picture when the surface next writes.
class TakingTurns final : public PixelMemory {
public:
    // The base gets a null pointer at first because places_ does not exist until the base is
    // built; the body then points it at the first copy.
    explicit TakingTurns(int32_t width, int32_t height)
        : PixelMemory(nullptr, width), places_{std::vector<uint32_t>(size_t(width) * height),
                                               std::vector<uint32_t>(size_t(width) * height)} {
        MoveTo(places_[0].data(), width);
    }
    // Plays the display server's part: from here on, the next write has to move first.
    void Show() { SetHeld(true); }
    // Keeps copies of the hint's lists for the test to compare later, then carries the whole
    // picture over, whatever the hint would let it skip.
    void MoveForWriting(const winlayer::PictureHint& hint) override {
        skipped.assign(hint.overwritten.begin(), hint.overwritten.end());
        colour = hint.colour;
        drawn.assign(hint.drawn.begin(), hint.drawn.end());
        // The copy comes before the switch, while at_ still names the current picture. The pointer
        // is taken after it, in case the assignment reallocates.
        places_[1 - at_] = places_[at_];
        at_ = 1 - at_;
        MoveTo(places_[at_].data(), Stride());
        ++moves;
    }
    const std::vector<uint32_t>& Place(int n) const { return places_[n]; }
    int moves = 0;
    std::vector<PixelRect> skipped;
    // Empty until the first move.
    std::optional<uint32_t> colour;
    std::vector<PixelRect> drawn;

private:
    std::vector<uint32_t> places_[2];
    int at_ = 0;
};

TEST(SurfaceMemory, HeldMemoryMovesBeforeTheNextWriteNotBeforeAReadOrEachRow) {
    Canvas surface;
    TakingTurns* memory = nullptr;
    surface.SetAllocator([&](int32_t width, int32_t height) {
        auto made = std::make_unique<TakingTurns>(width, height);
        // The surface owns the memory; this plain pointer is good only while the surface keeps
        // that buffer.
        memory = made.get();
        return made;
    });
    ASSERT_TRUE(surface.Resize(8, 6));
    // Written before the memory is held, so it causes no move.
    surface.Fill(PixelRect{0, 0, 2, 2}, kRed);
    memory->Show();
    EXPECT_EQ(surface.Pixel(1, 1), kRed);
    EXPECT_EQ(memory->moves, 0) << "reading leaves the pixels where they are";

    surface.Fill(PixelRect{4, 0, 8, 6}, kRed);
    EXPECT_EQ(memory->moves, 1) << "one move for the whole write";
    // Element 4 is pixel (4, 0), inside the fill: still white in the held copy, red in the other.
    EXPECT_EQ(memory->Place(0)[4], kWhite) << "the held pixels are not written";
    EXPECT_EQ(memory->Place(1)[4], kRed);
    EXPECT_EQ(surface.Pixel(1, 1), kRed) << "the picture moved with it";
    EXPECT_FALSE(memory->Held());
}

TEST(SurfaceMemory, AFillTellsTheMovingMemoryWhatNeedNotBeCopiedAndWhatIsOneColour) {
    // In the first case the clip (5, 4)-(12, 12) is cut by the area to (5, 4)-(7, 9) and by the 8
    // x 6 canvas to (5, 4)-(7, 6). In the last, the canvas is already white except for (1, 1)-(3,
    // 4), so only that part changes.
    const struct {
        const char* what;
        PixelRect drawn;  // red, before the frame
        std::vector<PixelRect> clip;
        PixelRect area;
        uint32_t colour;
        std::vector<PixelRect> skipped;
    } cases[] = {
        {"the parts inside the canvas", {}, {{-2, -2, 3, 2}, {5, 4, 12, 12}}, {0, 0, 7, 9}, kRed,
         {{0, 0, 3, 2}, {5, 4, 7, 6}}},
        {"a whole canvas in a new colour: all of it", {}, {{0, 0, 8, 6}}, {-1, -1, 9, 9}, kRed, {{0, 0, 8, 6}}},
        {"a whole canvas in the colour it had: what was drawn on it since", {1, 1, 3, 4}, {{0, 0, 8, 6}},
         {0, 0, 8, 6}, kWhite, {{1, 1, 3, 4}}},
    };
    for (const auto& c : cases) {
        Canvas surface;
        TakingTurns* memory = nullptr;
        surface.SetAllocator([&](int32_t width, int32_t height) {
            auto made = std::make_unique<TakingTurns>(width, height);
            memory = made.get();
            return made;
        });
        ASSERT_TRUE(surface.Resize(8, 6));
        // An empty rectangle draws nothing, which leaves the canvas one colour in the first two
        // cases.
        surface.Fill(c.drawn, kRed);
        memory->Show();
        surface.Fill(c.clip, c.area, c.colour);
        EXPECT_EQ(memory->moves, 1) << c.what;
        EXPECT_EQ(memory->skipped, c.skipped) << c.what;
        // The colour describes the picture before this fill, so it is white even where the fill is
        // red.
        EXPECT_EQ(memory->colour, kWhite) << c.what << ": all white but what was drawn";
        EXPECT_EQ(memory->drawn, c.drawn.Empty() ? std::vector<PixelRect>{} : std::vector<PixelRect>{c.drawn})
            << c.what;
        for (const PixelRect& rect : c.clip) {
            const PixelRect part = winlayer::Intersect(winlayer::Intersect(rect, c.area), surface.Bounds());
            EXPECT_EQ(surface.Pixel(part.left, part.top), c.colour) << c.what;
            // Right and bottom edges are exclusive, so the last pixel filled is one less on each
            // axis.
            EXPECT_EQ(surface.Pixel(part.right - 1, part.bottom - 1), c.colour) << c.what;
        }
    }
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
        // Drops the damage of the first fill, so that it cannot satisfy the check at the end.
        surface.ClearDamage();
        EXPECT_FALSE(surface.Resize(c.width, c.height)) << c.what;
        EXPECT_EQ(surface.Width(), 64) << c.what;
        EXPECT_EQ(surface.Height(), 48) << c.what;
        EXPECT_EQ(surface.Pixel(7, 7), kRed) << c.what;
        // Covers the red pixel through a rectangle far larger than the kept 64 x 48 buffer.
        surface.Fill(PixelRect{0, 0, 1000, 1000}, kWhite);
        EXPECT_EQ(surface.Pixel(7, 7), kWhite) << c.what << ": drawing goes on, clipped to the buffer";
        ASSERT_FALSE(surface.Damage().empty()) << c.what;
    }
}

}  // namespace
