// The SDL2 host's pointer shapes: SDL's system cursors, made once each. SDL
// has one pointer for all windows, so each window's shape is kept and
// shown while the pointer is over that window.
#pragma once

#include <winlayer/host.h>

#include <SDL.h>

#include <array>
#include <cstddef>
#include <map>

namespace winlayer::sdl2 {

class Cursors {
public:
    Cursors() = default;
    ~Cursors() { Free(); }
    Cursors(const Cursors&) = delete;
    Cursors& operator=(const Cursors&) = delete;

    void Set(HostWindow window, CursorShape shape);
    // The pointer entered the window.
    void Entered(HostWindow window);
    void Forget(HostWindow window) { shapes_.erase(window); }
    // Frees the cursors made; before SDL_Quit, which frees them itself.
    void Free();

private:
    void Show(CursorShape shape);

    std::map<HostWindow, CursorShape> shapes_;
    std::array<SDL_Cursor*, static_cast<size_t>(CursorShape::Hidden)> made_{};
};

}  // namespace winlayer::sdl2
