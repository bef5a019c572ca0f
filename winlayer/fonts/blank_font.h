// A font without faces, for a system that has none: the metrics follow the
// request's height and width, and every glyph is blank.
#pragma once

#include "font_engine.h"

#include <memory>

namespace winlayer::fonts {

std::shared_ptr<const Font> BlankFont(const FontRequest& request);

}  // namespace winlayer::fonts
