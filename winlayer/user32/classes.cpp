// RegisterClassA, UnregisterClassA and the stock icon that classes name.
#include "classes.h"

#include "window_table.h"

#include <strings.h>

#include <algorithm>
#include <vector>

namespace winlayer {

namespace {

// Extra class or window bytes beyond this are refused.
constexpr int kMaxExtraBytes = 4096;

struct ClassTable {
    std::vector<WindowClass> classes;
    ATOM nextAtom = 0xC000;  // atoms of registered classes live in 0xC000..0xFFFF
};

ClassTable& Table() {
    static ClassTable table;
    return table;
}

// Integer resource names are pointers below 0x10000.
bool IsIntegerName(LPCSTR name) {
    return reinterpret_cast<uintptr_t>(name) < 0x10000;
}

std::vector<WindowClass>::iterator Lookup(LPCSTR name) {
    auto& classes = Table().classes;
    if (name == nullptr) {
        return classes.end();
    }
    return std::find_if(classes.begin(), classes.end(), [&](const WindowClass& windowClass) {
        return IsIntegerName(name) ? windowClass.atom == static_cast<ATOM>(reinterpret_cast<uintptr_t>(name))
                                   : strcasecmp(windowClass.name.c_str(), name) == 0;
    });
}

bool ValidExtra(int bytes) {
    return bytes >= 0 && bytes <= kMaxExtraBytes;
}

}  // namespace

const WindowClass* FindClass(LPCSTR name) {
    const auto found = Lookup(name);
    return found == Table().classes.end() ? nullptr : &*found;
}

void ResetClasses() {
    Table() = ClassTable{};
}

}  // namespace winlayer

ATOM WINAPI RegisterClassA(const WNDCLASSA* lpWndClass) {
    using namespace winlayer;
    // A class without a procedure is refused: the layer never calls a null
    // procedure.
    if (lpWndClass == nullptr || lpWndClass->lpfnWndProc == nullptr || lpWndClass->lpszClassName == nullptr ||
        IsIntegerName(lpWndClass->lpszClassName) || lpWndClass->lpszClassName[0] == '\0' ||
        !ValidExtra(lpWndClass->cbClsExtra) || !ValidExtra(lpWndClass->cbWndExtra)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (FindClass(lpWndClass->lpszClassName) != nullptr) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    ClassTable& table = Table();
    if (table.nextAtom == 0) {  // every atom handed out
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const ATOM atom = table.nextAtom++;
    table.classes.push_back(WindowClass{lpWndClass->lpszClassName, atom, lpWndClass->style, lpWndClass->lpfnWndProc,
                                        lpWndClass->hbrBackground, lpWndClass->cbWndExtra,
                                        lpWndClass->hCursor});
    return atom;
}

BOOL WINAPI UnregisterClassA(LPCSTR lpClassName, HINSTANCE hInstance) {
    (void)hInstance;  // one module: every class belongs to it
    using namespace winlayer;
    const auto found = Lookup(lpClassName);
    if (found == Table().classes.end()) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    for (HWND handle : WindowHandles()) {
        if (FindWindowRecord(handle)->classAtom == found->atom) {
            SetLastError(ERROR_CLASS_HAS_WINDOWS);
            return FALSE;
        }
    }
    Table().classes.erase(found);
    return TRUE;
}

namespace {
constexpr uintptr_t kApplicationIcon = 0x10003;
constexpr uintptr_t kStockResource = 32512;
}  // namespace

HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName) {
    if (hInstance != nullptr || reinterpret_cast<uintptr_t>(lpIconName) != kStockResource) {
        return nullptr;
    }
    return reinterpret_cast<HICON>(kApplicationIcon);
}
