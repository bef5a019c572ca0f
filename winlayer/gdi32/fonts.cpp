// CreateFontA and CreateFontIndirectA: a font object keeps its LOGFONTA as
// given; the face is matched when the font is first drawn with or measured.
#include "objects.h"

#include <cstring>

HFONT WINAPI CreateFontIndirectA(const LOGFONTA* lplf) {
    if (lplf == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    winlayer::gdi::Font font{*lplf};
    // The caller's array may fill all LF_FACESIZE bytes without a terminator, so the copy's last
    // byte is forced to zero and later reads of the name stay in bounds.
    font.logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    return static_cast<HFONT>(winlayer::gdi::Insert(winlayer::gdi::GdiObject{font}));
}

HFONT WINAPI CreateFontA(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight, DWORD bItalic,
                         DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet, DWORD iOutPrecision,
                         DWORD iClipPrecision, DWORD iQuality, DWORD iPitchAndFamily, LPCSTR pszFaceName) {
    // The values are matched to LOGFONTA's members by position, so their order matters, and the
    // casts are needed because braces refuse to narrow a DWORD to a BYTE.
    LOGFONTA logFont{cHeight,
                     cWidth,
                     cEscapement,
                     cOrientation,
                     cWeight,
                     static_cast<BYTE>(bItalic),
                     static_cast<BYTE>(bUnderline),
                     static_cast<BYTE>(bStrikeOut),
                     static_cast<BYTE>(iCharSet),
                     static_cast<BYTE>(iOutPrecision),
                     static_cast<BYTE>(iClipPrecision),
                     static_cast<BYTE>(iQuality),
                     static_cast<BYTE>(iPitchAndFamily),
                     {}};
    if (pszFaceName != nullptr) {
        // One byte fewer than the array is copied, so the zero from the initialiser still ends a
        // long name. A null name leaves the face empty.
        std::strncpy(logFont.lfFaceName, pszFaceName, LF_FACESIZE - 1);
    }
    return CreateFontIndirectA(&logFont);
}
