// The windows that exist, by handle, and the one way their procedures are
// called. An API function looks its handle up once and passes the record
// on. Handles are never reused and a record never moves while its window
// exists, so after a call into a window procedure (which may destroy any
// window) a record is good again once its handle is still found: Send says
// so, and a caller that gets false touches the record no more.
#pragma once

#include <windows.h>
#include <winlayer/host.h>
#include <winlayer/region.h>

#include "../gdi32/raster/canvas.h"
#include "frame_metrics.h"
#include "scroll_bar_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace winlayer {

struct Window {
    HWND handle = nullptr;
    WNDPROC procedure = nullptr;
    ATOM classAtom = 0;
    UINT classStyle = 0;
    HBRUSH background = nullptr;
    HCURSOR classCursor = nullptr;  // DefWindowProcA's WM_SETCURSOR shows it
    DWORD style = 0;  // without WS_VISIBLE, WS_MINIMIZE and WS_MAXIMIZE: `visible` and `placement` hold those
                      // (WS_DISABLED while EnableWindow has disabled it)
    DWORD exStyle = 0;
    HWND owner = nullptr;
    HWND parent = nullptr;         // a child window's parent (WS_CHILD); null for top-level windows
    std::vector<HWND> children;    // its child windows, the top of the Z order first
    HINSTANCE instance = nullptr;
    LONG_PTR id = 0;  // the hMenu argument, which a top-level window keeps as its identifier
    HostWindow hostWindow = 0;
    CursorShape shownCursor = CursorShape::Arrow;  // what the host shows over it
    std::string title;  // the window text: what CreateWindowExA was given
    bool destroying = false;

    // Geometry in screen coordinates (a child's in its parent's client
    // area). `rect` is the outer rectangle now; `normalRect` the one the
    // window is restored to.
    PixelRect rect;
    PixelRect normalRect;
    ClientSize client;
    bool visible = false;
    ShowState placement = ShowState::Normal;  // Normal, Minimized or Maximized
    bool restoreToMaximized = false;          // minimised from maximised
    bool sizePending = false;                 // the first showing still owes WM_SIZE and WM_MOVE

    Region update;  // client coordinates, always inside the client area
    bool erasePending = false;
    bool framePending = false;  // WM_NCPAINT is owed: the non-client area is to be painted again
    bool frameWhole = false;    // and all of it: its wParam is 1 rather than a region
    // The frame the procedure's WM_NCCALCSIZE answered, where it differs
    // from the style's.
    std::optional<FrameInsets> programFrame;
    Canvas backBuffer;          // a child's is a view of its top-level window's

    ScrollBarState verticalBar;
    ScrollBarState horizontalBar;

    LONG_PTR userData = 0;
    std::vector<uint8_t> extraBytes;
};

HWND AddWindow(Window window);
void RemoveWindow(HWND handle);
Window* FindWindowRecord(HWND handle);
Window* FindWindowByHost(HostWindow hostWindow);
std::vector<HWND> WindowHandles();
void ResetWindows();

// Calls the window's procedure (after the observer); 0 for a dead handle.
LRESULT CallProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
// Calls the window's procedure with the message (its answer in `result`);
// false when the window no longer exists afterwards.
[[nodiscard]] bool Send(Window& window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result = nullptr);

}  // namespace winlayer
