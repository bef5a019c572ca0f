/*
 * Sends the X requests that create, show, place and destroy the host's windows, and keeps a
 * NativeWindow for each in a map keyed by its X id. Open comes first; Find then gives the entry
 * that Show, Place and BeginMove work on. Show asks for a state but does not record iconic or
 * maximized itself: WindowStateReads sets those from the window manager's properties. A map
 * request leaves its time in mapAskedAt, and RepeatUnansweredMaps repeats it until that field is
 * cleared.
 */
#include "x11_window.h"

#include "x11_settings.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

namespace winlayer::x11 {

namespace {

constexpr int32_t kDefaultWidth = 800;
constexpr int32_t kDefaultHeight = 600;
constexpr uint32_t kNetWmStateRemove = 0;
constexpr uint32_t kNetWmStateAdd = 1;

std::string ExecutablePath() {
    char path[PATH_MAX];
    // readlink adds no terminating NUL, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string(program_invocation_short_name);
}

}  // namespace

HostEvent SizedEvent(const NativeWindow& window, HostEvent::Kind kind) {
    HostEvent event{kind, window.id};
    event.size = window.size;
    return event;
}

HostWindow Windows::Open(const char* title, int32_t width, int32_t height, bool resizable) {
    xcb_connection_t* c = display_->connection;
    const xcb_window_t id = xcb_generate_id(c);
    NativeWindow window{.id = id, .presentation = Presentation(display_, gc_, id)};
    // Any negative length takes the default, and 0 becomes 1 because X refuses a window without
    // area.
    window.size = {width < 0 ? kDefaultWidth : std::max(width, 1), height < 0 ? kDefaultHeight : std::max(height, 1)};
    window.resizable = resizable;
    const xcb_screen_t* screen = display_->screen;
    const uint32_t white = display_->format.kind == PixelFormat::Kind::ColourCube
                               ? ColourCubeIndex(0xFFFFFF)
                               : display_->format.redMask | display_->format.greenMask | display_->format.blueMask;
    const uint32_t events = XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE |
                            XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE | XCB_EVENT_MASK_BUTTON_PRESS |
                            XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION |
                            XCB_EVENT_MASK_FOCUS_CHANGE;
    // The server reads these values in the order of the mask bits, lowest first, whatever order
    // the flags are written in. North-west gravity keeps the old contents in place during a
    // resize.
    const uint32_t values[] = {white, XCB_GRAVITY_NORTH_WEST, events, display_->colormap};
    xcb_create_window(c, screen->root_depth, id, screen->root, 0, 0, ScreenLength(*display_, window.size.width),
                      ScreenLength(*display_, window.size.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_BIT_GRAVITY | XCB_CW_EVENT_MASK | XCB_CW_COLORMAP,
                      values);
    SetTitle(id, title);
    SetIdentity(id);
    SetSizeHints(window);
    SetWmHints(id, kNormalState);
    // Map nodes do not move, so a pointer from Find holds until that window is closed.
    windows_.emplace(id, std::move(window));
    xcb_flush(c);
    return id;
}

void Windows::Show(NativeWindow& window, ShowState state, uint64_t nowMs) {
    // A minimised window is usually unmapped by the window manager yet still managed, so iconic
    // counts as mapped here.
    const bool mapped = window.everMapped && (window.mapped || window.iconic);
    switch (state) {
    case ShowState::Hidden:
        Withdraw(window);
        break;
    case ShowState::Normal:
        // Before a map, the state property is rewritten even when maximized is false, which clears
        // any maximised state left in it.
        if (window.maximized || !mapped) {
            SetMaximized(window, false, mapped);
        }
        Map(window, kNormalState, nowMs);
        break;
    case ShowState::Minimized:
        if (mapped) {
            SendToRoot(window.id, display_->atoms.wmChangeState, {kIconicState, 0, 0});
        } else {
            // The message above is for a window already managed; here the initial state hint asks
            // for the icon instead.
            Map(window, kIconicState, nowMs);
        }
        break;
    case ShowState::Maximized:
        SetMaximized(window, true, mapped);
        Map(window, kNormalState, nowMs);
        break;
    }
    xcb_flush(display_->connection);
}

void Windows::BeginMove(NativeWindow& window) {
    xcb_connection_t* c = display_->connection;
    xcb_query_pointer_reply_t* pointer = xcb_query_pointer_reply(c, xcb_query_pointer(c, window.id), nullptr);
    if (pointer == nullptr) {
        return;
    }
    constexpr uint32_t kMove = 8;
    constexpr uint32_t kLeftButton = 1;
    // The button press gave this client an implicit pointer grab; while it lasts the window
    // manager cannot take the pointer for the move.
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    SendToRoot(window.id, display_->atoms.netWmMoveResize,
               {static_cast<uint32_t>(pointer->root_x), static_cast<uint32_t>(pointer->root_y), kMove, kLeftButton,
                1});
    free(pointer);
    xcb_flush(c);
}

void Windows::Place(NativeWindow& window, const PixelRect& client) {
    const int32_t s = display_->scale;
    window.size = {std::max(client.right - client.left, 1), std::max(client.bottom - client.top, 1)};
    // With scale 2, left 10 and top 20 become 20 and 40 on the screen. A negative position keeps
    // its bits in the cast, and the server reads it as signed.
    const uint32_t values[] = {static_cast<uint32_t>(client.left * s), static_cast<uint32_t>(client.top * s),
                               ScreenLength(*display_, window.size.width), ScreenLength(*display_, window.size.height)};
    xcb_configure_window(display_->connection, window.id,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    if (!window.resizable) {
        SetSizeHints(window);
    }
    xcb_flush(display_->connection);
}

void Windows::Close(HostWindow id) {
    // An unknown or already closed id erases nothing and sends nothing. Erasing also destroys the
    // window's Presentation and its staging segment.
    if (windows_.erase(id) != 0) {
        xcb_destroy_window(display_->connection, id);
        xcb_flush(display_->connection);
    }
}

void Windows::DestroyAll() {
    for (const auto& [id, window] : windows_) {
        xcb_destroy_window(display_->connection, id);
    }
}

// A window manager that is still starting can drop a map request; one that
// has gone unanswered for a while is made again.
void Windows::RepeatUnansweredMaps(uint64_t nowMs, int& timeout) {
    constexpr uint64_t kMapPatienceMs = 250;
    for (auto& [id, window] : windows_) {
        if (!window.mapAskedAt) {
            continue;
        }
        if (nowMs - *window.mapAskedAt >= kMapPatienceMs) {
            xcb_map_window(display_->connection, id);
            xcb_flush(display_->connection);
            window.mapAskedAt = nowMs;
        }
        // After the check above less than 250 ms have passed, so left is at least 1. Asked at 1000
        // and now 1100, 150 ms remain: a timeout of -1 becomes 150, while one of 40 stays.
        const int left = static_cast<int>(kMapPatienceMs - (nowMs - *window.mapAskedAt));
        timeout = timeout < 0 ? left : std::min(timeout, left);
    }
}

NativeWindow* Windows::Find(HostWindow id) {
    const auto found = windows_.find(id);
    return found == windows_.end() ? nullptr : &found->second;
}

// WM_CLASS, the process and its machine, and the protocols the window
// takes part in.
void Windows::SetIdentity(xcb_window_t id) {
    xcb_connection_t* c = display_->connection;
    const Atoms& atoms = display_->atoms;
    const std::string windowClass = WindowClassProperty(ExecutablePath());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(windowClass.size()), windowClass.data());
    const uint32_t pid = static_cast<uint32_t>(getpid());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atoms.netWmPid, XCB_ATOM_CARDINAL, 32, 1, &pid);
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(std::strlen(host)), host);
    // With WM_DELETE_WINDOW listed, the window manager asks for a close by message instead of
    // cutting the connection; _NET_WM_PING lets it check that the program still answers.
    const xcb_atom_t protocols[] = {atoms.wmDeleteWindow, atoms.netWmPing};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atoms.wmProtocols, XCB_ATOM_ATOM, 32, 2, protocols);
}

