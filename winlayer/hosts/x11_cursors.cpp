#include "x11_cursors.h"

#include <cstring>

namespace winlayer::x11 {

namespace {

// The cursor font's glyph for each shape but Hidden, in CursorShape's order
// (X11/cursorfont.h: left_ptr, xterm, watch, crosshair, sb_up_arrow,
// bottom_right_corner, bottom_left_corner, sb_h_double_arrow,
// sb_v_double_arrow, fleur, X_cursor, hand2, watch, question_arrow). A
// glyph's mask is the glyph after it.
constexpr uint16_t kGlyphs[] = {68, 152, 150, 34, 114, 14, 12, 108, 116, 52, 0, 60, 150, 92};

}  // namespace

Cursors::~Cursors() {
    for (const xcb_cursor_t cursor : made_) {
        if (cursor != 0) {
            xcb_free_cursor(c_, cursor);
        }
    }
    if (font_ != 0) {
        xcb_close_font(c_, font_);
    }
}

xcb_cursor_t Cursors::For(CursorShape shape) {
    xcb_cursor_t& cursor = made_[static_cast<size_t>(shape)];
    if (cursor != 0) {
        return cursor;
    }
    cursor = xcb_generate_id(c_);
    if (shape == CursorShape::Hidden) {
        const xcb_pixmap_t empty = xcb_generate_id(c_);
        xcb_create_pixmap(c_, 1, empty, root_, 1, 1);
        xcb_create_cursor(c_, cursor, empty, empty, 0, 0, 0, 0, 0, 0, 0, 0);
        xcb_free_pixmap(c_, empty);
        return cursor;
    }
    if (font_ == 0) {
        font_ = xcb_generate_id(c_);
        const char* name = "cursor";
        xcb_open_font(c_, font_, static_cast<uint16_t>(std::strlen(name)), name);
    }
    const uint16_t glyph = kGlyphs[static_cast<size_t>(shape)];
    xcb_create_glyph_cursor(c_, cursor, font_, font_, glyph, static_cast<uint16_t>(glyph + 1), 0, 0, 0, 0xFFFF, 0xFFFF,
                            0xFFFF);
    return cursor;
}

void Cursors::Show(xcb_window_t window, CursorShape shape) {
    const uint32_t cursor = For(shape);
    xcb_change_window_attributes(c_, window, XCB_CW_CURSOR, &cursor);
    xcb_flush(c_);
}

}  // namespace winlayer::x11
