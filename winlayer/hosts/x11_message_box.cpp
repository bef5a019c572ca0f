/*
 * Runs a modal box with its own event loop on the display's shared connection. The text is split
 * into lines, the layout is computed from them once, and drawing and click tests both use that
 * layout, so the button is hit where it is drawn. The loop blocks in poll(), answers the box's own
 * events and passes the others on, until the box is answered, a close signal comes or the
 * connection fails.
 */
#include "x11_message_box.h"

#include <winlayer/close_signals.h>

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace winlayer::x11 {

namespace {

// The "fixed" font's cell; the box is laid out on it.
constexpr int kCharWidth = 6;
constexpr int kLineHeight = 13;
constexpr int kMargin = 16;
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 22;

// Splits at newlines. There is at least one line, even for an empty text, and a trailing newline
// adds an empty one: "a\n" gives "a" and "". The text must not be null.
std::vector<std::string> Lines(const char* text) {
    std::vector<std::string> lines(1);
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += *c;
        }
    }
    return lines;
}

struct Layout {
    int width;
    int height;
    int buttonX;
    int buttonY;
};

// Stacks margin, text, margin, button, margin, with the button centred. One line of 5 characters
// is 30 pixels wide, less than the button, so the box is 60 + 32 = 92 wide and 13 + 22 + 48 = 83
// high, with the button at 16, 45.
Layout LayOut(const std::vector<std::string>& lines) {
    size_t longest = 0;
    for (const std::string& line : lines) {
        longest = std::max(longest, line.size());
    }
    // Only the size is capped, at 200 characters by 60 lines, which keeps the box within 1232 x
    // 850 pixels; a longer line runs past the right edge.
    const int textWidth = static_cast<int>(std::min<size_t>(longest, 200)) * kCharWidth;
    const int width = std::max(textWidth, kButtonWidth) + 2 * kMargin;
    const int textHeight = static_cast<int>(std::min<size_t>(lines.size(), 60)) * kLineHeight;
    const int height = textHeight + kButtonHeight + 3 * kMargin;
    return {width, height, (width - kButtonWidth) / 2, textHeight + 2 * kMargin};
}

void Draw(Display& display, xcb_window_t window, xcb_gcontext_t gc, const std::vector<std::string>& lines,
          const Layout& layout) {
    xcb_connection_t* c = display.connection;
    // Text is placed by its baseline, taken as 3 pixels above the bottom of the cell: 26 for the
    // first line.
    int y = kMargin + kLineHeight - 3;
    for (const std::string& line : lines) {
        // The request carries the length in one byte, so a line is cut at 255 characters.
        const auto length = static_cast<uint8_t>(std::min<size_t>(line.size(), 255));
        xcb_image_text_8(c, length, window, gc, static_cast<int16_t>(kMargin), static_cast<int16_t>(y), line.c_str());
        y += kLineHeight;
    }
    const xcb_rectangle_t button{static_cast<int16_t>(layout.buttonX), static_cast<int16_t>(layout.buttonY),
                                 kButtonWidth, kButtonHeight};
    xcb_poly_rectangle(c, window, gc, 1, &button);
    xcb_image_text_8(c, 2, window, gc, static_cast<int16_t>(layout.buttonX + (kButtonWidth - 2 * kCharWidth) / 2),
                     static_cast<int16_t>(layout.buttonY + 15), "OK");
    xcb_flush(c);
}

// Left and top edges count as inside, right and bottom do not: with buttonX 16, x from 16 to 75
// hits.
bool OnButton(const Layout& layout, int x, int y) {
    return x >= layout.buttonX && x < layout.buttonX + kButtonWidth && y >= layout.buttonY &&
           y < layout.buttonY + kButtonHeight;
}

// The box's window, titled, with the window manager's close button, and the
// font and graphics context its text is drawn with.
struct Box {
    xcb_window_t window;
    xcb_font_t font;
    xcb_gcontext_t gc;
};