// Writes the title twice: as UTF-8 for EWMH window managers and as WM_NAME for older ones. The
// title must not be null, and its NUL is not sent.
void Windows::SetTitle(xcb_window_t id, const char* title) {
    const auto length = static_cast<uint32_t>(std::strlen(title));
    xcb_connection_t* c = display_->connection;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, display_->atoms.netWmName, display_->atoms.utf8String, 8, length,
                        title);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, length, title);
}

// WM_NORMAL_HINTS: a fixed size when the window is not resizable; steps of
// the scale when it is, so that it stays whole program pixels, and no larger
// than the screen plus a frame's width, about the layer's largest tracking
// size.
void Windows::SetSizeHints(const NativeWindow& window) {
    enum : uint32_t { kMinSize = 16, kMaxSize = 32, kResizeIncrements = 64 };
    constexpr uint32_t kFrameAllowance = 12;
    // The property is 18 words: flags in 0, minimum width and height in 5 and 6, maximum in 7 and
    // 8, increments in 9 and 10. Words whose flag is unset are ignored.
    uint32_t hints[18] = {};
    const uint32_t scale = static_cast<uint32_t>(display_->scale);
    if (window.resizable) {
        hints[0] = kMinSize | kMaxSize | kResizeIncrements;
        // Without a base size, steps are counted from the minimum, so the minimum must itself be a
        // multiple of the scale: at scale 2 widths run 2, 4, 6.
        hints[5] = hints[6] = scale;
        hints[7] = display_->screen->width_in_pixels + kFrameAllowance * scale;
        hints[8] = display_->screen->height_in_pixels + kFrameAllowance * scale;
        hints[9] = hints[10] = scale;
    } else {
        hints[0] = kMinSize | kMaxSize;
        hints[5] = hints[7] = ScreenLength(*display_, window.size.width);
        hints[6] = hints[8] = ScreenLength(*display_, window.size.height);
    }
    xcb_change_property(display_->connection, XCB_PROP_MODE_REPLACE, window.id, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
}

void Windows::SetWmHints(xcb_window_t id, uint32_t initialState) {
    enum : uint32_t { kInputHint = 1, kStateHint = 2 };
    const uint32_t hints[9] = {kInputHint | kStateHint, 1, initialState, 0, 0, 0, 0, 0, 0};
    xcb_change_property(display_->connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9,
                        hints);
}

// Does nothing for a window that is already mapped. The hints go first because the window manager
// reads the initial state when it handles the map request.
void Windows::Map(NativeWindow& window, uint32_t initialState, uint64_t nowMs) {
    if (!window.everMapped || !window.mapped) {
        SetWmHints(window.id, initialState);
        xcb_map_window(display_->connection, window.id);
        window.everMapped = true;
        window.mapAskedAt = nowMs;
    }
}

// ICCCM withdrawal: unmap, and tell the window manager with a synthetic
// UnmapNotify on the root.
void Windows::Withdraw(NativeWindow& window) {
    // Otherwise RepeatUnansweredMaps would map the hidden window again.
    window.mapAskedAt.reset();
    xcb_unmap_window(display_->connection, window.id);
    xcb_unmap_notify_event_t notice{};
    notice.response_type = XCB_UNMAP_NOTIFY;
    notice.event = display_->screen->root;
    notice.window = window.id;
    // A minimised window is usually unmapped already, so the unmap above would cause no event;
    // this one still tells the window manager to let go of it.
    xcb_send_event(display_->connection, 0, display_->screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&notice));
}

