// The program's window procedure in a window of its own class, shown, for
// benchmarks and fuzzing that drive MainWndProc without WinMain.
#pragma once

#include <windows.h>

#include "shell/main_window.h"

// width and height are the client size.
inline HWND CreateMainWindowForTest(const char* className, int width, int height) {
    WNDCLASSA wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = MainWndProc;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = className;
    RegisterClassA(&wc);
    RECT outer{0, 0, width, height};
    AdjustWindowRect(&outer, WS_OVERLAPPEDWINDOW, FALSE);
    const HWND hwnd = CreateWindowExA(0, className, className, WS_OVERLAPPEDWINDOW, 0, 0, outer.right - outer.left,
                                      outer.bottom - outer.top, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    return hwnd;
}
