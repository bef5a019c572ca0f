// RegisterClassA, UnregisterClassA, GetClassNameA and the stock icon that
// classes name.
#include "classes.h"

#include "window_table.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace winlayer {

namespace {

// Extra class or window bytes beyond this are refused.
constexpr int kMaxExtraBytes = 4096;

// Records sit by value in a vector, so registering or erasing a class can move them and leave
// earlier pointers and iterators stale.
struct ClassTable {
    std::vector<WindowClass> classes;
    // Atoms are handed out upwards and not reused after an unregistration. Incrementing past
    // 0xFFFF wraps this 16-bit counter to 0, which both registration functions read as exhausted,
    // after 0x4000 atoms.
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
    // An atom belongs to one record, so ownership plays no part here; it decides only between
    // equal names.
    if (IsIntegerName(name)) {
        return std::find_if(classes.begin(), classes.end(), [&](const WindowClass& windowClass) {
            return windowClass.atom == static_cast<ATOM>(reinterpret_cast<uintptr_t>(name));
        });
    }
    // The program's class of the name first, then the layer's.
    auto named = [&](bool layerOwned) {
        return std::find_if(classes.begin(), classes.end(), [&](const WindowClass& windowClass) {
            return windowClass.layerOwned == layerOwned && strcasecmp(windowClass.name.c_str(), name) == 0;
        });
    };
    const auto program = named(false);
    return program != classes.end() ? program : named(true);
}

bool ValidExtra(int bytes) {
    return bytes >= 0 && bytes <= kMaxExtraBytes;
}

}  // namespace

// The pointer leads into the table: use it before the next registration, removal or reset, and
// keep the atom for longer use.
const WindowClass* FindClass(LPCSTR name) {
    const auto found = Lookup(name);
    return found == Table().classes.end() ? nullptr : &*found;
}

// Calling it again with the same name gives the first atom and ignores the new fields. The name
// must be a real string, since it is compared and copied unchecked.
ATOM RegisterLayerClass(const WNDCLASSA& windowClass) {
    ClassTable& table = Table();
    for (const WindowClass& registered : table.classes) {
        if (registered.layerOwned && strcasecmp(registered.name.c_str(), windowClass.lpszClassName) == 0) {
            return registered.atom;
        }
    }
    if (table.nextAtom == 0) {
        return 0;
    }
    const ATOM atom = table.nextAtom++;
    table.classes.push_back(WindowClass{windowClass.lpszClassName, atom, windowClass.style, windowClass.lpfnWndProc,
                                        windowClass.hbrBackground, windowClass.cbWndExtra, windowClass.hCursor, true});
    return atom;
}

// Numbering starts again at 0xC000, so an atom kept from before the reset may later name a
// different class.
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
    // Lookup prefers a program's class, so finding a layer's one here proves that no program class
    // has the name, and registration may go on.
    if (const WindowClass* existing = FindClass(lpWndClass->lpszClassName);
        existing != nullptr && !existing->layerOwned) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    ClassTable& table = Table();
    if (table.nextAtom == 0) {  // every atom handed out
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const ATOM atom = table.nextAtom++;
    // The last field is left out and stays false, which marks the class as the program's.
    table.classes.push_back(WindowClass{lpWndClass->lpszClassName, atom, lpWndClass->style, lpWndClass->lpfnWndProc,
                                        lpWndClass->hbrBackground, lpWndClass->cbWndExtra,
                                        lpWndClass->hCursor});
    return atom;
}

BOOL WINAPI UnregisterClassA(LPCSTR lpClassName, HINSTANCE hInstance) {
    (void)hInstance;  // one module: every class belongs to it
    using namespace winlayer;
    const auto found = Lookup(lpClassName);
    // The layer's own classes stay.
    if (found == Table().classes.end() || found->layerOwned) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    // Windows refer to their class by atom; refusing while one remains keeps that atom resolvable,
    // as GetClassNameA needs.
    for (HWND handle : WindowHandles()) {
        if (FindWindowRecord(handle)->classAtom == found->atom) {
            SetLastError(ERROR_CLASS_HAS_WINDOWS);
            return FALSE;
        }
    }
    Table().classes.erase(found);
    return TRUE;
}

// The class's name as registered, cut to the buffer and ended.
int WINAPI GetClassNameA(HWND hWnd, LPSTR lpClassName, int nMaxCount) {
    using namespace winlayer;
    const Window* window = FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if (lpClassName == nullptr || nMaxCount <= 0) {
        return 0;
    }
    // Looked up by atom, because a name shared by a program's and a layer's class would always
    // find the program's.
    const WindowClass* windowClass = FindClass(MAKEINTATOM(window->classAtom));
    const std::string name = windowClass != nullptr ? windowClass->name : std::string();
    // One byte is kept for the terminator: "Button" with nMaxCount 5 copies "Butt" and returns 4.
    // The check above keeps the subtraction from going below zero.
    const size_t copied = std::min(name.size(), static_cast<size_t>(nMaxCount) - 1);
    std::memcpy(lpClassName, name.data(), copied);
    lpClassName[copied] = '\0';
    return static_cast<int>(copied);
}

namespace {
constexpr uintptr_t kApplicationIcon = 0x10003;
constexpr uintptr_t kStockResource = 32512;
}  // namespace

// Only the one stock number with a null module gives an icon, a fixed handle value with nothing
// loaded behind it; any other request returns null and leaves the last error untouched.
HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName) {
    if (hInstance != nullptr || reinterpret_cast<uintptr_t>(lpIconName) != kStockResource) {
        return nullptr;
    }
    return reinterpret_cast<HICON>(kApplicationIcon);
}
