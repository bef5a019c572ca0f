#include "host_choice.h"

#include <winlayer/headless.h>
#include <winlayer/sdl2_host.h>
#include <winlayer/x11_host.h>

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

constexpr HostOption kHosts[] = {
    {"x11", OpenX11Host},
    {"sdl2", OpenSdl2Host},
    {"headless", OpenHeadless},
};

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

}  // namespace

std::unique_ptr<Host> OpenChosenHost(std::string& error) {
    const char* chosen = std::getenv("WINLAYER_HOST");
    if (chosen == nullptr || chosen[0] == '\0') {
        // The native host where there is an X display; SDL elsewhere.
        return Set("DISPLAY") ? OpenX11Host(error) : OpenSdl2Host(error);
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