// A mapped window's state belongs to the window manager, which must be asked by message. Before
// mapping, the client writes the property itself and the window manager reads it at the map; a
// count of 0 leaves it empty. Neither path changes window.maximized.
void Windows::SetMaximized(NativeWindow& window, bool maximized, bool mapped) {
    const Atoms& atoms = display_->atoms;
    if (mapped) {
        SendToRoot(window.id, atoms.netWmState,
                   {maximized ? kNetWmStateAdd : kNetWmStateRemove, atoms.netWmStateMaximizedVert,
                    atoms.netWmStateMaximizedHorz});
        return;
    }
    const xcb_atom_t states[] = {atoms.netWmStateMaximizedVert, atoms.netWmStateMaximizedHorz};
    xcb_change_property(display_->connection, XCB_PROP_MODE_REPLACE, window.id, atoms.netWmState, XCB_ATOM_ATOM, 32,
                        maximized ? 2 : 0, states);
}

// Takes at most five values, the size of data32; missing ones stay 0. Index 3 is then set to 1 for
// each message, which in BeginMove's list is the button's place and already holds 1.
void Windows::SendToRoot(xcb_window_t id, xcb_atom_t type, std::initializer_list<uint32_t> data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    message.data.data32[3] = 1;  // the source: a normal application
    xcb_send_event(display_->connection, 0, display_->screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

}  // namespace winlayer::x11
