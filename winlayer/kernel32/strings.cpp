// KERNEL32's lstr* string functions. A null string is tolerated as the
// platform tolerates it: lstrlenA counts 0, lstrcpyA and lstrcatA do nothing
// and return null, and lstrcmpA/lstrcmpiA order it before every string.
//
// The comparisons sort as the platform's word sort does for ASCII: symbols,
// then digits, then letters (alphabetically, lower case before upper case),
// with hyphens, apostrophes and control characters ignored unless the
// strings are otherwise equal. The levels are compared in turn over the whole
// strings: the characters, then their case, then the hyphens, apostrophes and
// control characters (one later in the string first).
#include <windows.h>

#include <cstring>
#include <vector>

namespace {

// The order of the ASCII symbols, measured from the platform's comparisons.
constexpr char kSymbols[] = " !\"#$%&()*,./:;?@[\\]^_`{|}~+<=>";
constexpr int kDigitsRank = 100;
constexpr int kLettersRank = 200;
constexpr int kOtherRank = 300;  // bytes beyond ASCII, by their value

enum class Kind { Special, Weighted };

struct Weight {
    Kind kind;
    int primary;  // the character's rank; the special weight for Kind::Special
    int upper;    // 1 for an upper-case letter
};

Weight WeightOf(unsigned char c) {
    if (c < 0x20 || c == 0x7f) {
        return {Kind::Special, 0, 0};
    }
    if (c == '\'') {
        return {Kind::Special, 1, 0};
    }
    if (c == '-') {
        return {Kind::Special, 2, 0};
    }
    if (c >= '0' && c <= '9') {
        return {Kind::Weighted, kDigitsRank + (c - '0'), 0};
    }
    if (c >= 'a' && c <= 'z') {
        return {Kind::Weighted, kLettersRank + (c - 'a'), 0};
    }
    if (c >= 'A' && c <= 'Z') {
        return {Kind::Weighted, kLettersRank + (c - 'A'), 1};
    }
    if (c >= 0x80) {
        return {Kind::Weighted, kOtherRank + c, 0};
    }
    return {Kind::Weighted, static_cast<int>(std::strchr(kSymbols, c) - kSymbols), 0};
}

struct SortKey {
    std::vector<int> primary;
    std::vector<int> upper;
    std::vector<std::pair<int, int>> special;  // (characters before it, weight)
};

SortKey KeyOf(const char* text) {
    SortKey key;
    for (const char* p = text; *p != '\0'; ++p) {
        const Weight weight = WeightOf(static_cast<unsigned char>(*p));
        if (weight.kind == Kind::Weighted) {
            key.primary.push_back(weight.primary);
            key.upper.push_back(weight.upper);
        } else {
            key.special.emplace_back(static_cast<int>(key.primary.size()), weight.primary);
        }
    }
    return key;
}

template <typename T, typename Less>
int CompareLists(const std::vector<T>& a, const std::vector<T>& b, Less less) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (less(a[i], b[i])) {
            return -1;
        }
        if (less(b[i], a[i])) {
            return 1;
        }
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int Compare(const char* a, const char* b, bool ignoreCase) {
    if (a == nullptr || b == nullptr) {
        return a == b ? 0 : (a == nullptr ? -1 : 1);
    }
    const SortKey ka = KeyOf(a);
    const SortKey kb = KeyOf(b);
    const auto less = [](int x, int y) { return x < y; };
    if (const int order = CompareLists(ka.primary, kb.primary, less); order != 0) {
        return order;
    }
    if (!ignoreCase) {
        if (const int order = CompareLists(ka.upper, kb.upper, less); order != 0) {
            return order;
        }
    }
    return CompareLists(ka.special, kb.special, [](const std::pair<int, int>& x, const std::pair<int, int>& y) {
        return x.first != y.first ? x.first > y.first : x.second < y.second;
    });
}

}  // namespace

int WINAPI lstrlenA(LPCSTR lpString) {
    return lpString != nullptr ? static_cast<int>(std::strlen(lpString)) : 0;
}

LPSTR WINAPI lstrcpyA(LPSTR lpString1, LPCSTR lpString2) {
    if (lpString1 == nullptr || lpString2 == nullptr) {
        return nullptr;
    }
    return std::strcpy(lpString1, lpString2);
}

LPSTR WINAPI lstrcatA(LPSTR lpString1, LPCSTR lpString2) {
    if (lpString1 == nullptr || lpString2 == nullptr) {
        return nullptr;
    }
    return std::strcat(lpString1, lpString2);
}

int WINAPI lstrcmpA(LPCSTR lpString1, LPCSTR lpString2) {
    return Compare(lpString1, lpString2, false);
}

int WINAPI lstrcmpiA(LPCSTR lpString1, LPCSTR lpString2) {
    return Compare(lpString1, lpString2, true);
}
