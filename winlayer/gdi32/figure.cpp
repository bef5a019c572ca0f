#include "figure.h"

#include "dc_brush.h"
#include "pen_pattern.h"

#include <algorithm>

namespace winlayer::gdi {

ShapeStyle SelectedStyle(const DeviceContext& dc) {
    ShapeStyle style;
    if (const Pen* pen = FindPen(dc.pen); pen != nullptr && !pen->invisible) {
        style.pen = Outline{pen->width < 1 ? 1 : pen->width, PixelFromColorref(pen->colour)};
        // Only one-pixel pens keep their dashes; wider ones draw solid.
        if (pen->width <= 1) {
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
Figure FigureBox(const DeviceContext& dc, int left, int top, int right, int bottom) {
    Figure figure{{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)}};
    BoxCorners& box = figure.box;
    const Pen* pen = FindPen(dc.pen);
    const bool empty = box.left == box.right || box.top == box.bottom;
    if (pen != nullptr && pen->style == PS_INSIDEFRAME && pen->width > 1 && !empty) {
        const auto inset = [&](int64_t& low, int64_t& high) {
            const int64_t first = low + pen->width / 2;
            const int64_t last = high - 1 - (pen->width - 1) / 2;
            figure.crossed = figure.crossed || first > last;
            low = std::min(first, last);
            high = std::max(first, last) + 1;
        };
        inset(box.left, box.right);
        inset(box.top, box.bottom);
    }
    return figure;
}

std::vector<Vertex> Vertices(const POINT* points, int count) {
    std::vector<Vertex> vertices;
    vertices.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        vertices.push_back({points[i].x, points[i].y});
    }
    return vertices;
}

}  // namespace winlayer::gdi
