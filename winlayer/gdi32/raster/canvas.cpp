#include "canvas.h"

#include <algorithm>
#include <cstring>

namespace winlayer {

namespace {
constexpr uint32_t kWhite = 0x00FFFFFF;
}  // namespace

namespace {
int64_t& ReservedPixels() {
    static int64_t total = 0;
    return total;
}
}  // namespace

PixelReservation& PixelReservation::operator=(PixelReservation&& other) noexcept {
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
    if (width == width_ && height == height_) {
        return true;
    }
    const int64_t count = int64_t(width) * height;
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
        if (!resized) {
            resized = MapAnonymousPixels(width, height);
        }
        if (!resized) {
            reservation_.Change(held);
            return false;
        }
        uint32_t* pixels = resized->Pixels();
        std::fill_n(pixels, count, kWhite);
        const int32_t keepWidth = std::min(width, width_);
        const int32_t keepHeight = std::min(height, height_);
        for (int32_t y = 0; pixels_ != nullptr && y < keepHeight; ++y) {
            std::copy_n(Row(y), keepWidth, pixels + int64_t(y) * width);
        }
    }
    const bool blank = pixels_ == nullptr;
    memory_ = std::move(resized);
    reservation_.Change(count > 0 ? count : 0);
    pixels_ = memory_ ? memory_->Pixels() : nullptr;
    width_ = width;
    height_ = height;
    uniformColour_ = blank ? std::optional<uint32_t>(kWhite) : std::nullopt;
    drawnSinceUniform_.Clear();
    DamageAll();
    return true;
}

void Canvas::Fill(const PixelRect& rect, uint32_t colour) {
    const PixelRect clipped = Intersect(rect, Bounds());
    if (!pixels_ || clipped.Empty()) {
        return;
    }
    const bool wholeSurface = clipped.Area() == Bounds().Area();
    if (wholeSurface && uniformColour_ == colour) {
        for (const PixelRect& drawn : drawnSinceUniform_.Rects()) {
            FillUnchecked(drawn, colour);
            damage_.Add(drawn);
        }
        drawnSinceUniform_.Clear();
        return;
    }
    FillUnchecked(clipped, colour);
    if (wholeSurface) {
        uniformColour_ = colour;
        drawnSinceUniform_.Clear();
    } else {
        drawnSinceUniform_.Add(clipped);
    }
    damage_.Add(clipped);
}

void Canvas::FillUnchecked(const PixelRect& rect, uint32_t colour) {
    for (int32_t y = rect.top; y < rect.bottom; ++y) {
        FillSpan(y, rect.left, rect.right, colour);
    }
}

void Canvas::FillSpan(int32_t y, int32_t x0, int32_t x1, uint32_t colour) {
    std::fill(pixels_ + int64_t(y) * width_ + x0, pixels_ + int64_t(y) * width_ + x1, colour);
}

void Canvas::InvertSpan(int32_t y, int32_t x0, int32_t x1) {
    uint32_t* row = pixels_ + int64_t(y) * width_;
    for (int32_t x = x0; x < x1; ++x) {
        row[x] ^= 0x00FFFFFF;
    }
}

void Canvas::MixSpan(int32_t y, int32_t x0, int32_t x1, uint32_t colour, int rop2) {
    const unsigned table = static_cast<unsigned>(rop2 - 1) & 0xF;
    if (table == 0xC) {
        FillSpan(y, x0, x1, colour);
        return;
    }
    const uint32_t pen = colour & 0x00FFFFFF;
    const uint32_t notPen = ~colour & 0x00FFFFFF;
    uint32_t* row = pixels_ + int64_t(y) * width_;
    for (int32_t x = x0; x < x1; ++x) {
        const uint32_t dst = row[x] & 0x00FFFFFF;
        const uint32_t notDst = ~row[x] & 0x00FFFFFF;
        uint32_t out = 0;
        out |= (table & 1) != 0 ? notPen & notDst : 0;
        out |= (table & 2) != 0 ? notPen & dst : 0;
        out |= (table & 4) != 0 ? pen & notDst : 0;
        out |= (table & 8) != 0 ? pen & dst : 0;
        row[x] = out;
    }
}

void Canvas::NoteDrawn(const PixelRect& bounds) {
    const PixelRect clipped = Intersect(bounds, Bounds());
    if (clipped.Empty()) {
        return;
    }
    drawnSinceUniform_.Add(clipped);
    damage_.Add(clipped);
}

void Canvas::MoveIn(const PixelRect& destination, int32_t dx, int32_t dy) {
    // The source rectangle is the destination moved back by (dx, dy), in
    // 64 bits so that no offset overflows; only pixels whose source lies
    // inside the canvas are copied.
    const int64_t left = std::max<int64_t>({destination.left, 0, int64_t(dx)});
    const int64_t top = std::max<int64_t>({destination.top, 0, int64_t(dy)});
    const int64_t right = std::min<int64_t>({destination.right, width_, int64_t(width_) + dx});
    const int64_t bottom = std::min<int64_t>({destination.bottom, height_, int64_t(height_) + dy});
    if (!pixels_ || left >= right || top >= bottom) {
        return;
    }
    // Rows in the order that reads each source row before it is written;
    // within a row memmove allows the overlap.
    const auto moveRow = [&](int64_t y) {
        const uint32_t* from = pixels_ + (y - dy) * width_ + (left - dx);
        std::memmove(pixels_ + y * width_ + left, from, size_t(right - left) * sizeof(uint32_t));
    };
    if (dy > 0) {
        for (int64_t y = bottom - 1; y >= top; --y) {
            moveRow(y);
        }
    } else {
        for (int64_t y = top; y < bottom; ++y) {
            moveRow(y);
        }
    }
    NoteDrawn(PixelRect{int32_t(left), int32_t(top), int32_t(right), int32_t(bottom)});
}

void Canvas::DamageAll() {
    damage_.Clear();
    damage_.Add(Bounds());
}

}  // namespace winlayer
