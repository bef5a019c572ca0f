// A program for the web test of message boxes: a second box, saying what the
// first returned and how long it was open, only once the first has been
// closed.
#include <windows.h>

#include <cstdio>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const DWORD shown = GetTickCount();
    const int first = MessageBoxA(nullptr, "first", "Probe", MB_OK);
    char text[64];
    std::snprintf(text, sizeof text, "first returned %d after %lu ms", first,
                  static_cast<unsigned long>(GetTickCount() - shown));
    MessageBoxA(nullptr, text, "Probe", MB_OK);
    return 0;
}
