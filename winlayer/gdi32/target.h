// Where a device context draws: its window's back buffer and its clip.
#pragma once

#include "../user32/window_table.h"
#include "objects.h"

namespace winlayer::gdi {

struct Target {
    Surface* surface;
    Region clip;  // inside the surface
};

inline bool Resolve(HDC hdc, Target& target, GdiObject** dcOut = nullptr) {
    GdiObject* dc = FindOfKind(hdc, ObjectKind::DeviceContext);
    if (dc == nullptr) {
        return false;
    }
    Window* window = FindWindowRecord(dc->window);
    if (window == nullptr) {
        return false;
    }
    target = {&window->backBuffer, dc->clip};
    target.clip.IntersectWith(window->backBuffer.Bounds());
    if (dcOut != nullptr) {
        *dcOut = dc;
    }
    return true;
}

}  // namespace winlayer::gdi
