// The X11 host's pointer shapes: the X server's standard cursor font, whose
// glyphs the cursor themes also name, made once per shape and freed with
// the host; Hidden is a cursor of one transparent pixel.
#pragma once

#include <winlayer/host.h>

#include <xcb/xcb.h>

#include <array>
#include <cstddef>

namespace winlayer::x11 {

class Cursors {
public:
    Cursors(xcb_connection_t* connection, xcb_window_t root) : c_(connection), root_(root) {}
    ~Cursors();
    Cursors(const Cursors&) = delete;
    Cursors& operator=(const Cursors&) = delete;

    // Shows the shape over the window.
    void Show(xcb_window_t window, CursorShape shape);

private:
    xcb_cursor_t For(CursorShape shape);

    xcb_connection_t* c_;
    xcb_window_t root_;
    xcb_font_t font_ = 0;
    std::array<xcb_cursor_t, static_cast<size_t>(CursorShape::Hidden) + 1> made_{};
};

}  // namespace winlayer::x11
