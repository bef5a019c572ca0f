// The table of GDI objects: stock and created pens, brushes and fonts, and the
// device contexts that USER32 hands out. Handles are small integers that
// are looked up on every use, so a stale or made-up handle is refused rather
// than followed. Each API function looks its handles up once and passes the
// records on.
#pragma once

#include <windows.h>
#include <winlayer/region.h>

#include "mapping.h"
#include "raster/canvas.h"

#include <cstddef>
#include <optional>
#include <variant>

namespace winlayer::gdi {

struct Pen {
    COLORREF colour = 0;     // as given, top byte included; drawing uses the low 24 bits
    UINT style = PS_SOLID;   // PS_*
    int width = 0;           // as GetObjectA reports it; 0 draws one pixel wide
    bool invisible = false;  // NULL_PEN
};

struct Brush {
    COLORREF colour = 0;     // as given, like a pen's
    UINT style = BS_SOLID;   // BS_*
    int hatch = 0;           // BS_HATCHED: the HS_* style
    bool invisible = false;  // NULL_BRUSH
};

// A region's pixels, in banded form (Region::Combine).
struct RegionObject {
    Region shape;
};

struct Font {
    LOGFONTA logFont{};  // as created: GetObjectA's answer, and what the face is matched by
};

struct DeviceContext {
    HWND window = nullptr;     // the window it was made for
    Canvas* canvas = nullptr;  // the window's back buffer; null once the window is gone
    Region visible;            // what the window lets it draw on (the paint's update region)
    std::optional<Region> clipRegion;  // SelectClipRgn's, in client coordinates
    Region clip;               // where it draws: `visible`, within clipRegion if there is one
    PixelRect readable;        // where GetPixel reads: the window's client area, whatever covers it
    HGDIOBJ brush = nullptr;
    HGDIOBJ pen = nullptr;
    HGDIOBJ font = nullptr;
    COLORREF textColour = 0;  // as given, like a pen's colour
    UINT textAlign = TA_LEFT | TA_TOP | TA_NOUPDATECP;
    COLORREF bkColour = RGB(255, 255, 255);  // as given, like a pen's colour
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int penX = 0, penY = 0;            // the current position, for LineTo
    int brushOrgX = 0, brushOrgY = 0;  // where hatch patterns start
    int arcDirection = AD_COUNTERCLOCKWISE;
    int polyFillMode = ALTERNATE;
    Mapping mapping;  // logical units to pixels
};

struct GdiObject {
    std::variant<Pen, Brush, Font, DeviceContext, RegionObject> object;
    bool stock = false;
    bool deletePending = false;  // DeleteObject came while it was selected
    int selections = 0;          // device contexts it is selected into
};

// Adds a created object to the table and returns its new handle; null,
// with ERROR_NOT_ENOUGH_MEMORY, when the table is full.
HGDIOBJ Insert(GdiObject object);

GdiObject* Find(HGDIOBJ handle);
Pen* FindPen(HGDIOBJ handle);
Brush* FindBrush(HGDIOBJ handle);
RegionObject* FindRegion(HGDIOBJ handle);
Font* FindFont(HGDIOBJ handle);
// The device context of `hdc`, or nullptr with ERROR_INVALID_HANDLE as the
// last error, as every call on a handle that is none fails on the platform.
DeviceContext* FindContext(HDC hdc);

// Deletes a stock object as DeleteObject deletes a created one (a system
// colour's brush that a new colour replaced).
void RetireStock(HGDIOBJ handle);

// SelectClipRgn's work: the context's clip becomes what it can draw within
// `region` (none: all it can draw); the kind of region that leaves.
int SelectClipRegion(DeviceContext& dc, const RegionObject* region);

size_t LiveObjectCount();
void ResetObjects();

}  // namespace winlayer::gdi
