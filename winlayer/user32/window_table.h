// The windows that exist, by handle, and the one way their procedures are
// called. Handles are looked up on every use, never reused, and a record is
// never held across a call into a window procedure (which may destroy it).
#pragma once

#include <windows.h>
#include <winlayer/host.h>
#include <winlayer/surface.h>

#include <string>
#include <vector>

namespace winlayer {

struct Window {
    HWND handle = nullptr;
    WNDPROC procedure = nullptr;
    UINT classStyle = 0;
    HBRUSH background = nullptr;
    DWORD style = 0;
    HostWindow hostWindow = 0;
    bool destroying = false;

    ClientSize client;
    ShowState show = ShowState::Hidden;
    int sizeType = SIZE_RESTORED;
    bool sizeSent = false;

    PixelRect update;  // bounding box of the update region, client coordinates
    bool erasePending = false;
    Surface backBuffer;
};

HWND AddWindow(Window window);
void RemoveWindow(HWND handle);
Window* FindWindowRecord(HWND handle);
Window* FindWindowByHost(HostWindow hostWindow);
std::vector<HWND> WindowHandles();
void ResetWindows();

// Calls the window's procedure (after the observer); 0 for a dead handle.
LRESULT CallProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace winlayer
