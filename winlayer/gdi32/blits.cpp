// FillRect, FrameRect and PatBlt: a brush or a fixed colour copied onto the
// rectangles the device context's clip lets through, without a pen.
// Supported: PatBlt's PATCOPY (the selected brush, solid or hatched),
// WHITENESS, BLACKNESS and DSTINVERT, with extents of either sign; FrameRect
// with solid and hatched brushes.
// Not supported: other raster operations (PatBlt returns FALSE for them).
#include "dc_brush.h"
#include "raster/raster.h"
#include "target.h"
#include "window_context.h"

#include <algorithm>
#include <cstdint>
#include <optional>

using winlayer::PixelRect;
using winlayer::gdi::BrushOnContext;
using winlayer::gdi::DeviceContext;
using winlayer::gdi::GdiObject;
using winlayer::gdi::Resolve;
using winlayer::gdi::Target;

namespace {

// PatBlt's area: a negative extent reaches back from the pixel after the
// starting one, so the starting pixel is the last one covered.
PixelRect BlitArea(int x, int y, int w, int h) {
    const int64_t left = w < 0 ? int64_t(x) + w + 1 : x;
    const int64_t right = w < 0 ? int64_t(x) + 1 : int64_t(x) + w;
    const int64_t top = h < 0 ? int64_t(y) + h + 1 : y;
    const int64_t bottom = h < 0 ? int64_t(y) + 1 : int64_t(y) + h;
    const auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    return {clamp(left), clamp(top), clamp(right), clamp(bottom)};
}

void Fill(const Target& target, const PixelRect& area, uint32_t pixel) {
    for (const PixelRect& clip : target.clip.Rects()) {
        target.surface->Fill(Intersect(area, clip), pixel);
    }
}

void Invert(const Target& target, const PixelRect& area) {
    if (!target.surface->HasPixels()) {
        return;
    }
    for (const PixelRect& clip : target.clip.Rects()) {
        const PixelRect clipped = Intersect(area, clip);
        if (clipped.Empty()) {
            continue;
        }
        for (int32_t y = clipped.top; y < clipped.bottom; ++y) {
            target.surface->InvertSpan(y, clipped.left, clipped.right);
        }
        target.surface->NoteDrawn(clipped);
    }
}

}  // namespace

// A handle that is neither a brush nor a system colour paints with the
// selected brush, as on the platform.
int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
    Target target{};
    DeviceContext* dc = nullptr;
    if (lprc == nullptr || !Resolve(hDC, target, &dc)) {
        return 0;
    }
    const HBRUSH handle = winlayer::gdi::IsBrushHandle(hbr) ? hbr : static_cast<HBRUSH>(dc->brush);
    if (const std::optional<winlayer::Brush> brush = winlayer::gdi::BrushOnContext(handle, *dc)) {
        const PixelRect area{lprc->left, lprc->top, lprc->right, lprc->bottom};
        winlayer::FillArea(*target.surface, target.clip.Rects(), area, *brush);
    }
    return 1;
}

BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
    Target target{};
    DeviceContext* dc = nullptr;
    if (!Resolve(hdc, target, &dc)) {
        return FALSE;
    }
    const PixelRect area = BlitArea(x, y, w, h);
    switch (rop) {
    case PATCOPY:
        if (const std::optional<winlayer::Brush> brush = BrushOnContext(static_cast<HBRUSH>(dc->brush), *dc)) {
            winlayer::FillArea(*target.surface, target.clip.Rects(), area, *brush);
        }
        return TRUE;
    case WHITENESS:
        Fill(target, area, 0x00FFFFFF);
        return TRUE;
    case BLACKNESS:
        Fill(target, area, 0);
        return TRUE;
    case DSTINVERT:
        Invert(target, area);
        return TRUE;
    default:
        return FALSE;
    }
}

// An empty rectangle fails, and so does a handle that is no brush or pen
// (system colours too); a pen frames with the selected brush, as on the
// platform.
int WINAPI FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
    Target target{};
    DeviceContext* dc = nullptr;
    if (lprc == nullptr || !Resolve(hDC, target, &dc)) {
        return 0;
    }
    const GdiObject* object = winlayer::gdi::Find(hbr);
    const PixelRect r{lprc->left, lprc->top, lprc->right, lprc->bottom};
    if (r.Empty() || object == nullptr || std::holds_alternative<DeviceContext>(object->object)) {
        return 0;
    }
    const HBRUSH handle =
        std::holds_alternative<winlayer::gdi::Brush>(object->object) ? hbr : static_cast<HBRUSH>(dc->brush);
    const std::optional<winlayer::Brush> brush = BrushOnContext(handle, *dc);
    if (!brush) {
        return 1;
    }
    for (const PixelRect& edge : {PixelRect{r.left, r.top, r.right, r.top + 1},
                                  PixelRect{r.left, r.bottom - 1, r.right, r.bottom},
                                  PixelRect{r.left, r.top, r.left + 1, r.bottom},
                                  PixelRect{r.right - 1, r.top, r.right, r.bottom}}) {
        winlayer::FillArea(*target.surface, target.clip.Rects(), edge, *brush);
    }
    return 1;
}

// The class background DefWindowProcA erases with: the context's clip box.
bool winlayer::gdi::FillClipBox(HDC dc, HBRUSH brush) {
    const DeviceContext* context = winlayer::gdi::FindContext(dc);
    if (context == nullptr) {
        return false;
    }
    const PixelRect bounds = context->clip.Bounds();
    const RECT area{bounds.left, bounds.top, bounds.right, bounds.bottom};
    FillRect(dc, &area, brush);
    return true;
}
