// What the window manager says of the X11 host's windows through their
// properties: WM_STATE (minimised or not) and _NET_WM_STATE (maximised or
// not), read when they change and reported as Minimized, Maximized or
// Restored. The reads are answered later; their replies are looked for
// after each read of the connection, never waited on.
#pragma once

#include "x11_display.h"
#include "x11_window.h"

#include <winlayer/host.h>

#include <xcb/xcb.h>

#include <deque>
#include <span>
#include <vector>

namespace winlayer::x11 {

class WindowStateReads {
public:
    WindowStateReads(Display& display, Windows& windows) : display_(display), windows_(windows) {}

    // The property of one of the host's windows changed: read it, if it is
    // one of the two.
    void Changed(xcb_window_t window, xcb_atom_t property);
    // Turns the replies that have come into events.
    void TakeReplies(std::vector<HostEvent>& events);

private:
    struct Read {
        unsigned sequence;
        xcb_window_t window;
        xcb_atom_t property;
    };

    void OnReply(const Read& read, xcb_get_property_reply_t& reply, std::vector<HostEvent>& events);
    void OnWmState(NativeWindow& window, uint32_t state, std::vector<HostEvent>& events);
    void OnNetWmState(NativeWindow& window, std::span<const uint32_t> states, std::vector<HostEvent>& events);

    Display& display_;
    Windows& windows_;
    std::deque<Read> reads_;
};

}  // namespace winlayer::x11
