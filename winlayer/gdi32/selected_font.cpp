#include "selected_font.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace winlayer::gdi {

fonts::FontRequest RequestOf(const LOGFONTA& logFont) {
    fonts::FontRequest request;
    request.height = logFont.lfHeight;
    request.width = logFont.lfWidth < 0 ? 0 : logFont.lfWidth;
    request.weight = logFont.lfWeight;
    request.italic = logFont.lfItalic != 0;
    request.underline = logFont.lfUnderline != 0;
    request.strikeOut = logFont.lfStrikeOut != 0;
    request.charset = logFont.lfCharSet;
    request.pitchAndFamily = logFont.lfPitchAndFamily;
    request.face.assign(logFont.lfFaceName, strnlen(logFont.lfFaceName, LF_FACESIZE));
    return request;
}

namespace {

// A logical size in pixels along one axis, keeping its sign (a negative
// height is the em, a positive one the cell).
int32_t DeviceSize(const Transform& toDevice, int32_t size, bool vertical) {
    const POINT origin = toDevice.Apply(0, 0);
    const POINT end = vertical ? toDevice.Apply(0, size) : toDevice.Apply(size, 0);
    const int64_t length = vertical ? int64_t{end.y} - origin.y : int64_t{end.x} - origin.x;
    const int64_t magnitude = std::min<int64_t>(length < 0 ? -length : length, INT32_MAX);
    return static_cast<int32_t>(size < 0 ? -magnitude : magnitude);
}

}  // namespace

std::shared_ptr<const fonts::Font> SelectedFont(const DeviceContext& dc) {
    const Font* font = FindFont(dc.font);
    if (font == nullptr) {
        font = FindFont(GetStockObject(SYSTEM_FONT));
    }
    fonts::FontRequest request = RequestOf(font->logFont);
    // Sizes are logical units: the font is made at their size in pixels.
    if (const Transform toDevice = LogicalToDevice(dc.mapping); !toDevice.Identity()) {
        request.height = DeviceSize(toDevice, request.height, true);
        request.width = DeviceSize(toDevice, request.width, false);
    }
    return fonts::OpenFont(request);
}

}  // namespace winlayer::gdi
