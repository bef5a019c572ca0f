// Which messages carry a pointer in lParam: the fuzzers pass those only a
// valid pointer or NULL, as a caller must.
#pragma once

#include <windows.h>

inline bool CarriesPointer(UINT message) {
    switch (message) {
    case WM_CREATE:
    case WM_NCCREATE:
    case WM_GETMINMAXINFO:
    case WM_NCCALCSIZE:
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED:
    case WM_HELP:
        return true;
    default:
        return false;
    }
}
