// The X11 host's windows and how they are managed: each is opened with its
// title, class, process id, protocols and size hints; shown, hidden,
// minimised and maximised as the ICCCM and EWMH ask of a client; placed;
// and a map request that a window manager dropped is made again.
#pragma once

#include "x11_display.h"
#include "x11_presentation.h"

#include <winlayer/host.h>

#include <xcb/xcb.h>

#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace winlayer::x11 {

// WM_STATE's states (ICCCM).
constexpr uint32_t kNormalState = 1;
constexpr uint32_t kIconicState = 3;

struct NativeWindow {
    xcb_window_t id = 0;
    ClientSize size;  // in the program's pixels
    std::optional<std::pair<int32_t, int32_t>> position;  // the client area's on the screen, program pixels
    bool resizable = true;
    bool mapped = false;
    bool everMapped = false;
    bool iconic = false;
    bool maximized = false;
    std::optional<uint64_t> mapAskedAt;  // a map request that the server has not yet carried out
    Presentation presentation;
};

// An event about the window that carries its client size.
HostEvent SizedEvent(const NativeWindow& window, HostEvent::Kind kind);

class Windows {
public:
    // `gc` draws the windows' presented frames.
    Windows(std::shared_ptr<Display> display, xcb_gcontext_t gc) : display_(std::move(display)), gc_(gc) {}

    // A hidden window; width and height of -1 ask for 800 x 600.
    HostWindow Open(const char* title, int32_t width, int32_t height, bool resizable);
    void Show(NativeWindow& window, ShowState state, uint64_t nowMs);
    // Moves and resizes the client area to `client`, in program pixels.
    void Place(NativeWindow& window, const PixelRect& client);
    // Hands the window to the window manager's move while the left button
    // stays held (_NET_WM_MOVERESIZE), letting go of the press's grab.
    void BeginMove(NativeWindow& window);
    void Close(HostWindow id);
    // Destroys every native window.
    void DestroyAll();
    // Makes again the map requests that have waited too long; lowers
    // `timeout` (ms, -1: none) to when the next is due.
    void RepeatUnansweredMaps(uint64_t nowMs, int& timeout);

    NativeWindow* Find(HostWindow id);
    auto begin() { return windows_.begin(); }
    auto end() { return windows_.end(); }

private:
    void SetTitle(xcb_window_t id, const char* title);
    void SetIdentity(xcb_window_t id);
    void SetSizeHints(const NativeWindow& window);
    void SetWmHints(xcb_window_t id, uint32_t initialState);
    void Map(NativeWindow& window, uint32_t initialState, uint64_t nowMs);
    void Withdraw(NativeWindow& window);
    void SetMaximized(NativeWindow& window, bool maximized, bool mapped);
    void SendToRoot(xcb_window_t id, xcb_atom_t type, std::initializer_list<uint32_t> data);

    std::shared_ptr<Display> display_;
    xcb_gcontext_t gc_;
    std::map<HostWindow, NativeWindow> windows_;
};

}  // namespace winlayer::x11
