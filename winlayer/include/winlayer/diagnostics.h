// What tests and tools may observe of the layer from outside.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>

namespace winlayer {

// Drawing objects created and not yet freed (brushes, pens, device contexts).
size_t LiveGdiObjectCount();

// Called before every call of a window procedure, sent or dispatched.
using ProcedureObserver = std::function<void(HWND, UINT, WPARAM, LPARAM)>;
void SetProcedureObserver(ProcedureObserver observer);

// The back-buffer pixel of a window as a COLORREF, CLR_INVALID outside it.
COLORREF WindowPixel(HWND window, int x, int y);

// Timers running on the window.
size_t TimerCount(HWND window);

}  // namespace winlayer
