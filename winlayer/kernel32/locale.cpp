// GetLocaleInfoA: the user's and the system's locale, which winlayer serves
// as English (United States), the locale the platform gives a Linux user
// whose environment names none or the C locale. The values are the
// platform's for that locale; the calls fail as the platform's do.
#include <windows.h>

#include <cstdlib>
#include <cstring>

namespace {

// Numbers are kept as text too, since that is how a caller gets them without LOCALE_RETURN_NUMBER;
// GetLocaleInfoA parses them when that flag is set.
struct Entry {
    LCTYPE type;
    const char* value;
};

// A numeric entry added here must also be listed in IsNumber, or LOCALE_RETURN_NUMBER is refused
// for it.
constexpr Entry kEnglishUnitedStates[] = {
    {LOCALE_ILANGUAGE, "0409"},
    {LOCALE_SLANGUAGE, "English (United States)"},
    {LOCALE_SENGLANGUAGE, "English"},
    {LOCALE_SABBREVLANGNAME, "ENU"},
    {LOCALE_SNATIVELANGNAME, "English"},
    {LOCALE_ICOUNTRY, "1"},
    {LOCALE_SCOUNTRY, "United States"},
    {LOCALE_SENGCOUNTRY, "United States"},
    {LOCALE_SABBREVCTRYNAME, "USA"},
    {LOCALE_SNATIVECTRYNAME, "United States"},
    {LOCALE_SISO639LANGNAME, "en"},
    {LOCALE_SISO3166CTRYNAME, "US"},
    {LOCALE_SNAME, "en-US"},
    {LOCALE_IDEFAULTANSICODEPAGE, "1252"},
    {LOCALE_IDEFAULTCODEPAGE, "437"},
    {LOCALE_SLIST, ","},
    {LOCALE_IMEASURE, "1"},
    {LOCALE_SDECIMAL, "."},
    {LOCALE_STHOUSAND, ","},
    {LOCALE_SGROUPING, "3;0"},
    {LOCALE_IDIGITS, "2"},
    {LOCALE_ILZERO, "1"},
    {LOCALE_SCURRENCY, "$"},
    {LOCALE_SINTLSYMBOL, "USD"},
    {LOCALE_ICURRDIGITS, "2"},
    {LOCALE_SDATE, "/"},
    {LOCALE_STIME, ":"},
    {LOCALE_SSHORTDATE, "M/d/yyyy"},
    {LOCALE_SLONGDATE, "dddd, MMMM d, yyyy"},
    {LOCALE_IDATE, "0"},
    {LOCALE_ITIME, "0"},
    {LOCALE_STIMEFORMAT, "h:mm:ss tt"},
    {LOCALE_S1159, "AM"},
    {LOCALE_S2359, "PM"},
    {LOCALE_SDAYNAME1, "Monday"},
    {LOCALE_SDAYNAME2, "Tuesday"},
    {LOCALE_SDAYNAME3, "Wednesday"},
    {LOCALE_SDAYNAME4, "Thursday"},
    {LOCALE_SDAYNAME5, "Friday"},
    {LOCALE_SDAYNAME6, "Saturday"},
    {LOCALE_SDAYNAME7, "Sunday"},
    {LOCALE_SABBREVDAYNAME1, "Mon"},
    {LOCALE_SABBREVDAYNAME2, "Tue"},
    {LOCALE_SABBREVDAYNAME3, "Wed"},
    {LOCALE_SABBREVDAYNAME4, "Thu"},
    {LOCALE_SABBREVDAYNAME5, "Fri"},
    {LOCALE_SABBREVDAYNAME6, "Sat"},
    {LOCALE_SABBREVDAYNAME7, "Sun"},
    {LOCALE_SMONTHNAME1, "January"},
    {LOCALE_SMONTHNAME2, "February"},
    {LOCALE_SMONTHNAME3, "March"},
    {LOCALE_SMONTHNAME4, "April"},
    {LOCALE_SMONTHNAME5, "May"},
    {LOCALE_SMONTHNAME6, "June"},
    {LOCALE_SMONTHNAME7, "July"},
    {LOCALE_SMONTHNAME8, "August"},
    {LOCALE_SMONTHNAME9, "September"},
    {LOCALE_SMONTHNAME10, "October"},
    {LOCALE_SMONTHNAME11, "November"},
    {LOCALE_SMONTHNAME12, "December"},
    {LOCALE_SABBREVMONTHNAME1, "Jan"},
    {LOCALE_SABBREVMONTHNAME2, "Feb"},
    {LOCALE_SABBREVMONTHNAME3, "Mar"},
    {LOCALE_SABBREVMONTHNAME4, "Apr"},
    {LOCALE_SABBREVMONTHNAME5, "May"},
    {LOCALE_SABBREVMONTHNAME6, "Jun"},
    {LOCALE_SABBREVMONTHNAME7, "Jul"},
    {LOCALE_SABBREVMONTHNAME8, "Aug"},
    {LOCALE_SABBREVMONTHNAME9, "Sep"},
    {LOCALE_SABBREVMONTHNAME10, "Oct"},
    {LOCALE_SABBREVMONTHNAME11, "Nov"},
    {LOCALE_SABBREVMONTHNAME12, "Dec"},
};

constexpr LCID kEnglishUnitedStatesId = 0x0409;
// Bits that change how an answer is given, not which one. They are stripped before the lookup,
// because Find compares whole values.
constexpr LCTYPE kFlags = LOCALE_NOUSEROVERRIDE | LOCALE_RETURN_NUMBER | 0x40000000;  // and LOCALE_USE_CP_ACP

// Returns a pointer to a string literal, valid for the whole run, or null for a type the table
// lacks.
const char* Find(LCTYPE type) {
    for (const Entry& entry : kEnglishUnitedStates) {
        if (entry.type == type) {
            return entry.value;
        }
    }
    return nullptr;
}

// The numeric types are the ones named LOCALE_I*; the language's is hexadecimal.
bool IsNumber(LCTYPE type) {
    switch (type) {
    case LOCALE_ILANGUAGE:
    case LOCALE_ICOUNTRY:
    case LOCALE_IDEFAULTANSICODEPAGE:
    case LOCALE_IDEFAULTCODEPAGE:
    case LOCALE_IMEASURE:
    case LOCALE_IDIGITS:
    case LOCALE_ILZERO:
    case LOCALE_ICURRDIGITS:
    case LOCALE_IDATE:
    case LOCALE_ITIME:
        return true;
    default:
        return false;
    }
}

// Lets a failing path set the error and return in one statement. The 0 is unambiguous because a
// successful call returns at least 1, the terminating zero.
int Fail(DWORD error) {
    SetLastError(error);
    return 0;
}

}  // namespace

