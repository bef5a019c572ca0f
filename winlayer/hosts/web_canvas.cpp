// WebCanvas: presentation into one of the page's canvases. Only the changed
// rectangles of the back buffer (0x00RRGGBB words) are converted to RGBA
// bytes with alpha 255, into one canvas-sized copy in wasm memory, and each
// rectangle of that copy is put into the canvas with putImageData through
// one ImageData over it; the canvas's backing store is the window's size,
// so a size change redraws the whole canvas once. The frame's picture has
// the rows above the client area, one row beside it and the rows below; it
// is converted and put only when it changes.
#include "web_canvas.h"

#include <emscripten.h>

#include <algorithm>

EM_JS(void, winlayer_web_set_backing_size, (int window, int width, int height),
      { WinlayerWeb.setBackingSize(window, width, height); });
EM_JS(void, winlayer_web_put,
      (int window, const uint32_t* pixels, int canvasWidth, int canvasHeight, int left, int top, int width,
       int height),
      { WinlayerWeb.put(window, pixels, canvasWidth, canvasHeight, left, top, width, height); });

namespace winlayer::web {

namespace {

// 0x00RRGGBB words, as they lie in memory (B, G, R, 0), to the canvas's
// R, G, B, A bytes with A = 255.
uint32_t CanvasPixel(uint32_t pixel) {
    return 0xFF000000u | ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}

}  // namespace

WebCanvas::WebCanvas(HostWindow window, std::unique_ptr<WindowFrame> frame, std::string title)
    : window_(window), frame_(std::move(frame)), title_(std::move(title)) {}

FrameEdges WebCanvas::Edges() const {
    return frame_ != nullptr ? frame_->Edges(false) : FrameEdges{};
}

ClientSize WebCanvas::Outer(ClientSize client) const {
    const FrameEdges e = Edges();
    return ClientSize{client.width + e.left + e.right, client.height + e.top + e.bottom};
}

void WebCanvas::Present(const Surface& backBuffer, std::span<const PixelRect> changed) {
    if (!backBuffer.HasPixels()) {
        return;
    }
    const FrameEdges e = Edges();
    const bool resized = backBuffer.Width() != client_.width || backBuffer.Height() != client_.height;
    if (resized) {
        // A new backing store starts blank: all of it is drawn once.
        client_ = ClientSize{backBuffer.Width(), backBuffer.Height()};
        const ClientSize outer = Outer(client_);
        width_ = outer.width;
        height_ = outer.height;
        winlayer_web_set_backing_size(static_cast<int>(window_), width_, height_);
        pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
        changed = {};
    }
    const PixelRect whole = backBuffer.Bounds();
    const auto copy = [&](const PixelRect& area) {
        const PixelRect rect = Intersect(area, whole);
        if (rect.Empty()) {
            return;
        }
        const int32_t width = rect.right - rect.left;
        for (int32_t y = rect.top; y < rect.bottom; ++y) {
            const uint32_t* row = backBuffer.Row(y) + rect.left;
            std::transform(row, row + width,
                           pixels_.data() + static_cast<size_t>(y + e.top) * width_ + rect.left + e.left, CanvasPixel);
        }
        Put(PixelRect{rect.left + e.left, rect.top + e.top, rect.right + e.left, rect.bottom + e.top});
    };
    if (resized) {
        copy(whole);
    }
    for (const PixelRect& rect : changed) {
        copy(rect);
    }
    ShowFrame(resized);
}

void WebCanvas::PressFrame(FramePart pressed) {
    pressed_ = pressed;
    ShowFrame(false);
}

FramePart WebCanvas::PartAt(int32_t x, int32_t y) const {
    return frame_ != nullptr && client_.width >= 0 ? frame_->PartAt(x, y, client_.width, client_.height, false)
                                                   : FramePart::Client;
}

void WebCanvas::ShowFrame(bool force) {
    if (frame_ == nullptr || client_.width < 0) {
        return;
    }
    const bool repainted = frame_->Update(client_.width, title_, true, false, pressed_);
    const Surface& picture = frame_->Picture();
    const FrameEdges e = Edges();
    if (!(repainted || force) || picture.Width() != width_ || picture.Height() != e.top + 1 + e.bottom) {
        return;
    }
    const int32_t clientBottom = e.top + client_.height;
    const auto copy = [&](int32_t y, int32_t from, int32_t x0, int32_t x1) {
        const uint32_t* row = picture.Row(from);
        std::transform(row + x0, row + x1, pixels_.data() + static_cast<size_t>(y) * width_ + x0, CanvasPixel);
    };
    for (int32_t y = 0; y < height_; ++y) {
        if (y < e.top || y >= clientBottom) {
            copy(y, y < e.top ? y : y - client_.height + 1, 0, width_);
        } else {
            copy(y, e.top, 0, e.left);
            copy(y, e.top, width_ - e.right, width_);
        }
    }
    Put(PixelRect{0, 0, width_, e.top});
    Put(PixelRect{0, e.top, e.left, clientBottom});
    Put(PixelRect{width_ - e.right, e.top, width_, clientBottom});
    Put(PixelRect{0, clientBottom, width_, height_});
}

void WebCanvas::Put(const PixelRect& rect) {
    if (rect.Empty()) {
        return;
    }
    winlayer_web_put(static_cast<int>(window_), pixels_.data(), width_, height_, rect.left, rect.top,
                     rect.right - rect.left, rect.bottom - rect.top);
}

}  // namespace winlayer::web
