/*
 * Answers any request with a font that draws nothing but can still be measured. The metrics are
 * worked out once from the request, and one empty glyph carrying the average width as its advance
 * serves all characters.
 */
#include "blank_font.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace winlayer::fonts {

namespace {

class Blank final : public Font {
public:
    explicit Blank(const FontRequest& request) {
        // The height's sign is dropped: -20 and 20 both give 20, split into ascent 16 and descent
        // 4. Widening to 64 bits keeps abs defined for the lowest int32_t.
        const auto height = static_cast<int32_t>(
            request.height == 0 ? 16 : std::clamp<int64_t>(std::abs(int64_t(request.height)), 1, 512));
        metrics_.height = height;
        metrics_.ascent = height - height / 5;
        metrics_.descent = height / 5;
        metrics_.aveCharWidth = request.width > 0 ? std::min(request.width, 1024) : std::max(1, height / 2);
        metrics_.maxCharWidth = metrics_.aveCharWidth;
        metrics_.weight = request.weight >= 600 ? 700 : 400;
        metrics_.pitchAndFamily = request.pitchAndFamily & 0xF0;
        blank_.advance = metrics_.aveCharWidth;
    }
    const FontMetrics& Metrics() const override { return metrics_; }
    const std::string& FaceName() const override { return name_; }
    const Glyph& GlyphOf(uint8_t) const override { return blank_; }

private:
    FontMetrics metrics_;
    std::string name_ = "System";
    Glyph blank_;
};

}  // namespace

std::shared_ptr<const Font> BlankFont(const FontRequest& request) {
    return std::make_shared<Blank>(request);
}

}  // namespace winlayer::fonts
