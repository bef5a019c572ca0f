// LoadCursorA for the system's standard cursors, SetCursor, GetCursor,
// ShowCursor, GetCursorPos and GetDoubleClickTime. The layer keeps the
// cursor chosen and the display count, and has the host show the matching
// pointer shape over its windows (none while the count is below 0 or the
// cursor is null).
#include "pointer.h"

#include "host_access.h"
#include "window_table.h"

#include <cstdint>
#include <iterator>

namespace winlayer {

namespace {

// The standard cursors' resource numbers (IDC_*), in CursorShape's order; a
// cursor's handle is made from its place in this list.
constexpr uint16_t kStandardCursors[] = {32512, 32513, 32514, 32515, 32516, 32642, 32643,
                                         32644, 32645, 32646, 32648, 32649, 32650, 32651};
constexpr uintptr_t kFirstCursorHandle = 0x10005;
// The platform's default double-click time.
constexpr UINT kDoubleClickMs = 500;

struct PointerState {
    POINT position{0, 0};
    HCURSOR cursor = reinterpret_cast<HCURSOR>(kFirstCursorHandle);
    int showCount = 0;
};

PointerState& Pointer() {
    static PointerState pointer;
    return pointer;
}

// What the host shows for the current cursor; a handle of no standard
// cursor shows the arrow.
CursorShape CurrentShape() {
    const PointerState& pointer = Pointer();
    if (pointer.showCount < 0 || pointer.cursor == nullptr) {
        return CursorShape::Hidden;
    }
    const uintptr_t offset = reinterpret_cast<uintptr_t>(pointer.cursor) - kFirstCursorHandle;
    if (offset % 2 != 0 || offset / 2 >= std::size(kStandardCursors)) {
        return CursorShape::Arrow;
    }
    return static_cast<CursorShape>(offset / 2);
}

// Over every top-level window (children show through their window's).
void ShowEverywhere() {
    for (HWND handle : WindowHandles()) {
        Window& window = *FindWindowRecord(handle);
        if (window.parent == nullptr) {
            ShowCursorIn(window);
        }
    }
}

}  // namespace

void NotePointer(POINT screen) {
    Pointer().position = screen;
}

void ResetPointer() {
    Pointer() = PointerState{};
}

void ShowCursorIn(Window& window) {
    const CursorShape shape = CurrentShape();
    if (window.shownCursor != shape && HasHost()) {
        window.shownCursor = shape;
        CurrentHost().SetCursor(window.hostWindow, shape);
    }
}

}  // namespace winlayer

HCURSOR WINAPI LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName) {
    using namespace winlayer;
    const uintptr_t id = reinterpret_cast<uintptr_t>(lpCursorName);
    if (hInstance == nullptr) {
        for (size_t i = 0; i < std::size(kStandardCursors); ++i) {
            if (id == kStandardCursors[i]) {
                return reinterpret_cast<HCURSOR>(kFirstCursorHandle + 2 * i);
            }
        }
    }
    SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
}

HCURSOR WINAPI SetCursor(HCURSOR hCursor) {
    const HCURSOR old = winlayer::Pointer().cursor;
    winlayer::Pointer().cursor = hCursor;
    winlayer::ShowEverywhere();
    return old;
}

HCURSOR WINAPI GetCursor(void) {
    return winlayer::Pointer().cursor;
}

int WINAPI ShowCursor(BOOL bShow) {
    int& count = winlayer::Pointer().showCount;
    count += bShow != FALSE ? 1 : -1;
    winlayer::ShowEverywhere();
    return count;
}

BOOL WINAPI GetCursorPos(LPPOINT lpPoint) {
    if (lpPoint == nullptr) {
        return FALSE;
    }
    *lpPoint = winlayer::Pointer().position;
    return TRUE;
}

UINT WINAPI GetDoubleClickTime(void) {
    return winlayer::kDoubleClickMs;
}
