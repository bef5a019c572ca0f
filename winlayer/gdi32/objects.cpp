#include "objects.h"

#include "window_context.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>

namespace winlayer::gdi {

namespace {

struct ObjectTable {
    std::map<uintptr_t, GdiObject> objects;
    uintptr_t nextHandle = 0;
    HGDIOBJ stock[DC_PEN + 1] = {};
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

HGDIOBJ MakeStock(ObjectKind kind, COLORREF colour, bool invisible) {
    GdiObject object{kind};
    object.stock = true;
    object.colour = colour;
    object.invisible = invisible;
    if (invisible) {
        // NULL_PEN reports width 1, NULL_BRUSH the style BS_NULL.
        object.style = kind == ObjectKind::Pen ? PS_NULL : BS_NULL;
        object.width = kind == ObjectKind::Pen ? 1 : 0;
    }
    return Insert(object);
}

// The platform's default system colours, by COLOR_* index.
constexpr COLORREF kSystemColours[] = {
    0xffffff, 0x956f25, 0xfa9632, 0x808080, 0xffffff, 0xffffff, 0x9e9e9e, 0x000000,
    0x000000, 0x000000, 0xffffff, 0xffffff, 0x808080, 0xfa9630, 0xffffff, 0xf5f5f5,
    0xa6a6a6, 0xa6a6a6, 0x000000, 0xc8c8c8, 0xffffff, 0x6a6a6a, 0xe3e3e3, 0x000000,
    0xffffff, 0xffffff, 0xe0e0e0, 0xfa9632, 0x808080, 0xfa9630, 0xffffff,
};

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

HGDIOBJ Insert(GdiObject object) {
    ObjectTable& table = Table();
    table.nextHandle += 4;
    table.objects.emplace(table.nextHandle, object);
    return reinterpret_cast<HGDIOBJ>(table.nextHandle);
}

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
    table.stock[DC_BRUSH] = MakeStock(ObjectKind::Brush, RGB(255, 255, 255), false);
    table.stock[DC_PEN] = MakeStock(ObjectKind::Pen, RGB(0, 0, 0), false);
}

std::optional<COLORREF> SystemColourBrush(HBRUSH handle) {
    const auto value = reinterpret_cast<uintptr_t>(handle);
    if (value == 0 || value > std::size(kSystemColours)) {
        return std::nullopt;
    }
    return kSystemColours[value - 1];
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

GdiObject* FindContext(HDC hdc) {
    GdiObject* dc = FindOfKind(hdc, ObjectKind::DeviceContext);
    if (dc == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return dc;
}

HDC CreatePaintContext(HWND window, Canvas& canvas, const Region& clip) {
    GdiObject dc{ObjectKind::DeviceContext};
    dc.window = window;
    dc.canvas = &canvas;
    dc.visible = clip;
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

bool IsContextOf(HDC handle, HWND window) {
    const GdiObject* dc = FindOfKind(handle, ObjectKind::DeviceContext);
    return dc != nullptr && dc->window == window;
}

void DetachCanvas(const Canvas& canvas) {
    for (auto& [handle, object] : Table().objects) {
        if (object.canvas == &canvas) {
            object.canvas = nullptr;
        }
    }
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
    if (i < 0 || i > DC_PEN) {
        return nullptr;
    }
    return winlayer::gdi::Table().stock[i];
}

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
    GdiObject brush{ObjectKind::Brush};
    brush.colour = color;
    brush.style = BS_SOLID;
    return static_cast<HBRUSH>(winlayer::gdi::Insert(brush));
}

// PS_NULL gives the stock NULL_PEN; a negative width counts as its size; a
// style the platform does not know draws solid.
HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color) {
    if (iStyle == PS_NULL) {
        return static_cast<HPEN>(GetStockObject(NULL_PEN));
    }
    GdiObject pen{ObjectKind::Pen};
    pen.colour = color;
    pen.style = iStyle >= PS_SOLID && iStyle <= PS_INSIDEFRAME ? static_cast<UINT>(iStyle) : PS_SOLID;
    pen.width = cWidth < 0 ? -cWidth : cWidth;
    return static_cast<HPEN>(winlayer::gdi::Insert(pen));
}

int WINAPI GetObjectA(HANDLE h, int c, LPVOID pv) {
    const GdiObject* object = Find(h);
    if (object == nullptr || object->kind == ObjectKind::DeviceContext || object->kind == ObjectKind::Region) {
        return 0;
    }
    if (object->kind == ObjectKind::Pen) {
        const LOGPEN pen{object->style, POINT{object->width, 0}, object->colour};
        if (pv == nullptr) {
            return sizeof pen;
        }
        if (c < static_cast<int>(sizeof pen)) {
            return 0;
        }
        std::memcpy(pv, &pen, sizeof pen);
        return sizeof pen;
    }
    // A brush fills as much of the buffer as it has room for (a negative
    // size counts as a huge one); a pen, above, only a whole LOGPEN.
    const LOGBRUSH brush{object->style, object->invisible ? 0 : object->colour,
                         object->style == BS_HATCHED ? static_cast<ULONG_PTR>(object->hatch) : 0};
    if (pv == nullptr) {
        return sizeof brush;
    }
    const size_t copied = std::min(static_cast<size_t>(static_cast<unsigned>(c)), sizeof brush);
    std::memcpy(pv, &brush, copied);
    return static_cast<int>(copied);
}

HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h) {
    GdiObject* dc = FindOfKind(hdc, ObjectKind::DeviceContext);
    GdiObject* object = Find(h);
    if (dc == nullptr || object == nullptr || object->kind == ObjectKind::DeviceContext || object->deletePending) {
        return nullptr;
    }
    if (object->kind == ObjectKind::Region) {
        // A region becomes the clip; the kind of region it leaves is returned.
        return reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(winlayer::gdi::SelectClipRegion(*dc, object)));
    }
    HGDIOBJ& slot = object->kind == ObjectKind::Brush ? dc->brush : dc->pen;
    const HGDIOBJ previous = slot;
    slot = h;
    winlayer::gdi::Select(h);
    winlayer::gdi::Deselect(previous);
    return previous;
}

DWORD WINAPI GetObjectType(HGDIOBJ h) {
    const GdiObject* object = Find(h);
    if (object == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    switch (object->kind) {
    case ObjectKind::Pen:
        return OBJ_PEN;
    case ObjectKind::Brush:
        return OBJ_BRUSH;
    case ObjectKind::DeviceContext:
        return OBJ_DC;
    case ObjectKind::Region:
        return OBJ_REGION;
    }
    return 0;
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