// Checks the arguments, then the locale, then the type, so a call with several mistakes reports
// the first in that order. The result is a size, in characters for text and in bytes for a number.
int WINAPI GetLocaleInfoA(LCID Locale, LCTYPE LCType, LPSTR lpLCData, int cchData) {
    // A null buffer is accepted with a size of 0, which is how a caller asks for the size it
    // needs.
    if (cchData < 0 || (cchData > 0 && lpLCData == nullptr)) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    if (Locale != LOCALE_USER_DEFAULT && Locale != LOCALE_SYSTEM_DEFAULT && Locale != 0 &&
        Locale != kEnglishUnitedStatesId) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    const LCTYPE type = LCType & ~kFlags;
    const char* value = Find(type);
    if (value == nullptr) {
        return Fail(ERROR_INVALID_FLAGS);
    }
    // The test reads LCType, since the flag is already gone from type.
    if ((LCType & LOCALE_RETURN_NUMBER) != 0) {
        if (!IsNumber(type)) {
            return Fail(ERROR_INVALID_FLAGS);
        }
        // The buffer size counts chars, so a DWORD needs four of them, with no terminating zero.
        const int needed = sizeof(DWORD);
        if (cchData == 0) {
            return needed;
        }
        if (cchData < needed) {
            return Fail(ERROR_INSUFFICIENT_BUFFER);
        }
        // The language id needs base 16: "0409" becomes 0x0409, or 1033, where base 10 would give
        // 409. The others are decimal, so "1252" becomes 1252.
        const DWORD number = static_cast<DWORD>(std::strtoul(value, nullptr, type == LOCALE_ILANGUAGE ? 16 : 10));
        // Copied bytewise because a char buffer need not be aligned for a DWORD.
        std::memcpy(lpLCData, &number, sizeof number);
        return needed;
    }
    // The terminating zero counts: "en-US" needs 6.
    const int needed = static_cast<int>(std::strlen(value)) + 1;
    if (cchData == 0) {
        return needed;
    }
    // A short buffer is filled to its end without a terminating zero: "en-US" into 3 chars leaves
    // "en-". After ERROR_INSUFFICIENT_BUFFER the caller must not read it as a string.
    if (cchData < needed) {
        std::memcpy(lpLCData, value, static_cast<size_t>(cchData));  // as much as fits, as the platform does
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    }
    std::memcpy(lpLCData, value, static_cast<size_t>(needed));
    return needed;
}
