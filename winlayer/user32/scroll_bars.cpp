// Where a standard scroll bar's arrows, track and thumb lie, and drawing the
// bars into the back buffer beside the client area in the classic 3-D look
// Wine draws with its visual theme off: raised buttons edged in the system
// colours, arrow glyphs in the button text colour (embossed when disabled),
// a track dithered from the highlight and face colours (COLOR_SCROLLBAR once
// the highlight is not white), the corner in the face colour.
#include "scroll_bars.h"

#include "frame_metrics.h"
#include "painting.h"
#include "scroll_bar_state.h"
#include "window_geometry.h"
#include "window_table.h"
#include "window_tree.h"

#include "../gdi32/system_colours.h"
#include "../geometry/int32_arithmetic.h"

#include <algorithm>

namespace winlayer {

namespace {

constexpr int32_t kMinThumb = 8;
// The system colours the bars are drawn in, as canvas pixels.
uint32_t Face() { return gdi::SystemPixel(COLOR_3DFACE); }
uint32_t Highlight() { return gdi::SystemPixel(COLOR_3DHILIGHT); }
uint32_t Light() { return gdi::SystemPixel(COLOR_3DLIGHT); }
uint32_t Shadow() { return gdi::SystemPixel(COLOR_3DSHADOW); }
uint32_t DarkShadow() { return gdi::SystemPixel(COLOR_3DDKSHADOW); }
uint32_t Glyph() { return gdi::SystemPixel(COLOR_BTNTEXT); }

// a * b / c rounded to the nearest, in 64 bits.
int32_t MulDivRounded(int64_t a, int64_t b, int64_t c) {
    if (c <= 0) {
        return 0;
    }
    return static_cast<int32_t>((a * b + c / 2) / c);
}

PixelRect InsideSize(const Window& window) {
    const PixelRect inside = InsideFrameOnScreen(window);
    return PixelRect{0, 0, WrapSub(inside.right, inside.left), WrapSub(inside.bottom, inside.top)};
}

// Draws a window's bars into its top-level window's back buffer: rectangles
// given in the coordinates of the area inside the window's frame, kept to
// what shows of the window there.
class BarPainter {
public:
    explicit BarPainter(Window& window) : canvas_(TopLevelOf(window).backBuffer) {
        const PixelRect inside = InsideInParent(window);
        if (const Window* parent = ParentOf(window)) {
            const POINT base = ClientOriginInTop(*parent);
            origin_ = POINT{WrapAdd(inside.left, base.x), WrapAdd(inside.top, base.y)};
            shown_ = ShownPart(window, true);
        } else {
            shown_ = Region(PixelRect{0, 0, canvas_.Width(), canvas_.Height()});
        }
    }
    void Fill(const PixelRect& rect, uint32_t colour) {
        const PixelRect placed{WrapAdd(rect.left, origin_.x), WrapAdd(rect.top, origin_.y),
                               WrapAdd(rect.right, origin_.x), WrapAdd(rect.bottom, origin_.y)};
        for (const PixelRect& part : shown_.Rects()) {
            const PixelRect drawn = Intersect(placed, part);
            if (drawn.left < drawn.right && drawn.top < drawn.bottom) {
                canvas_.Fill(drawn, colour);
            }
        }
    }
    // The rows and columns of `rect` that can show, in its coordinates.
    PixelRect Visible(const PixelRect& rect) const {
        const PixelRect bounds = shown_.Bounds();
        return Intersect(rect, PixelRect{WrapSub(bounds.left, origin_.x), WrapSub(bounds.top, origin_.y),
                                         WrapSub(bounds.right, origin_.x), WrapSub(bounds.bottom, origin_.y)});
    }

private:
    Canvas& canvas_;
    POINT origin_{0, 0};
    Region shown_;
};

// The rectangle of a stretch [from, to) along the bar.
PixelRect Stretch(const BarLayout& layout, int32_t from, int32_t to) {
    if (layout.vertical) {
        return PixelRect{layout.bar.left, layout.bar.top + from, layout.bar.right, layout.bar.top + to};
    }
    return PixelRect{layout.bar.left + from, layout.bar.top, layout.bar.left + to, layout.bar.bottom};
}

// A one-pixel ring: the top and left sides in `topLeft` (short of the far
// corners), the bottom and right sides in `bottomRight`.
void Ring(BarPainter& canvas, const PixelRect& box, uint32_t topLeft, uint32_t bottomRight) {
    canvas.Fill(PixelRect{box.left, box.top, box.right - 1, box.top + 1}, topLeft);
    canvas.Fill(PixelRect{box.left, box.top, box.left + 1, box.bottom - 1}, topLeft);
    canvas.Fill(PixelRect{box.left, box.bottom - 1, box.right, box.bottom}, bottomRight);
    canvas.Fill(PixelRect{box.right - 1, box.top, box.right, box.bottom}, bottomRight);
}

// A raised button: the face inside two rings. A disabled arrow's outer ring
// is the highlight and its inner one the light colour; the other buttons
// have them the other way round.
void DrawButton(BarPainter& canvas, const PixelRect& box, bool disabled) {
    canvas.Fill(box, Face());
    if (box.right - box.left < 2 || box.bottom - box.top < 2) {
        return;
    }
    Ring(canvas, box, disabled ? Highlight() : Light(), DarkShadow());
    Ring(canvas, PixelRect{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, disabled ? Light() : Highlight(),
         Shadow());
}

// A solid triangle four pixels deep and seven across, pointing along the
// bar to its start or end, offset by (dx, dy).
void DrawGlyph(BarPainter& canvas, const PixelRect& box, bool vertical, bool towardsStart, int32_t offset,
               uint32_t colour) {
    // A window as large as int has boxes whose edges' sum overflows.
    const int32_t cx = box.left + (box.right - box.left) / 2 + offset;
    const int32_t cy = box.top + (box.bottom - box.top) / 2 + offset;
    for (int32_t i = 0; i < 4; ++i) {
        // Row i of the triangle, i + 1 pixels either side of its axis wide.
        const int32_t along = towardsStart ? i - 3 : 2 - i;
        if (vertical) {
            canvas.Fill(PixelRect{cx - i, cy + along, cx + i + 1, cy + along + 1}, colour);
        } else {
            canvas.Fill(PixelRect{cx + along, cy - i, cx + along + 1, cy + i + 1}, colour);
        }
    }
}

// A pressed arrow is flat: the face in one shadow ring, the glyph one pixel
// down and right.
void DrawArrow(BarPainter& canvas, const PixelRect& box, bool vertical, bool towardsStart, bool disabled, bool pressed) {
    if (pressed && !disabled) {
        canvas.Fill(box, Face());
        if (box.right - box.left >= 2 && box.bottom - box.top >= 2) {
            Ring(canvas, box, Shadow(), Shadow());
        }
        DrawGlyph(canvas, box, vertical, towardsStart, 1, Glyph());
        return;
    }
    DrawButton(canvas, box, disabled);
    if (disabled) {
        // Embossed: a highlight copy one pixel down and right under the shadow.
        DrawGlyph(canvas, box, vertical, towardsStart, 1, Highlight());
        DrawGlyph(canvas, box, vertical, towardsStart, 0, Shadow());
    } else {
        DrawGlyph(canvas, box, vertical, towardsStart, 0, Glyph());
    }
}

// The track: while the highlight colour is white, the highlight and face
// colours in a checkerboard, the highlight where the sum of the window's
// coordinates is odd (`parity` is that of the back buffer's origin in the
// window); else COLOR_SCROLLBAR, as Wine draws it. A pressed part of the
// track is drawn inverted.
void DrawTrack(BarPainter& canvas, const PixelRect& box, uint32_t parity, bool pressed) {
    const uint32_t invert = pressed ? 0xFFFFFF : 0;
    if (Highlight() != 0xFFFFFF) {
        canvas.Fill(box, gdi::SystemPixel(COLOR_SCROLLBAR) ^ invert);
        return;
    }
    canvas.Fill(box, Face() ^ invert);
    const PixelRect visible = canvas.Visible(box);
    const int32_t right = visible.right;
    for (int32_t y = visible.top; y < visible.bottom; ++y) {
        const int32_t left = visible.left;
        for (int32_t x = left + ((uint32_t(left) + uint32_t(y) + parity + 1) & 1); x < right; x += 2) {
            canvas.Fill(PixelRect{x, y, x + 1, y + 1}, Highlight() ^ invert);
        }
    }
}

// The parity of the sum of the coordinates of the area inside the frame
// in the window.
uint32_t InsideParity(const Window& window) {
    const PixelRect inside = InsideInParent(window);
    return (uint32_t(inside.left) - uint32_t(window.rect.left) + uint32_t(inside.top) - uint32_t(window.rect.top)) & 1;
}

void DrawBar(Window& window, BarPainter& canvas, const BarLayout& layout, std::optional<BarPart> pressed) {
    const ScrollBarState& state = BarState(window, layout.vertical);
    if (!pressed) {
        pressed = state.held;
    }
    const int32_t length = layout.end() - layout.start();
    const uint32_t parity = InsideParity(window);
    DrawTrack(canvas, layout.bar, parity, false);
    const PixelRect up = Stretch(layout, 0, layout.arrow);
    const PixelRect down = Stretch(layout, length - layout.arrow, length);
    const bool inert = !Scrollable(state);
    DrawArrow(canvas, up, layout.vertical, true, inert || (state.disabledArrows & ESB_DISABLE_LTUP) != 0,
              pressed == BarPart::LineUp);
    DrawArrow(canvas, down, layout.vertical, false, inert || (state.disabledArrows & ESB_DISABLE_RTDN) != 0,
              pressed == BarPart::LineDown);
    if (layout.thumbLength > 0) {
        if (pressed == BarPart::PageUp) {
            DrawTrack(canvas, Stretch(layout, layout.arrow, layout.thumbStart), parity, true);
        } else if (pressed == BarPart::PageDown) {
            DrawTrack(canvas, Stretch(layout, layout.thumbStart + layout.thumbLength, length - layout.arrow), parity,
                      true);
        }
        DrawButton(canvas, Stretch(layout, layout.thumbStart, layout.thumbStart + layout.thumbLength), false);
    }
}

}  // namespace

std::optional<BarLayout> LayoutOf(const Window& window, bool vertical, int32_t pos) {
    if ((window.style & (vertical ? WS_VSCROLL : WS_HSCROLL)) == 0) {
        return std::nullopt;
    }
    return PlacedLayout(window, vertical, pos);
}

BarLayout PlacedLayout(const Window& window, bool vertical, int32_t pos) {
    const PixelRect inside = InsideSize(window);
    const FrameInsets bars = ScrollBarInsets(window.style, inside.right, inside.bottom);
    // Each bar lies along the client area's edge, outside it (beyond the
    // frame for a bar with no room); with both bars, each reaches one pixel
    // into the corner, as in Wine.
    const int32_t clientRight = inside.right - bars.right;
    const int32_t clientBottom = inside.bottom - bars.bottom;
    BarLayout layout;
    layout.vertical = vertical;
    if (vertical) {
        layout.bar = PixelRect{clientRight, 0, SaturatingAdd(clientRight, kScrollBarSize),
                               clientBottom + (bars.bottom != 0 ? 1 : 0)};
    } else {
        layout.bar = PixelRect{0, clientBottom, clientRight + (bars.right != 0 ? 1 : 0),
                               SaturatingAdd(clientBottom, kScrollBarSize)};
    }
    const int32_t length = layout.end() - layout.start();
    layout.arrow = std::min(kScrollBarSize, length / 2);
    const int32_t track = length - 2 * layout.arrow;
    const ScrollBarState& state = vertical ? window.verticalBar : window.horizontalBar;
    if (!Scrollable(state) || state.disabledArrows == ESB_DISABLE_BOTH) {
        return layout;
    }
    const int64_t range = int64_t(state.max) - state.min;
    const int32_t thumb =
        state.page == 0 ? kScrollBarSize : std::max(kMinThumb, MulDivRounded(track, state.page, range + 1));
    if (thumb > track) {
        return layout;
    }
    layout.thumbLength = thumb;
    // The thumb's travel over the positions min..max - (page - 1), rounded
    // as Wine places it.
    const int64_t steps = range - std::max<int64_t>(int64_t(state.page) - 1, 0);
    const int32_t travel = steps <= 0 ? 0 : MulDivRounded(int64_t(pos) - state.min, track - thumb, steps);
    layout.thumbStart = layout.arrow + std::clamp(travel, 0, track - thumb);
    return layout;
}

BarPart PartAt(const BarLayout& layout, int32_t offset) {
    const int32_t length = layout.end() - layout.start();
    if (offset < layout.arrow) {
        return BarPart::LineUp;
    }
    if (offset >= length - layout.arrow) {
        return BarPart::LineDown;
    }
    if (layout.thumbLength == 0) {
        return offset < length / 2 ? BarPart::PageUp : BarPart::PageDown;
    }
    if (offset < layout.thumbStart) {
        return BarPart::PageUp;
    }
    return offset < layout.thumbStart + layout.thumbLength ? BarPart::Thumb : BarPart::PageDown;
}

int32_t PositionForThumb(const Window& window, bool vertical, const BarLayout& layout, int32_t thumbStart) {
    const ScrollBarState& state = vertical ? window.verticalBar : window.horizontalBar;
    const int32_t length = layout.end() - layout.start();
    const int32_t travel = length - 2 * layout.arrow - layout.thumbLength;
    // The inverse of the thumb's place in LayoutOf.
    const int64_t steps = int64_t(state.max) - state.min - std::max<int64_t>(int64_t(state.page) - 1, 0);
    if (travel <= 0 || steps <= 0) {
        return state.min;
    }
    const int32_t moved = static_cast<int32_t>(std::clamp<int64_t>(int64_t(thumbStart) - layout.arrow, 0, travel));
    const int64_t last = int64_t(state.max) - std::max<int64_t>(int64_t(state.page) - 1, 0);
    return static_cast<int32_t>(std::min<int64_t>(state.min + MulDivRounded(moved, steps, travel), last));
}

int HitScrollBars(const Window& window, POINT point) {
    for (const bool vertical : {true, false}) {
        const std::optional<BarLayout> layout = LayoutOf(window, vertical, 0);
        if (layout && point.x >= layout->bar.left && point.x < layout->bar.right && point.y >= layout->bar.top &&
            point.y < layout->bar.bottom) {
            return vertical ? HTVSCROLL : HTHSCROLL;
        }
    }
    return HTSIZE;
}

void DrawScrollBars(Window& window, std::optional<BarPart> pressed, bool pressedVertical,
                    std::optional<int32_t> thumbPos) {
    const PixelRect inside = InsideSize(window);
    const FrameInsets bars = ScrollBarInsets(window.style, inside.right, inside.bottom);
    if ((window.style & (WS_VSCROLL | WS_HSCROLL)) == 0) {
        return;
    }
    BarPainter painter(window);
    if (bars.right != 0 && bars.bottom != 0) {
        painter.Fill(
            PixelRect{inside.right - bars.right, inside.bottom - bars.bottom, inside.right, inside.bottom}, Face());
    }
    for (const bool vertical : {true, false}) {
        const int32_t pos = vertical == pressedVertical && thumbPos ? *thumbPos : BarState(window, vertical).pos;
        if (const std::optional<BarLayout> layout = LayoutOf(window, vertical, pos)) {
            DrawBar(window, painter, *layout, vertical == pressedVertical ? pressed : std::nullopt);
        }
    }
    if (ShownInTree(window)) {
        PresentChanges(window);
    }
}

}  // namespace winlayer
