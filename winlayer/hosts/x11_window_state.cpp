/*
 * Turns WM_STATE and _NET_WM_STATE changes into events without waiting for the server. Changed
 * sends a property request and queues its sequence number; TakeReplies takes finished replies from
 * the front of that queue and passes them to the handler for their property. The handlers compare
 * each answer with the NativeWindow's iconic and maximized flags, so a repeated state gives no
 * event.
 */
#include "x11_window_state.h"

#include <xcb/xcbext.h>

#include <algorithm>
#include <cstdlib>

namespace winlayer::x11 {

void WindowStateReads::Changed(xcb_window_t window, xcb_atom_t property) {
    if (property != display_.atoms.wmState && property != display_.atoms.netWmState) {
        return;
    }
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(display_.connection, 0, window, property, XCB_ATOM_ANY, 0, 64);
    reads_.push_back(Read{cookie.sequence, window, property});
    // Nothing waits for this reply, so the request has to be pushed out now.
    xcb_flush(display_.connection);
}

void WindowStateReads::TakeReplies(std::vector<HostEvent>& events) {
    while (!reads_.empty()) {
        const Read read = reads_.front();
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        // Replies come in request order, so when the first has not arrived none behind it has
        // either.
        if (xcb_poll_for_reply(display_.connection, read.sequence, &reply, &error) == 0) {
            return;
        }
        reads_.pop_front();
        std::free(error);
        // A failed request, such as one for a destroyed window, has an error and no reply; it is
        // dropped.
        if (reply != nullptr) {
            OnReply(read, *static_cast<xcb_get_property_reply_t*>(reply), events);
            std::free(reply);
        }
    }
}

void WindowStateReads::OnReply(const Read& read, xcb_get_property_reply_t& reply, std::vector<HostEvent>& events) {
    NativeWindow* window = windows_.Find(read.window);
    // The window may have been closed since the request, and a property that does not exist has
    // format 0.
    if (window == nullptr || reply.format != 32) {
        return;
    }
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(&reply));
    const int count = xcb_get_property_value_length(&reply) / 4;
    if (read.property == display_.atoms.wmState && count >= 1) {
        OnWmState(*window, values[0], events);
    } else if (read.property == display_.atoms.netWmState) {
        OnNetWmState(*window, std::span<const uint32_t>(values, static_cast<size_t>(std::max(count, 0))), events);
    }
}

void WindowStateReads::OnWmState(NativeWindow& window, uint32_t state, std::vector<HostEvent>& events) {
    // Any WM_STATE value ends the wait for the map, so RepeatUnansweredMaps leaves the window
    // alone.
    window.mapAskedAt.reset();
    const bool iconic = state == kIconicState;
    if (iconic != window.iconic) {
        window.iconic = iconic;
        events.push_back(SizedEvent(window, iconic ? HostEvent::Kind::Minimized
                                                   : (window.maximized ? HostEvent::Kind::Maximized
                                                                       : HostEvent::Kind::Restored)));
    }
}

// Maximised is both maximised states at once.
void WindowStateReads::OnNetWmState(NativeWindow& window, std::span<const uint32_t> states,
                                    std::vector<HostEvent>& events) {
    bool vertical = false;
    bool horizontal = false;
    for (const uint32_t state : states) {
        vertical = vertical || state == display_.atoms.netWmStateMaximizedVert;
        horizontal = horizontal || state == display_.atoms.netWmStateMaximizedHorz;
    }
    const bool maximized = vertical && horizontal;
    if (maximized != window.maximized) {
        window.maximized = maximized;
        // While minimised only the flag changes; OnWmState then reports Maximized or Restored when
        // the window comes back.
        if (!window.iconic) {
            events.push_back(SizedEvent(window, maximized ? HostEvent::Kind::Maximized : HostEvent::Kind::Restored));
        }
    }
}

}  // namespace winlayer::x11
