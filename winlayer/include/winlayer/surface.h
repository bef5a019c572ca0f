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
    bool HasPixels() const { return pixels_ != nullptr; }
    PixelRect Bounds() const { return {0, 0, width_, height_}; }

    const uint32_t* Row(int32_t y) const { return pixels_ + int64_t(y) * width_; }
    std::optional<uint32_t> Pixel(int32_t x, int32_t y) const;

protected:
    ~Surface() = default;

    int32_t width_ = 0;
    int32_t height_ = 0;
    std::unique_ptr<PixelMemory> memory_;
    uint32_t* pixels_ = nullptr;
};

}  // namespace winlayer
