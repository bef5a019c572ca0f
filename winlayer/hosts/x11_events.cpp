/*
 * Turns the X server's events into HostEvents for the program. Translate picks a handler by event
 * type; the handler looks the window up, updates its record or the keyboard, and appends to the
 * caller's vector what the program should hear. Window lookups that find nothing end the handling,
 * so late events for a window that is gone do no harm. Positions and sizes are divided by the
 * display's scale on the way. The vector is also read back: exposures and size changes depend on
 * what the batch already holds, so one batch should share one vector.
 */
#include "x11_events.h"

#include <algorithm>
#include <cstdlib>

namespace winlayer::x11 {

namespace {

// The server's events as the handlers take them.
template <typename Event>
const Event& As(const xcb_generic_event_t* event) {
    // Valid only for the struct that belongs to the event's type, which the dispatch in Translate
    // has to ensure.
    return *reinterpret_cast<const Event*>(event);
}

}  // namespace

// Takes ownership of the event and frees it at the end, so handlers must copy whatever they want
// to keep.
void EventTranslation::Translate(xcb_generic_event_t* event, std::vector<HostEvent>& events) {
    // The top bit marks an event sent by another client. Without the mask, a window manager's
    // ConfigureNotify would arrive as 150 (128 + 22) and match no case.
    const uint8_t type = event->response_type & 0x7F;
    // This number is known only at run time, so it cannot be a case label. The shm test matters
    // too: without the extension the stored number is 0, which would catch the server's errors.
    if (type == display_.shmCompletionEvent && display_.shm) {
        OnCompletion(As<xcb_shm_completion_event_t>(event));
    } else {
        switch (type) {
        case 0: OnError(As<xcb_generic_error_t>(event)); break;
        case XCB_EXPOSE: OnExpose(As<xcb_expose_event_t>(event), events); break;
        case XCB_CONFIGURE_NOTIFY: OnConfigure(As<xcb_configure_notify_event_t>(event), events); break;
        case XCB_MAP_NOTIFY: OnMap(As<xcb_map_notify_event_t>(event)); break;
        case XCB_UNMAP_NOTIFY: OnUnmap(As<xcb_unmap_notify_event_t>(event)); break;
        case XCB_PROPERTY_NOTIFY: OnPropertyChange(As<xcb_property_notify_event_t>(event)); break;
        case XCB_CLIENT_MESSAGE: OnClientMessage(As<xcb_client_message_event_t>(event), events); break;
        case XCB_KEY_PRESS: OnKey(As<xcb_key_press_event_t>(event), true, events); break;
        case XCB_KEY_RELEASE: OnKey(As<xcb_key_release_event_t>(event), false, events); break;
        case XCB_BUTTON_PRESS: OnButton(As<xcb_button_press_event_t>(event), true, events); break;
        case XCB_BUTTON_RELEASE: OnButton(As<xcb_button_release_event_t>(event), false, events); break;
        case XCB_MOTION_NOTIFY: OnMotion(As<xcb_motion_notify_event_t>(event), events); break;
        case XCB_FOCUS_OUT: OnFocusOut(As<xcb_focus_out_event_t>(event), events); break;
        default: break;
        }
    }
    std::free(event);
}

// A server that cannot attach our segments: show by PutImage, and send
// everything again.
void EventTranslation::OnError(const xcb_generic_error_t& error) {
    // Clearing shm first makes the switch happen once; errors from SHM requests already on their
    // way then fail this test and are ignored.
    if (error.major_code == display_.shmMajorOpcode && display_.shm) {
        display_.shm = false;
        for (auto& [id, window] : windows_) {
            window.presentation.ResendWithoutShm(window.mapped);
        }
    }
}

void EventTranslation::OnCompletion(const xcb_shm_completion_event_t& completion) {
    if (NativeWindow* window = windows_.Find(completion.drawable)) {
        window->presentation.Completed(window->mapped);
    }
}

// After a size change in the same batch the repaint shows everything;
// showing the back buffer before it would flash the blank new buffer.
void EventTranslation::OnExpose(const xcb_expose_event_t& expose, std::vector<HostEvent>& events) {
    const auto resized = [&](const HostEvent& e) {
        return e.kind == HostEvent::Kind::Resized && e.window == expose.window;
    };
    // One exposure can arrive as several rectangles, with count telling how many follow. Of counts
    // 2, 1 and 0, only the last yields an event.
    if (NativeWindow* window = windows_.Find(expose.window);
        window != nullptr && expose.count == 0 && std::none_of(events.begin(), events.end(), resized)) {
        events.push_back(SizedEvent(*window, HostEvent::Kind::Exposed));
    }
}

// The window manager's own notices carry the position on the screen; the
// server's are relative to the frame. Of several size changes in a row
// only the last is reported.
void EventTranslation::OnConfigure(const xcb_configure_notify_event_t& configure, std::vector<HostEvent>& events) {
    NativeWindow* window = windows_.Find(configure.window);
    if (window == nullptr) {
        return;
    }
    // The top bit, masked off in Translate, is read here to tell a sent notice from the server's
    // own. At scale 2, a sent position of 200, 100 is stored as 100, 50.
    if ((configure.response_type & 0x80) != 0) {
        const std::pair<int32_t, int32_t> position{ProgramPixels(display_, configure.x),
                                                   ProgramPixels(display_, configure.y)};
        if (window->position != position) {
            window->position = position;
            HostEvent moved{HostEvent::Kind::Moved, window->id};
            moved.x = position.first;
            moved.y = position.second;
            events.push_back(moved);
        }
    }
    // Sizes are taken from both kinds of notice. They are compared after the division, so at scale
    // 2 a change from 800 to 801 screen pixels reports nothing.
    const ClientSize size{ProgramPixels(display_, configure.width), ProgramPixels(display_, configure.height)};
    if (size.width != window->size.width || size.height != window->size.height) {
        window->size = size;
        // Only a Resized that is last in the batch and for the same window is replaced. One
        // followed by another event stays, which keeps the order of events intact.
        if (!events.empty() && events.back().kind == HostEvent::Kind::Resized && events.back().window == window->id) {
            events.pop_back();
        }
        events.push_back(SizedEvent(*window, HostEvent::Kind::Resized));
    }
}

// The mapped flag follows the server's notices, not the program's requests; OnError and
// OnCompletion hand it on to the window's presentation.
void EventTranslation::OnMap(const xcb_map_notify_event_t& map) {
    if (NativeWindow* window = windows_.Find(map.window)) {
        window->mapped = true;
        window->mapAskedAt.reset();
    }
}

void EventTranslation::OnUnmap(const xcb_unmap_notify_event_t& unmap) {
    if (NativeWindow* window = windows_.Find(unmap.window)) {
        window->mapped = false;
    }
}

void EventTranslation::OnPropertyChange(const xcb_property_notify_event_t& property) {
    if (windows_.Find(property.window) != nullptr) {
        stateReads_.Changed(property.window, property.atom);
    }
}

// WM_PROTOCOLS messages carry the actual protocol in their first data word. A close is only passed
// on as a request; the window is not destroyed here.
void EventTranslation::OnClientMessage(const xcb_client_message_event_t& message, std::vector<HostEvent>& events) {
    if (message.type != display_.atoms.wmProtocols || windows_.Find(message.window) == nullptr) {
        return;
    }
    if (message.data.data32[0] == display_.atoms.wmDeleteWindow) {
        events.push_back(HostEvent{HostEvent::Kind::CloseRequested, message.window});
    } else if (message.data.data32[0] == display_.atoms.netWmPing) {
        // A ping is answered by returning the same message, data unchanged, to the root window.
        // The flush sends it at once, since a window manager may take a late answer for a hung
        // program.
        xcb_client_message_event_t answer = message;
        answer.window = display_.screen->root;
        xcb_send_event(display_.connection, 0, display_.screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&answer));
        xcb_flush(display_.connection);
    }
}

