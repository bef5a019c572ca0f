// The X11 host's input and window events: each event from the server goes
// to the handler of its type, which updates the window it is for and
// appends what the layer must hear. Events for windows that are not the
// host's are dropped.
//
// Keys go through x11_keyboard.h; the left button and motion come in client
// coordinates; the window manager's configure notices give moves and size
// changes; WM_DELETE_WINDOW is a close request and _NET_WM_PING is
// answered; an exposure is reported unless a size change in the same batch
// repaints everything anyway; MIT-SHM completions free a window's staging
// segment, and a MIT-SHM error turns presentation over to PutImage.
#pragma once

#include "x11_display.h"
#include "x11_window.h"
#include "x11_window_state.h"

#include <winlayer/host.h>

#include "event_clock.h"

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <functional>
#include <vector>

namespace winlayer::x11 {

class EventTranslation {
public:
    // `now` is the host's clock.
    EventTranslation(Display& display, Windows& windows, std::function<uint64_t()> now)
        : display_(display), windows_(windows), stateReads_(display, windows), now_(std::move(now)) {}

    // Translates the event and frees it.
    void Translate(xcb_generic_event_t* event, std::vector<HostEvent>& events);
    // The window manager's answers about window states that have come.
    void TakeReplies(std::vector<HostEvent>& events) { stateReads_.TakeReplies(events); }

private:
    void OnError(const xcb_generic_error_t& error);
    void OnCompletion(const xcb_shm_completion_event_t& completion);
    void OnExpose(const xcb_expose_event_t& expose, std::vector<HostEvent>& events);
    void OnConfigure(const xcb_configure_notify_event_t& configure, std::vector<HostEvent>& events);
    void OnMap(const xcb_map_notify_event_t& map);
    void OnUnmap(const xcb_unmap_notify_event_t& unmap);
    void OnPropertyChange(const xcb_property_notify_event_t& property);
    void OnClientMessage(const xcb_client_message_event_t& message, std::vector<HostEvent>& events);
    void OnKey(const xcb_key_press_event_t& key, bool press, std::vector<HostEvent>& events);
    void OnButton(const xcb_button_press_event_t& button, bool press, std::vector<HostEvent>& events);
    void OnMotion(const xcb_motion_notify_event_t& motion, std::vector<HostEvent>& events);
    void OnFocusOut(const xcb_focus_out_event_t& focus, std::vector<HostEvent>& events);

    Display& display_;
    Windows& windows_;
    WindowStateReads stateReads_;
    std::function<uint64_t()> now_;
    EventClock eventClock_;  // the server's timestamps on the host's clock
};

}  // namespace winlayer::x11
