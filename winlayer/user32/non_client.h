// The non-client area: WM_NCCALCSIZE, whose answer sets where the client
// area lies in the window, and WM_NCPAINT, whose default draws what the
// layer draws outside client areas (a child's border, a top-level window's
// scroll bars), so that a procedure that handles it draws them instead.
#pragma once

#include <windows.h>
#include <winlayer/rect.h>

namespace winlayer {

struct Window;

// What DefWindowProcA's WM_NCCALCSIZE makes of a window rectangle: the
// client area inside the style's frame and the scroll bars.
PixelRect DefaultClientRect(const Window& window, const PixelRect& outer);

// WM_NCCALCSIZE at creation (wParam FALSE, the rectangle on the screen),
// whose answer becomes the window's frame; false when the procedure
// destroyed the window.
[[nodiscard]] bool CalcClientAtCreation(Window& window);
// WM_NCCALCSIZE (wParam TRUE) for a window given the outer rectangle
// `window.rect` in place of `oldOuter` (whose client area was `oldClient`),
// in the coordinates the window's rectangle is kept in; `flags` are the
// position flags of the change. False when the procedure destroyed the
// window.
[[nodiscard]] bool CalcClientForChange(Window& window, const PixelRect& oldOuter, const PixelRect& oldClient,
                                       UINT flags);

// Sends WM_NCPAINT when the window is shown and its non-client area is owed
// a paint (wParam 1 for all of it, else a region of it on the screen);
// false when the procedure destroyed the window.
[[nodiscard]] bool PaintNonClient(Window& window);
// DefWindowProcA's WM_NCPAINT: a child's frame in the classic look (its
// border, dialog or sizing frame, caption bar and client edge), a top-level
// window's scroll bars.
void DrawNonClient(Window& window);

// WM_SYSCOMMAND's SC_MOVE: a top-level window's host moves it while the
// button stays held; a child does not move.
void MoveByPointer(HWND window);

}  // namespace winlayer
