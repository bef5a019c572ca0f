#include "x11_presentation.h"

#include <xcb/shm.h>

#include <algorithm>
#include <cstring>

namespace winlayer::x11 {

void Presentation::Present(const Surface& backBuffer, std::span<const PixelRect> changed, bool onScreen) {
    surface_ = &backBuffer;
    for (const PixelRect& rect : changed) {
        waiting_.Add(Intersect(rect, backBuffer.Bounds()));
    }
    if (!completionDue_) {
        Send(onScreen);
    }
}

void Presentation::Completed(bool onScreen) {
    completionDue_ = false;
    Send(onScreen);
}

void Presentation::ResendWithoutShm(bool onScreen) {
    completionDue_ = false;
    staging_.reset();
    if (surface_ != nullptr) {
        waiting_.Add(surface_->Bounds());
        Send(onScreen);
    }
}

// Sends the waiting changes of a window that is on screen. Called only when
// no completion is due: the staging segment is free to rewrite.
void Presentation::Send(bool onScreen) {
    const Surface* surface = surface_;
    if (waiting_.Empty() || surface == nullptr || !surface->HasPixels() || !onScreen) {
        waiting_.Clear();
        return;
    }
    // Changes that waited may predate a resize: clip them to the buffer now.
    std::vector<PixelRect> rects;
    for (const PixelRect& rect : waiting_.Rects()) {
        if (const PixelRect inside = Intersect(rect, surface->Bounds()); !inside.Empty()) {
            rects.push_back(inside);
        }
    }
    if (rects.empty()) {
        waiting_.Clear();
        return;
    }
    if (!display_->shm || !Stage(*surface, rects)) {
        for (const PixelRect& rect : rects) {
            PutPlain(*surface, rect);
        }
    }
    waiting_.Clear();
    xcb_flush(display_->connection);
}

// Copies the rectangles into the staging segment in the screen's format and
// puts them from there; false when there is no segment for them.
bool Presentation::Stage(const Surface& surface, const std::vector<PixelRect>& rects) {
    const int32_t scale = display_->scale;
    const int bytesPerPixel = display_->format.BytesPerPixel();
    const size_t needed = LayOutStaging(rects, scale, bytesPerPixel, staged_);
    if (!MakeRoom(needed)) {
        return false;
    }
    for (size_t i = 0; i < rects.size(); ++i) {
        CopyToStaging(surface, rects[i], staged_[i]);
    }
    for (size_t i = 0; i < rects.size(); ++i) {
        const StagedImage& image = staged_[i];
        const auto width = static_cast<uint16_t>(image.width);
        const auto height = static_cast<uint16_t>(image.height);
        const bool last = i + 1 == rects.size();
        xcb_shm_put_image(display_->connection, window_, gc_, width, height, 0, 0, width, height,
                          static_cast<int16_t>(rects[i].left * scale), static_cast<int16_t>(rects[i].top * scale),
                          static_cast<uint8_t>(display_->format.depth), XCB_IMAGE_FORMAT_Z_PIXMAP, last ? 1 : 0,
                          staging_->Segment(), static_cast<uint32_t>(image.offset));
    }
    completionDue_ = !rects.empty();
    return true;
}

// One rectangle into its image in the staging segment, in the screen's
// format and scale.
void Presentation::CopyToStaging(const Surface& surface, const PixelRect& rect, const StagedImage& image) {
    const int32_t scale = display_->scale;
    const bool same = scale == 1 && display_->format.IsBackBufferLayout();
    const int32_t width = rect.right - rect.left;
    for (int32_t y = rect.top; y < rect.bottom; ++y) {
        uint8_t* first = staging_->Bytes() + image.offset + static_cast<size_t>((y - rect.top) * scale) * image.stride;
        if (same) {
            std::memcpy(first, surface.Row(y) + rect.left, static_cast<size_t>(width) * 4);
            continue;
        }
        ConvertSpan(display_->format, surface.Row(y) + rect.left, width, scale, first);
        for (int32_t copy = 1; copy < scale; ++copy) {
            std::memcpy(first + static_cast<size_t>(copy) * image.stride, first, image.stride);
        }
    }
}

// A staging segment of at least `needed` bytes. One that has been much bigger
// than the frames for a while (after a full repaint) is replaced by a small
// one, so that its memory goes back.
bool Presentation::MakeRoom(size_t needed) {
    // Beyond this PutImage sends the frame.
    constexpr size_t kLargest = size_t(1) << 30;
    constexpr size_t kSmallest = size_t(64) << 10;
    constexpr int kFramesBeforeShrinking = 50;
    if (needed > kLargest) {
        staging_.reset();
        return false;
    }
    const size_t have = staging_ ? staging_->Size() : 0;
    smallFrames_ = needed * 4 < have && have > kSmallest ? smallFrames_ + 1 : 0;
    if (have < needed || smallFrames_ > kFramesBeforeShrinking) {
        smallFrames_ = 0;
        staging_.reset();
        staging_ = ShmImage::Create(display_, std::max(needed + needed / 8, kSmallest));
    }
    return staging_ != nullptr;
}

// Without shared memory: PutImage requests, as many rows as fit in one.
void Presentation::PutPlain(const Surface& surface, const PixelRect& rect) {
    xcb_connection_t* c = display_->connection;
    const int32_t scale = display_->scale;
    const int bytesPerPixel = display_->format.BytesPerPixel();
    const size_t rowBytes = (static_cast<size_t>((rect.right - rect.left) * scale * bytesPerPixel) + 3) / 4 * 4;
    const size_t limit = static_cast<size_t>(xcb_get_maximum_request_length(c)) * 4 - 64;
    const int32_t rowsPerRequest = static_cast<int32_t>(std::max<size_t>(limit / rowBytes, 1) / scale);
    if (rowBytes * static_cast<size_t>(scale) > limit || rowsPerRequest == 0) {
        return;
    }
    std::vector<uint8_t> data;
    for (int32_t top = rect.top; top < rect.bottom; top += rowsPerRequest) {
        const int32_t bottom = std::min(rect.bottom, top + rowsPerRequest);
        data.assign(rowBytes * static_cast<size_t>((bottom - top) * scale), 0);
        for (int32_t y = top; y < bottom; ++y) {
            uint8_t* first = data.data() + static_cast<size_t>((y - top) * scale) * rowBytes;
            ConvertSpan(display_->format, surface.Row(y) + rect.left, rect.right - rect.left, scale, first);
            for (int32_t copy = 1; copy < scale; ++copy) {
                std::memcpy(first + static_cast<size_t>(copy) * rowBytes, first, rowBytes);
            }
        }
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, static_cast<uint16_t>((rect.right - rect.left) * scale),
                      static_cast<uint16_t>((bottom - top) * scale), static_cast<int16_t>(rect.left * scale),
                      static_cast<int16_t>(top * scale), 0, static_cast<uint8_t>(display_->format.depth),
                      static_cast<uint32_t>(data.size()), data.data());
    }
}

}  // namespace winlayer::x11
