// FillRect, Ellipse, Rectangle and GetPixel on a device context: resolve the
// context, its window's back buffer and its selected objects, then hand the
// shape to the rasteriser.
#include "../user32/window_table.h"
#include "objects.h"
#include "raster.h"

using winlayer::PixelRect;
using winlayer::Surface;
using winlayer::gdi::FindOfKind;
using winlayer::gdi::GdiObject;
using winlayer::gdi::ObjectKind;

namespace {

struct Target {
    Surface* surface;
    winlayer::Region clip;  // the context's clip inside the back buffer
};

bool Resolve(HDC hdc, Target& target, GdiObject** dcOut = nullptr) {
    GdiObject* dc = FindOfKind(hdc, ObjectKind::DeviceContext);
    if (dc == nullptr) {
        return false;
    }
    winlayer::Window* window = winlayer::FindWindowRecord(dc->window);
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

winlayer::ShapeStyle SelectedStyle(const GdiObject& dc) {
    winlayer::ShapeStyle style;
    if (const GdiObject* pen = FindOfKind(dc.pen, ObjectKind::Pen); pen != nullptr && !pen->invisible) {
        style.pen = winlayer::Outline{pen->width, winlayer::PixelFromColorref(pen->colour)};
    }
    if (const GdiObject* brush = FindOfKind(dc.brush, ObjectKind::Brush); brush != nullptr && !brush->invisible) {
        style.fill = winlayer::PixelFromColorref(brush->colour);
    }
    return style;
}

template <typename Raster>
BOOL DrawShape(HDC hdc, int left, int top, int right, int bottom, Raster raster) {
    Target target{};
    GdiObject* dc = nullptr;
    if (!Resolve(hdc, target, &dc)) {
        return FALSE;
    }
    for (const PixelRect& clip : target.clip.Rects()) {
        raster(*target.surface, clip, winlayer::BoxCorners{left, top, right, bottom}, SelectedStyle(*dc));
    }
    return TRUE;
}

}  // namespace

int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
    Target target{};
    const GdiObject* brush = FindOfKind(hbr, ObjectKind::Brush);
    if (lprc == nullptr || brush == nullptr || !Resolve(hDC, target)) {
        return 0;
    }
    if (!brush->invisible) {
        const PixelRect area{lprc->left, lprc->top, lprc->right, lprc->bottom};
        for (const PixelRect& clip : target.clip.Rects()) {
            target.surface->Fill(Intersect(area, clip), winlayer::PixelFromColorref(brush->colour));
        }
    }
    return 1;
}

BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    return DrawShape(hdc, left, top, right, bottom, winlayer::RasterEllipse);
}

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    return DrawShape(hdc, left, top, right, bottom, winlayer::RasterRectangle);
}

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
    Target target{};
    if (!Resolve(hdc, target) || !target.clip.Contains(x, y)) {
        return CLR_INVALID;
    }
    const auto pixel = target.surface->Pixel(x, y);
    return pixel ? winlayer::ColorrefFromPixel(*pixel) : CLR_INVALID;
}