Box OpenBox(Display& display, const char* caption, const Layout& layout) {
    xcb_connection_t* c = display.connection;
    const xcb_screen_t* screen = display.screen;
    const xcb_window_t window = xcb_generate_id(c);
    // The server reads the values in ascending order of their mask bits: background, event mask,
    // colormap. A new attribute must be inserted at its bit's place.
    const uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_KEY_PRESS |
                                                        XCB_EVENT_MASK_BUTTON_PRESS, display.colormap};
    xcb_create_window(c, screen->root_depth, window, screen->root, 0, 0, static_cast<uint16_t>(layout.width),
                      static_cast<uint16_t>(layout.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK | XCB_CW_COLORMAP, values);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, display.atoms.netWmName, display.atoms.utf8String, 8,
                        static_cast<uint32_t>(std::strlen(caption)), caption);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(std::strlen(caption)), caption);
    // With this protocol announced, the close button arrives as a client message that OnBoxEvent
    // can answer, instead of the window manager cutting the connection.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, display.atoms.wmProtocols, XCB_ATOM_ATOM, 32, 1,
                        &display.atoms.wmDeleteWindow);
    const xcb_font_t font = xcb_generate_id(c);
    xcb_open_font(c, font, 5, "fixed");
    const xcb_gcontext_t gc = xcb_generate_id(c);
    const uint32_t gcValues[] = {screen->black_pixel, screen->white_pixel, font};
    xcb_create_gc(c, gc, window, XCB_GC_FOREGROUND | XCB_GC_BACKGROUND | XCB_GC_FONT, gcValues);
    xcb_map_window(c, window);
    // Sent now, because the caller sleeps in poll() next and the box would otherwise not appear.
    xcb_flush(c);
    return Box{window, font, gc};
}

void CloseBox(Display& display, const Box& box) {
    xcb_free_gc(display.connection, box.gc);
    xcb_close_font(display.connection, box.font);
    xcb_destroy_window(display.connection, box.window);
    xcb_flush(display.connection);
}

// One event for the box: it is drawn on exposure, and a key, a click on OK
// or the close button answer it (`open` becomes false). False for another
// window's event.
bool OnBoxEvent(Display& display, const Box& box, const std::vector<std::string>& lines, const Layout& layout,
                const xcb_generic_event_t* event, bool& open) {
    // The top bit marks events sent by another client, as the window manager's close message is;
    // it is masked off so that they match their type.
    const uint8_t type = event->response_type & 0x7F;
    if (type == XCB_EXPOSE && reinterpret_cast<const xcb_expose_event_t*>(event)->window == box.window) {
        Draw(display, box.window, box.gc, lines, layout);
    } else if (type == XCB_KEY_PRESS && reinterpret_cast<const xcb_key_press_event_t*>(event)->event == box.window) {
        open = false;
    } else if (type == XCB_BUTTON_PRESS &&
               reinterpret_cast<const xcb_button_press_event_t*>(event)->event == box.window) {
        const auto* press = reinterpret_cast<const xcb_button_press_event_t*>(event);
        // A press of any mouse button counts, and one outside OK leaves the box open.
        open = !OnButton(layout, press->event_x, press->event_y);
    } else if (type == XCB_CLIENT_MESSAGE &&
               reinterpret_cast<const xcb_client_message_event_t*>(event)->window == box.window) {
        open = reinterpret_cast<const xcb_client_message_event_t*>(event)->data.data32[0] !=
               display.atoms.wmDeleteWindow;
    } else {
        return false;
    }
    return true;
}

}  // namespace

void RunMessageBox(Display& display, const char* caption, const char* text,
                   const std::function<void(xcb_generic_event_t*)>& keep) {
    xcb_connection_t* c = display.connection;
    const std::vector<std::string> lines = Lines(text);
    const Layout layout = LayOut(lines);
    const Box box = OpenBox(display, caption, layout);
    for (bool open = true; open && !xcb_connection_has_error(c);) {
        pollfd fds[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {CloseSignalFd(), POLLIN, 0}};
        // An interrupted wait is simply repeated, after the loop has checked the connection again.
        if (poll(fds, fds[1].fd >= 0 ? 2 : 1, -1) < 0) {
            continue;
        }
        if (fds[1].revents != 0) {
            // A close signal ends the box and stays for the main loop.
            break;
        }
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        // One read of the socket, then whatever it queued. Once the box is answered nothing more
        // is taken, so later events stay in xcb's queue for the next reader.
        for (; event != nullptr; event = open ? xcb_poll_for_queued_event(c) : nullptr) {
            if (OnBoxEvent(display, box, lines, layout, event, open)) {
                std::free(event);
            } else {
                // Ownership goes with the event: `keep` must free it or store it, as it is not
                // freed here.
                keep(event);
            }
        }
    }
    CloseBox(display, box);
}

}  // namespace winlayer::x11
