/*
 * Picks the display scale from text settings and builds the bytes of a class property, without
 * calling the X server. ChooseScale tries its sources in order, and the parsers answer nullopt for
 * text they reject, so that a bad setting lets the next source decide.
 */
#include "x11_settings.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace winlayer::x11 {

namespace {

constexpr int kMaxScale = 8;
constexpr double kBaseDpi = 96.0;

// The whole text must be a number from 1 to kMaxScale: "2" passes, while "2x", "1.5", "0" and "9"
// give nullopt rather than a nearby scale.
std::optional<int> PositiveInteger(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1 || value > kMaxScale) {
        return std::nullopt;
    }
    return value;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<int> ScaleFromDpi(std::string_view resources) {
    constexpr std::string_view kName = "Xft.dpi:";
    while (!resources.empty()) {
        const size_t end = resources.find('\n');
        const std::string_view line = resources.substr(0, end);
        // The last line may lack a newline; clearing the rest then ends the loop.
        resources = end == std::string_view::npos ? std::string_view{} : resources.substr(end + 1);
        if (!line.starts_with(kName)) {
            continue;
        }
        const std::string_view value = Trimmed(line.substr(kName.size()));
        double dpi = 0;
        const auto [last, error] = std::from_chars(value.data(), value.data() + value.size(), dpi);
        if (error != std::errc{} || dpi <= 0) {
            return std::nullopt;
        }
        // The cast drops the fraction: 144 / 96 = 1.5 gives 1, and 192 gives 2. 72 gives 0, which
        // is raised to 1.
        const int scale = static_cast<int>(dpi / kBaseDpi);
        return scale < 1 ? 1 : (scale > kMaxScale ? kMaxScale : scale);
    }
    return std::nullopt;
}

}  // namespace

int ChooseScale(const char* winlayerScale, const char* gdkScale, std::string_view resources) {
    for (const char* setting : {winlayerScale, gdkScale}) {
        if (setting != nullptr) {
            if (const auto scale = PositiveInteger(Trimmed(setting))) {
                return *scale;
            }
        }
    }
    return ScaleFromDpi(resources).value_or(1);
}

std::string WindowClassProperty(std::string_view executable) {
    const size_t slash = executable.rfind('/');
    std::string instance(slash == std::string_view::npos ? executable : executable.substr(slash + 1));
    // A path that is empty or ends in a slash leaves no base name, and windowClass[0] below needs
    // a character.
    if (instance.empty()) {
        instance = "winlayer";
    }
    std::string windowClass = instance;
    windowClass[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(windowClass[0])));
    // The NULs are added as characters, so they count in size(): "/usr/bin/editor" gives editor,
    // NUL, Editor, NUL, 14 bytes.
    return instance + '\0' + windowClass + '\0';
}

}  // namespace winlayer::x11
