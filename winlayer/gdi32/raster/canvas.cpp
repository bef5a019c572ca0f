/*
 * Resizes, fills, mixes and moves 32-bit pixels, in memory the canvas owns or, for a view, by
 * shifting coordinates by its origin and passing the call on to its owner. Drawing by spans takes
 * two steps, the spans and then NoteDrawn with their bounds, while Fill and MovePixels record what
 * they change themselves. Two records run side by side: damage_ for the next presentation, and
 * uniformColour_ with drawnSinceUniform_, which has to cover every pixel that may differ from that
 * colour. Fills tell memory that is held elsewhere what they will overwrite before they write it.
 */
#include "canvas.h"

#include <algorithm>
#include <vector>

namespace winlayer {

namespace {
constexpr uint32_t kWhite = 0x00FFFFFF;

// Adds as unsigned, where overflow wraps; in int32_t it would be undefined. 2147483647 + 1 gives
// -2147483648.
int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

PixelRect Shifted(const PixelRect& rect, int32_t dx, int32_t dy) {
    return PixelRect{WrapAdd(rect.left, dx), WrapAdd(rect.top, dy), WrapAdd(rect.right, dx), WrapAdd(rect.bottom, dy)};
}
}  // namespace

// A view's span in its owner's coordinates, kept inside the owner: false
// when nothing of it is.
bool Canvas::OwnerSpan(int32_t& y, int32_t& x0, int32_t& x1) const {
    // The row is treated as a rectangle one pixel high, so one intersection clips both directions.
    // With the origin at (10, 20), row 3 and columns 0 to 5 become row 23 and columns 10 to 15.
    // The arguments are overwritten even when the result is false, so the caller must then drop
    // the span.
    const PixelRect span = Intersect(Shifted(PixelRect{x0, y, x1, WrapAdd(y, 1)}, originX_, originY_), owner_->Bounds());
    y = span.top;
    x0 = span.left;
    x1 = span.right;
    return !span.Empty();
}

namespace {
// The sum of the pixels_ of all reservations. Moving a reservation hands its share over and leaves
// this sum as it was.
int64_t& ReservedPixels() {
    static int64_t total = 0;
    return total;
}
}  // namespace

PixelReservation& PixelReservation::operator=(PixelReservation&& other) noexcept {
    // Without this test a self-move would give the pixels back through Change(0) and lose the
    // count.
    if (this != &other) {
        Change(0);
        pixels_ = std::exchange(other.pixels_, 0);
    }
    return *this;
}

PixelReservation::~PixelReservation() {
    ReservedPixels() -= pixels_;
}

bool PixelReservation::Change(int64_t pixels) {
    // The reservation's own share is taken out first, so only the difference counts against the
    // budget. On failure neither the total nor the share has changed.
    if (ReservedPixels() - pixels_ + pixels > kBudget) {
        return false;
    }
    ReservedPixels() += pixels - pixels_;
    pixels_ = pixels;
    return true;
}

int64_t PixelReservation::Total() {
    return ReservedPixels();
}

bool Canvas::Resize(int32_t width, int32_t height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // The same size keeps pixels, uniform colour and damage as they are; negative sides have
    // already become 0.
    if (width == width_ && height == height_) {
        return true;
    }
    const int64_t count = int64_t(width) * height;
    // Both sizes are reserved until the copy is done. A canvas holding 150 Mi pixels cannot grow
    // to 160 Mi: the two need 310 Mi of the 256 Mi budget, though the new size alone would fit.
    const int64_t held = int64_t(width_) * height_;
    std::unique_ptr<PixelMemory> resized;
    if (count > 0) {
        // Old and new buffers live together while the contents are copied.
        if (count > kMaxPixels || !reservation_.Change(held + count)) {
            return false;
        }
        if (allocator_) {
            resized = allocator_(width, height);
        }
        // Reached without an allocator and also when the allocator returns null, so its failure
        // alone does not fail the resize.
        if (!resized) {
            resized = MapAnonymousPixels(width, height);
        }
        if (!resized) {
            // Gives back the new buffer's share. This lowers the total, so it cannot be refused.
            reservation_.Change(held);
            return false;
        }
        const int32_t keepWidth = memory_ ? std::min(width, width_) : 0;
        const int32_t keepHeight = memory_ ? std::min(height, height_) : 0;
        for (int32_t y = 0; y < height; ++y) {
            uint32_t* row = resized->Pixels() + int64_t(y) * resized->Stride();
            const int32_t kept = y < keepHeight ? keepWidth : 0;
            if (kept > 0) {
                std::copy_n(Row(y), kept, row);
            }
            std::fill(row + kept, row + width, kWhite);
        }
    }
    // Read before memory_ is replaced. Without an old buffer every new pixel was just filled
    // white, so the canvas starts out uniform; with one, the kept pixels can have any colour and
    // the uniform colour is forgotten.
    const bool blank = memory_ == nullptr;
    memory_ = std::move(resized);
    reservation_.Change(count > 0 ? count : 0);
    width_ = width;
    height_ = height;
    uniformColour_ = blank ? std::optional<uint32_t>(kWhite) : std::nullopt;
    drawnSinceUniform_.Clear();
    // Comes after the new width and height are stored, so that the damage covers the new size.
    DamageAll();
    return true;
}

// The owner may be a view itself: calls then pass from owner to owner, and each level adds its own
// origin.
void Canvas::ViewInto(Canvas& owner, int32_t originX, int32_t originY, int32_t width, int32_t height) {
    owner_ = &owner;
    originX_ = originX;
    originY_ = originY;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
}

std::optional<uint32_t> Canvas::Pixel(int32_t x, int32_t y) const {
    if (owner_ == nullptr) {
        return Surface::Pixel(x, y);
    }
    // Tested against the view's own size first, as the owner would answer with a neighbour's pixel
    // for a point outside the view.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return std::nullopt;
    }
    return owner_->Pixel(WrapAdd(x, originX_), WrapAdd(y, originY_));
}

