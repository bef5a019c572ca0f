/*
 * Opens one of the hosts compiled into the build. A non-empty WINLAYER_HOST is looked up by name
 * in a table of openers; otherwise the build and, on a desktop, the session's display variables
 * decide. Only one opener is called, so a host that fails to open is not followed by another.
 */
#include "host_choice.h"

#include <winlayer/headless_host.h>
#ifdef __EMSCRIPTEN__
#include <winlayer/web_host.h>
#endif
#ifdef WINLAYER_HAS_SDL2
#include <winlayer/sdl2_host.h>
#endif
#ifdef WINLAYER_HAS_WAYLAND
#include <winlayer/wayland_host.h>
#endif
#ifdef WINLAYER_HAS_X11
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
// A variable set to an empty string counts as unset. Builds with neither Wayland nor X11 never
// call this.
[[maybe_unused]] bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

// The native host of the desktop: Wayland's for a Wayland session without
// an X server, X11's where there is an X display, SDL's elsewhere; of those
// built, and headless when none is.
std::unique_ptr<Host> OpenDefaultHost(std::string& error) {
#ifdef WINLAYER_HAS_WAYLAND
    // With both variables set this is skipped, and X11 is opened if built.
    if (IsSet("WAYLAND_DISPLAY") && !IsSet("DISPLAY")) {
        std::unique_ptr<Host> host = OpenWaylandHost(error);
        if (host == nullptr) {
            error += ", and DISPLAY is not set";
        }
        return host;
    }
#endif
#ifdef WINLAYER_HAS_X11
    if (IsSet("DISPLAY")) {
        return OpenX11Host(error);
    }
#endif
#ifdef WINLAYER_HAS_SDL2
    return OpenSdl2Host(error);
#elif defined(WINLAYER_HAS_X11)
    // Reached with DISPLAY unset: X11 is still tried, as headless is the default only where no
    // other host is built.
    return OpenX11Host(error);
#elif defined(WINLAYER_HAS_WAYLAND)
    return OpenWaylandHost(error);
#else
    return OpenHeadlessHost(error);
#endif
}
#endif

constexpr HostOption kHosts[] = {
#ifdef __EMSCRIPTEN__
    {"web", OpenWebHost},
#endif
#ifdef WINLAYER_HAS_X11
    {"x11", OpenX11Host},
#endif
#ifdef WINLAYER_HAS_SDL2
    {"sdl2", OpenSdl2Host},
#endif
#ifdef WINLAYER_HAS_WAYLAND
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
        // Compares contents exactly, so "X11" does not match "x11".
        if (option.name == chosen) {
            return option.open(error);
        }
        // Complete only once no name has matched, for example "x11, sdl2, headless".
        known += known.empty() ? "" : ", ";
        known += option.name;
    }
    error = std::string("unknown host \"") + chosen + "\" in WINLAYER_HOST (known: " + known + ")";
    return nullptr;
}

}  // namespace winlayer
