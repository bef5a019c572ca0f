// wsprintfA and wvsprintfA: the formats %c %d %i %u %x %X %s %p and the wide
// %C %S, with the flags '-', '#' and '0', a width, a precision and the sizes
// h, l, w and I64. At most 1023 characters and the terminating zero are
// written; a longer result returns 1024. As on the platform, other
// characters after '%' print as themselves, 'h' and 'l' leave numbers at 32
// bits, the precision of a number counts its sign, wide text is converted to
// the ANSI code page (Windows-1252) and %wc keeps a character's low byte.
#include <windows.h>

#include <cstdint>

namespace {

constexpr int kLimit = 1024;

class Output {
public:
    explicit Output(char* buffer) : buffer_(buffer) {}
    void Put(char c) {
        if (length_ < kLimit - 1) {
            buffer_[length_++] = c;
        } else {
            truncated_ = true;
        }
    }
    void Repeat(char c, int count) {
        for (int i = 0; i < count; ++i) {
            Put(c);
        }
    }
    int Finish() {
        buffer_[length_] = '\0';
        return truncated_ ? kLimit : length_;
    }

private:
    char* buffer_;
    int length_ = 0;
    bool truncated_ = false;
};

struct Conversion {
    bool left = false;
    bool prefix = false;
    bool zero = false;
    int width = 0;
    int precision = -1;
    bool wide = false;
    bool lowByte = false;  // %wc
    bool narrow = false;
    bool sixtyFour = false;
    char type = 0;
};

int Number(const char*& p) {
    int value = 0;
    while (*p >= '0' && *p <= '9') {
        value = value < kLimit ? value * 10 + (*p - '0') : kLimit;  // wider than the output is as wide
        ++p;
    }
    return value;
}

// Reads the flags, width, precision and size after a '%'; p ends on the type.
Conversion Parse(const char*& p) {
    Conversion conversion;
    for (;; ++p) {
        if (*p == '-') {
            conversion.left = true;
        } else if (*p == '#') {
            conversion.prefix = true;
        } else if (*p == '0') {
            conversion.zero = true;
        } else {
            break;
        }
    }
    conversion.width = Number(p);
    if (*p == '.') {
        ++p;
        conversion.precision = Number(p);
    }
    if (*p == 'l' || *p == 'w') {
        conversion.wide = true;  // wide for %s and %c; numbers stay 32-bit
        conversion.lowByte = *p == 'w';
        ++p;
    } else if (*p == 'h') {
        conversion.narrow = true;
        ++p;
    } else if (p[0] == 'I' && p[1] == '6' && p[2] == '4') {
        conversion.sixtyFour = true;
        p += 3;
    }
    conversion.type = *p;
    return conversion;
}

// Writes text padded to the width, on the side the flags say.
void Padded(Output& out, const Conversion& conversion, const char* sign, const char* digits, int digitCount,
            int zeros) {
    int length = digitCount + zeros;
    for (const char* s = sign; *s; ++s) {
        ++length;
    }
    const int fill = conversion.width > length ? conversion.width - length : 0;
    if (!conversion.left && !conversion.zero) {
        out.Repeat(' ', fill);
    }
    for (const char* s = sign; *s; ++s) {
        out.Put(*s);
    }
    if (!conversion.left && conversion.zero) {
        out.Repeat('0', fill);
    }
    out.Repeat('0', zeros);
    for (int i = 0; i < digitCount; ++i) {
        out.Put(digits[i]);
    }
    if (conversion.left) {
        out.Repeat(' ', fill);
    }
}

void Integer(Output& out, const Conversion& conversion, va_list& args) {
    const bool isSigned = conversion.type == 'd' || conversion.type == 'i';
    uint64_t magnitude = 0;
    bool negative = false;
    if (conversion.sixtyFour) {
        const uint64_t value = va_arg(args, unsigned long long);
        negative = isSigned && static_cast<int64_t>(value) < 0;
        magnitude = negative ? 0 - value : value;
    } else {
        const uint32_t value = va_arg(args, unsigned int);
        negative = isSigned && static_cast<int32_t>(value) < 0;
        magnitude = negative ? 0u - value : value;
    }
    const int base = conversion.type == 'x' || conversion.type == 'X' ? 16 : 10;
    const char* digitsOf = conversion.type == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    char reversed[24];
    int count = 0;
    do {
        reversed[count++] = digitsOf[magnitude % base];
        magnitude /= base;
    } while (magnitude != 0);
    char digits[24];
    for (int i = 0; i < count; ++i) {
        digits[i] = reversed[count - 1 - i];
    }
    const char* sign = negative ? "-" : (conversion.prefix && base == 16 ? (conversion.type == 'X' ? "0X" : "0x") : "");
    const int signLength = negative ? 1 : (sign[0] != '\0' ? 2 : 0);
    const int zeros = conversion.precision > count + signLength ? conversion.precision - count - signLength : 0;
    Padded(out, conversion, sign, digits, count, zeros);
}

// A 16-bit character in Windows-1252; '?' when it has none there.
char Narrowed(uint16_t unit) {
    if (unit < 0x80 || (unit >= 0xa0 && unit < 0x100)) {
        return static_cast<char>(unit);
    }
    // The characters at 0x80-0x9F; a zero is a code the page leaves unused,
    // which stands for the control character of the same value.
    static constexpr uint16_t kHigh[32] = {
        0x20ac, 0,      0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017d, 0,      0,      0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
        0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0,      0x017e, 0x0178};
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == unit || (kHigh[i] == 0 && unit == 0x80 + i)) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

void String(Output& out, const Conversion& conversion, bool wide, va_list& args) {
    static constexpr char kNull[] = "(null)";
    const void* pointer = va_arg(args, const void*);
    const char* narrow = pointer != nullptr ? static_cast<const char*>(pointer) : kNull;
    const uint16_t* units = wide ? static_cast<const uint16_t*>(pointer) : nullptr;
    char text[kLimit];
    int length = 0;
    const int most = conversion.precision >= 0 && conversion.precision < kLimit ? conversion.precision : kLimit;
    while (length < most) {
        const char c = units != nullptr ? Narrowed(units[length]) : narrow[length];
        if (c == '\0' && (units == nullptr || units[length] == 0)) {
            break;
        }
        text[length++] = c;
    }
    Padded(out, conversion, "", text, length, 0);
}

void Character(Output& out, const Conversion& conversion, bool wide, va_list& args) {
    const unsigned int value = va_arg(args, unsigned int);
    const char c = wide && !conversion.lowByte ? Narrowed(static_cast<uint16_t>(value)) : static_cast<char>(value);
    Padded(out, conversion, "", &c, 1, 0);
}

// %p: the pointer in upper-case hexadecimal, at least eight digits.
void Pointer(Output& out, va_list& args) {
    uintptr_t value = reinterpret_cast<uintptr_t>(va_arg(args, void*));
    char reversed[2 * sizeof value];
    int count = 0;
    do {
        reversed[count++] = "0123456789ABCDEF"[value % 16];
        value /= 16;
    } while (value != 0);
    for (int i = count; i < 8; ++i) {
        out.Put('0');
    }
    while (count > 0) {
        out.Put(reversed[--count]);
    }
}

}  // namespace

