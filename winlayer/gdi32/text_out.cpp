// TextOutA and ExtTextOutA: one run of text at a reference point that the
// alignment (TA_*) puts at the run's left, centre or right and at its cell's
// top, baseline or bottom; with TA_UPDATECP the current position is the
// reference point and moves past the run.
#include "text_out.h"

#include "selected_font.h"
#include "target.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace winlayer::gdi {

std::shared_ptr<const fonts::Font> FontOfContext(HDC hdc, Mapping* mapping) {
    const DeviceContext* dc = FindContext(hdc);
    if (dc == nullptr) {
        return nullptr;
    }
    if (mapping != nullptr) {
        *mapping = dc->mapping;
    }
    return SelectedFont(*dc);
}

PlacedLine PlaceRun(const fonts::Font& font, std::string_view text, int64_t left, int64_t top) {
    PlacedLine line{std::string(text), {}, left, top, 0};
    line.x.reserve(text.size());
    int64_t x = left;
    for (const char c : text) {
        line.x.push_back(x);
        x += font.Advance(static_cast<uint8_t>(c));
    }
    line.width = x - left;
    return line;
}

PixelRect ClampedRect(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    const auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    return {clamp(left), clamp(top), clamp(right), clamp(bottom)};
}

namespace {

TextStyle StyleOf(const DeviceContext& dc) {
    TextStyle style{PixelFromColorref(dc.textColour), std::nullopt};
    if (dc.bkMode == OPAQUE) {
        style.background = PixelFromColorref(dc.bkColour);
    }
    return style;
}

}  // namespace

BOOL DrawPlacedLines(HDC hdc, std::span<const PlacedLine> lines, const std::optional<PixelRect>& clip) {
    Target target{};
    DeviceContext* dc = nullptr;
    if (!Resolve(hdc, target, &dc)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (clip) {
        target.clip.IntersectWith(*clip);
    }
    const auto font = SelectedFont(*dc);
    const TextStyle style = StyleOf(*dc);
    for (const PlacedLine& line : lines) {
        RasterTextLine(*target.surface, ClipRects(target.clip.Rects()), *font, line, style);
    }
    return TRUE;
}

}  // namespace winlayer::gdi

using winlayer::gdi::DeviceContext;

BOOL WINAPI ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* lprect, LPCSTR lpString, UINT c,
                        const INT* lpDx) {
    winlayer::gdi::Target target{};
    DeviceContext* dc = nullptr;
    if (!winlayer::gdi::Resolve(hdc, target, &dc)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (c > INT_MAX || (c > 0 && lpString == nullptr)) {
        return FALSE;
    }
    const auto font = winlayer::gdi::SelectedFont(*dc);
    const winlayer::fonts::FontMetrics& m = font->Metrics();
    const bool updateCp = (dc->textAlign & TA_UPDATECP) != 0;
    // The reference point in pixels; the text itself is not turned over by
    // a mapping that flips an axis.
    const POINT reference = updateCp ? target.Device(dc->penX, dc->penY) : target.Device(x, y);
    const int64_t referenceX = reference.x;
    const int64_t referenceY = reference.y;

    // The spacing array is in logical units: each character's offset from
    // the first is the mapped sum of the spacings before it, rounded, so the
    // rounding does not add up along the line; it runs rightwards whichever
    // way x runs.
    std::vector<int64_t> advances(c);
    int64_t width = 0;
    int64_t logicalSum = 0;
    for (UINT i = 0; i < c; ++i) {
        if (lpDx != nullptr) {
            logicalSum += lpDx[i];
            advances[i] = winlayer::gdi::DeviceLength(target.toDevice.x, logicalSum) - width;
        } else {
            advances[i] = font->Advance(static_cast<uint8_t>(lpString[i]));
        }
        width += advances[i];
    }
    int64_t left = referenceX;
    switch (dc->textAlign & TA_CENTER) {
    case TA_RIGHT: left -= width; break;
    case TA_CENTER: left -= width / 2; break;
    default: break;
    }
    int64_t top = referenceY;
    switch (dc->textAlign & TA_BASELINE) {
    case TA_BASELINE: top -= m.ascent; break;
    case TA_BOTTOM: top -= m.height; break;
    default: break;
    }
    winlayer::PlacedLine line{std::string(lpString != nullptr ? lpString : "", c), {}, left, top, width};
    int64_t pen = left;
    for (const int64_t advance : advances) {
        line.x.push_back(pen);
        pen += advance;
    }

    const winlayer::TextStyle style = winlayer::gdi::StyleOf(*dc);
    winlayer::Region clip = target.clip;
    if (lprect != nullptr) {
        const POINT corner = target.Device(lprect->left, lprect->top);
        const POINT opposite = target.Device(lprect->right, lprect->bottom);
        const winlayer::PixelRect box = winlayer::gdi::ClampedRect(
            std::min(corner.x, opposite.x), std::min(corner.y, opposite.y), std::max(corner.x, opposite.x),
            std::max(corner.y, opposite.y));
        if ((options & ETO_OPAQUE) != 0) {
            winlayer::RasterFill(*target.surface, winlayer::ClipRects(clip.Rects()), box.left, box.top, box.right,
                                 box.bottom, winlayer::PixelFromColorref(dc->bkColour));
        }
        if ((options & ETO_CLIPPED) != 0) {
            clip.IntersectWith(box);
        }
    }
    winlayer::RasterTextLine(*target.surface, winlayer::ClipRects(clip.Rects()), *font, line, style);
    if (updateCp && (dc->textAlign & TA_CENTER) != TA_CENTER) {
        const int64_t moved = (dc->textAlign & TA_CENTER) == TA_RIGHT ? referenceX - width : referenceX + width;
        const auto wrapped = static_cast<int>(static_cast<uint32_t>(moved));
        if (target.toDevice.Identity()) {
            dc->penX = wrapped;
        } else if (const auto toLogical = target.toDevice.Inverse()) {
            // The position moves in pixels and is kept in logical units.
            dc->penX = toLogical->Apply(wrapped, reference.y).x;
        }
    }
    return TRUE;
}

BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c) {
    if (c < 0) {
        return FALSE;
    }
    return ExtTextOutA(hdc, x, y, 0, nullptr, lpString, static_cast<UINT>(c), nullptr);
}
