/*
 * Keeps the record of each window in one table keyed by handle and passes messages to window
 * procedures. AddWindow chooses the handle, and lookups hand out pointers into the table. Send and
 * CallProcedure both go through Call, which shows the message to the observer before the procedure
 * runs.
 */
#include "window_table.h"

#include <winlayer/diagnostics.h>

#include <map>

namespace winlayer {

namespace {
struct WindowTable {
    // A std::map leaves its other elements in place when one is added or erased, so a Window
    // pointer holds until that window itself is removed.
    std::map<uintptr_t, Window> windows;
    uintptr_t nextHandle = 0x10010;
    ProcedureObserver observer;
};

WindowTable& Table() {
    static WindowTable table;
    return table;
}
}  // namespace

HWND AddWindow(Window window) {
    WindowTable& table = Table();
    const uintptr_t value = table.nextHandle;
    table.nextHandle += 2;
    window.handle = reinterpret_cast<HWND>(value);
    table.windows.emplace(value, std::move(window));
    return reinterpret_cast<HWND>(value);
}

void RemoveWindow(HWND handle) {
    Table().windows.erase(reinterpret_cast<uintptr_t>(handle));
}

Window* FindWindowRecord(HWND handle) {
    auto& windows = Table().windows;
    const auto found = windows.find(reinterpret_cast<uintptr_t>(handle));
    return found == windows.end() ? nullptr : &found->second;
}

Window* FindWindowByHost(HostWindow hostWindow) {
    for (auto& [value, window] : Table().windows) {
        if (window.hostWindow == hostWindow) {
            return &window;
        }
    }
    return nullptr;
}

// Handles grow with each AddWindow (0x10010, then 0x10012) and the map is sorted by them, so the
// oldest window comes first; FindWindowA reverses the list for that reason.
std::vector<HWND> WindowHandles() {
    std::vector<HWND> handles;
    for (const auto& [value, window] : Table().windows) {
        handles.push_back(window.handle);
    }
    return handles;
}

void ResetWindows() {
    // This also drops the observer and starts the handles at 0x10010 again.
    Table() = WindowTable{};
}

namespace {
LRESULT Call(const Window& window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Both are copied first because the observer may remove the window, and its record with it,
    // before the procedure is called.
    const HWND handle = window.handle;
    const WNDPROC procedure = window.procedure;
    if (Table().observer) {
        Table().observer(handle, message, wParam, lParam);
    }
    return procedure(handle, message, wParam, lParam);
}
}  // namespace

LRESULT CallProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    const Window* window = FindWindowRecord(handle);
    return window != nullptr ? Call(*window, message, wParam, lParam) : 0;
}

bool Send(Window& window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const HWND handle = window.handle;
    const LRESULT answer = Call(window, message, wParam, lParam);
    if (result != nullptr) {
        *result = answer;
    }
    // The procedure may have removed the record, so its address is compared and nothing is read
    // through it.
    return FindWindowRecord(handle) == &window;
}

void SetProcedureObserver(ProcedureObserver observer) {
    Table().observer = std::move(observer);
}

}  // namespace winlayer

BOOL WINAPI IsWindow(HWND hWnd) {
    return winlayer::FindWindowRecord(hWnd) != nullptr ? TRUE : FALSE;
}

LRESULT WINAPI SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    return winlayer::CallProcedure(hWnd, Msg, wParam, lParam);
}

// The procedure a subclass replaced, called as it is; a null one answers 0.
LRESULT WINAPI CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    return lpPrevWndFunc != nullptr ? lpPrevWndFunc(hWnd, Msg, wParam, lParam) : 0;
}