int WINAPI wvsprintfA(LPSTR lpOut, LPCSTR lpFmt, va_list arglist) {
    if (lpOut == nullptr) {
        return 0;
    }
    Output out(lpOut);
    va_list args;
    va_copy(args, arglist);
    for (const char* p = lpFmt != nullptr ? lpFmt : ""; *p != '\0'; ++p) {
        if (*p != '%') {
            out.Put(*p);
            continue;
        }
        ++p;
        if (*p == '%') {
            out.Put('%');
            continue;
        }
        const Conversion conversion = Parse(p);
        switch (conversion.type) {
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
            Integer(out, conversion, args);
            break;
        case 's':
        case 'S':
            String(out, conversion, conversion.type == 'S' ? !conversion.narrow : conversion.wide, args);
            break;
        case 'c':
        case 'C':
            Character(out, conversion, conversion.type == 'C' ? !conversion.narrow : conversion.wide, args);
            break;
        case 'p':
            Pointer(out, args);
            break;
        case '\0':
            --p;  // a '%' that ends the format prints nothing
            break;
        default:
            out.Put(conversion.type);
            break;
        }
    }
    va_end(args);
    return out.Finish();
}

int WINAPIV wsprintfA(LPSTR lpOut, LPCSTR lpFmt, ...) {
    va_list args;
    va_start(args, lpFmt);
    const int length = wvsprintfA(lpOut, lpFmt, args);
    va_end(args);
    return length;
}
