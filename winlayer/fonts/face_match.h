// Finding the face file for a font request through fontconfig.
#pragma once

#include "font_engine.h"

#include <optional>
#include <string>

namespace winlayer::fonts {

struct FaceFile {
    std::string path;
    int index = 0;
    std::string family;
    bool emboldened = false;  // bold asked for and the face is not
    bool slanted = false;     // italic asked for and the face is upright
};

// The face for the request: the named family when fontconfig has it or a
// face metric-compatible with it, else Debian's free face for the pitch and
// family asked for. Nothing when fontconfig finds no font at all.
std::optional<FaceFile> MatchFace(const FontRequest& request);

}  // namespace winlayer::fonts
