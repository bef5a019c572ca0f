// GetWindowLongPtrA / SetWindowLongPtrA and their 32-bit forms: the fixed
// fields of a window and the extra bytes its class asked for.
#include "window_table.h"

#include <cstring>

namespace {

using winlayer::Window;

// The style as the platform reports it, with the state bits the layer keeps
// apart.
LONG_PTR ReportedStyle(const Window& window) {
    DWORD style = window.style;
    if (window.visible) {
        style |= WS_VISIBLE;
    }
    if (window.placement == winlayer::ShowState::Minimized) {
        style |= WS_MINIMIZE;
    } else if (window.placement == winlayer::ShowState::Maximized) {
        style |= WS_MAXIMIZE;
    }
    return static_cast<LONG_PTR>(static_cast<LONG>(style));
}

bool ExtraInRange(const Window& window, int index, size_t size) {
    return index >= 0 && static_cast<size_t>(index) + size <= window.extraBytes.size();
}

Window* WindowOrError(HWND hWnd) {
    Window* window = winlayer::FindWindowRecord(hWnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    }
    return window;
}

// The class's extra bytes at `index`, read as `size` bytes (LONG_PTR or
// LONG) and written when `replacement` is given; the previous value.
LONG_PTR AccessExtra(Window& window, int index, size_t size, const LONG_PTR* replacement) {
    if (!ExtraInRange(window, index, size)) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    uint8_t* bytes = window.extraBytes.data() + index;
    LONG_PTR previous = 0;
    if (size == sizeof(LONG)) {
        LONG value;
        std::memcpy(&value, bytes, sizeof value);
        previous = value;
        if (replacement != nullptr) {
            value = static_cast<LONG>(*replacement);
            std::memcpy(bytes, &value, sizeof value);
        }
    } else {
        std::memcpy(&previous, bytes, sizeof previous);
        if (replacement != nullptr) {
            std::memcpy(bytes, replacement, sizeof previous);
        }
    }
    return previous;
}

// A fixed field (GWLP_*, GWL_* index), the same way.
LONG_PTR AccessField(Window& window, int nIndex, size_t size, const LONG_PTR* replacement) {
    const auto swap = [&](auto& field) {
        const LONG_PTR previous = (LONG_PTR)(field);
        if (replacement != nullptr) {
            field = (std::remove_reference_t<decltype(field)>)(*replacement);
        }
        return previous;
    };
    switch (nIndex) {
    case GWLP_USERDATA:
        return swap(window.userData);
    case GWLP_ID:
        return swap(window.id);
    case GWLP_HINSTANCE:
        return swap(window.instance);
    case GWL_EXSTYLE:
        return swap(window.exStyle);
    case GWL_STYLE: {
        const LONG_PTR previous = ReportedStyle(window);
        if (replacement != nullptr) {
            // Visibility and placement change through ShowWindow only.
            window.style = static_cast<DWORD>(*replacement) & ~static_cast<DWORD>(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
        }
        return previous;
    }
    case GWLP_HWNDPARENT: {
        // A child's parent, which only SetParent changes.
        if (window.parent != nullptr) {
            return reinterpret_cast<LONG_PTR>(window.parent);
        }
        // A top-level window's owner; a new one must be another live window.
        const LONG_PTR previous = reinterpret_cast<LONG_PTR>(window.owner);
        if (replacement != nullptr) {
            const HWND owner = reinterpret_cast<HWND>(*replacement);
            if (owner == window.handle || (owner != nullptr && winlayer::FindWindowRecord(owner) == nullptr)) {
                SetLastError(ERROR_INVALID_WINDOW_HANDLE);
                return 0;
            }
            window.owner = owner;
        }
        return previous;
    }
    case GWLP_WNDPROC:
        // A procedure pointer fits only the pointer-sized form; a null one
        // is refused, so that the layer never calls through it.
        if (size == sizeof(LONG_PTR) && sizeof(LONG_PTR) == sizeof(WNDPROC)) {
            const LONG_PTR previous = reinterpret_cast<LONG_PTR>(window.procedure);
            if (replacement != nullptr) {
                if (*replacement == 0) {
                    SetLastError(ERROR_INVALID_PARAMETER);
                    return 0;
                }
                window.procedure = reinterpret_cast<WNDPROC>(*replacement);
            }
            return previous;
        }
        break;
    default:
        break;
    }
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
}

// Reads a field of `size` bytes (LONG_PTR or LONG) and, when `replacement`
// is given, writes it; returns the previous value. 0 with the error set for
// an unknown window or index.
LONG_PTR Access(HWND hWnd, int nIndex, size_t size, const LONG_PTR* replacement) {
    Window* window = WindowOrError(hWnd);
    if (window == nullptr) {
        return 0;
    }
    return nIndex >= 0 ? AccessExtra(*window, nIndex, size, replacement)
                       : AccessField(*window, nIndex, size, replacement);
}

}  // namespace

LONG_PTR WINAPI GetWindowLongPtrA(HWND hWnd, int nIndex) {
    return Access(hWnd, nIndex, sizeof(LONG_PTR), nullptr);
}

LONG_PTR WINAPI SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
    return Access(hWnd, nIndex, sizeof(LONG_PTR), &dwNewLong);
}

LONG WINAPI GetWindowLongA(HWND hWnd, int nIndex) {
    return static_cast<LONG>(Access(hWnd, nIndex, sizeof(LONG), nullptr));
}

LONG WINAPI SetWindowLongA(HWND hWnd, int nIndex, LONG dwNewLong) {
    const LONG_PTR value = dwNewLong;
    return static_cast<LONG>(Access(hWnd, nIndex, sizeof(LONG), &value));
}