// Serves presses and releases alike, as xcb gives both the same layout. The keyboard fills in the
// rest of the event and is not touched for an unknown window.
void EventTranslation::OnKey(const xcb_key_press_event_t& key, bool press, std::vector<HostEvent>& events) {
    if (windows_.Find(key.event) == nullptr) {
        return;
    }
    HostEvent out{press ? HostEvent::Kind::KeyDown : HostEvent::Kind::KeyUp, key.event};
    if (press) {
        display_.keyboard.Press(key.detail, key.state, out);
    } else {
        display_.keyboard.Release(key.detail, key.state, out);
    }
    events.push_back(out);
}

// Buttons 1, 2 and 3 are the left, middle and right ones; 4 and 5 turn the
// wheel a notch away from the user and towards them (their releases say
// nothing more).
void EventTranslation::OnButton(const xcb_button_press_event_t& button, bool press, std::vector<HostEvent>& events) {
    if (windows_.Find(button.event) == nullptr) {
        return;
    }
    HostEvent out{press ? HostEvent::Kind::ButtonDown : HostEvent::Kind::ButtonUp, button.event};
    out.x = ProgramPixels(display_, button.event_x);
    out.y = ProgramPixels(display_, button.event_y);
    switch (button.detail) {
    case XCB_BUTTON_INDEX_1:
        out.button = MouseButton::Left;
        break;
    case XCB_BUTTON_INDEX_2:
        out.button = MouseButton::Middle;
        break;
    case XCB_BUTTON_INDEX_3:
        out.button = MouseButton::Right;
        break;
    case XCB_BUTTON_INDEX_4:
    case XCB_BUTTON_INDEX_5:
        // Each wheel notch arrives as a press and a release, so counting both would scroll twice
        // as far.
        if (!press) {
            return;
        }
        out.kind = HostEvent::Kind::Wheel;
        out.wheelDelta = button.detail == XCB_BUTTON_INDEX_4 ? kWheelNotch : -kWheelNotch;
        break;
    // Further buttons, such as those for sideways scrolling, are dropped without an event.
    default:
        return;
    }
    // button.time counts milliseconds on the server's own clock, so it passes through eventClock_
    // together with a current reading of now_.
    out.timeMs = eventClock_.ToHost(button.time, now_());
    events.push_back(out);
}

void EventTranslation::OnMotion(const xcb_motion_notify_event_t& motion, std::vector<HostEvent>& events) {
    if (windows_.Find(motion.event) != nullptr) {
        HostEvent out{HostEvent::Kind::MouseMove, motion.event};
        out.x = ProgramPixels(display_, motion.event_x);
        out.y = ProgramPixels(display_, motion.event_y);
        events.push_back(out);
    }
}

// Focus that moves to a child window stays with the window.
void EventTranslation::OnFocusOut(const xcb_focus_out_event_t& focus, std::vector<HostEvent>& events) {
    if (windows_.Find(focus.event) != nullptr && focus.detail != XCB_NOTIFY_DETAIL_INFERIOR) {
        // Keys released after the focus has gone are reported elsewhere, so without this they
        // would still count as held when the focus returns.
        display_.keyboard.ForgetHeldKeys();
        events.push_back(HostEvent{HostEvent::Kind::FocusLost, focus.event});
    }
}

}  // namespace winlayer::x11
