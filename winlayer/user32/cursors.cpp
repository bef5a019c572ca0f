// LoadCursorA for the system's standard cursors, SetCursor, ShowCursor and
// GetCursorPos. The layer keeps the cursor chosen and the display count;
// the hosts draw their own pointer.
#include "pointer.h"

#include <cstdint>
#include <iterator>

namespace winlayer {

namespace {

// The standard cursors' resource numbers (IDC_*); a cursor's handle is
// made from its place in this list.
constexpr uint16_t kStandardCursors[] = {32512, 32513, 32514, 32515, 32516, 32642, 32643,
                                         32644, 32645, 32646, 32648, 32649, 32650, 32651};
constexpr uintptr_t kFirstCursorHandle = 0x10005;

struct PointerState {
    POINT position{0, 0};
    HCURSOR cursor = reinterpret_cast<HCURSOR>(kFirstCursorHandle);
    int showCount = 0;
};

PointerState& Pointer() {
    static PointerState pointer;
    return pointer;
}

}  // namespace

void NotePointer(POINT screen) {
    Pointer().position = screen;
}

void ResetPointer() {
    Pointer() = PointerState{};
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
    return old;
}

int WINAPI ShowCursor(BOOL bShow) {
    int& count = winlayer::Pointer().showCount;
    count += bShow != FALSE ? 1 : -1;
    return count;
}

BOOL WINAPI GetCursorPos(LPPOINT lpPoint) {
    if (lpPoint == nullptr) {
        return FALSE;
    }
    *lpPoint = winlayer::Pointer().position;
    return TRUE;
}
