// A window's back buffer: 32-bit pixels 0x00RRGGBB, row by row. It keeps the
// rectangles changed since the last presentation, and it remembers when all
// of it is one colour except what was drawn since, so that filling the whole
// buffer again with that colour rewrites only those drawn parts.
// The pixels live in memory that a host provides (a segment the display
// server reads), or else in an anonymous mapping of the surface's own; either
// goes back to the system as soon as the surface is resized or destroyed.
#pragma once

#include <winlayer/rect.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace winlayer {

// A short list of rectangles that stays short: a rectangle that overlaps a
// listed one merges with it when the union wastes little, and a list that
// grows too long collapses into its bounding box.
class RectList {
public:
    void Add(const PixelRect& rect);
    void Clear() { rects_.clear(); }
    bool Empty() const { return rects_.empty(); }
    const std::vector<PixelRect>& Rects() const { return rects_; }

private:
    std::vector<PixelRect> rects_;
};

// The memory a surface's pixels live in: width * height pixels, rows
// width apart. Freed with the object.
class PixelMemory {
public:
    virtual ~PixelMemory() = default;
    PixelMemory(const PixelMemory&) = delete;
    PixelMemory& operator=(const PixelMemory&) = delete;
    uint32_t* Pixels() const { return pixels_; }

protected:
    explicit PixelMemory(uint32_t* pixels) : pixels_(pixels) {}

private:
    uint32_t* pixels_;
};

// Provides memory for a width x height surface; null when it has none to
// give (the surface then maps its own).
using PixelAllocator = std::function<std::unique_ptr<PixelMemory>(int32_t width, int32_t height)>;

// The surface's own memory: an anonymous mapping, null when the system has
// none to give.
std::unique_ptr<PixelMemory> MapAnonymousPixels(int32_t width, int32_t height);

// Pixels held by every surface of the process, within one budget, so that
// windows together cannot take more memory than it allows.
class PixelReservation {
public:
    // All surfaces together (1 GiB).
    static constexpr int64_t kBudget = int64_t(1) << 28;

    PixelReservation() = default;
    PixelReservation(PixelReservation&& other) noexcept : pixels_(std::exchange(other.pixels_, 0)) {}
    PixelReservation& operator=(PixelReservation&& other) noexcept;
    ~PixelReservation();

    // Holds `pixels` instead of what it held; false, holding the same, when
    // the budget has not that much left.
    bool Change(int64_t pixels);
    static int64_t Total();

private:
    int64_t pixels_ = 0;
};

class Surface {
public:
    // Largest buffer allocated (1 GiB).
    static constexpr int64_t kMaxPixels = PixelReservation::kBudget;

    // Keeps the overlapping part of the old contents; new parts are white.
    // When the new size is too big or no memory is left, the surface keeps
    // its last buffer and size (drawing stays clipped to it) and returns
    // false.
    bool Resize(int32_t width, int32_t height);
    void SetAllocator(PixelAllocator allocator) { allocator_ = std::move(allocator); }
    const PixelMemory* Memory() const { return memory_.get(); }

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    bool HasPixels() const { return pixels_ != nullptr; }
    PixelRect Bounds() const { return {0, 0, width_, height_}; }

    const uint32_t* Row(int32_t y) const { return pixels_ + int64_t(y) * width_; }
    std::optional<uint32_t> Pixel(int32_t x, int32_t y) const;

    // Fills a rectangle, clipped to the surface.
    void Fill(const PixelRect& rect, uint32_t colour);
    // Fills x0 <= x < x1 on row y; the caller keeps it inside the surface and
    // reports the shape's bounds with NoteDrawn.
    void FillSpan(int32_t y, int32_t x0, int32_t x1, uint32_t colour);
    // Inverts every colour bit of x0 <= x < x1 on row y; the same contract.
    void InvertSpan(int32_t y, int32_t x0, int32_t x1);
    // Mixes `colour` into [x0, x1) of row y by a binary raster operation:
    // `rop2` is 1..16, and bit (2 * pen + destination) of rop2 - 1 is the
    // result for each pair of bits (16, plain copy, is FillSpan).
    void MixSpan(int32_t y, int32_t x0, int32_t x1, uint32_t colour, int rop2);
    void NoteDrawn(const PixelRect& bounds);

    // Marks everything as changed (the screen lost it).
    void DamageAll();
    const std::vector<PixelRect>& Damage() const { return damage_.Rects(); }
    void ClearDamage() { damage_.Clear(); }

private:
    void FillUnchecked(const PixelRect& rect, uint32_t colour);

    int32_t width_ = 0;
    int32_t height_ = 0;
    PixelReservation reservation_;
    PixelAllocator allocator_;
    std::unique_ptr<PixelMemory> memory_;
    uint32_t* pixels_ = nullptr;
    std::optional<uint32_t> uniformColour_;
    RectList drawnSinceUniform_;
    RectList damage_;
};

}  // namespace winlayer
