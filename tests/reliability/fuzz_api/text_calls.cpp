// Fonts and text under the API fuzzer: fonts of any size and face, every
// alignment and layout flag, counts past the string's end or negative
// (pointers stay valid: each count is held to the buffer it describes).
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string_view>

#include "calls.h"

namespace fuzz_api {

namespace {

// Strings with what layout treats specially: tabs, line breaks, prefixes,
// long words, nothing at all.
std::string_view Text(Arguments& a) {
    // Each view covers a whole literal, so it knows its length and its data is also terminated,
    // which a count of -1 relies on. Keep any text added here within 80 characters: ExtTextOutA's
    // spacing has 160 entries, two for each character.
    static constexpr std::string_view kTexts[] = {
        "", "Hello", "a&b&&c&", "tab\tthere\t\tend", "line one\r\nline two\nthree\r",
        "word word word word word word word word word word word word word word",
        "Averyveryveryveryveryveryveryveryverylongwordwithoutspaces", "\x80\x9f\xa0\xff\x01", "&"};
    return kTexts[a.Index(std::size(kTexts))];
}

// A count for a string of `length` characters: as given, -1, or shorter;
// never more than the characters that are there.
int Count(Arguments& a, size_t length) {
    // Chooses between the full length, -1 and a length from 0 up to the full one, so the text must
    // be drawn before its count.
    switch (a.Index(3)) {
    case 0:
        return static_cast<int>(length);
    case 1:
        // Tells DrawTextA to read up to the terminator. The entries that need a plain count wrap
        // this function in std::max(0, ...), which turns -1 into an empty text.
        return -1;
    default:
        // The + 1 lets the full length be drawn too: for 5 characters Index(6) gives 0 to 5. An
        // empty string gives 0 without a draw.
        return length == 0 ? 0 : static_cast<int>(a.Index(length + 1));
    }
}

int Height(Arguments& a) {
    // The large values become negative or extreme once cast: 0xFFFFFFF4 is -12, which GDI takes as
    // a character height instead of a cell height, and 0x80000000 is INT_MIN, which has no
    // positive counterpart. The font entries use this for the width as well.
    return a.Bool() ? static_cast<int>(a.OneOf({0, 1, 8, 12, 16, 72, 512, 513, 0x10000, 0xFFFFFFF4, 0x80000000,
                                                 0x7FFFFFFF}))
                    : a.Coordinate();
}

// NULL is a legal face for CreateFontA, but CreateFontIndirectA's entry has to test for it, since
// strncpy cannot read from it. The last name has 40 characters, more than the 32 of LF_FACESIZE.
const char* Face(Arguments& a) {
    static constexpr const char* kFaces[] = {nullptr, "", "Arial", "Courier New", "System", "MS Sans Serif",
                                             "No Such Face", "Times New Roman", "Fixedsys", "0123456789012345678901234567890123456789"};
    return kFaces[a.Index(std::size(kFaces))];
}

// The cast changes only the static type. Other entries cast the same draw to a region, so the
// handle may belong to another kind of object.
HFONT Font(Arguments& a) {
    return static_cast<HFONT>(a.Object());
}

// Where an entry draws a count, the text comes first, because its size limits the count. New fonts
// go to Keep, so that later calls can select them.
const Call kCalls[] = {
    FUZZ_CALL(CreateFontA, {
        const int height = Height(a);
        const int width = Height(a);
        const int weight = static_cast<int>(a.OneOf({0, 100, 400, 700, 900, 1000, 0xFFFFFFFF}));
        const DWORD italic = a.OneOf({0, 1, 255});
        const DWORD pitch = a.OneOf({DEFAULT_PITCH, FIXED_PITCH, VARIABLE_PITCH, FF_ROMAN | VARIABLE_PITCH,
                                     FF_MODERN | FIXED_PITCH, FF_SWISS, 0xFF});
        a.Keep(static_cast<HGDIOBJ>(CreateFontA(height, width, a.Coordinate(), a.Coordinate(), weight, italic,
                                                a.OneOf({0, 1}), a.OneOf({0, 1}), a.OneOf({0, 1, 2, 255}), 0, 0,
                                                a.OneOf({0, 3, 4, 5}), pitch, Face(a))));
    }),
    FUZZ_CALL(CreateFontIndirectA, {
        LOGFONTA font{};
        font.lfHeight = Height(a);
        font.lfWidth = Height(a);
        font.lfWeight = static_cast<LONG>(a.OneOf({0, 400, 700, 0xFFFFFFFF}));
        font.lfItalic = static_cast<BYTE>(a.Raw());
        font.lfPitchAndFamily = static_cast<BYTE>(a.Raw());
        if (const char* face = Face(a); face != nullptr) {
            // A short name is padded with zeros to the full 32 bytes. Of the 40-character name the
            // first 32 are copied, so whoever reads the field must stop at its size.
            std::strncpy(font.lfFaceName, face, sizeof font.lfFaceName);  // may fill it with no terminator
        }
        a.Keep(static_cast<HGDIOBJ>(CreateFontIndirectA(a.Index(8) == 0 ? nullptr : &font)));
    }),
    FUZZ_CALL(TextOutA, {
        const HDC context = a.Context();
        const int x = a.Coordinate();
        const int y = a.Coordinate();
        const std::string_view text = Text(a);
        TextOutA(context, x, y, text.data(), std::max(0, Count(a, text.size())));
    }),
    FUZZ_CALL(ExtTextOutA, {
        RECT rect;
        INT spacing[160];  // room for two per character (ETO_PDY)
        for (INT& dx : spacing) {
            // Every entry gets a value, so no uninitialised spacing is read, whatever count and
            // options are drawn afterwards.
            dx = a.Bool() ? a.Coordinate() : 7;
        }
        const HDC context = a.Context();
        const int x = a.Coordinate();
        const int y = a.Coordinate();
        const UINT options = a.OneOf({0, ETO_OPAQUE, ETO_CLIPPED, ETO_OPAQUE | ETO_CLIPPED});
        const RECT* box = a.Rect(rect);
        const std::string_view text = Text(a);
        const UINT count = static_cast<UINT>(std::max(0, Count(a, text.size())));
        ExtTextOutA(context, x, y, options, box, text.data(), count, a.Bool() ? spacing : nullptr);
    }),
    FUZZ_CALL(DrawTextA, {
        RECT rect;
        const HDC context = a.Context();
        const std::string_view text = Text(a);
        const int count = Count(a, text.size());
        RECT* box = a.Rect(rect);
        // Never DT_MODIFYSTRING: the strings are constant.
        DrawTextA(context, text.data(), count, box, a.Raw() & ~0x10000u);
    }),
    FUZZ_CALL(TabbedTextOutA, {
        INT stops[8];
        for (INT& stop : stops) {
            // All eight are filled because the stop count can be 8. Zero and negative counts go
            // with a null array instead.
            stop = a.Bool() ? a.Coordinate() : 40;
        }
        const HDC context = a.Context();
        const int x = a.Coordinate();
        const int y = a.Coordinate();
        const std::string_view text = Text(a);
        const int count = std::max(0, Count(a, text.size()));
        static constexpr int kStopCounts[] = {0, 1, 2, 8, -1, INT_MIN};
        const int stopCount = kStopCounts[a.Index(std::size(kStopCounts))];
        TabbedTextOutA(context, x, y, text.data(), count, stopCount, stopCount > 0 ? stops : nullptr,
                       a.Coordinate());
    }),
    FUZZ_CALL(GetTextExtentPoint32A, {
        SIZE size;
        const HDC context = a.Context();
        const std::string_view text = Text(a);
        const int count = std::max(0, Count(a, text.size()));
        GetTextExtentPoint32A(context, text.data(), count, a.Bool() ? &size : nullptr);
    }),
    FUZZ_CALL(GetTextMetricsA, {
        TEXTMETRICA metrics;
        const HDC context = a.Context();
        GetTextMetricsA(context, a.Bool() ? &metrics : nullptr);
    }),
    FUZZ_CALL(GetTextFaceA, {
        char face[LF_FACESIZE];
        const HDC context = a.Context();
        const bool buffer = a.Bool();
        GetTextFaceA(context, buffer ? static_cast<int>(a.Index(LF_FACESIZE + 1)) : 0, buffer ? face : nullptr);
    }),
    FUZZ_CALL(GetCharWidth32A, {
        INT widths[64];
        const HDC context = a.Context();
        const UINT first = a.OneOf({0, 32, 65, 255, 256, 0xFFFF, 0xFFFFFFC0});
        // An inverted range is refused before anything is written.
        const UINT last = a.Bool() || first == 0 ? first + static_cast<UINT>(a.Index(64)) : first - 1;
        GetCharWidth32A(context, first, last, a.Bool() ? widths : nullptr);
    }),
    FUZZ_CALL(SetTextAlign, SetTextAlign(a.Context(), a.OneOf({TA_LEFT, TA_RIGHT, TA_CENTER, TA_BOTTOM,
                                                                TA_BASELINE, TA_UPDATECP, TA_RIGHT | TA_BOTTOM}))),
    FUZZ_CALL(GetTextAlign, GetTextAlign(a.Context())),
    FUZZ_CALL(SetTextColor, SetTextColor(a.Context(), a.Colour())),
    FUZZ_CALL(GetTextColor, GetTextColor(a.Context())),
    Call{"SelectObject of a font", [](Arguments& a) {
             // Drawn before the font in a statement of its own, which fixes the order of the two
             // draws.
             const HDC context = a.Context();
             // The object selected before is not put back, so later text on this context uses the
             // new font. That font may also be deleted while it is still selected.
             SelectObject(context, Font(a));
         }},
};

}  // namespace

std::span<const Call> TextCalls() {
    return kCalls;
}

}  // namespace fuzz_api
