// Reading and replacing one attribute of a device context: the handle is
// resolved once, and an unknown one answers `failed` (the setter leaves the
// last error FindContext set).
#pragma once

#include "objects.h"

#include <type_traits>

namespace winlayer::gdi {

// The context's `field`, or `failed` for an unknown context.
template <typename T>
T ReadField(HDC hdc, T DeviceContext::* field, std::type_identity_t<T> failed) {
    const DeviceContext* dc = FindContext(hdc);
    return dc != nullptr ? dc->*field : failed;
}

// Sets the context's `field` to `value` and returns what it was, or
// `failed` for an unknown context.
template <typename T>
T SwapField(HDC hdc, T DeviceContext::* field, std::type_identity_t<T> value, std::type_identity_t<T> failed) {
    DeviceContext* dc = FindContext(hdc);
    if (dc == nullptr) {
        return failed;
    }
    const T previous = dc->*field;
    dc->*field = value;
    return previous;
}

// Sets a point kept as two fields to (x, y), first storing the old one in
// `old` when given; FALSE for an unknown context, which leaves `old` alone.
inline BOOL SwapPoint(HDC hdc, int DeviceContext::* fieldX, int DeviceContext::* fieldY,
                      int x, int y, LPPOINT old) {
    DeviceContext* dc = FindContext(hdc);
    if (dc == nullptr) {
        return FALSE;
    }
    if (old != nullptr) {
        *old = POINT{dc->*fieldX, dc->*fieldY};
    }
    dc->*fieldX = x;
    dc->*fieldY = y;
    return TRUE;
}

}  // namespace winlayer::gdi
