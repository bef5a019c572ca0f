// RegisterClassA and the stock icon and cursor that classes name.
#include "classes.h"

#include <strings.h>

#include <vector>

namespace winlayer {

namespace {
std::vector<WindowClass>& Classes() {
    static std::vector<WindowClass> classes;
    return classes;
}

// Integer resource names are pointers below 0x10000.
bool IsIntegerName(LPCSTR name) {
    return reinterpret_cast<uintptr_t>(name) < 0x10000;
}
}  // namespace

const WindowClass* FindClass(const char* name) {
    if (name == nullptr || IsIntegerName(name)) {
        return nullptr;
    }
    for (const WindowClass& windowClass : Classes()) {
        if (strcasecmp(windowClass.name.c_str(), name) == 0) {
            return &windowClass;
        }
    }
    return nullptr;
}

void ResetClasses() {
    Classes().clear();
}

}  // namespace winlayer

ATOM WINAPI RegisterClassA(const WNDCLASSA* lpWndClass) {
    using winlayer::Classes;
    if (lpWndClass == nullptr || lpWndClass->lpfnWndProc == nullptr || lpWndClass->lpszClassName == nullptr ||
        winlayer::IsIntegerName(lpWndClass->lpszClassName) || lpWndClass->lpszClassName[0] == '\0' ||
        winlayer::FindClass(lpWndClass->lpszClassName) != nullptr) {
        return 0;
    }
    Classes().push_back(winlayer::WindowClass{lpWndClass->lpszClassName, lpWndClass->style, lpWndClass->lpfnWndProc,
                                              lpWndClass->hbrBackground});
    // Atoms for registered classes live in 0xC000..0xFFFF.
    return static_cast<ATOM>(0xC000 + Classes().size() - 1);
}

namespace {
constexpr uintptr_t kApplicationIcon = 0x10003;
constexpr uintptr_t kArrowCursor = 0x10005;
constexpr uintptr_t kStockResource = 32512;
}  // namespace

HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName) {
    if (hInstance != nullptr || reinterpret_cast<uintptr_t>(lpIconName) != kStockResource) {
        return nullptr;
    }
    return reinterpret_cast<HICON>(kApplicationIcon);
}

HCURSOR WINAPI LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName) {
    if (hInstance != nullptr || reinterpret_cast<uintptr_t>(lpCursorName) != kStockResource) {
        return nullptr;
    }
    return reinterpret_cast<HCURSOR>(kArrowCursor);
}
