// Regions: their creation from rectangles, ellipses and polygons, the
// operations on them, the clip a device context takes from one, and the
// fills that paint them. A region holds its pixels in bands
// (Region::Combine), so two regions of the same pixels compare equal.
#include "../geometry/int32_arithmetic.h"
#include "dc_brush.h"
#include "objects.h"
#include "raster/ellipse_shape.h"
#include "raster/polygon_scan.h"
#include "target.h"
#include "window_context.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

using winlayer::PixelRect;
using winlayer::Region;
using winlayer::RegionOp;
using winlayer::gdi::DeviceContext;
using winlayer::gdi::RegionObject;

namespace {

// Regions made from shapes keep to rows and columns this far from the
// origin, so that no caller's figure makes one too large to hold.
constexpr int64_t kShapeReach = int64_t{1} << 15;

RegionObject* FindRegion(HRGN handle) {
    return winlayer::gdi::FindRegion(handle);
}

// The corners put in order; an empty rectangle is the empty region.
PixelRect Ordered(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

HRGN InsertRegion(Region shape) {
    return static_cast<HRGN>(winlayer::gdi::Insert(winlayer::gdi::GdiObject{RegionObject{std::move(shape)}}));
}

int32_t Reached(int64_t v) {
    return static_cast<int32_t>(std::clamp(v, -kShapeReach, kShapeReach));
}

// The ellipse in the box less its last column and row (a box one pixel
// across or down reaching back one more, in 32-bit wrapping arithmetic), as
// Wine makes it.
Region EllipseRegion(PixelRect box) {
    box = Ordered(box.left, box.top, winlayer::WrapSub(box.right, 1), winlayer::WrapSub(box.bottom, 1));
    const int64_t width = int64_t{box.right} - box.left, height = int64_t{box.bottom} - box.top;
    if (width <= 2 || height <= 2 || width > winlayer::kMaxOutlineSide || height > winlayer::kMaxOutlineSide) {
        return Region(box);
    }
    const winlayer::EllipseShape& shape = winlayer::ShapeOfRoundedBox(width, height, width, height, 0);
    winlayer::BandWriter bands;
    for (size_t i = 0; i < shape.rows.size(); ++i) {
        const winlayer::Span& fill = shape.rows[i].fill;
        const int64_t y = box.top + shape.firstRow + static_cast<int64_t>(i);
        if (!fill.Empty() && y >= -kShapeReach && y < kShapeReach) {
            const std::pair<int32_t, int32_t> columns{Reached(box.left + fill.first), Reached(box.left + fill.last + 1)};
            bands.Add(static_cast<int32_t>(y), static_cast<int32_t>(y + 1),
                      std::span(&columns, columns.first < columns.second ? 1 : 0));
        }
    }
    return bands.Take();
}

// The pen's clip: what the window shows of the context, within the
// selected clip region.
void UpdateClip(DeviceContext& dc) {
    dc.clip = dc.clipRegion ? Region::Combine(dc.visible, *dc.clipRegion, RegionOp::And) : dc.visible;
}

// The logical units whose pixels can land in the clip: its bounds mapped
// back, a unit wider each way for the rounding; every unit when the mapping
// has no inverse or the bounds map past int.
PixelRect LogicalView(const winlayer::gdi::Target& target) {
    const PixelRect bounds = target.clip.Bounds();
    const std::optional<winlayer::gdi::Transform> toLogical = target.toDevice.Inverse();
    const PixelRect all{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    if (!toLogical) {
        return all;
    }
    const POINT a = toLogical->Apply(bounds.left, bounds.top), b = toLogical->Apply(bounds.right, bounds.bottom);
    if (a.x == INT32_MIN || a.y == INT32_MIN || b.x == INT32_MIN || b.y == INT32_MIN) {
        return all;
    }
    const auto grown = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    const PixelRect view = Ordered(a.x, a.y, b.x, b.y);
    return {grown(int64_t{view.left} - 1), grown(int64_t{view.top} - 1), grown(int64_t{view.right} + 1),
            grown(int64_t{view.bottom} + 1)};
}

// Paints with `brush` the pixels of the region `shape(view)` gives inside
// the context's clip, `view` being the part of the region's units the clip
// can show. Under a mapping the region is in logical units: each of its
// rectangles is painted with its corners mapped and put in order, as on the
// platform.
template <class Shape>
bool Paint(HDC hdc, HBRUSH brushHandle, Shape&& shape) {
    winlayer::gdi::Target target{};
    DeviceContext* dc = nullptr;
    if (!winlayer::gdi::Resolve(hdc, target, &dc)) {
        return false;
    }
    const std::optional<winlayer::Brush> brush = winlayer::gdi::BrushOnContext(brushHandle, *dc);
    if (!brush) {
        return true;
    }
    if (target.toDevice.Identity()) {
        const Region painted = Region::Combine(shape(target.clip.Bounds()), target.clip, RegionOp::And);
        for (const PixelRect& rect : painted.Rects()) {
            winlayer::FillArea(*target.surface, std::span<const PixelRect>(&rect, 1), rect, *brush);
        }
        return true;
    }
    const PixelRect view = LogicalView(target);
    const Region seen = Region::Combine(shape(view), Region(view), RegionOp::And);
    for (const PixelRect& rect : seen.Rects()) {
        const POINT a = target.Device(rect.left, rect.top), b = target.Device(rect.right, rect.bottom);
        winlayer::FillArea(*target.surface, target.clip.Rects(), Ordered(a.x, a.y, b.x, b.y), *brush);
    }
    return true;
}

int32_t Clamped(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// The region less itself moved w pixels in from either side and h from
// above and below, inside `view`: each moved copy is cut to the part that
// lands in the view before it moves, so the cost follows what can be seen.
// Coordinates moved past the range of int leave the region.
Region Frame(const Region& region, int32_t w, int32_t h, const PixelRect& view) {
    const Region seen = Region::Combine(region, Region(view), RegionOp::And);
    Region inside = seen;
    for (const auto& [dx, dy] : {std::pair{int64_t{w}, int64_t{0}}, std::pair{-int64_t{w}, int64_t{0}},
                                 std::pair{int64_t{0}, int64_t{h}}, std::pair{int64_t{0}, -int64_t{h}}}) {
        const PixelRect from{Clamped(view.left - dx), Clamped(view.top - dy), Clamped(view.right - dx),
                             Clamped(view.bottom - dy)};
        Region moved = Region::Combine(region, Region(from), RegionOp::And);
        moved.Offset(static_cast<int32_t>(dx), static_cast<int32_t>(dy));
        inside = Region::Combine(inside, moved, RegionOp::And);
    }
    return Region::Combine(seen, inside, RegionOp::Diff);
}

}  // namespace

namespace winlayer::gdi {

const Region* RegionOf(HRGN handle) {
    const RegionObject* region = FindRegion(handle);
    return region == nullptr ? nullptr : &region->shape;
}

bool SetRegion(HRGN handle, const Region& shape) {
    RegionObject* region = FindRegion(handle);
    if (region == nullptr) {
        return false;
    }
    region->shape = shape.Banded();
    return true;
}

int RegionKind(const Region& region) {
    if (region.Empty()) {
        return NULLREGION;
    }
    return region.Simple() ? SIMPLEREGION : COMPLEXREGION;
}

int SelectClipRegion(DeviceContext& dc, const RegionObject* region) {
    if (region == nullptr) {
        dc.clipRegion.reset();
    } else {
        dc.clipRegion = region->shape;
    }
    UpdateClip(dc);
    return winlayer::gdi::RegionKind(dc.clip);
}

}  // namespace winlayer::gdi

HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2) {
    return InsertRegion(Region(Ordered(x1, y1, x2, y2)));
}

HRGN WINAPI CreateRectRgnIndirect(const RECT* lprect) {
    if (lprect == nullptr) {
        return nullptr;
    }
    return CreateRectRgn(lprect->left, lprect->top, lprect->right, lprect->bottom);
}

// The pixels the brush of Ellipse fills without a pen.
HRGN WINAPI CreateEllipticRgn(int x1, int y1, int x2, int y2) {
    return InsertRegion(EllipseRegion(Ordered(x1, y1, x2, y2)));
}

HRGN WINAPI CreateEllipticRgnIndirect(const RECT* lprect) {
    if (lprect == nullptr) {
        return nullptr;
    }
    return CreateEllipticRgn(lprect->left, lprect->top, lprect->right, lprect->bottom);
}

// The pixels the brush of Polygon fills by the fill mode (modes other than
// WINDING fill as ALTERNATE); fewer than three points make an empty region.
// A null list is refused where the platform would crash.
HRGN WINAPI CreatePolygonRgn(const POINT* pptl, int cPoint, int iMode) {
    if (pptl == nullptr && cPoint > 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (cPoint < 3) {
        return InsertRegion(Region{});
    }
    std::vector<winlayer::Vertex> vertices;
    for (int i = 0; i < cPoint; ++i) {
        vertices.push_back({pptl[i].x, pptl[i].y});
    }
    winlayer::PolygonScan scan(iMode == WINDING ? winlayer::FillRule::Winding : winlayer::FillRule::Alternate);
    scan.AddContour(vertices);
    winlayer::BandWriter bands;
    std::vector<winlayer::Span> spans;
    winlayer::Intervals columns;
    for (int64_t y = std::max(scan.Top(), -kShapeReach); y < std::min(scan.Bottom(), kShapeReach); ++y) {
        scan.Row(y, spans);
        columns.clear();
        for (const winlayer::Span& span : spans) {
            if (const int32_t left = Reached(span.first), right = Reached(span.last + 1); left < right) {
                columns.emplace_back(left, right);
            }
        }
        bands.Add(static_cast<int32_t>(y), static_cast<int32_t>(y + 1), columns);
    }
    return InsertRegion(bands.Take());
}

// The destination takes the combination (or a copy of the first source);
// the result is the kind of region it now holds, ERROR for a handle that is
// no region or an unknown mode, which leave the destination alone.
int WINAPI CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode) {
    RegionObject* destination = FindRegion(hrgnDst);
    const RegionObject* first = FindRegion(hrgnSrc1);
    if (destination == nullptr || first == nullptr || iMode < RGN_AND || iMode > RGN_COPY) {
        return ERROR;
    }
    if (iMode == RGN_COPY) {
        destination->shape = first->shape;
        return winlayer::gdi::RegionKind(destination->shape);
    }
    const RegionObject* second = FindRegion(hrgnSrc2);
    if (second == nullptr) {
        return ERROR;
    }
    const RegionOp ops[] = {RegionOp::And, RegionOp::Or, RegionOp::Xor, RegionOp::Diff};
    destination->shape = Region::Combine(first->shape, second->shape, ops[iMode - RGN_AND]);
    return winlayer::gdi::RegionKind(destination->shape);
}

BOOL WINAPI SetRectRgn(HRGN hrgn, int left, int top, int right, int bottom) {
    RegionObject* region = FindRegion(hrgn);
    if (region == nullptr) {
        return FALSE;
    }
    region->shape = Region(Ordered(left, top, right, bottom));
    return TRUE;
}

int WINAPI OffsetRgn(HRGN hrgn, int x, int y) {
    RegionObject* region = FindRegion(hrgn);
    if (region == nullptr) {
        return ERROR;
    }
    region->shape.Offset(x, y);
    region->shape = region->shape.Banded();
    return winlayer::gdi::RegionKind(region->shape);
}

BOOL WINAPI PtInRegion(HRGN hrgn, int x, int y) {
    const RegionObject* region = FindRegion(hrgn);
    return region != nullptr && region->shape.Contains(x, y) ? TRUE : FALSE;
}

// The bounding box, all zero for an empty region.
int WINAPI GetRgnBox(HRGN hrgn, LPRECT lprc) {
    const RegionObject* region = FindRegion(hrgn);
    if (region == nullptr || lprc == nullptr) {
        return ERROR;
    }
    const PixelRect box = region->shape.Bounds();
    *lprc = RECT{box.left, box.top, box.right, box.bottom};
    return winlayer::gdi::RegionKind(region->shape);
}

BOOL WINAPI EqualRgn(HRGN hrgn1, HRGN hrgn2) {
    const RegionObject* a = FindRegion(hrgn1);
    const RegionObject* b = FindRegion(hrgn2);
    if (a == nullptr || b == nullptr) {
        return ERROR;
    }
    return a->shape.Rects() == b->shape.Rects() ? TRUE : FALSE;
}

// The context draws only inside a copy of the region (in client
// coordinates) from now on; a null region lifts the clip. The result is the
// kind of region the context now draws in.
int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn) {
    DeviceContext* dc = winlayer::gdi::FindContext(hdc);
    if (dc == nullptr) {
        return ERROR;
    }
    const RegionObject* region = nullptr;
    if (hrgn != nullptr && (region = FindRegion(hrgn)) == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return ERROR;
    }
    return winlayer::gdi::SelectClipRegion(*dc, region);
}

BOOL WINAPI FillRgn(HDC hdc, HRGN hrgn, HBRUSH hbr) {
    const RegionObject* region = FindRegion(hrgn);
    if (region == nullptr || !winlayer::gdi::IsBrushHandle(hbr)) {
        return FALSE;
    }
    return Paint(hdc, hbr, [&](const PixelRect&) -> const Region& { return region->shape; }) ? TRUE : FALSE;
}

// FillRgn with the selected brush.
BOOL WINAPI PaintRgn(HDC hdc, HRGN hrgn) {
    const DeviceContext* dc = winlayer::gdi::FindContext(hdc);
    const RegionObject* region = FindRegion(hrgn);
    if (dc == nullptr || region == nullptr) {
        return FALSE;
    }
    return Paint(hdc, static_cast<HBRUSH>(dc->brush), [&](const PixelRect&) -> const Region& { return region->shape; })
               ? TRUE
               : FALSE;
}

// The region less itself moved w pixels in from either side and h from
// above and below: a border w wide and h tall wherever it has an edge.
BOOL WINAPI FrameRgn(HDC hdc, HRGN hrgn, HBRUSH hbr, int w, int h) {
    const RegionObject* region = FindRegion(hrgn);
    if (region == nullptr || !winlayer::gdi::IsBrushHandle(hbr) || w < 0 || h < 0) {
        return FALSE;
    }
    return Paint(hdc, hbr, [&](const PixelRect& view) { return Frame(region->shape, w, h, view); }) ? TRUE : FALSE;
}
