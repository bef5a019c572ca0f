// KERNEL32's calendar clocks: the system's real time, in UTC and in the
// local time zone (the tick count and Sleep follow the host's clock instead).
#include <windows.h>

#include <ctime>

namespace {

void Fill(LPSYSTEMTIME time, bool local) {
    if (time == nullptr) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm fields{};
    if (local) {
        localtime_r(&now.tv_sec, &fields);
    } else {
        gmtime_r(&now.tv_sec, &fields);
    }
    time->wYear = static_cast<WORD>(fields.tm_year + 1900);
    time->wMonth = static_cast<WORD>(fields.tm_mon + 1);
    time->wDayOfWeek = static_cast<WORD>(fields.tm_wday);
    time->wDay = static_cast<WORD>(fields.tm_mday);
    time->wHour = static_cast<WORD>(fields.tm_hour);
    time->wMinute = static_cast<WORD>(fields.tm_min);
    time->wSecond = static_cast<WORD>(fields.tm_sec < 60 ? fields.tm_sec : 59);  // no leap second
    time->wMilliseconds = static_cast<WORD>(now.tv_nsec / 1000000);
}

}  // namespace

void WINAPI GetSystemTime(LPSYSTEMTIME lpSystemTime) {
    Fill(lpSystemTime, false);
}

void WINAPI GetLocalTime(LPSYSTEMTIME lpSystemTime) {
    Fill(lpSystemTime, true);
}
