// A message box's window on the web page: its canvas with the dialog frame
// and caption drawn round the client area (WebCanvas), where the page
// shows it, and the left button on its frame. The page centres the canvas
// where the layer first placed the box and moves it from there as far as
// the layer's window has moved; pointer positions come from where the
// canvas lies centred, so that they stay right while a move is on its way
// to the page.
#pragma once

#include "web_canvas.h"

#include <winlayer/host.h>

#include <string>
#include <vector>

namespace winlayer::web {

class WebBox {
public:
    WebBox(HostWindow window, ClientSize client, std::string title);

    WebCanvas& Canvas() { return canvas_; }
    ClientSize Client() const { return client_; }
    ClientSize Outer() const { return canvas_.Outer(client_); }

    // The layer put the client area at `client` on its screen.
    void Place(const PixelRect& client);

    // A pointer event at (x, y) from where the canvas lies centred. The
    // frame takes the left button on the close button (pushed in while the
    // pointer is on it; a release there asks to close the box, in `events`)
    // and on the caption (which drags the box: the layer hears it moved)
    // and ignores the rest of it; the client area gets the rest, and the
    // moves and release of a press there wherever the pointer is. True,
    // with (x, y) made client coordinates, for an event the client area
    // gets.
    bool Pointer(HostEvent& event, std::vector<HostEvent>& events);

private:
    // Has the page put the canvas at its size and offset from centred.
    void Show();
    // Moves the box with the pointer held on its caption, now at (x, y).
    void Drag(int32_t x, int32_t y, std::vector<HostEvent>& events);

    HostWindow window_;
    WebCanvas canvas_;
    ClientSize client_;
    // The client area on the layer's screen, first and now.
    bool placed_ = false;
    int32_t firstLeft_ = 0;
    int32_t firstTop_ = 0;
    int32_t left_ = 0;
    int32_t top_ = 0;
    // The frame's part the left button went down on, else Client: the
    // close button, or the caption while it drags the box.
    FramePart held_ = FramePart::Client;
    // Where the caption was grabbed (from centred) and the client area then.
    int32_t grabX_ = 0;
    int32_t grabY_ = 0;
    int32_t grabLeft_ = 0;
    int32_t grabTop_ = 0;
    // The left button went down in the client area.
    bool clientHeld_ = false;
};

}  // namespace winlayer::web
