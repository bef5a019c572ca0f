// A window's back buffer: 32-bit pixels 0x00RRGGBB, row by row. It keeps the
// rectangles changed since the last presentation, and it remembers when all
// of it is one colour except what was drawn since, so that filling the whole
// buffer again with that colour rewrites only those drawn parts.
#pragma once

#include <winlayer/rect.h>

#include <cstdint>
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

class Surface {
public:
    // Largest buffer allocated; a bigger size leaves the surface without
    // pixels, and drawing on it does nothing.
    static constexpr int64_t kMaxPixels = int64_t(1) << 26;

    // Keeps the overlapping part of the old contents; new parts are white.
    void Resize(int32_t width, int32_t height);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    bool HasPixels() const { return pixels_ != nullptr; }
    PixelRect Bounds() const { return {0, 0, width_, height_}; }

    const uint32_t* Row(int32_t y) const { return pixels_.get() + int64_t(y) * width_; }
    std::optional<uint32_t> Pixel(int32_t x, int32_t y) const;

    // Fills a rectangle, clipped to the surface.
    void Fill(const PixelRect& rect, uint32_t colour);
    // Fills x0 <= x < x1 on row y; the caller keeps it inside the surface and
    // reports the shape's bounds with NoteDrawn.
    void FillSpan(int32_t y, int32_t x0, int32_t x1, uint32_t colour);
    // Inverts every colour bit of x0 <= x < x1 on row y; the same contract.
    void InvertSpan(int32_t y, int32_t x0, int32_t x1);
    void NoteDrawn(const PixelRect& bounds);

    // Marks everything as changed (the screen lost it).
    void DamageAll();
    const std::vector<PixelRect>& Damage() const { return damage_.Rects(); }
    void ClearDamage() { damage_.Clear(); }

private:
    void FillUnchecked(const PixelRect& rect, uint32_t colour);

    int32_t width_ = 0;
    int32_t height_ = 0;
    struct FreePixels {
        void operator()(uint32_t* pixels) const;
    };
    std::unique_ptr<uint32_t[], FreePixels> pixels_;
    std::optional<uint32_t> uniformColour_;
    RectList drawnSinceUniform_;
    RectList damage_;
};

}  // namespace winlayer
