// Where a standard scroll bar's arrows, track and thumb lie, and drawing the
// bars into the back buffer beside the client area, in the look of Wine's
// default theme: light buttons with a grey outline and dark chevrons on a
// light track, and the corner between two bars in the track's colour.
#include "scroll_bars.h"

#include "frame_metrics.h"
#include "painting.h"
#include "scroll_bar_state.h"
#include "window_geometry.h"
#include "window_table.h"

#include "../geometry/int32_arithmetic.h"

#include <algorithm>

namespace winlayer {

namespace {

constexpr int32_t kMinThumb = 8;
constexpr uint32_t kTrack = 0xF5F5F5;
constexpr uint32_t kFace = 0xFFFFFF;
constexpr uint32_t kPressedFace = 0xDCDCDC;
constexpr uint32_t kOutline = 0xAEAEAE;
constexpr uint32_t kGlyph = 0x444444;
constexpr uint32_t kDisabledGlyph = 0xA6A6A6;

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

// The rectangle of a stretch [from, to) along the bar.
PixelRect Stretch(const BarLayout& layout, int32_t from, int32_t to) {
    if (layout.vertical) {
        return PixelRect{layout.bar.left, layout.bar.top + from, layout.bar.right, layout.bar.top + to};
    }
    return PixelRect{layout.bar.left + from, layout.bar.top, layout.bar.left + to, layout.bar.bottom};
}

void DrawButton(Canvas& canvas, const PixelRect& box, bool pressed) {
    canvas.Fill(box, pressed ? kPressedFace : kFace);
    if (box.right - box.left < 3 || box.bottom - box.top < 3) {
        return;
    }
    // A one-pixel outline whose corner pixels are left out, for rounded corners.
    canvas.Fill(PixelRect{box.left + 1, box.top, box.right - 1, box.top + 1}, kOutline);
    canvas.Fill(PixelRect{box.left + 1, box.bottom - 1, box.right - 1, box.bottom}, kOutline);
    canvas.Fill(PixelRect{box.left, box.top + 1, box.left + 1, box.bottom - 1}, kOutline);
    canvas.Fill(PixelRect{box.right - 1, box.top + 1, box.right, box.bottom - 1}, kOutline);
    canvas.Fill(PixelRect{box.left, box.top, box.left + 1, box.top + 1}, kTrack);
    canvas.Fill(PixelRect{box.right - 1, box.top, box.right, box.top + 1}, kTrack);
    canvas.Fill(PixelRect{box.left, box.bottom - 1, box.left + 1, box.bottom}, kTrack);
    canvas.Fill(PixelRect{box.right - 1, box.bottom - 1, box.right, box.bottom}, kTrack);
}

// A chevron four pixels deep pointing along `part`'s direction.
void DrawChevron(Canvas& canvas, const PixelRect& box, bool vertical, bool towardsStart, bool disabled) {
    // A window as large as int has boxes whose edges' sum overflows.
    const int32_t cx = box.left + (box.right - box.left) / 2;
    const int32_t cy = box.top + (box.bottom - box.top) / 2;
    const uint32_t colour = disabled ? kDisabledGlyph : kGlyph;
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t depth = towardsStart ? i - 2 : 1 - i;
        if (vertical) {
            canvas.Fill(PixelRect{cx - i, cy + depth, cx - i + 1, cy + depth + 1}, colour);
            canvas.Fill(PixelRect{cx + i, cy + depth, cx + i + 1, cy + depth + 1}, colour);
        } else {
            canvas.Fill(PixelRect{cx + depth, cy - i, cx + depth + 1, cy - i + 1}, colour);
            canvas.Fill(PixelRect{cx + depth, cy + i, cx + depth + 1, cy + i + 1}, colour);
        }
    }
}

void DrawBar(Window& window, const BarLayout& layout, std::optional<BarPart> pressed) {
    Canvas& canvas = window.backBuffer;
    const ScrollBarState& state = BarState(window, layout.vertical);
    const int32_t length = layout.end() - layout.start();
    canvas.Fill(layout.bar, kTrack);
    const PixelRect up = Stretch(layout, 0, layout.arrow);
    const PixelRect down = Stretch(layout, length - layout.arrow, length);
    DrawButton(canvas, up, pressed == BarPart::LineUp);
    DrawButton(canvas, down, pressed == BarPart::LineDown);
    const bool inert = !Scrollable(state);
    DrawChevron(canvas, up, layout.vertical, true, inert || (state.disabledArrows & ESB_DISABLE_LTUP) != 0);
    DrawChevron(canvas, down, layout.vertical, false, inert || (state.disabledArrows & ESB_DISABLE_RTDN) != 0);
    if (layout.thumbLength > 0) {
        if (pressed == BarPart::PageUp) {
            canvas.Fill(Stretch(layout, layout.arrow, layout.thumbStart), kPressedFace);
        } else if (pressed == BarPart::PageDown) {
            canvas.Fill(Stretch(layout, layout.thumbStart + layout.thumbLength, length - layout.arrow), kPressedFace);
        }
        DrawButton(canvas, Stretch(layout, layout.thumbStart, layout.thumbStart + layout.thumbLength),
                   pressed == BarPart::Thumb);
    }
}

}  // namespace

std::optional<BarLayout> LayoutOf(const Window& window, bool vertical, int32_t pos) {
    const PixelRect inside = InsideSize(window);
    const FrameInsets bars = ScrollBarInsets(window.style, inside.right, inside.bottom);
    BarLayout layout;
    layout.vertical = vertical;
    if (vertical) {
        if (bars.right == 0) {
            return std::nullopt;
        }
        layout.bar = PixelRect{inside.right - bars.right, 0, inside.right, inside.bottom - bars.bottom};
    } else {
        if (bars.bottom == 0) {
            return std::nullopt;
        }
        layout.bar = PixelRect{0, inside.bottom - bars.bottom, inside.right - bars.right, inside.bottom};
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
    return HTNOWHERE;
}

void DrawScrollBars(Window& window, std::optional<BarPart> pressed, bool pressedVertical,
                    std::optional<int32_t> thumbPos) {
    const PixelRect inside = InsideSize(window);
    const FrameInsets bars = ScrollBarInsets(window.style, inside.right, inside.bottom);
    if (bars.right == 0 && bars.bottom == 0) {
        return;
    }
    for (const bool vertical : {true, false}) {
        const int32_t pos = vertical == pressedVertical && thumbPos ? *thumbPos : BarState(window, vertical).pos;
        if (const std::optional<BarLayout> layout = LayoutOf(window, vertical, pos)) {
            DrawBar(window, *layout, vertical == pressedVertical ? pressed : std::nullopt);
        }
    }
    if (bars.right != 0 && bars.bottom != 0) {
        window.backBuffer.Fill(
            PixelRect{inside.right - bars.right, inside.bottom - bars.bottom, inside.right, inside.bottom}, kTrack);
    }
    if (window.visible) {
        PresentChanges(window);
    }
}

}  // namespace winlayer
