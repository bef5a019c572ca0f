// A face file scaled by FreeType to a request's size: the metrics a
// TEXTMETRIC reports and one-bit glyphs rendered on demand.
#pragma once

#include "face_match.h"
#include "font_engine.h"

#include <memory>

namespace winlayer::fonts {

// Null when FreeType cannot open the file.
std::shared_ptr<const Font> OpenScaledFont(const FaceFile& file, const FontRequest& request);

}  // namespace winlayer::fonts
