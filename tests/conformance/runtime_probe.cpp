// A Win32 program that prints what the rectangle helpers, wsprintfA, the
// lstr* string functions, the clocks and GetLocaleInfoA return, edge cases
// included, one line per call. Built for Windows it runs under Wine; built
// against winlayer it runs on each of the layer's hosts; the outputs must be
// the same.
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Bytes outside printable ASCII as \xNN, so that both builds print the same.
std::string Escaped(const char* text, size_t length) {
    std::string out;
    for (size_t i = 0; i < length; ++i) {
        // Without the cast a byte such as 0xe9 could be negative where char is signed, and would
        // print as a longer hex number instead of \xe9.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The backslash is escaped too, so that a real one in the text cannot be mistaken for the
        // start of an escape. The loop goes by length, so zero bytes inside the text show up as
        // \x00.
        if (c < 0x20 || c >= 0x7f || c == '\\') {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string Text(const RECT& r) {
    char text[96];
    // LONG may differ in width between hosts, and the cast makes one format string fit them all.
    // Four 64-bit numbers of up to 20 characters with their punctuation still fit in 96 bytes.
    std::snprintf(text, sizeof text, "(%lld,%lld,%lld,%lld)", static_cast<long long>(r.left),
                  static_cast<long long>(r.top), static_cast<long long>(r.right), static_cast<long long>(r.bottom));
    return text;
}

void Line(const std::string& text) {
    std::printf("%s\n", text.c_str());
    // Flushing each line keeps everything printed so far if a later call crashes the program.
    std::fflush(stdout);
}

// The rectangles the helpers are tried on: ordinary, empty, inverted, and at
// the ends of the 32-bit range.
const RECT kRects[] = {
    {10, 20, 110, 220}, {0, 0, 0, 0},       {50, 60, 50, 90},      {120, 30, 40, 70},
    {60, 100, 150, 250}, {200, 300, 250, 310}, {-30, -40, 20, 30},  {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
    {INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX}, {INT_MIN, 0, INT_MIN + 3, 5},
};

void ProbeRectangles() {
    // The starting values differ from those passed, so a call that writes nothing would show.
    // SetRect is given right and bottom smaller than left and top, and stores them as they are.
    RECT r{9, 9, 9, 9};
    const BOOL set = SetRect(&r, 5, 6, 1, 2);
    Line("SetRect " + std::to_string(set) + " " + Text(r));
    Line("SetRect null " + std::to_string(SetRect(nullptr, 1, 2, 3, 4)));
    const BOOL emptied = SetRectEmpty(&r);
    Line("SetRectEmpty " + std::to_string(emptied) + " " + Text(r));
    Line("SetRectEmpty null " + std::to_string(SetRectEmpty(nullptr)));
    Line("CopyRect null " + std::to_string(CopyRect(&r, nullptr)) + " " + std::to_string(CopyRect(nullptr, &r)));
    Line("IsRectEmpty null " + std::to_string(IsRectEmpty(nullptr)));
    Line("EqualRect null " + std::to_string(EqualRect(&r, nullptr)) + " " + std::to_string(EqualRect(nullptr, nullptr)));
    const POINT origin{0, 0};
    Line("PtInRect null " + std::to_string(PtInRect(nullptr, origin)));
    Line("OffsetRect null " + std::to_string(OffsetRect(nullptr, 1, 1)));
    Line("InflateRect null " + std::to_string(InflateRect(nullptr, 1, 1)));
    Line("IntersectRect null " + std::to_string(IntersectRect(&r, nullptr, &kRects[0])) + " " +
         std::to_string(IntersectRect(nullptr, &kRects[0], &kRects[0])));
    Line("UnionRect null destination " + std::to_string(UnionRect(nullptr, &kRects[0], &kRects[0])));
    // The typed null pointer gives both entries of the braced lists below the same type; a bare
    // nullptr would not let the list type be deduced.
    const RECT* nullRect = nullptr;
    for (const RECT* first : {nullRect, &kRects[0]}) {
        for (const RECT* second : {nullRect, &kRects[4]}) {
            // Known values show whether the call wrote to the destination or left it alone. The
            // same is done for the pairs further down.
            RECT both{1, 2, 3, 4};
            const BOOL unites = UnionRect(&both, first, second);
            Line("UnionRect with null " + std::to_string(first != nullptr) + std::to_string(second != nullptr) + " " +
                 std::to_string(unites) + " " + Text(both));
        }
    }

    // The first five points test the edges of the first rectangle, (10,20)-(110,220): (109,219) is
    // inside, while (110,219), (109,220) and (9,20) are each one step outside. The last ones test
    // the ends of the 32-bit range.
    const POINT points[] = {{10, 20}, {109, 219}, {110, 219}, {109, 220}, {9, 20}, {50, 60}, {-1, -1},
                            {INT_MIN, INT_MIN}, {INT_MAX - 1, INT_MAX - 1}};
    // The large deltas push edges past the 32-bit range. The last one turns a rectangle inside out
    // when inflating: (10,20,110,220) by -100,100 becomes (110,-80,10,320).
    const int deltas[][2] = {{3, -4}, {INT_MAX, 1}, {INT_MIN, INT_MIN}, {-100, 100}};
    for (const RECT& a : kRects) {
        const std::string name = Text(a);
        Line("IsRectEmpty " + name + " " + std::to_string(IsRectEmpty(&a)));
        for (const POINT& p : points) {
            Line("PtInRect " + name + " " + std::to_string(p.x) + "," + std::to_string(p.y) + " " +
                 std::to_string(PtInRect(&a, p)));
        }
        for (const auto& d : deltas) {
            // OffsetRect and InflateRect change their argument in place, so each works on its own
            // copy and the table stays as it is.
            RECT moved = a;
            const BOOL offset = OffsetRect(&moved, d[0], d[1]);
            RECT grown = a;
            const BOOL inflated = InflateRect(&grown, d[0], d[1]);
            Line("OffsetRect " + name + " " + std::to_string(d[0]) + "," + std::to_string(d[1]) + " " +
                 std::to_string(offset) + " " + Text(moved));
            Line("InflateRect " + name + " " + std::to_string(d[0]) + "," + std::to_string(d[1]) + " " +
                 std::to_string(inflated) + " " + Text(grown));
        }
        // Each rectangle is paired with each, itself included and in both orders. For the first
        // and the fifth the intersection is (60,100,110,220) and the union (10,20,150,250).
        for (const RECT& b : kRects) {
            RECT both{1, 2, 3, 4};
            const BOOL intersects = IntersectRect(&both, &a, &b);
            RECT either{1, 2, 3, 4};
            const BOOL unites = UnionRect(&either, &a, &b);
            RECT copy{};
            CopyRect(&copy, &a);
            Line(name + " " + Text(b) + " intersect " + std::to_string(intersects) + " " + Text(both) + " union " +
                 std::to_string(unites) + " " + Text(either) + " equal " + std::to_string(EqualRect(&a, &b)) +
                 " copy " + std::to_string(EqualRect(&copy, &a)));
        }
    }
}

// Prints what wsprintfA returned and wrote.
void Printed(const char* format, int length, const char* buffer) {
    // The length returned decides how much of the buffer is shown, so a zero byte written by %c is
    // printed and not taken for the end. A negative length shows nothing.
    Line(std::string("wsprintfA \"") + Escaped(format, strlen(format)) + "\" -> " + std::to_string(length) + " \"" +
         Escaped(buffer, length < 0 ? 0 : static_cast<size_t>(length)) + "\"");
}

// The fill of # marks bytes the call did not write, which appear if the returned length is larger
// than what was written. __VA_OPT__ drops the comma when a format has no arguments. The block
// gives each use its own buffer and length.
#define PRINTS(format, ...)                                       \
    do {                                                          \
        char buffer[1100];                                        \
        memset(buffer, '#', sizeof buffer);                       \
        const int length = wsprintfA(buffer, format __VA_OPT__(, ) __VA_ARGS__); \
        Printed(format, length, buffer);                          \
    } while (0)

// wvsprintfA takes a va_list, which only a variadic function can make, so this wrapper exists to
// call it. The list must be ended before returning.
int Forwarded(char* buffer, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int length = wvsprintfA(buffer, format, args);
    va_end(args);
    return length;
}

void ProbeWsprintf() {
    // The -1 given to %u has all bits set and reads as 4294967295.
    PRINTS("%d|%i|%u", 42, -42, -1);
    PRINTS("%d %d", INT_MIN, INT_MAX);
    PRINTS("%u %u", 0u, 4294967295u);
    PRINTS("%x|%X|%#x|%#X|%08x", 0xbeefu, 0xbeefu, 255u, 255u, 0xabcu);
    PRINTS("%ld|%lu|%lx|%li", -123456789L, 4000000000UL, 0xdeadbeefUL, -5L);
    // These values do not fit in 16 bits: 70000 is 65536 + 4464, so the output tells whether the h
    // prefix narrows the argument.
    PRINTS("%hd|%hu|%hx", 70000, 70000, 0x12345);
    PRINTS("[%5d][%-5d][%05d][%-05d]", -42, -42, -42, 42);
    // Precision sets the least number of digits and width the least number of characters, so %8.3d
    // pads 007 with spaces. The last form combines precision with the zero flag, where the two
    // compete.
    PRINTS("[%.3d][%8.3d][%-8.3d][%08.3d]", 7, -7, 7, 7);
    PRINTS("[%s][%10s][%-10s][%.2s][%5.1s]", "abc", "abc", "abc", "abc", "abc");
    PRINTS("[%hs][%c][%5c][%-3c]", "ansi", 'x', 'y', 'z');
    PRINTS("%s", static_cast<const char*>(nullptr));
    PRINTS("a%cb", 0);
    PRINTS("100%% %d%%", 5);
    // An unknown letter, a floating-point conversion and a lone % at the end of the format show
    // how unsupported input is copied or skipped.
    PRINTS("%q|%f|%", 1);
    PRINTS("%+d|% d|%*d", 1, 2, 3);
    // The second and third values need more than 32 bits, so a conversion that read only half of
    // an argument would show here and upset the ones after it.
    PRINTS("%I64d|%I64u|%I64x", static_cast<long long>(-5), 1ULL << 40, 0x123456789abULL);
    PRINTS("%lld", 7);
    // Wide strings and characters: 16-bit units, narrowed to the ANSI code page.
    static const unsigned short wide[] = {'w', 'i', 'd', 'e', 0xe9, 0x263a, 0x20ac, 0};
    PRINTS("[%S][%ls][%ws][%.3S][%6S]", wide, wide, wide, wide, wide);
    PRINTS("[%C][%lc][%wc][%hc][%hS][%C]", 'A', 0xe9, 0x263a, 'n', "narrow", 0x20ac);
    PRINTS("[%C][%wc][%lc][%C][%wc]", 0x263a, 0x20ac, 0x20ac, 0x2642, 0x2642);
    PRINTS("[%S]", static_cast<const unsigned short*>(nullptr));
    PRINTS("[%p][%lp]", reinterpret_cast<void*>(0x1234), reinterpret_cast<void*>(0xabc));
    PRINTS("plain text");
    PRINTS("%s", "");

    // wsprintfA writes at most 1024 bytes, so 2000 characters must be cut short. The buffer is
    // larger than that limit, which leaves room to see what lies beyond it.
    const std::string longArg(2000, 'a');
    char buffer[1100];
    memset(buffer, '#', sizeof buffer);
    int length = wsprintfA(buffer, "%s", longArg.c_str());
    // The five bytes from offset 1020 straddle the 1024-byte limit, so they show the last
    // characters, the terminator and any # left untouched.
    Line("wsprintfA 2000 characters -> " + std::to_string(length) + " strlen " + std::to_string(strlen(buffer)) +
         " after " + Escaped(buffer + 1020, 5));
    // Here the format itself is too long and holds no conversions, so the limit is tested on
    // literal text. The call after it reaches the limit through padding alone.
    const std::string longFormat(1500, 'b');
    memset(buffer, '#', sizeof buffer);
    length = wsprintfA(buffer, longFormat.c_str());
    Line("wsprintfA 1500-character format -> " + std::to_string(length) + " strlen " + std::to_string(strlen(buffer)));
    memset(buffer, '#', sizeof buffer);
    length = wsprintfA(buffer, "%1030d", 9);
    Line("wsprintfA width 1030 -> " + std::to_string(length) + " strlen " + std::to_string(strlen(buffer)));
    memset(buffer, '#', sizeof buffer);
    length = Forwarded(buffer, "%s=%d", "wv", 12);
    Line("wvsprintfA -> " + std::to_string(length) + " \"" + buffer + "\"");
}

void ProbeStrings() {
    Line("lstrlenA null " + std::to_string(lstrlenA(nullptr)) + " empty " + std::to_string(lstrlenA("")) +
         " word " + std::to_string(lstrlenA("winlayer")));
    char buffer[32] = "start";
    // Addresses differ from run to run, so the returned pointer is compared with the buffer and
    // only the answer is printed.
    const bool copied = lstrcpyA(buffer, "copied") == buffer;
    Line("lstrcpyA returns buffer " + std::to_string(copied) + " \"" + buffer + "\"");
    const bool added = lstrcatA(buffer, "+more") == buffer;
    Line("lstrcatA returns buffer " + std::to_string(added) + " \"" + buffer + "\"");
    // The buffer holds "copied+more" at this point and is printed after each null source, which
    // shows whether the failed call changed it.
    const bool copiedNull = lstrcpyA(buffer, nullptr) == nullptr;
    Line("lstrcpyA null source " + std::to_string(copiedNull) + " \"" + buffer + "\"");
    Line("lstrcpyA null target " + std::to_string(lstrcpyA(nullptr, "x") == nullptr));
    const bool addedNull = lstrcatA(buffer, nullptr) == nullptr;
    Line("lstrcatA null source " + std::to_string(addedNull) + " \"" + buffer + "\"");
    Line("lstrcatA null target " + std::to_string(lstrcatA(nullptr, "x") == nullptr));
    Line("lstrcmpA null " + std::to_string(lstrcmpA(nullptr, nullptr)) + " " + std::to_string(lstrcmpA(nullptr, "")) +
         " " + std::to_string(lstrcmpA("", nullptr)) + " " + std::to_string(lstrcmpA("a", nullptr)));
    Line("lstrcmpiA null " + std::to_string(lstrcmpiA(nullptr, nullptr)) + " " +
         std::to_string(lstrcmpiA(nullptr, "a")) + " " + std::to_string(lstrcmpiA("a", nullptr)));

    // Every printable ASCII character, and words, sorted by each comparison.
    std::vector<std::string> words;
    // The loop ends at '~', 126, so a signed char does not overflow when it is incremented past
    // the last value.
    for (char c = ' '; c <= '~'; ++c) {
        words.emplace_back(1, c);
    }
    // Many of these differ only in case, hyphens or apostrophes, where a locale's comparison does
    // not follow byte values. Some repeat each other or the single characters above.
    for (const char* word : {"co-op", "coop", "Coop", "co_op", "it's", "its", "Its", "ab", "aB", "Ab", "AB", "a",
                             "a1", "a10", "a2", "b", "-b", "'b", "B", "abc", "abcd", "abc-", "ABC", "a b", "a-b",
                             "a--b", "ab-", "-", "--", "'", "", "a'", "z", "Z", "0", "9", "_a", "[a", "{a", "a-bc",
                             "ab-c", "abc-", "-abc", "a-b-c", "ab--c", "'abc", "a'bc", "A-b"}) {
        words.emplace_back(word);
    }
    for (const bool ignoreCase : {false, true}) {
        std::vector<std::string> sorted = words;
        // A stable sort keeps strings that compare equal in their starting order, so the printed
        // order depends on the comparison alone. Each pass sorts a fresh copy of words to start
        // from the same order.
        std::stable_sort(sorted.begin(), sorted.end(), [ignoreCase](const std::string& a, const std::string& b) {
            return (ignoreCase ? lstrcmpiA(a.c_str(), b.c_str()) : lstrcmpA(a.c_str(), b.c_str())) < 0;
        });
        std::string order = ignoreCase ? "lstrcmpiA order:" : "lstrcmpA order:";
        for (const std::string& word : sorted) {
            order += " [" + Escaped(word.c_str(), word.size()) + "]";
        }
        Line(order);
    }
    // Several pairs come in both orders, to show that the sign turns round. The literals with
    // control characters are split in two because a hex escape would otherwise take the following
    // b as another digit.
    for (const auto& pair : std::vector<std::pair<const char*, const char*>>{
             {"abc", "ABC"}, {"ABC", "abc"}, {"abc", "abd"}, {"abc", "ab"}, {"co-op", "coop"}, {"coop", "co-op"},
             {"a-b", "ab"}, {"a", "B"}, {"B", "a"}, {"same", "same"}, {"a-", "a'"}, {"Z", "a"}, {"a\x01" "b", "ab"}, {"ab", "a\x1f" "b"}}) {
        Line("compare " + Escaped(pair.first, strlen(pair.first)) + " " + Escaped(pair.second, strlen(pair.second)) + " " +
             std::to_string(lstrcmpA(pair.first, pair.second)) + " " +
             std::to_string(lstrcmpiA(pair.first, pair.second)));
    }
}

void ProbeClocks() {
    SYSTEMTIME utc{};
    SYSTEMTIME local{};
    GetSystemTime(&utc);
    GetLocalTime(&local);
    // The time differs on each run, so only yes or no answers are printed; the values themselves
    // could never match between two outputs.
    const bool utcInRange = utc.wYear >= 2020 && utc.wMonth >= 1 && utc.wMonth <= 12 && utc.wDay >= 1 &&
                            utc.wDay <= 31 && utc.wDayOfWeek <= 6 && utc.wHour <= 23 && utc.wMinute <= 59 &&
                            utc.wSecond <= 59 && utc.wMilliseconds <= 999;
    const bool localInRange = local.wYear >= 2020 && local.wMonth >= 1 && local.wMonth <= 12 && local.wDayOfWeek <= 6 &&
                              local.wHour <= 23 && local.wMinute <= 59 && local.wMilliseconds <= 999;
    Line("GetSystemTime fields in range " + std::to_string(utcInRange));
    Line("GetLocalTime fields in range " + std::to_string(localInRange));
    // Zeller's rule: the day of the week that the date gives.
    int m = utc.wMonth;
    int y = utc.wYear;
    // The rule counts January and February as months 13 and 14 of the year before, which puts the
    // leap day at the end of the counted year.
    if (m < 3) {
        m += 12;
        --y;
    }
    // The rule numbers days from Saturday as 0; adding 6 shifts that to Sunday as 0, as in
    // wDayOfWeek. For the first day of January 2000, m is 13 and y is 1999: 1 + 36 + 1999 + 499 -
    // 19 + 4 + 6 = 2526, and the remainder by 7 is 6, a Saturday.
    const int weekday = (utc.wDay + 13 * (m + 1) / 5 + y + y / 4 - y / 100 + y / 400 + 6) % 7;
    Line("GetSystemTime day of week matches the date " + std::to_string(weekday == utc.wDayOfWeek));
    const DWORD first = GetTickCount();
    const DWORD second = GetTickCount();
    // The unsigned difference stays right when the counter wraps: from 0xFFFFFFFF to 4 is 5. A
    // counter that went back by a few ticks would give a huge difference and fail the test.
    Line("GetTickCount does not go back " + std::to_string(second - first < 1000));
}

void ProbeLocale() {
    const LCTYPE types[] = {LOCALE_ILANGUAGE, LOCALE_SENGLANGUAGE, LOCALE_SABBREVLANGNAME, LOCALE_ICOUNTRY,
                            LOCALE_SENGCOUNTRY, LOCALE_SABBREVCTRYNAME, LOCALE_SISO639LANGNAME,
                            LOCALE_SISO3166CTRYNAME, LOCALE_SNAME, LOCALE_IDEFAULTANSICODEPAGE,
                            LOCALE_IDEFAULTCODEPAGE, LOCALE_SLIST, LOCALE_IMEASURE, LOCALE_SDECIMAL, LOCALE_STHOUSAND,
                            LOCALE_SGROUPING, LOCALE_IDIGITS, LOCALE_ILZERO, LOCALE_SCURRENCY, LOCALE_SINTLSYMBOL,
                            LOCALE_ICURRDIGITS, LOCALE_SDATE, LOCALE_STIME, LOCALE_SSHORTDATE, LOCALE_SLONGDATE,
                            LOCALE_IDATE, LOCALE_ITIME, LOCALE_STIMEFORMAT, LOCALE_S1159, LOCALE_S2359};
    std::vector<LCTYPE> all(std::begin(types), std::end(types));
    // The day and month names, full and abbreviated, have consecutive numbers, so a range covers
    // them all without listing each one.
    for (LCTYPE t = LOCALE_SDAYNAME1; t <= LOCALE_SABBREVMONTHNAME12; ++t) {
        all.push_back(t);
    }
    for (const LCID locale : {static_cast<LCID>(LOCALE_USER_DEFAULT), static_cast<LCID>(LOCALE_SYSTEM_DEFAULT)}) {
        for (const LCTYPE type : all) {
            char data[128];
            memset(data, '#', sizeof data);
            // The returned length counts the terminating zero, so a successful line shows \x00 at
            // the end of its text.
            const int length = GetLocaleInfoA(locale, type, data, sizeof data);
            // A size of zero asks only for the length needed, which can then be compared with the
            // length written above.
            const int needed = GetLocaleInfoA(locale, type, nullptr, 0);
            Line("GetLocaleInfoA " + std::to_string(locale) + " " + std::to_string(type) + " -> " +
                 std::to_string(length) + " \"" + Escaped(data, length > 0 ? static_cast<size_t>(length) : 0) +
                 "\" needs " + std::to_string(needed));
        }
    }
    // When buffer is false a null pointer is passed. size is handed over unchanged, even where it
    // does not fit the pointer, so no positive size with a real buffer may exceed the 8 bytes of
    // data below.
    struct Case {
        const char* name;
        LCTYPE type;
        bool buffer;
        int size;
    };
    // LOCALE_RETURN_NUMBER asks for a DWORD in place of text, so it needs 4 bytes: a size of 2 is
    // too small, and a decimal separator has no number to give.
    const Case cases[] = {{"short buffer", LOCALE_SMONTHNAME9, true, 3},
                          {"unknown type", 0x7777, true, 8},
                          {"null buffer", LOCALE_SDECIMAL, false, 8},
                          {"negative size", LOCALE_SDECIMAL, true, -1},
                          {"number of a string", LOCALE_SDECIMAL | LOCALE_RETURN_NUMBER, true, 4},
                          {"number short buffer", LOCALE_ILANGUAGE | LOCALE_RETURN_NUMBER, true, 2},
                          {"number size", LOCALE_ILANGUAGE | LOCALE_RETURN_NUMBER, false, 0},
                          {"no user override", LOCALE_SDECIMAL | LOCALE_NOUSEROVERRIDE, true, 8}};
    for (const Case& c : cases) {
        // Seven # and the terminator fill the array exactly. All seven are printed whatever the
        // length returned, so a partial write by a failed call can be seen.
        char data[8] = "#######";
        SetLastError(0);
        const int length = GetLocaleInfoA(LOCALE_USER_DEFAULT, c.type, c.buffer ? data : nullptr, c.size);
        // The error is saved at once, because building and printing the line could change it.
        const DWORD error = GetLastError();
        Line(std::string("GetLocaleInfoA ") + c.name + " " + std::to_string(length) + " error " +
             std::to_string(error) + " \"" + Escaped(data, 7) + "\"");
    }
    // The DWORD itself serves as the output buffer, with its size counted in chars, so the number
    // can be printed directly and not as raw bytes.
    DWORD number = 0;
    const int numberLength = GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_ILANGUAGE | LOCALE_RETURN_NUMBER,
                                            reinterpret_cast<LPSTR>(&number), sizeof number);
    Line("GetLocaleInfoA number " + std::to_string(numberLength) + " " + std::to_string(number));
    const int measure = GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_IMEASURE | LOCALE_RETURN_NUMBER,
                                       reinterpret_cast<LPSTR>(&number), sizeof number);
    Line("GetLocaleInfoA measure number " + std::to_string(measure) + " " + std::to_string(number));
}

LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER:
        // A timer repeats until it is killed, so it is stopped before the probes run. Its number
        // must match the one given to SetTimer. The order of the calls below fixes the order of
        // the output.
        KillTimer(window, 1);
        ProbeRectangles();
        ProbeWsprintf();
        ProbeStrings();
        ProbeClocks();
        ProbeLocale();
        // WM_DESTROY is sent during this call and posts the quit message, which ends the loop in
        // WinMain.
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "RuntimeProbe";
    // Without a class or a window the timer would never fire, so both failures end the program
    // with 1 and no output.
    if (RegisterClassA(&wc) == 0) {
        return 1;
    }
    const HWND window = CreateWindowExA(0, "RuntimeProbe", "Runtime probe", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                        CW_USEDEFAULT, 320, 200, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return 1;
    }
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    // No callback is given, so the timer arrives as WM_TIMER through the loop below. The probes
    // therefore start only once messages are being dispatched.
    SetTimer(window, 1, 10, nullptr);
    MSG msg;
    // GetMessageA returns 0 for WM_QUIT and -1 on failure; testing for more than 0 ends the loop
    // on both.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        DispatchMessageA(&msg);
    }
    return 0;
}
