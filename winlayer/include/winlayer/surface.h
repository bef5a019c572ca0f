// A window's back buffer as hosts see it: 32-bit pixels 0x00RRGGBB, row by
// row, read-only. The pixels live in memory that a host provides (a segment
// the display server reads), or else in an anonymous mapping of the
// surface's own; either goes back to the system as soon as the surface is
// resized or destroyed.
#pragma once

#include <winlayer/rect.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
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

// What a surface knows of its picture when its memory moves for a write:
// the rectangles (its coordinates, inside it) it overwrites whole right
// after, whose pixels need not come along, and, when all of the picture but
// `drawn` is one colour, that colour, which those pixels may be filled with
// rather than copied.
struct PictureHint {
    std::span<const PixelRect> overwritten;
    std::optional<uint32_t> colour;
    std::span<const PixelRect> drawn;
};

// The memory a surface's pixels live in: rows of at least the surface's
// width, Stride() pixels apart, the first at Pixels(). Freed with the object.
// Its provider may move it to other pixels that hold the same picture (a host
// whose buffers take turns with the display server), but only while the
// surface is not being drawn; the surface reads the address at every access.
class PixelMemory {
public:
    virtual ~PixelMemory() = default;
    PixelMemory(const PixelMemory&) = delete;
    PixelMemory& operator=(const PixelMemory&) = delete;
    uint32_t* Pixels() const { return pixels_; }
    int32_t Stride() const { return stride_; }

    // True while the display server may be reading these pixels (they were
    // handed to it as a frame): the surface calls MoveForWriting before it
    // next writes to them.
    bool Held() const { return held_; }
    // Moves to pixels the server does not read that hold the same picture,
    // or, when the provider has none to give, stays; either way no longer
    // Held().
    virtual void MoveForWriting(const PictureHint& hint) {
        (void)hint;
        held_ = false;
    }

protected:
    PixelMemory(uint32_t* pixels, int32_t stride) : pixels_(pixels), stride_(stride) {}
    void MoveTo(uint32_t* pixels, int32_t stride) {
        pixels_ = pixels;
        stride_ = stride;
        held_ = false;
    }
    void SetHeld(bool held) { held_ = held; }

private:
    uint32_t* pixels_;
    int32_t stride_;
    bool held_ = false;
};

// Provides memory for a width x height surface; null when it has none to
// give (the surface then maps its own).
using PixelAllocator = std::function<std::unique_ptr<PixelMemory>(int32_t width, int32_t height)>;

// The surface's own memory: an anonymous mapping, null when the system has
// none to give.
std::unique_ptr<PixelMemory> MapAnonymousPixels(int32_t width, int32_t height);

// What a host sees of a window's back buffer: its size and its pixels,
// read-only. The layer draws into it through gdi32's Canvas, which also
// keeps the changed rectangles that the layer then asks the host to show.
class Surface {
public:
    Surface() = default;
    Surface(Surface&&) = default;
    Surface& operator=(Surface&&) = default;

    const PixelMemory* Memory() const { return memory_.get(); }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    bool HasPixels() const { return memory_ != nullptr; }
    PixelRect Bounds() const { return {0, 0, width_, height_}; }

    const uint32_t* Row(int32_t y) const { return memory_->Pixels() + int64_t(y) * memory_->Stride(); }
    std::optional<uint32_t> Pixel(int32_t x, int32_t y) const;

protected:
    ~Surface() = default;
    uint32_t* MutableRow(int32_t y) {
        if (memory_->Held()) {
            memory_->MoveForWriting(PictureHint{});
        }
        return memory_->Pixels() + int64_t(y) * memory_->Stride();
    }

    int32_t width_ = 0;
    int32_t height_ = 0;
    std::unique_ptr<PixelMemory> memory_;
};

}  // namespace winlayer
