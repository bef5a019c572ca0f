#include "child_frame.h"

#include "../geometry/int32_arithmetic.h"
#include "painting.h"
#include "window_table.h"
#include "window_tree.h"

#include <utility>

namespace winlayer {

namespace {

// The platform's default system colours a child's frame is drawn in.
constexpr uint32_t kWindowFrame = 0x9E9E9E;    // COLOR_WINDOWFRAME: WS_BORDER
constexpr uint32_t kFace = 0xF5F5F5;           // COLOR_3DFACE
constexpr uint32_t kHighlight = 0xFFFFFF;      // COLOR_3DHILIGHT
constexpr uint32_t kLight = 0xE3E3E3;          // COLOR_3DLIGHT
constexpr uint32_t kShadow = 0xA6A6A6;         // COLOR_3DSHADOW
constexpr uint32_t kDarkShadow = 0x6A6A6A;     // COLOR_3DDKSHADOW
constexpr uint32_t kSizingBorder = 0xFFFFFF;   // COLOR_INACTIVEBORDER
constexpr uint32_t kCaption = 0x808080;        // COLOR_INACTIVECAPTION
constexpr int32_t kCaptionBand = 18;           // the caption's rows above its bottom line

// Draws into the top-level window's back buffer, only where `shown` lets.
class FramePainter {
public:
    FramePainter(Canvas& canvas, Region shown) : canvas_(canvas), shown_(std::move(shown)) {}

    void Fill(const PixelRect& rect, uint32_t colour) {
        const Region parts = Region::Combine(shown_, Region(rect), RegionOp::And);
        for (const PixelRect& part : parts.Rects()) {
            canvas_.Fill(part, colour);
        }
    }
    // A one-pixel ring of `lit` along the top and left and `shade` along
    // the bottom and right, which own the corners they share; then `rect`
    // is what lies inside it.
    void Edge(PixelRect& rect, uint32_t lit, uint32_t shade) {
        Fill(PixelRect{rect.left, rect.top, WrapSub(rect.right, 1), WrapAdd(rect.top, 1)}, lit);
        Fill(PixelRect{rect.left, rect.top, WrapAdd(rect.left, 1), WrapSub(rect.bottom, 1)}, lit);
        Fill(PixelRect{rect.left, WrapSub(rect.bottom, 1), rect.right, rect.bottom}, shade);
        Fill(PixelRect{WrapSub(rect.right, 1), rect.top, rect.right, rect.bottom}, shade);
        rect = PixelRect{WrapAdd(rect.left, 1), WrapAdd(rect.top, 1), WrapSub(rect.right, 1), WrapSub(rect.bottom, 1)};
    }
    void Ring(PixelRect& rect, uint32_t colour) { Edge(rect, colour, colour); }

private:
    Canvas& canvas_;
    Region shown_;
};

// A child's frame in the classic look, from the outside in: a raised edge
// and the face (with a sizing frame's border colour) for a dialog or sizing
// frame, else the window-frame line of WS_BORDER; the caption; the sunken
// client edge.
void PaintChildFrame(const Window& window, FramePainter& painter, PixelRect rect) {
    const DWORD style = window.style;
    if ((style & (WS_DLGFRAME | WS_THICKFRAME)) != 0) {
        painter.Edge(rect, kLight, kDarkShadow);
        painter.Edge(rect, kHighlight, kShadow);
        if ((style & WS_THICKFRAME) != 0) {
            painter.Ring(rect, kSizingBorder);
        }
        if ((style & WS_THICKFRAME) == 0 || (style & WS_BORDER) != 0) {
            painter.Ring(rect, kFace);
        }
    } else if ((style & WS_BORDER) != 0) {
        painter.Ring(rect, kWindowFrame);
    }
    if ((style & WS_CAPTION) == WS_CAPTION) {
        const int32_t line = WrapAdd(rect.top, kCaptionBand);
        painter.Fill(PixelRect{rect.left, rect.top, rect.right, line}, kCaption);
        painter.Fill(PixelRect{rect.left, line, rect.right, WrapAdd(line, 1)}, kFace);
        rect.top = WrapAdd(line, 1);
    }
    if ((window.exStyle & WS_EX_CLIENTEDGE) != 0) {
        painter.Edge(rect, kShadow, kHighlight);
        painter.Edge(rect, kDarkShadow, kLight);
    }
}

}  // namespace

void DrawChildFrame(Window& window) {
    // What shows of its rectangle outside its client area.
    const POINT origin = ClientOriginInTop(window);
    Region frame = ShownPart(window, true);
    frame.Subtract(PixelRect{origin.x, origin.y, WrapAdd(origin.x, window.client.width),
                             WrapAdd(origin.y, window.client.height)});
    if (frame.Empty()) {
        return;
    }
    const Window* parent = ParentOf(window);
    const POINT base = ClientOriginInTop(*parent);
    const PixelRect outer{WrapAdd(window.rect.left, base.x), WrapAdd(window.rect.top, base.y),
                          WrapAdd(window.rect.right, base.x), WrapAdd(window.rect.bottom, base.y)};
    FramePainter painter(TopLevelOf(window).backBuffer, std::move(frame));
    PaintChildFrame(window, painter, outer);
    PresentChanges(window);
}

}  // namespace winlayer
