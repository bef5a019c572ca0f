// FillRect, Ellipse, Rectangle and GetPixel on a device context: resolve the
// context, its window's back buffer and its selected objects, then hand the
// shape to the rasteriser.
#include "figure.h"
#include "objects.h"
#include "raster.h"
#include "target.h"

#include <cstdint>

using winlayer::PixelRect;
using winlayer::Surface;
using winlayer::gdi::DrawShape;
using winlayer::gdi::Figure;
using winlayer::gdi::FindOfKind;
using winlayer::gdi::GdiObject;
using winlayer::gdi::kLargestEllipseSpan;
using winlayer::gdi::ObjectKind;
using winlayer::gdi::Resolve;
using winlayer::gdi::SelectedStyle;
using winlayer::gdi::Target;

int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
    Target target{};
    const GdiObject* brush = FindOfKind(hbr, ObjectKind::Brush);
    const std::optional<COLORREF> systemColour = winlayer::gdi::SystemColourBrush(hbr);
    if (lprc == nullptr || (brush == nullptr && !systemColour) || !Resolve(hDC, target)) {
        return 0;
    }
    if (brush == nullptr || !brush->invisible) {
        const PixelRect area{lprc->left, lprc->top, lprc->right, lprc->bottom};
        const COLORREF colour = brush != nullptr ? brush->colour : *systemColour;
        for (const PixelRect& clip : target.clip.Rects()) {
            target.surface->Fill(Intersect(area, clip), winlayer::PixelFromColorref(colour));
        }
    }
    return 1;
}

// An ellipse whose PS_INSIDEFRAME pen is wider than its box is drawn as the
// rectangle, as on the platform; so is one two pixels or fewer across or down
// (RasterRoundedBox), whatever its size.
BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    return DrawShape(hdc, left, top, right, bottom,
                     [](Surface& surface, winlayer::ClipRects clip, const Figure& figure,
                        const winlayer::ShapeStyle& style) {
                         const winlayer::BoxCorners& box = figure.box;
                         const int64_t width = box.right - box.left;
                         const int64_t height = box.bottom - box.top;
                         if (figure.crossed) {
                             winlayer::RasterRectangle(surface, clip, box, style);
                             return TRUE;
                         }
                         const bool drawnAsEllipse =
                             winlayer::SideIn32Bits(width) > 2 && winlayer::SideIn32Bits(height) > 2;
                         if (drawnAsEllipse && width + height > kLargestEllipseSpan) {
                             return FALSE;
                         }
                         winlayer::RasterEllipse(surface, clip, box, style);
                         return TRUE;
                     });
}

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    return DrawShape(hdc, left, top, right, bottom,
                     [](Surface& surface, winlayer::ClipRects clip, const Figure& figure,
                        const winlayer::ShapeStyle& style) {
                         winlayer::RasterRectangle(surface, clip, figure.box, style);
                         return TRUE;
                     });
}

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
    Target target{};
    if (!Resolve(hdc, target) || !target.clip.Contains(x, y)) {
        return CLR_INVALID;
    }
    const auto pixel = target.surface->Pixel(x, y);
    return pixel ? winlayer::ColorrefFromPixel(*pixel) : CLR_INVALID;
}

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
    GdiObject* dc = FindOfKind(hdc, ObjectKind::DeviceContext);
    if (dc == nullptr) {
        return FALSE;
    }
    if (lppt != nullptr) {
        *lppt = POINT{dc->penX, dc->penY};
    }
    dc->penX = x;
    dc->penY = y;
    return TRUE;
}

// A thin line from the current position to (x, y), which becomes the current
// position; wide pens draw one pixel wide for now.
BOOL WINAPI LineTo(HDC hdc, int x, int y) {
    Target target{};
    GdiObject* dc = nullptr;
    if (!Resolve(hdc, target, &dc)) {
        return FALSE;
    }
    const winlayer::ShapeStyle style = SelectedStyle(*dc);
    if (style.pen) {
        winlayer::RasterLine(*target.surface, winlayer::ClipRects(target.clip.Rects()), dc->penX, dc->penY, x, y,
                             style.pen->colour, style.rop2);
    }
    dc->penX = x;
    dc->penY = y;
    return TRUE;
}

// Each segment as LineTo draws it, leaving the current position alone; fewer
// than two points draw nothing and fail.
BOOL WINAPI Polyline(HDC hdc, const POINT* apt, int cpt) {
    Target target{};
    GdiObject* dc = nullptr;
    if (apt == nullptr || cpt < 2 || !Resolve(hdc, target, &dc)) {
        return FALSE;
    }
    const winlayer::ShapeStyle style = SelectedStyle(*dc);
    if (style.pen) {
        for (int i = 1; i < cpt; ++i) {
            winlayer::RasterLine(*target.surface, winlayer::ClipRects(target.clip.Rects()), apt[i - 1].x,
                                 apt[i - 1].y, apt[i].x, apt[i].y, style.pen->colour, style.rop2);
        }
    }
    return TRUE;
}
