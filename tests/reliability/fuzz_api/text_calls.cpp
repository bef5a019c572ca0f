// Fonts and text under the API fuzzer: GDI32's fonts, metrics and text
// output, USER32's DrawTextA and TabbedTextOutA. Each string's count is at
// most its length (or -1 where the call measures it); arrays hold what the
// count asks for.
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "calls.h"

namespace fuzz_api {

namespace {

const char* const kTexts[] = {"",
                              "A",
                              "Hello, world",
                              "tab\there\tand\tthere",
                              "two\nlines\r\nthree",
                              "&Prefix && more",
                              "\xe9\xe8\xff\x80\x01",
                              "a long line of words to be broken at the edge of a narrow rectangle"};

// A text (sometimes 600 characters long) and a count within it: its
// length, less, 0, or -1.
struct Text {
    std::string storage;
    const char* pointer;
    int count;
};

Text AnyText(Arguments& a, bool allowMinusOne) {
    Text t;
    t.storage = a.Index(8) == 0 ? std::string(600, 'W') : kTexts[a.Index(std::size(kTexts))];
    t.pointer = a.Index(10) == 0 ? nullptr : t.storage.c_str();
    const int length = static_cast<int>(t.storage.size());
    switch (a.Index(4)) {
    case 0:
        t.count = allowMinusOne ? -1 : length;
        break;
    case 1:
        t.count = length == 0 ? 0 : static_cast<int>(a.Index(static_cast<size_t>(length)));
        break;
    case 2:
        t.count = 0;
        break;
    default:
        t.count = length;
    }
    if (t.pointer == nullptr && a.Bool()) {
        t.count = 0;
    }
    return t;
}

const char* FaceName(Arguments& a) {
    static const char* const kFaces[] = {"", "Arial", "Courier New", "System", "MS Sans Serif", "no such face",
                                         "a face name longer than thirty-one characters"};
    return a.Index(6) == 0 ? nullptr : kFaces[a.Index(std::size(kFaces))];
}

int FontHeight(Arguments& a) {
    return a.Bool() ? static_cast<int>(a.OneOf({0, 1, 8, 12, 16, 72, 0xFFFFFFF4, 1000, 100000, 0x7FFFFFFF,
                                                0x80000000}))
                    : a.Coordinate();
}

UINT DrawFormat(Arguments& a) {
    UINT format = 0;
    for (const UINT flag : {DT_CENTER, DT_RIGHT, DT_VCENTER, DT_BOTTOM, DT_WORDBREAK, DT_SINGLELINE, DT_EXPANDTABS,
                            DT_NOCLIP, DT_CALCRECT, DT_NOPREFIX}) {
        format |= a.Bool() ? flag : 0;
    }
    return a.Index(16) == 0 ? a.Raw() & ~0x00010000u : format;  // anything but DT_MODIFYSTRING's bit
}

const Call kCalls[] = {
    FUZZ_CALL(CreateFontA, {
        const int height = FontHeight(a);
        const int width = FontHeight(a);
        const int escapement = a.Coordinate();
        const int weight = static_cast<int>(a.OneOf({FW_DONTCARE, FW_THIN, FW_NORMAL, FW_BOLD, FW_HEAVY, 1001}));
        a.Keep(static_cast<HGDIOBJ>(CreateFontA(height, width, escapement, escapement, weight, a.Bool(), a.Bool(),
                                                a.Bool(), a.OneOf({0, 1, 2, 255}), 0, 0, a.OneOf({0, 3, 5}),
                                                a.OneOf({0, 1, 2, 0x31}), FaceName(a))));
    }),
    FUZZ_CALL(CreateFontIndirectA, {
        LOGFONTA font{};
        font.lfHeight = FontHeight(a);
        font.lfWidth = FontHeight(a);
        font.lfWeight = static_cast<LONG>(a.OneOf({FW_NORMAL, FW_BOLD, 0xFFFFFFFF}));
        font.lfItalic = static_cast<BYTE>(a.Raw());
        font.lfCharSet = static_cast<BYTE>(a.Raw());
        if (const char* face = FaceName(a)) {
            std::strncpy(font.lfFaceName, face, sizeof font.lfFaceName);  // a full name has no terminator
        }
        a.Keep(static_cast<HGDIOBJ>(CreateFontIndirectA(a.Index(8) == 0 ? nullptr : &font)));
    }),
    FUZZ_CALL(GetTextMetricsA, {
        TEXTMETRICA metrics;
        const HDC context = a.Context();
        GetTextMetricsA(context, a.Index(8) == 0 ? nullptr : &metrics);
    }),
    FUZZ_CALL(GetTextFaceA, {
        char name[64];
        const HDC context = a.Context();
        const int size = static_cast<int>(a.OneOf({0, 1, 5, 32, 64}));
        GetTextFaceA(context, size, a.Bool() ? name : nullptr);
    }),
    FUZZ_CALL(GetTextExtentPoint32A, {
        SIZE size;
        const HDC context = a.Context();
        const Text text = AnyText(a, false);
        GetTextExtentPoint32A(context, text.pointer, text.count, a.Index(8) == 0 ? nullptr : &size);
    }),
    FUZZ_CALL(GetCharWidth32A, {
        INT widths[257];
        const HDC context = a.Context();
        const UINT first = a.OneOf({0, 32, 65, 255, 256, 0xFFFFFFFF});
        // At most 257 widths; a last before the first asks for none.
        const UINT last = first + static_cast<UINT>(a.Index(257)) - (a.Bool() ? 0u : 300u);
        GetCharWidth32A(context, first, last, a.Index(8) == 0 ? nullptr : widths);
    }),
    FUZZ_CALL(SetTextAlign, {
        const HDC context = a.Context();
        UINT align = 0;
        for (const UINT flag : {TA_UPDATECP, TA_RIGHT, TA_CENTER, TA_BOTTOM, TA_BASELINE}) {
            align |= a.Bool() ? flag : 0;
        }
        SetTextAlign(context, a.Index(8) == 0 ? a.Raw() : align);
    }),
    FUZZ_CALL(GetTextAlign, GetTextAlign(a.Context())),
    FUZZ_CALL(SetTextColor, {
        const HDC context = a.Context();
        SetTextColor(context, a.Colour());
    }),
    FUZZ_CALL(GetTextColor, GetTextColor(a.Context())),
    FUZZ_CALL(TextOutA, {
        const HDC context = a.Context();
        const int x = a.Coordinate();
        const int y = a.Coordinate();
        const Text text = AnyText(a, false);
        TextOutA(context, x, y, text.pointer, text.count);
    }),
    FUZZ_CALL(ExtTextOutA, {
        RECT rect;
        const HDC context = a.Context();
        const int x = a.Coordinate();
        const int y = a.Coordinate();
        const UINT options = a.OneOf({0, ETO_OPAQUE, ETO_CLIPPED, ETO_OPAQUE | ETO_CLIPPED});
        const RECT* pointer = a.Rect(rect);
        const Text text = AnyText(a, false);
        // One advance per character, edge-biased, when given.
        std::vector<INT> advances(text.storage.size() + 1);
        for (INT& advance : advances) {
            advance = a.Bool() ? static_cast<INT>(a.Index(40)) : a.Coordinate();
        }
        ExtTextOutA(context, x, y, options, pointer, text.pointer, static_cast<UINT>(std::max(text.count, 0)),
                    a.Bool() ? advances.data() : nullptr);
    }),
    FUZZ_CALL(DrawTextA, {
        RECT rect;
        const HDC context = a.Context();
        const Text text = AnyText(a, true);
        RECT* pointer = a.Rect(rect);
        DrawTextA(context, text.pointer, text.count, pointer, DrawFormat(a));
    }),
    FUZZ_CALL(TabbedTextOutA, {
        INT stops[8];
        const HDC context = a.Context();
        const int x = a.Coordinate();
        const int y = a.Coordinate();
        const Text text = AnyText(a, false);
        const int count = static_cast<int>(a.Index(9));
        for (INT& stop : stops) {
            stop = a.Bool() ? static_cast<INT>(a.Index(200)) - 50 : a.Coordinate();
        }
        TabbedTextOutA(context, x, y, text.pointer, text.count, count, count > 0 || a.Bool() ? stops : nullptr,
                       a.Coordinate());
    }),
};

}  // namespace

std::span<const Call> TextCalls() {
    return kCalls;
}

}  // namespace fuzz_api
