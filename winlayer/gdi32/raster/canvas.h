// The pixels a device context draws on: a window's back buffer with its
// writes. It keeps the rectangles changed since the last presentation, and
// it remembers when all of it is one colour except what was drawn since, so
// that filling the whole buffer again with that colour rewrites only those
// drawn parts.
#pragma once

#include <winlayer/surface.h>

#include <cstdint>
#include <span>
#include <utility>

namespace winlayer {

// Pixels held by every canvas of the process, within one budget, so that
// windows together cannot take more memory than it allows.
class PixelReservation {
public:
    // All canvases together (1 GiB).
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

class Canvas final : public Surface {
public:
    // Largest buffer allocated (1 GiB).
    static constexpr int64_t kMaxPixels = PixelReservation::kBudget;

    // Keeps the overlapping part of the old contents; new parts are white.
    // When the new size is too big, the process's budget or the system has
    // no memory left for it, the canvas keeps
    // its last buffer and size (drawing stays clipped to it) and returns
    // false.
    bool Resize(int32_t width, int32_t height);
    void SetAllocator(PixelAllocator allocator) { allocator_ = std::move(allocator); }

    // Fills a rectangle, clipped to the canvas.
    void Fill(const PixelRect& rect, uint32_t colour);
    // Fills `area` inside each rectangle of `clip`. Like every fill, it is
    // an overwrite that memory held by the display server need not copy
    // when it moves for it.
    void Fill(std::span<const PixelRect> clip, const PixelRect& area, uint32_t colour);
    // Fills x0 <= x < x1 on row y; the caller keeps it inside the canvas and
    // reports the shape's bounds with NoteDrawn.
    void FillSpan(int32_t y, int32_t x0, int32_t x1, uint32_t colour);
    // Inverts every colour bit of x0 <= x < x1 on row y; the same contract.
    void InvertSpan(int32_t y, int32_t x0, int32_t x1);
    // Mixes `colour` into [x0, x1) of row y by a binary raster operation:
    // `rop2` is 1..16, and bit (2 * pen + destination) of rop2 - 1 is the
    // result for each pair of bits (16, plain copy, is FillSpan).
    void MixSpan(int32_t y, int32_t x0, int32_t x1, uint32_t colour, int rop2);
    void NoteDrawn(const PixelRect& bounds);

    // Makes this canvas a view of part of `owner`: a child window's client
    // area in its top-level window's back buffer. Its (0, 0) is `origin` of
    // the owner and it is `width` x `height`; every write goes to the owner's
    // pixels and damage, and reads come from them. The owner outlives the
    // view. Views hold no pixels of their own.
    void ViewInto(Canvas& owner, int32_t originX, int32_t originY, int32_t width, int32_t height);
    bool IsView() const { return owner_ != nullptr; }
    bool HasPixels() const { return owner_ != nullptr ? owner_->HasPixels() : Surface::HasPixels(); }
    std::optional<uint32_t> Pixel(int32_t x, int32_t y) const;
    // Gives each rectangle of `destinations` the pixels that lay (dx, dy)
    // before it, all read before any is written (a moved child window keeps
    // its pixels); parts outside the canvas are left out.
    void MovePixels(const std::vector<PixelRect>& destinations, int32_t dx, int32_t dy);

    // Marks everything as changed (the screen lost it).
    void DamageAll();
    const std::vector<PixelRect>& Damage() const { return damage_.Rects(); }
    void ClearDamage() { damage_.Clear(); }

private:
    void FillUnchecked(const PixelRect& rect, uint32_t colour);
    // Before writes that cover `rects` whole: memory the display server
    // holds moves without copying them, told what is one colour.
    void PrepareOverwrite(std::span<const PixelRect> rects);
    bool OwnerSpan(int32_t& y, int32_t& x0, int32_t& x1) const;

    Canvas* owner_ = nullptr;
    int32_t originX_ = 0;
    int32_t originY_ = 0;
    PixelReservation reservation_;
    PixelAllocator allocator_;
    std::optional<uint32_t> uniformColour_;
    RectList drawnSinceUniform_;
    RectList damage_;
};

}  // namespace winlayer
