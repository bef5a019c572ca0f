// MessageBoxA: the host shows the dialog, and the text also goes to stderr
// as "caption: text" so that it is never lost without a display; and
// MessageBeep.
#include <windows.h>

#include <cstdio>

#include "host_access.h"

int WINAPI MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType) {
    (void)hWnd;
    const char* caption = lpCaption != nullptr ? lpCaption : "Error";
    const char* text = lpText != nullptr ? lpText : "";
    std::fprintf(stderr, "%s: %s\n", caption, text);
    std::fflush(stderr);
    if (winlayer::HasHost()) {
        winlayer::CurrentHost().ShowMessageBox(caption, text, uType);
    }
    return IDOK;
}

// The layer plays no sounds: the beep is silent and succeeds.
BOOL WINAPI MessageBeep(UINT uType) {
    (void)uType;
    return TRUE;
}
