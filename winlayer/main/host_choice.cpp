#include "host_choice.h"

#include <winlayer/headless.h>
#ifdef __EMSCRIPTEN__
#include <winlayer/web_host.h>
#else
#include <winlayer/sdl2_host.h>
#endif

#include <cstdlib>
#include <string_view>

namespace winlayer {

namespace {

struct HostOption {
    std::string_view name;
    std::unique_ptr<Host> (*open)(std::string& error);
};

std::unique_ptr<Host> OpenHeadless(std::string&) {
    return std::make_unique<headless::HeadlessHost>(headless::Options{});
}

// The first is the default.
constexpr HostOption kHosts[] = {
#ifdef __EMSCRIPTEN__
    {"web", OpenWebHost},
#else
    {"sdl2", OpenSdl2Host},
#endif
    {"headless", OpenHeadless},
};

}  // namespace

std::unique_ptr<Host> OpenChosenHost(std::string& error) {
    const char* chosen = std::getenv("WINLAYER_HOST");
    if (chosen == nullptr || chosen[0] == '\0') {
        return kHosts[0].open(error);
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
