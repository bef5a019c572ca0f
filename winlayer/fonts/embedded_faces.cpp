// Faces for builds without fontconfig (the web page): Debian's free faces
// embedded at /fonts by the programs that draw text (winlayer_web_fonts),
// chosen by name, pitch and family as the desktop's matching chooses them.
// Without them every font is blank.
#include "face_match.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace winlayer::fonts {

namespace {

bool NameIs(const std::string& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* candidate) {
        const std::string other(candidate);
        return std::equal(name.begin(), name.end(), other.begin(), other.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    });
}

bool Exists(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file != nullptr) {
        std::fclose(file);
    }
    return file != nullptr;
}

}  // namespace

std::optional<FaceFile> MatchFace(const FontRequest& request) {
    const int family = request.pitchAndFamily & 0xF0;
    const bool fixed = (request.pitchAndFamily & 3) == 1 || family == 0x30;
    std::string name = "Liberation Sans";
    std::string file = "LiberationSans-Regular.ttf";
    if (NameIs(request.face, {"Courier New", "Courier", "Fixedsys", "Terminal", "Liberation Mono"}) ||
        (request.face.empty() && fixed)) {
        name = "Liberation Mono";
        file = "LiberationMono-Regular.ttf";
    } else if (NameIs(request.face, {"Times New Roman", "Times", "MS Serif", "Liberation Serif"}) ||
               (request.face.empty() && family == 0x10)) {
        name = "Liberation Serif";
        file = "LiberationSerif-Regular.ttf";
    } else if (request.weight >= 600) {
        file = "LiberationSans-Bold.ttf";
    }
    const std::string path = "/fonts/" + file;
    if (!Exists(path)) {
        return std::nullopt;
    }
    const bool bold = file.find("Bold") != std::string::npos;
    return FaceFile{path, 0, name, request.weight >= 600 && !bold, request.italic};
}

}  // namespace winlayer::fonts
