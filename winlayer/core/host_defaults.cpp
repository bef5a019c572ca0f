// What a host does for the operations it need not implement.
#include <winlayer/host.h>

#include <chrono>
#include <thread>

namespace winlayer {

ScreenGeometry Host::Screen() {
    const PixelRect screen{0, 0, 1920, 1080};
    return ScreenGeometry{screen, screen, screen};
}

void Host::BeginMove(HostWindow) {}

void Host::PlaceWindow(HostWindow, const PixelRect&) {}

void Host::Sleep(uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace winlayer
