#include "objects.h"

#include <cstdint>
#include <map>

namespace winlayer::gdi {

namespace {

struct ObjectTable {
    std::map<uintptr_t, GdiObject> objects;
    uintptr_t nextHandle = 0;
    HGDIOBJ stock[NULL_PEN + 1] = {};
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

HGDIOBJ Insert(GdiObject object) {
    ObjectTable& table = Table();
    table.nextHandle += 4;
    table.objects.emplace(table.nextHandle, object);
    return reinterpret_cast<HGDIOBJ>(table.nextHandle);
}

HGDIOBJ MakeStock(ObjectKind kind, COLORREF colour, bool invisible) {
    GdiObject object{kind};
    object.stock = true;
    object.colour = colour;
    object.invisible = invisible;
    return Insert(object);
}

void Free(HGDIOBJ handle) {
    Table().objects.erase(reinterpret_cast<uintptr_t>(handle));
}

void Deselect(HGDIOBJ handle) {
    GdiObject* object = Find(handle);
    if (object == nullptr) {
        return;
    }
    --object->selections;
    if (object->deletePending && object->selections == 0) {
        Free(handle);
    }
}

void Select(HGDIOBJ handle) {
    if (GdiObject* object = Find(handle)) {
        ++object->selections;
    }
}

}  // namespace

void ResetObjects() {
    ObjectTable& table = Table();
    table = ObjectTable{};
    table.nextHandle = 0x1000;
    table.stock[WHITE_BRUSH] = MakeStock(ObjectKind::Brush, RGB(255, 255, 255), false);
    table.stock[LTGRAY_BRUSH] = MakeStock(ObjectKind::Brush, RGB(192, 192, 192), false);
    table.stock[GRAY_BRUSH] = MakeStock(ObjectKind::Brush, RGB(128, 128, 128), false);
    table.stock[DKGRAY_BRUSH] = MakeStock(ObjectKind::Brush, RGB(64, 64, 64), false);
    table.stock[BLACK_BRUSH] = MakeStock(ObjectKind::Brush, RGB(0, 0, 0), false);
    table.stock[NULL_BRUSH] = MakeStock(ObjectKind::Brush, 0, true);
    table.stock[WHITE_PEN] = MakeStock(ObjectKind::Pen, RGB(255, 255, 255), false);
    table.stock[BLACK_PEN] = MakeStock(ObjectKind::Pen, RGB(0, 0, 0), false);
    table.stock[NULL_PEN] = MakeStock(ObjectKind::Pen, 0, true);
}

GdiObject* Find(HGDIOBJ handle) {
    auto& objects = Table().objects;
    const auto found = objects.find(reinterpret_cast<uintptr_t>(handle));
    return found == objects.end() ? nullptr : &found->second;
}

GdiObject* FindOfKind(HGDIOBJ handle, ObjectKind kind) {
    GdiObject* object = Find(handle);
    return object != nullptr && object->kind == kind ? object : nullptr;
}

HDC CreatePaintContext(HWND window, const Region& clip) {
    GdiObject dc{ObjectKind::DeviceContext};
    dc.window = window;
    dc.clip = clip;
    dc.brush = Table().stock[WHITE_BRUSH];
    dc.pen = Table().stock[BLACK_PEN];
    Select(dc.brush);
    Select(dc.pen);
    return static_cast<HDC>(Insert(dc));
}

void ReleasePaintContext(HDC handle) {
    GdiObject* dc = FindOfKind(handle, ObjectKind::DeviceContext);
    if (dc == nullptr) {
        return;
    }
    const HGDIOBJ brush = dc->brush;
    const HGDIOBJ pen = dc->pen;
    Free(handle);
    Deselect(brush);
    Deselect(pen);
}

size_t LiveObjectCount() {
    size_t count = 0;
    for (const auto& [handle, object] : Table().objects) {
        count += object.stock ? 0 : 1;
    }
    return count;
}

}  // namespace winlayer::gdi

using winlayer::gdi::Find;
using winlayer::gdi::FindOfKind;
using winlayer::gdi::GdiObject;
using winlayer::gdi::ObjectKind;

HGDIOBJ WINAPI GetStockObject(int i) {
    if (i < 0 || i > NULL_PEN) {
        return nullptr;
    }
    return winlayer::gdi::Table().stock[i];
}

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
    GdiObject brush{ObjectKind::Brush};
    brush.colour = color & 0x00FFFFFF;
    return static_cast<HBRUSH>(winlayer::gdi::Insert(brush));
}

HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color) {
    GdiObject pen{ObjectKind::Pen};
    pen.colour = color & 0x00FFFFFF;
    pen.invisible = iStyle == PS_NULL;
    pen.width = cWidth < 1 ? 1 : cWidth;
    return static_cast<HPEN>(winlayer::gdi::Insert(pen));
}

HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h) {
    GdiObject* dc = FindOfKind(hdc, ObjectKind::DeviceContext);
    GdiObject* object = Find(h);
    if (dc == nullptr || object == nullptr || object->kind == ObjectKind::DeviceContext || object->deletePending) {
        return nullptr;
    }
    HGDIOBJ& slot = object->kind == ObjectKind::Brush ? dc->brush : dc->pen;
    const HGDIOBJ previous = slot;
    slot = h;
    winlayer::gdi::Select(h);
    winlayer::gdi::Deselect(previous);
    return previous;
}

BOOL WINAPI DeleteObject(HGDIOBJ ho) {
    GdiObject* object = Find(ho);
    if (object == nullptr || object->kind == ObjectKind::DeviceContext) {
        return FALSE;
    }
    if (object->stock) {
        return TRUE;
    }
    if (object->selections > 0) {
        object->deletePending = true;
        return TRUE;
    }
    winlayer::gdi::Free(ho);
    return TRUE;
}
