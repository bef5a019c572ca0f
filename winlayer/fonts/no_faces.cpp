// Builds without fontconfig and FreeType (the web page): no face is found,
// so every font is blank.
#include "face_match.h"
#include "scaled_font.h"

namespace winlayer::fonts {

std::optional<FaceFile> MatchFace(const FontRequest&) {
    return std::nullopt;
}

std::shared_ptr<const Font> OpenScaledFont(const FaceFile&, const FontRequest&) {
    return nullptr;
}

}  // namespace winlayer::fonts
