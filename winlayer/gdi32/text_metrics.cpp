// What a program asks of the selected font (metrics, face name, extents,
// character widths) and the context's text alignment and colour. Each
// reports an unknown context with ERROR_INVALID_HANDLE.
#include "dc_field.h"
#include "selected_font.h"
#include "text_out.h"

#include <algorithm>
#include <cstring>

using winlayer::gdi::DeviceContext;
using winlayer::gdi::ReadField;
using winlayer::gdi::SwapField;

// Sizes are in the context's logical units, each measure converted on its
// own (so the ascent and descent need not add up to the height).
BOOL WINAPI GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm) {
    winlayer::gdi::Mapping mapping;
    const auto font = winlayer::gdi::FontOfContext(hdc, &mapping);
    const winlayer::gdi::LogicalLengths to = winlayer::gdi::LengthsOf(mapping);
    if (font == nullptr || lptm == nullptr) {
        return FALSE;
    }
    const winlayer::fonts::FontMetrics& m = font->Metrics();
    *lptm = TEXTMETRICA{to.Y(m.height), to.Y(m.ascent), to.Y(m.descent), to.Y(m.internalLeading),
                        to.Y(m.externalLeading), to.X(m.aveCharWidth), to.X(m.maxCharWidth), m.weight, 0, 96, 96, 30, 255, 31, 32, m.italic, m.underlined, m.struckOut,
                        m.pitchAndFamily, m.charset};
    return TRUE;
}

// The face's name, as much as fits with its terminating null; the length
// copied, or with no buffer the length the name needs.
int WINAPI GetTextFaceA(HDC hdc, int c, LPSTR lpName) {
    const auto font = winlayer::gdi::FontOfContext(hdc);
    if (font == nullptr) {
        return 0;
    }
    const std::string& name = font->FaceName();
    if (lpName == nullptr) {
        return static_cast<int>(name.size()) + 1;
    }
    if (c <= 0) {
        return 0;
    }
    const size_t copied = std::min(name.size(), static_cast<size_t>(c) - 1);
    std::memcpy(lpName, name.data(), copied);
    lpName[copied] = '\0';
    return static_cast<int>(copied);
}

BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl) {
    winlayer::gdi::Mapping mapping;
    const auto font = winlayer::gdi::FontOfContext(hdc, &mapping);
    const winlayer::gdi::LogicalLengths to = winlayer::gdi::LengthsOf(mapping);
    if (font == nullptr || c < 0 || psizl == nullptr || (c > 0 && lpString == nullptr)) {
        return FALSE;
    }
    int64_t width = 0;
    for (int i = 0; i < c; ++i) {
        width += font->Advance(static_cast<uint8_t>(lpString[i]));
    }
    // The platform reports no height for an empty string.
    psizl->cx = to.X(std::min<int64_t>(width, INT32_MAX));
    psizl->cy = c == 0 ? 0 : to.Y(font->Metrics().height);
    return TRUE;
}

// Widths of the characters iFirst to iLast; a range beyond one byte takes
// the low byte, and ranges longer than 65536 characters are refused.
BOOL WINAPI GetCharWidth32A(HDC hdc, UINT iFirst, UINT iLast, INT* lpBuffer) {
    if (iFirst > iLast || lpBuffer == nullptr || iLast - iFirst >= 65536) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    winlayer::gdi::Mapping mapping;
    const auto font = winlayer::gdi::FontOfContext(hdc, &mapping);
    const winlayer::gdi::LogicalLengths to = winlayer::gdi::LengthsOf(mapping);
    if (font == nullptr) {
        return FALSE;
    }
    for (UINT c = iFirst;; ++c) {
        lpBuffer[c - iFirst] = to.X(font->Advance(static_cast<uint8_t>(c)));
        if (c == iLast) {
            break;
        }
    }
    return TRUE;
}

UINT WINAPI SetTextAlign(HDC hdc, UINT align) {
    return SwapField(hdc, &DeviceContext::textAlign, align, GDI_ERROR);
}

UINT WINAPI GetTextAlign(HDC hdc) {
    return ReadField(hdc, &DeviceContext::textAlign, GDI_ERROR);
}

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
    return SwapField(hdc, &DeviceContext::textColour, color, CLR_INVALID);
}

COLORREF WINAPI GetTextColor(HDC hdc) {
    return ReadField(hdc, &DeviceContext::textColour, CLR_INVALID);
}
