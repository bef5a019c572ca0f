#include "host_choice.h"

#include <winlayer/headless_host.h>
#ifdef __EMSCRIPTEN__
#include <winlayer/web_host.h>
#else
#include <winlayer/sdl2_host.h>
#include <winlayer/wayland_host.h>
#include <winlayer/x11_host.h>
#endif

#include <cstdlib>
#include <string_view>

namespace winlayer {

namespace {

struct HostOption {
    std::string_view name;
    std::unique_ptr<Host> (*open)(std::string& error);
};

#ifdef __EMSCRIPTEN__
std::unique_ptr<Host> OpenDefaultHost(std::string& error) {
    return OpenWebHost(error);
}
#else
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

// The native host of the desktop: Wayland's for a Wayland session without
// an X server, X11's where there is an X display, SDL's elsewhere.
std::unique_ptr<Host> OpenDefaultHost(std::string& error) {
    if (IsSet("WAYLAND_DISPLAY") && !IsSet("DISPLAY")) {
        std::unique_ptr<Host> host = OpenWaylandHost(error);
        if (host == nullptr) {
            error += ", and DISPLAY is not set";
        }
        return host;
    }
    return IsSet("DISPLAY") ? OpenX11Host(error) : OpenSdl2Host(error);
}
#endif

constexpr HostOption kHosts[] = {
#ifdef __EMSCRIPTEN__
    {"web", OpenWebHost},
#else
    {"x11", OpenX11Host},
    {"sdl2", OpenSdl2Host},
    {"wayland", OpenWaylandHost},
#endif
    {"headless", OpenHeadlessHost},
};

}  // namespace

std::unique_ptr<Host> OpenChosenHost(std::string& error) {
    const char* chosen = std::getenv("WINLAYER_HOST");
    if (chosen == nullptr || chosen[0] == '\0') {
        return OpenDefaultHost(error);
    }
    std::string known;
    for (const HostOption& option : kHosts) {
        if (option.name == chosen) {
            return option.open(error);
        }
        known += known.empty() ? "" : ", ";
        known += option.name;
    }
    error = std::string("unknown host \"") + chosen + "\" in WINLAYER_HOST (known: " + known + ")";
    return nullptr;
}

}  // namespace winlayer
