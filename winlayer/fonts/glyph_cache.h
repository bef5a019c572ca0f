// The glyphs of a font's 256 ANSI characters, each rendered on first use
// and kept for the font's life.
#pragma once

#include "font_engine.h"

#include <array>
#include <cstdint>
#include <optional>

namespace winlayer::fonts {

class GlyphCache {
public:
    // The kept glyph of `character`, rendered by `render(character)` the first time.
    template <typename Render>
    const Glyph& Get(uint8_t character, Render render) const {
        std::optional<Glyph>& glyph = glyphs_[character];
        if (!glyph) {
            glyph = render(character);
        }
        return *glyph;
    }

private:
    mutable std::array<std::optional<Glyph>, 256> glyphs_;
};

}  // namespace winlayer::fonts
