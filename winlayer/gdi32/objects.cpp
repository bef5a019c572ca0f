/*
 * Keeps GDI objects and device contexts in one process-wide table and builds the handle-taking GDI
 * calls on it. ResetObjects has to run first, because it fills the stock slots that GetStockObject
 * and new contexts read. Insert gives a record its handle, and Find turns the handle back into the
 * record, with typed lookups on top. A context holds its brush, pen and font by handle, and each
 * record counts the contexts it is selected into. Deleting a selected object therefore only marks
 * it, and the last deselection frees it.
 */
#include "objects.h"

#include "../geometry/int32_arithmetic.h"

#include "window_context.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>

namespace winlayer::gdi {

namespace {

// Stock objects count towards this limit: ResetObjects inserts 11 pens and brushes and 7 fonts,
// which leaves 65,518 places for created objects and contexts.
constexpr size_t kMaxObjects = 65536;

// Records sit in map nodes, so a GdiObject pointer survives the insertion or removal of other
// objects and dies with its own record or a reset.
struct ObjectTable {
    std::map<uintptr_t, GdiObject> objects;
    // The handle given out last. Insert steps it by 4 before use and Free does not step it back,
    // so the next object does not inherit a freed handle.
    uintptr_t nextHandle = 0;
    // Indexed by stock object number, 0 to DC_PEN (19). ResetObjects makes nothing for 9 and 15,
    // so those stay null.
    HGDIOBJ stock[DC_PEN + 1] = {};
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

// Goes through Insert like a created object; the stock flag is what makes DeleteObject leave it
// alone and LiveObjectCount pass over it.
HGDIOBJ MakeStock(decltype(GdiObject::object) object) {
    return Insert(GdiObject{std::move(object), true});
}

// NULL_PEN reports width 1, NULL_BRUSH the style BS_NULL.
constexpr Pen kNullPen{0, PS_NULL, 1, true};
constexpr Brush kNullBrush{0, BS_NULL, 0, true};

// The stock fonts as the platform defines them (GetObjectA reports these).
struct StockFont {
    // The slot in ObjectTable::stock that the font's handle goes into.
    int index;
    LOGFONTA logFont;
};
constexpr StockFont kStockFonts[] = {
    {SYSTEM_FONT, {16, 7, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "System"}},
    {DEVICE_DEFAULT_FONT, {16, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "System"}},
    {SYSTEM_FIXED_FONT, {16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FIXED_PITCH | FF_MODERN, "Courier"}},
    {ANSI_VAR_FONT, {12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"}},
    {ANSI_FIXED_FONT, {12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FIXED_PITCH | FF_MODERN, "Courier"}},
    {OEM_FIXED_FONT, {12, 0, 0, 0, FW_NORMAL, 0, 0, 0, OEM_CHARSET, 0, 0, 0, FIXED_PITCH | FF_MODERN, ""}},
    {DEFAULT_GUI_FONT, {-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "MS Shell Dlg"}},
};

// The record of kind T that `object` holds, or nullptr for none or another kind.
template <typename T>
T* ObjectAs(GdiObject* object) {
    return object != nullptr ? std::get_if<T>(&object->object) : nullptr;
}

// The platform's default system colours, by COLOR_* index.
constexpr COLORREF kSystemColours[] = {
    0xffffff, 0x956f25, 0xfa9632, 0x808080, 0xffffff, 0xffffff, 0x9e9e9e, 0x000000,
    0x000000, 0x000000, 0xffffff, 0xffffff, 0x808080, 0xfa9630, 0xffffff, 0xf5f5f5,
    0xa6a6a6, 0xa6a6a6, 0x000000, 0xc8c8c8, 0xffffff, 0x6a6a6a, 0xe3e3e3, 0x000000,
    0xffffff, 0xffffff, 0xe0e0e0, 0xfa9632, 0x808080, 0xfa9630, 0xffffff,
};

// Erases the record whatever its selection count, so callers settle the count first. Pointers to
// the record dangle afterwards.
void Free(HGDIOBJ handle) {
    Table().objects.erase(reinterpret_cast<uintptr_t>(handle));
}

// Takes back one Select. If an object is selected into two contexts and then deleted, the first
// Deselect brings the count from 2 to 1 and the second to 0, which frees the record. A handle that
// is not in the table is ignored.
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
    // The platform's table holds 65,536 objects; past that creation fails.
    if (table.objects.size() >= kMaxObjects) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // Counting starts at 0x1000, so the first handle after a reset is 0x1004. That keeps handles
    // clear of the values 1 to 31, which SystemColourBrush reads as colour numbers.
    table.nextHandle += 4;
    table.objects.emplace(table.nextHandle, object);
    return reinterpret_cast<HGDIOBJ>(table.nextHandle);
}

// Drops every object, contexts included, and makes the stock set anew. Handle numbers start over,
// so a handle kept from before the reset can name a different object afterwards.
void ResetObjects() {
    ObjectTable& table = Table();
    table = ObjectTable{};
    // Has to be set before the first MakeStock, which already draws a handle from it.
    table.nextHandle = 0x1000;
    table.stock[WHITE_BRUSH] = MakeStock(Brush{RGB(255, 255, 255)});
    table.stock[LTGRAY_BRUSH] = MakeStock(Brush{RGB(192, 192, 192)});
    table.stock[GRAY_BRUSH] = MakeStock(Brush{RGB(128, 128, 128)});
    table.stock[DKGRAY_BRUSH] = MakeStock(Brush{RGB(64, 64, 64)});
    table.stock[BLACK_BRUSH] = MakeStock(Brush{RGB(0, 0, 0)});
    table.stock[NULL_BRUSH] = MakeStock(kNullBrush);
    table.stock[WHITE_PEN] = MakeStock(Pen{RGB(255, 255, 255)});
    table.stock[BLACK_PEN] = MakeStock(Pen{RGB(0, 0, 0)});
    table.stock[NULL_PEN] = MakeStock(kNullPen);
    table.stock[DC_BRUSH] = MakeStock(Brush{RGB(255, 255, 255)});
    table.stock[DC_PEN] = MakeStock(Pen{RGB(0, 0, 0)});
    for (const StockFont& font : kStockFonts) {
        table.stock[font.index] = MakeStock(Font{font.logFont});
    }
}

// Reads a brush handle that is really a COLOR_* index plus one. The value 6 gives entry 5,
// 0xffffff; 0 and anything above 31 give nullopt, so a real handle from Insert is not mistaken for
// a colour.
std::optional<COLORREF> SystemColourBrush(HBRUSH handle) {
    const auto value = reinterpret_cast<uintptr_t>(handle);
    if (value == 0 || value > std::size(kSystemColours)) {
        return std::nullopt;
    }
    return kSystemColours[value - 1];
}

// Adds the one that SystemColourBrush takes off again. An index outside the table, such as -1 or
// 31, gives 0, which is also the value of black.
COLORREF SystemColour(int index) {
    return index >= 0 ? SystemColourBrush(reinterpret_cast<HBRUSH>(static_cast<intptr_t>(index) + 1)).value_or(0) : 0;
}

// Leaves the last error alone, as do the typed lookups for pens, brushes, regions and fonts;
// FindContext is the one that sets it.
GdiObject* Find(HGDIOBJ handle) {
    auto& objects = Table().objects;
    const auto found = objects.find(reinterpret_cast<uintptr_t>(handle));
    return found == objects.end() ? nullptr : &found->second;
}

Pen* FindPen(HGDIOBJ handle) {
    return ObjectAs<Pen>(Find(handle));
}

Brush* FindBrush(HGDIOBJ handle) {
    return ObjectAs<Brush>(Find(handle));
}

RegionObject* FindRegion(HGDIOBJ handle) {
    return ObjectAs<RegionObject>(Find(handle));
}

Font* FindFont(HGDIOBJ handle) {
    return ObjectAs<Font>(Find(handle));
}

DeviceContext* FindContext(HDC hdc) {
    DeviceContext* dc = ObjectAs<DeviceContext>(Find(hdc));
    if (dc == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return dc;
}

namespace {

// A new context with the default objects selected.
HDC InsertContext(DeviceContext dc) {
    dc.brush = Table().stock[WHITE_BRUSH];
    dc.pen = Table().stock[BLACK_PEN];
    dc.font = Table().stock[SYSTEM_FONT];
    // These three counts are taken back by ReleasePaintContext. They keep a selected object's
    // record alive for as long as the context names it.
    Select(dc.brush);
    Select(dc.pen);
    Select(dc.font);
    return static_cast<HDC>(Insert(GdiObject{std::move(dc)}));
}

}  // namespace

// The context borrows the canvas by address, so DetachCanvas has to run before the canvas goes
// away. With no clip region selected yet, the drawing clip equals the visible region.
HDC CreatePaintContext(HWND window, Canvas& canvas, const Region& clip) {
    DeviceContext dc;
    dc.window = window;
    dc.canvas = &canvas;
    dc.visible = clip;
    dc.clip = clip;
    return InsertContext(std::move(dc));
}

// Has no window, no canvas and empty regions, but the same default objects as a paint context.
HDC CreateDisplayContext() {
    return InsertContext(DeviceContext{});
}

void ReleasePaintContext(HDC handle) {
    const DeviceContext* dc = ObjectAs<DeviceContext>(Find(handle));
    if (dc == nullptr) {
        return;
    }
    // The handles are copied out first because Free destroys the record that dc points into.
    const HGDIOBJ brush = dc->brush;
    const HGDIOBJ pen = dc->pen;
    const HGDIOBJ font = dc->font;
    Free(handle);
    Deselect(brush);
    Deselect(pen);
    Deselect(font);
}

// A display context has a null window, so it matches when the window asked about is null.
bool IsContextOf(HDC handle, HWND window) {
    const DeviceContext* dc = ObjectAs<DeviceContext>(Find(handle));
    return dc != nullptr && dc->window == window;
}

// Compares canvases by address. The contexts stay in the table with their handles valid; they only
// lose what they draw on.
void DetachCanvas(const Canvas& canvas) {
    for (auto& [handle, object] : Table().objects) {
        if (DeviceContext* dc = ObjectAs<DeviceContext>(&object); dc != nullptr && dc->canvas == &canvas) {
            dc->canvas = nullptr;
        }
    }
}

// Device contexts count too, and so do deleted objects that are still selected somewhere.
size_t LiveObjectCount() {
    size_t count = 0;
    for (const auto& [handle, object] : Table().objects) {
        count += object.stock ? 0 : 1;
    }
    return count;
}

}  // namespace winlayer::gdi

using winlayer::gdi::Brush;
using winlayer::gdi::DeviceContext;
using winlayer::gdi::Find;
using winlayer::gdi::Font;
using winlayer::gdi::GdiObject;
using winlayer::gdi::Pen;

HGDIOBJ WINAPI GetStockObject(int i) {
    if (i < 0 || i > DC_PEN) {
        return nullptr;
    }
    return winlayer::gdi::Table().stock[i];
}

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
    return static_cast<HBRUSH>(winlayer::gdi::Insert(GdiObject{Brush{color, BS_SOLID}}));
}

// PS_NULL gives the stock NULL_PEN; a negative width counts as its size; a
// style the platform does not know draws solid.
HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color) {
    if (iStyle == PS_NULL) {
        return static_cast<HPEN>(GetStockObject(NULL_PEN));
    }
    Pen pen;
    pen.colour = color;
    // PS_NULL lies inside this range but has already returned above.
    pen.style = iStyle >= PS_SOLID && iStyle <= PS_INSIDEFRAME ? static_cast<UINT>(iStyle) : PS_SOLID;
    pen.width = cWidth < 0 ? winlayer::WrapNeg(cWidth) : cWidth;  // INT_MIN stays INT_MIN, as on the platform
    return static_cast<HPEN>(winlayer::gdi::Insert(GdiObject{pen}));
}

int WINAPI GetObjectA(HANDLE h, int c, LPVOID pv) {
    GdiObject* object = Find(h);
    if (object == nullptr) {
        return 0;
    }
    if (const Font* font = std::get_if<Font>(&object->object)) {
        // As much of the LOGFONTA as there is room for, like a brush.
        if (pv == nullptr) {
            // With no buffer the answer is the size the caller needs to provide, here and for pens
            // and brushes below.
            return sizeof font->logFont;
        }
        // Going through unsigned turns a size of -1 into 4294967295, which the minimum cuts to the
        // whole structure; a size of 20 copies just the first 20 bytes.
        const size_t copied = std::min(static_cast<size_t>(static_cast<unsigned>(c)), sizeof font->logFont);
        std::memcpy(pv, &font->logFont, copied);
        return static_cast<int>(copied);
    }
    if (const Pen* pen = std::get_if<Pen>(&object->object)) {
        const LOGPEN logical{pen->style, POINT{pen->width, 0}, pen->colour};
        if (pv == nullptr) {
            return sizeof logical;
        }
        // The cast keeps the comparison signed. Compared as size_t, a negative size would look
        // huge and pass.
        if (c < static_cast<int>(sizeof logical)) {
            return 0;
        }
        std::memcpy(pv, &logical, sizeof logical);
        return sizeof logical;
    }
    const Brush* brush = std::get_if<Brush>(&object->object);
    // Regions and device contexts end up here and report 0.
    if (brush == nullptr) {
        return 0;
    }
    // A brush fills as much of the buffer as it has room for (a negative
    // size counts as a huge one); a pen, above, only a whole LOGPEN.
    const LOGBRUSH logical{brush->style, brush->invisible ? 0 : brush->colour,
                           brush->style == BS_HATCHED ? static_cast<ULONG_PTR>(brush->hatch) : 0};
    if (pv == nullptr) {
        return sizeof logical;
    }
    const size_t copied = std::min(static_cast<size_t>(static_cast<unsigned>(c)), sizeof logical);
    std::memcpy(pv, &logical, copied);
    return static_cast<int>(copied);
}

// Puts a pen, brush or font into its slot in the context and returns the handle it replaces. An
// object already marked for deletion is refused, so no new selection can prolong its life.
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h) {
    DeviceContext* dc = winlayer::gdi::FindContext(hdc);
    GdiObject* object = Find(h);
    if (dc == nullptr || object == nullptr || std::holds_alternative<DeviceContext>(object->object) ||
        object->deletePending) {
        return nullptr;
    }
    // A region takes no slot and no selection count, so the result is a small number and not a
    // handle to select back later.
    if (const auto* region = std::get_if<winlayer::gdi::RegionObject>(&object->object)) {
        // A region becomes the clip; the kind of region it leaves is returned.
        return reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(winlayer::gdi::SelectClipRegion(*dc, region)));
    }
    // Contexts and regions have returned by now, so what is neither brush nor pen is a font.
    HGDIOBJ& slot = std::holds_alternative<Brush>(object->object) ? dc->brush
                    : std::holds_alternative<Pen>(object->object) ? dc->pen
                                                                  : dc->font;
    const HGDIOBJ previous = slot;
    slot = h;
    // Selecting the object that is already in the slot raises its count and lowers it again, which
    // leaves it unchanged.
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
    // A new alternative in GdiObject's variant needs its entry here at the same position, since
    // index() picks the element.
    static constexpr DWORD kTypes[] = {OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_DC, OBJ_REGION};  // in the variant's order
    return kTypes[object->object.index()];
}

// Contexts are refused because ReleasePaintContext frees them and gives back their selections.
// Stock objects report success and stay.
BOOL WINAPI DeleteObject(HGDIOBJ ho) {
    GdiObject* object = Find(ho);
    if (object == nullptr || std::holds_alternative<DeviceContext>(object->object)) {
        return FALSE;
    }
    if (object->stock) {
        return TRUE;
    }
    if (object->selections > 0) {
        // The handle still works for lookups such as GetObjectA until the last context lets go of
        // it; then Deselect frees the record.
        object->deletePending = true;
        return TRUE;
    }
    winlayer::gdi::Free(ho);
    return TRUE;
}
