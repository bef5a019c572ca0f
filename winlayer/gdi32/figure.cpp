#include "figure.h"

#include "dc_brush.h"
#include "pen_pattern.h"

#include <algorithm>
#include <cstdint>

namespace winlayer::gdi {

int DevicePenWidth(const DeviceContext& dc, const Pen& pen) {
    if (pen.width < 1) {
        return 1;
    }
    const Transform toDevice = LogicalToDevice(dc.mapping);
    if (toDevice.Identity()) {
        return pen.width;
    }
    // The difference and its magnitude in 32 bits, as the platform takes
    // them: a width that wraps to INT_MIN draws one pixel wide.
    const auto difference = static_cast<int32_t>(
        static_cast<uint32_t>(toDevice.Apply(pen.width, 0).x) - static_cast<uint32_t>(toDevice.Apply(0, 0).x));
    return difference == INT32_MIN ? 1 : std::max(1, difference < 0 ? -difference : difference);
}

ShapeStyle SelectedStyle(const DeviceContext& dc) {
    ShapeStyle style;
    if (const Pen* pen = FindPen(dc.pen); pen != nullptr && !pen->invisible) {
        const int width = DevicePenWidth(dc, *pen);
        style.pen = Outline{width, PixelFromColorref(pen->colour)};
        // Only one-pixel pens keep their dashes; wider ones draw solid.
        if (width <= 1) {
            style.pen->pattern = PenPattern(pen->style);
        }
        if (style.pen->Styled() && dc.bkMode == OPAQUE) {
            style.pen->gap = PixelFromColorref(dc.bkColour);
        }
    }
    style.fill = BrushOnContext(static_cast<HBRUSH>(dc.brush), dc);
    style.rop2 = dc.rop2;
    return style;
}

// A PS_INSIDEFRAME pen keeps inside the box: the pixels its centre follows
// are half the pen in from the left and top and the rest less one in from
// the right and bottom. In a box narrower than the pen these cross over, and
// the figure is drawn between them the other way round.
Figure FigureBox(const DeviceContext& dc, int logicalLeft, int logicalTop, int logicalRight, int logicalBottom) {
    const Transform toDevice = LogicalToDevice(dc.mapping);
    const POINT corner = toDevice.Apply(logicalLeft, logicalTop);
    const POINT opposite = toDevice.Apply(logicalRight, logicalBottom);
    const int left = corner.x, top = corner.y, right = opposite.x, bottom = opposite.y;
    Figure figure{{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)}};
    BoxCorners& box = figure.box;
    const Pen* pen = FindPen(dc.pen);
    const bool empty = box.left == box.right || box.top == box.bottom;
    const int width = pen != nullptr ? DevicePenWidth(dc, *pen) : 0;
    if (pen != nullptr && pen->style == PS_INSIDEFRAME && width > 1 && !empty) {
        const auto inset = [&](int64_t& low, int64_t& high) {
            const int64_t first = low + width / 2;
            const int64_t last = high - 1 - (width - 1) / 2;
            figure.crossed = figure.crossed || first > last;
            low = std::min(first, last);
            high = std::max(first, last) + 1;
        };
        inset(box.left, box.right);
        inset(box.top, box.bottom);
    }
    return figure;
}

std::vector<Vertex> Vertices(const Transform& toDevice, const POINT* points, int count) {
    std::vector<Vertex> vertices;
    vertices.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const POINT device = toDevice.Apply(points[i]);
        vertices.push_back({device.x, device.y});
    }
    return vertices;
}

}  // namespace winlayer::gdi
