// OpenFont: the last fonts opened, kept so that a program selecting the same
// few fonts on every paint does not match and scale them again.
#include "blank_font.h"
#include "face_match.h"
#include "font_engine.h"
#include "scaled_font.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace winlayer::fonts {

namespace {

constexpr size_t kCachedFonts = 16;

std::deque<std::pair<FontRequest, std::shared_ptr<const Font>>>& Cache() {
    static std::deque<std::pair<FontRequest, std::shared_ptr<const Font>>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const Font> OpenFont(const FontRequest& request) {
    auto& cache = Cache();
    const auto found = std::find_if(cache.begin(), cache.end(), [&](const auto& entry) { return entry.first == request; });
    if (found != cache.end()) {
        return found->second;
    }
    std::shared_ptr<const Font> font;
    if (const std::optional<FaceFile> file = MatchFace(request)) {
        font = OpenScaledFont(*file, request);
    }
    if (!font) {
        font = BlankFont(request);
    }
    cache.emplace_front(request, font);
    if (cache.size() > kCachedFonts) {
        cache.pop_back();
    }
    return font;
}

}  // namespace winlayer::fonts
