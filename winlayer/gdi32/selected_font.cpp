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
    return fonts::OpenFont(RequestOf(font->logFont));
}

}  // namespace winlayer::gdi
