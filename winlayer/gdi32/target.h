// Where a device context draws: its window's canvas and its clip.
#pragma once

#include "objects.h"

namespace winlayer::gdi {

struct Target {
    Canvas* surface;
    Region clip;  // inside the canvas
};

// False for a handle that is no device context, or one whose window is gone.
inline bool Resolve(HDC hdc, Target& target, GdiObject** dcOut = nullptr) {
    GdiObject* dc = FindOfKind(hdc, ObjectKind::DeviceContext);
    if (dc == nullptr || dc->canvas == nullptr) {
        return false;
    }
    target = {dc->canvas, dc->clip};
    target.clip.IntersectWith(dc->canvas->Bounds());
    if (dcOut != nullptr) {
        *dcOut = dc;
    }
    return true;
}

}  // namespace winlayer::gdi
