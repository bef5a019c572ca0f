// The X11 host's connection and what it learns at start-up: the screen and
// its pixel format, the atoms it uses, MIT-SHM, the scale and the keyboard.
// Opening runs on a helper thread that is given five seconds, so a server
// that accepts the connection and never answers is reported, not waited on
// for ever; a failure names the display and the cause (no such display,
// refused, unresolvable host, authorisation, protocol error).
#pragma once

#include "x11_keyboard.h"
#include "x11_pixels.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace winlayer::x11 {

struct Atoms {
    xcb_atom_t wmProtocols;
    xcb_atom_t wmDeleteWindow;
    xcb_atom_t wmState;
    xcb_atom_t wmChangeState;
    xcb_atom_t netWmName;
    xcb_atom_t netWmPid;
    xcb_atom_t netWmPing;
    xcb_atom_t netWmState;
    xcb_atom_t netWmStateMaximizedVert;
    xcb_atom_t netWmStateMaximizedHorz;
    xcb_atom_t utf8String;
    xcb_atom_t netWorkArea;
    xcb_atom_t netWmMoveResize;
};

struct Display {
    Display() = default;
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    xcb_connection_t* connection = nullptr;
    std::string name;  // as DISPLAY gives it
    xcb_screen_t* screen = nullptr;
    PixelFormat format;
    xcb_colormap_t colormap = 0;  // the colour cube's, or the screen's default
    bool shm = false;             // MIT-SHM with passed file descriptors
    uint8_t shmCompletionEvent = 0;
    uint8_t shmMajorOpcode = 0;
    int scale = 1;
    // The desktop's work area in screen pixels (_NET_WORKAREA); the whole
    // screen when the window manager sets none.
    int32_t workArea[4] = {0, 0, 0, 0};
    Atoms atoms{};
    Keyboard keyboard;
};

std::unique_ptr<Display> OpenDisplay(std::string& error);

// Each of the program's pixels is scale x scale pixels of the screen.
// A length in the program's pixels as the screen's, within what X accepts
// for a window's size.
inline uint16_t ScreenLength(const Display& display, int32_t programPixels) {
    return static_cast<uint16_t>(std::clamp<int64_t>(int64_t(programPixels) * display.scale, 1, 32767));
}
// A coordinate or length on the screen in the program's pixels.
inline int32_t ProgramPixels(const Display& display, int32_t screenPixels) {
    return screenPixels / display.scale;
}

}  // namespace winlayer::x11
