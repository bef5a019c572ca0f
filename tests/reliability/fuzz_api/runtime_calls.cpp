// The runtime helpers under the API fuzzer: USER32's rectangle functions
// and formatted strings, KERNEL32's strings, clocks and locale. Strings
// are NULL or terminated in buffers large enough for what the call writes;
// every conversion of a format gets an argument of its type.
#include <windows.h>

#include <string>

#include "calls.h"

namespace fuzz_api {

namespace {

// Calls small helpers of USER32 and KERNEL32 with pointers that are NULL or lead to constants and
// local storage. String picks a source, Buffer prepares a destination, and FormatWith pairs a
// format with arguments that fit it; the table entries combine these and drop the results. The
// strings listed here also set how much room a destination needs, because one may be appended to
// another.
const char* const kStrings[] = {"", "a", "Pelloma", "PELLOMA", "pelloma", "\xe9t\xe9", "a longer string to copy"};

// NULL for one index in six, otherwise one of kStrings. The result points at a literal, so it may
// be used as a source but not as a destination.
LPCSTR String(Arguments& a) {
    return a.Index(6) == 0 ? nullptr : kStrings[a.Index(std::size(kStrings))];
}

// A buffer that holds any of kStrings twice over, or NULL.
LPSTR Buffer(Arguments& a, char (&storage)[128]) {
    // Terminated even when nothing is copied in, because lstrcatA searches the destination for its
    // end. The longest of kStrings has 23 characters, so a copy with another appended takes 23 +
    // 23 + 1 = 47 of the 128 bytes.
    storage[0] = '\0';
    if (a.Bool()) {
        lstrcpyA(storage, kStrings[a.Index(std::size(kStrings))]);
    }
    // Decided after the storage is filled, so the earlier draws are made in the same way whether
    // or not NULL is returned.
    return a.Index(6) == 0 ? nullptr : storage;
}

// wsprintfA's formats, each with the kinds of argument it converts.
struct Format {
    const char* text;
    // One letter for each argument consumed, in order: "%i %u %x %X" has "dddd", while "%lu%%" has
    // a single "d" because "%%" converts nothing. Four letters are the limit, since FormatWith
    // passes four values.
    const char* kinds;  // d: int, s: string, c: character
};
// The kinds must match the text: an integer handed to %s would be read as an address. Some formats
// break off inside a conversion, and others ask for widths or precisions beyond the 1024 bytes
// wsprintfA may write.
const Format kFormats[] = {
    {"%d", "d"},           {"%i %u %x %X", "dddd"}, {"%-12.5d|", "d"},    {"%08lX", "d"},       {"%+d % d", "dd"},
    {"%s", "s"},           {"%-20s|%.3s", "ss"},    {"%c%C", "cc"},       {"%lu%%", "d"},       {"%#x %#o", "dd"},
    {"%1023d", "d"},       {"%.1100s", "s"},        {"%hd %hu", "dd"},    {"%*d", "d"},         {"no conversion", ""},
    {"%", ""},             {"%l", ""},              {"%999999999d", "d"}, {"%.999999999d", "d"}, {"%s%s%s%s", "ssss"},
};

// Picks a format, fills the values by its kinds and leaves the call itself to the formatter, so
// the variadic and the va_list entry share this code. All four values are passed whatever the
// format; surplus ones are zero and stay unread.
template <typename Formatter>
void FormatWith(Arguments& a, Formatter format) {
    const Format& f = kFormats[a.Index(std::size(kFormats))];
    // Up to four arguments, each an int or a pointer, passed as pointer-sized
    // values in the order the format takes them.
    uintptr_t values[4] = {};
    // The long form, 1100 characters, exceeds wsprintfA's limit with a single %s. The string lives
    // until the function returns, so the pointer put into values is still good when format runs.
    std::string longText(a.Bool() ? 1100 : 3, 'x');
    for (size_t i = 0; f.kinds[i] != '\0' && i < 4; ++i) {
        switch (f.kinds[i]) {
        case 's':
            // String may give NULL, so %s meets a null pointer as well as short and long text.
            values[i] = reinterpret_cast<uintptr_t>(a.Bool() ? longText.c_str() : String(a));
            break;
        case 'c':
            // Zero is a character that ends the text early, 0xe9 lies outside ASCII, and 0x1234
            // does not fit in one byte.
            values[i] = a.OneOf({'a', 0, 0xe9, 0x1234});
            break;
        default:
            // Made an int first and widened with its sign, as a negative int would be: 0xFFFFFFFF
            // becomes -1 with all bits set, not 4294967295.
            values[i] = static_cast<uintptr_t>(static_cast<intptr_t>(static_cast<int>(a.Raw())));
        }
    }
    // Large enough by wsprintfA's documented limit of 1024 bytes, whatever width or string length
    // the format asks for.
    char out[1100];
    format(out, f.text, values);
}

const Call kCalls[] = {
    FUZZ_CALL(SetRect, {
        RECT rect;
        RECT* pointer = a.Rect(rect);
        const int left = a.Coordinate();
        const int top = a.Coordinate();
        const int right = a.Coordinate();
        SetRect(pointer, left, top, right, a.Coordinate());
    }),
    FUZZ_CALL(SetRectEmpty, {
        RECT rect;
        SetRectEmpty(a.Rect(rect));
    }),
    FUZZ_CALL(CopyRect, {
        RECT to, from;
        RECT* destination = a.Rect(to);
        CopyRect(destination, a.Rect(from));
    }),
    FUZZ_CALL(InflateRect, {
        RECT rect;
        RECT* pointer = a.Rect(rect);
        const int dx = a.Coordinate();
        InflateRect(pointer, dx, a.Coordinate());
    }),
    FUZZ_CALL(OffsetRect, {
        RECT rect;
        RECT* pointer = a.Rect(rect);
        const int dx = a.Coordinate();
        OffsetRect(pointer, dx, a.Coordinate());
    }),
    FUZZ_CALL(IntersectRect, {
        RECT to, first, second;
        RECT* destination = a.Rect(to);
        const RECT* one = a.Rect(first);
        IntersectRect(destination, one, a.Rect(second));
    }),
    FUZZ_CALL(UnionRect, {
        RECT to, first, second;
        RECT* destination = a.Rect(to);
        const RECT* one = a.Rect(first);
        UnionRect(destination, one, a.Rect(second));
    }),
    FUZZ_CALL(IsRectEmpty, {
        RECT rect;
        IsRectEmpty(a.Rect(rect));
    }),
    FUZZ_CALL(EqualRect, {
        RECT first, second;
        const RECT* one = a.Rect(first);
        EqualRect(one, a.Rect(second));
    }),
    FUZZ_CALL(PtInRect, {
        RECT rect;
        const RECT* pointer = a.Rect(rect);
        const POINT point{a.Coordinate(), a.Coordinate()};
        PtInRect(pointer, point);
    }),
    FUZZ_CALL(wsprintfA, FormatWith(a, [](char* out, const char* format, const uintptr_t* v) {
                  // On Windows an int and a pointer each take one pointer-sized slot in a variadic
                  // call, so the same four values serve %d and %s.
                  wsprintfA(out, format, v[0], v[1], v[2], v[3]);
              })),
    FUZZ_CALL(wvsprintfA, FormatWith(a, [](char* out, const char* format, const uintptr_t* v) {
                  // va_list from a variadic call of our own, the way a program makes one.
                  const auto call = [](char* o, const char* f, ...) {
                      va_list list;
                      // Must name the last fixed parameter, and needs its va_end in the same
                      // function before that returns.
                      va_start(list, f);
                      wvsprintfA(o, f, list);
                      va_end(list);
                  };
                  call(out, format, v[0], v[1], v[2], v[3]);
              })),
    FUZZ_CALL(lstrlenA, lstrlenA(String(a))),
    FUZZ_CALL(lstrcpyA, {
        char storage[128];
        LPSTR destination = Buffer(a, storage);
        lstrcpyA(destination, String(a));
    }),
    FUZZ_CALL(lstrcatA, {
        char storage[128];
        LPSTR destination = Buffer(a, storage);
        lstrcatA(destination, String(a));
    }),
    FUZZ_CALL(lstrcmpA, {
        const LPCSTR first = String(a);
        lstrcmpA(first, String(a));
    }),
    FUZZ_CALL(lstrcmpiA, {
        const LPCSTR first = String(a);
        lstrcmpiA(first, String(a));
    }),
    FUZZ_CALL(GetSystemTime, {
        SYSTEMTIME time;
        GetSystemTime(&time);
    }),
    FUZZ_CALL(GetLocalTime, {
        SYSTEMTIME time;
        GetLocalTime(&time);
    }),
    FUZZ_CALL(GetLocaleInfoA, {
        char data[256];
        const LCID locale = a.OneOf({0x0409, 0x0400, 0x0800, 0x0407, 0, 0xFFFFFFFF});
        const LCTYPE type = a.OneOf({LOCALE_SLANGUAGE, LOCALE_SDECIMAL, LOCALE_SSHORTDATE, LOCALE_IDATE,
                                     LOCALE_ILANGUAGE | LOCALE_RETURN_NUMBER, LOCALE_SLONGDATE | LOCALE_NOUSEROVERRIDE,
                                     0, 0x1000});
        const int size = static_cast<int>(a.OneOf({0, 1, 2, 4, 10, 256}));
        GetLocaleInfoA(locale, type, a.Bool() ? data : nullptr, size);
    }),
};

}  // namespace

std::span<const Call> RuntimeCalls() {
    return kCalls;
}

}  // namespace fuzz_api
