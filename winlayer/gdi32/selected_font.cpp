#include "selected_font.h"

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

std::shared_ptr<const fonts::Font> SelectedFont(const DeviceContext& dc) {
    const Font* font = FindFont(dc.font);
    if (font == nullptr) {
        font = FindFont(GetStockObject(SYSTEM_FONT));
    }
    fonts::FontRequest request = RequestOf(font->logFont);
    // Sizes are logical units: the font is made at their size in pixels,
    // its width too measured along y, so a stretched x does not widen it.
    if (const Transform toDevice = LogicalToDevice(dc.mapping); !toDevice.Identity()) {
        request.height = DeviceSize(toDevice.y, request.height);
        request.width = FontWidthSize(toDevice.y, request.width);
    }
    return fonts::OpenFont(request);
}

}  // namespace winlayer::gdi
