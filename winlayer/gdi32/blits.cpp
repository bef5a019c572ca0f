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

// The pixels of a blit between logical corners (x0, y0) and (x1, y1): the
// corners mapped, and an extent that is negative in pixels reaching back
// from the pixel after the starting one, so that the starting pixel is the
// last one covered, as the platform takes it.
PixelRect BlitArea(const Target& target, int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    if (!target.toDevice.Identity()) {
        const POINT start = target.Device(x0, y0), end = target.Device(x1, y1);
        x0 = start.x, y0 = start.y, x1 = end.x, y1 = end.y;
    }
    const auto span = [](int64_t from, int64_t to, int64_t& low, int64_t& high) {
        low = to < from ? to + 1 : from;
        high = to < from ? from + 1 : to;
    };
    int64_t left = 0, right = 0, top = 0, bottom = 0;
    span(x0, x1, left, right);
    span(y0, y1, top, bottom);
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

// The rectangle's pixels as the platform's PatBlt of its width and height
// takes them: a rectangle whose right is left of its left (or bottom above
// its top) fills the pixels from its right to its left, shifted by one.
PixelRect RectArea(const Target& target, const RECT& r) {
    return BlitArea(target, r.left, r.top, r.right, r.bottom);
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
        winlayer::FillArea(*target.surface, target.clip.Rects(), RectArea(target, *lprc), *brush);
    }
    return 1;
}

BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
    Target target{};
    DeviceContext* dc = nullptr;
    if (!Resolve(hdc, target, &dc)) {
        return FALSE;
    }
    const PixelRect area = BlitArea(target, x, y, int64_t{x} + w, int64_t{y} + h);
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
    const RECT r = *lprc;
    if (r.right <= r.left || r.bottom <= r.top || object == nullptr ||
        std::holds_alternative<DeviceContext>(object->object)) {
        return 0;
    }
    const HBRUSH handle =
        std::holds_alternative<winlayer::gdi::Brush>(object->object) ? hbr : static_cast<HBRUSH>(dc->brush);
    const std::optional<winlayer::Brush> brush = BrushOnContext(handle, *dc);
    if (!brush) {
        return 1;
    }
    // Each edge one logical unit thick, as the platform's four blits make it.
    for (const RECT& edge : {RECT{r.left, r.top, r.right, r.top + 1}, RECT{r.left, r.bottom - 1, r.right, r.bottom},
                             RECT{r.left, r.top, r.left + 1, r.bottom}, RECT{r.right - 1, r.top, r.right, r.bottom}}) {
        winlayer::FillArea(*target.surface, target.clip.Rects(), RectArea(target, edge), *brush);
    }
    return 1;
}

// The class background DefWindowProcA erases with: the context's clip box,
// in pixels whatever the mapping.
bool winlayer::gdi::FillClipBox(HDC dc, HBRUSH brush) {
    const DeviceContext* context = winlayer::gdi::FindContext(dc);
    Target target{};
    if (context == nullptr) {
        return false;
    }
    if (!Resolve(dc, target)) {
        return true;
    }
    const HBRUSH handle = winlayer::gdi::IsBrushHandle(brush) ? brush : static_cast<HBRUSH>(context->brush);
    if (const std::optional<winlayer::Brush> fill = BrushOnContext(handle, *context)) {
        winlayer::FillArea(*target.surface, target.clip.Rects(), context->clip.Bounds(), *fill);
    }
    return true;
}