void Canvas::MovePixels(const std::vector<PixelRect>& destinations, int32_t dx, int32_t dy) {
    if (owner_ != nullptr) {
        std::vector<PixelRect> shifted;
        for (const PixelRect& rect : destinations) {
            // Only the destinations are clipped to the view; the pixels they receive may come from
            // elsewhere in the owner.
            shifted.push_back(Shifted(Intersect(rect, Bounds()), originX_, originY_));
        }
        owner_->MovePixels(shifted, dx, dy);
        return;
    }
    if (!memory_) {
        return;
    }
    std::vector<PixelRect> parts;
    std::vector<uint32_t> saved;
    for (const PixelRect& rect : destinations) {
        // Inside the canvas both where the pixels go and where they come from.
        PixelRect to = Intersect(rect, Bounds());
        // A source column is the destination less dx and must lie in [0, width_). In a canvas 100
        // wide, dx = 30 leaves destinations 30 to 99 and dx = -30 leaves 0 to 69. The sums are
        // 64-bit so that a large offset cannot overflow.
        to.left = static_cast<int32_t>(std::max<int64_t>(to.left, int64_t(dx)));
        to.top = static_cast<int32_t>(std::max<int64_t>(to.top, int64_t(dy)));
        to.right = static_cast<int32_t>(std::min<int64_t>(to.right, int64_t(width_) + dx));
        to.bottom = static_cast<int32_t>(std::min<int64_t>(to.bottom, int64_t(height_) + dy));
        if (to.Empty()) {
            continue;
        }
        parts.push_back(to);
        for (int32_t y = to.top; y < to.bottom; ++y) {
            const uint32_t* from = Row(y - dy) + (to.left - dx);
            saved.insert(saved.end(), from, from + (to.right - to.left));
        }
    }
    // Writing starts only after every source row is saved, as one destination may cover another's
    // source. The saved pixels have no index, so this loop must visit parts and rows in the same
    // order as the one above.
    const uint32_t* next = saved.data();
    for (const PixelRect& to : parts) {
        for (int32_t y = to.top; y < to.bottom; ++y) {
            std::copy_n(next, to.right - to.left, MutableRow(y) + to.left);
            next += to.right - to.left;
        }
        NoteDrawn(to);
    }
}

void Canvas::Fill(const PixelRect& rect, uint32_t colour) {
    if (owner_ != nullptr) {
        owner_->Fill(Shifted(Intersect(rect, Bounds()), originX_, originY_), colour);
        return;
    }
    const PixelRect clipped = Intersect(rect, Bounds());
    if (!memory_ || clipped.Empty()) {
        return;
    }
    // The clipped rectangle lies inside the bounds, so equal areas mean the same rectangle.
    const bool wholeSurface = clipped.Area() == Bounds().Area();
    if (wholeSurface && uniformColour_ == colour) {
        // The rest of the canvas already has this colour, so only the recorded rectangles are
        // rewritten and damaged. They were clipped when recorded, and a resize clears them, so
        // they need no clipping here.
        PrepareOverwrite(drawnSinceUniform_.Rects());
        for (const PixelRect& drawn : drawnSinceUniform_.Rects()) {
            FillUnchecked(drawn, colour);
            damage_.Add(drawn);
        }
        drawnSinceUniform_.Clear();
        return;
    }
    PrepareOverwrite({&clipped, 1});
    FillUnchecked(clipped, colour);
    if (wholeSurface) {
        uniformColour_ = colour;
        drawnSinceUniform_.Clear();
    } else {
        drawnSinceUniform_.Add(clipped);
    }
    damage_.Add(clipped);
}

