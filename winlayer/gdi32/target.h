// Where a drawing call's device context draws: its window's canvas, its
// clip and its mapping of logical units to pixels. The one lookup of a
// drawing call's context.
#pragma once

#include "objects.h"

namespace winlayer::gdi {

struct Target {
    Canvas* surface;
    Region clip;  // inside the canvas
    Transform toDevice;

    POINT Device(int64_t x, int64_t y) const { return toDevice.Apply(x, y); }
};

// False, with ERROR_INVALID_HANDLE as the last error, for a handle that is
// no device context or one whose window is gone.
inline bool Resolve(HDC hdc, Target& target, DeviceContext** dcOut = nullptr) {
    DeviceContext* dc = FindContext(hdc);
    if (dc == nullptr) {
        return false;
    }
    if (dc->canvas == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    target = {dc->canvas, dc->clip, LogicalToDevice(dc->mapping)};
    target.clip.IntersectWith(dc->canvas->Bounds());
    if (dcOut != nullptr) {
        *dcOut = dc;
    }
    return true;
}

}  // namespace winlayer::gdi
