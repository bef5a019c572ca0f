/*
 * Looks up bytes 0x80-0x9F in a table and returns every other byte unchanged as its own code
 * point.
 */
#include "code_page.h"

namespace winlayer::fonts {

namespace {

// 0x80-0x9F; 0 where the code page leaves the byte undefined.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

char32_t UnicodeOfAnsi(uint8_t byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        const char16_t mapped = kHighControls[byte - 0x80];
        // A zero entry falls back to the byte itself: 0x80 gives U+20AC, but 0x81 gives U+0081.
        return mapped != 0 ? mapped : byte;
    }
    return byte;
}

}  // namespace winlayer::fonts