void Canvas::Fill(std::span<const PixelRect> clip, const PixelRect& area, uint32_t colour) {
    const PixelRect inside = Intersect(area, Bounds());
    if (owner_ == nullptr && memory_ && memory_->Held()) {
        // Held memory moves once for all of them, leaving out what they
        // write; a fill of the whole canvas knows that best itself.
        std::vector<PixelRect> overwritten;
        bool whole = false;
        for (const PixelRect& rect : clip) {
            const PixelRect part = Intersect(inside, rect);
            // One rectangle covering everything is enough to leave the preparation to the single
            // Fill, which may need to overwrite only the parts drawn since the canvas was uniform.
            whole = whole || part.Area() == Bounds().Area();
            if (!part.Empty()) {
                overwritten.push_back(part);
            }
        }
        if (!whole) {
            PrepareOverwrite(overwritten);
        }
    }
    for (const PixelRect& rect : clip) {
        Fill(Intersect(inside, rect), colour);
    }
}

// Needs memory_ to be set, which both Fill methods check. It has to run before the pixels,
// uniformColour_ or drawnSinceUniform_ change, because the hint describes the picture as it is
// before the write.
void Canvas::PrepareOverwrite(std::span<const PixelRect> rects) {
    if (memory_->Held()) {
        memory_->MoveForWriting(PictureHint{rects, uniformColour_, drawnSinceUniform_.Rects()});
    }
}

void Canvas::FillUnchecked(const PixelRect& rect, uint32_t colour) {
    for (int32_t y = rect.top; y < rect.bottom; ++y) {
        FillSpan(y, rect.left, rect.right, colour);
    }
}

void Canvas::FillSpan(int32_t y, int32_t x0, int32_t x1, uint32_t colour) {
    if (owner_ != nullptr) {
        if (OwnerSpan(y, x0, x1)) {
            owner_->FillSpan(y, x0, x1, colour);
        }
        return;
    }
    uint32_t* row = MutableRow(y);
    std::fill(row + x0, row + x1, colour);
}

void Canvas::InvertSpan(int32_t y, int32_t x0, int32_t x1) {
    if (owner_ != nullptr) {
        if (OwnerSpan(y, x0, x1)) {
            owner_->InvertSpan(y, x0, x1);
        }
        return;
    }
    uint32_t* row = MutableRow(y);
    for (int32_t x = x0; x < x1; ++x) {
        // Leaves the top byte alone, so inverting the same span twice restores it exactly.
        row[x] ^= 0x00FFFFFF;
    }
}

void Canvas::MixSpan(int32_t y, int32_t x0, int32_t x1, uint32_t colour, int rop2) {
    if (owner_ != nullptr) {
        if (OwnerSpan(y, x0, x1)) {
            owner_->MixSpan(y, x0, x1, colour, rop2);
        }
        return;
    }
    // Each bit of the table answers one pair of pen and destination bits. Operation 13 gives 0xC,
    // bits 2 and 3: the pen whatever the destination, hence a plain fill.
    const unsigned table = static_cast<unsigned>(rop2 - 1) & 0xF;
    if (table == 0xC) {
        FillSpan(y, x0, x1, colour);
        return;
    }
    const uint32_t pen = colour & 0x00FFFFFF;
    const uint32_t notPen = ~colour & 0x00FFFFFF;
    uint32_t* row = MutableRow(y);
    for (int32_t x = x0; x < x1; ++x) {
        const uint32_t dst = row[x] & 0x00FFFFFF;
        const uint32_t notDst = ~row[x] & 0x00FFFFFF;
        uint32_t out = 0;
        // Each line adds the bits where its pair occurs and the table says 1. Operation 7 gives
        // table 6, so the second and third lines apply and the result is pen XOR destination.
        out |= (table & 1) != 0 ? notPen & notDst : 0;
        out |= (table & 2) != 0 ? notPen & dst : 0;
        out |= (table & 4) != 0 ? pen & notDst : 0;
        out |= (table & 8) != 0 ? pen & dst : 0;
        row[x] = out;
    }
}

void Canvas::NoteDrawn(const PixelRect& bounds) {
    if (owner_ != nullptr) {
        owner_->NoteDrawn(Shifted(Intersect(bounds, Bounds()), originX_, originY_));
        return;
    }
    const PixelRect clipped = Intersect(bounds, Bounds());
    if (clipped.Empty()) {
        return;
    }
    // Recorded whatever colour was drawn; a shape left out here would survive the next fill with
    // the uniform colour.
    drawnSinceUniform_.Add(clipped);
    damage_.Add(clipped);
}

void Canvas::DamageAll() {
    damage_.Clear();
    damage_.Add(Bounds());
}

}  // namespace winlayer
