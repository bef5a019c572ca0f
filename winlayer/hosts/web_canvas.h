// What the web page shows of one of the layer's windows: its canvas's
// pixels in the canvas's byte order, and for a window whose frame the host
// draws (a message box's), the frame's picture (WindowFrame) round the back
// buffer, so that the canvas is the window's outer size.
#pragma once

#include <winlayer/host.h>
#include <winlayer/window_frame.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace winlayer::web {

class WebCanvas {
public:
    // `window`: the page's name for the canvas; `frame`: null for a canvas
    // that is the client area alone.
    WebCanvas(HostWindow window, std::unique_ptr<WindowFrame> frame, std::string title);

    FrameEdges Edges() const;
    // The canvas's size for a client area of `client`.
    ClientSize Outer(ClientSize client) const;

    // Puts the changed rectangles of the back buffer into the canvas, and
    // the frame where it changed; all of it when the size changed.
    void Present(const Surface& backBuffer, std::span<const PixelRect> changed);

    // Shows the frame's button `pressed` pushed in (Client for none).
    void PressFrame(FramePart pressed);

    // The frame's part under (x, y) of the canvas, for the client size
    // presented last; Client without a frame.
    FramePart PartAt(int32_t x, int32_t y) const;

private:
    // Paints the frame anew when what it shows changed, and puts it.
    void ShowFrame(bool force);
    // Puts `rect` of the canvas's pixels (canvas coordinates) into the canvas.
    void Put(const PixelRect& rect);

    HostWindow window_;
    std::unique_ptr<WindowFrame> frame_;
    std::string title_;
    FramePart pressed_ = FramePart::Client;
    ClientSize client_{-1, -1};
    int32_t width_ = 0;  // the canvas's backing store
    int32_t height_ = 0;
    // The canvas as presented, R, G, B, A bytes.
    std::vector<uint32_t> pixels_;
};

}  // namespace winlayer::web
