// WindowFrame: the classic non-client area, painted through a device context
// of the layer's own on a canvas of the frame's picture, with the classic
// metrics (4-pixel sizing frame or 3-pixel dialog frame, 19-pixel caption,
// 16 x 14 buttons) and the system colours, as Wine paints it: raised 3-D
// edges, the caption in the active or inactive caption's colour, its text in
// the bold caption font.
// Does not: draw the caption's gradient (the system colours give both its
// ends the same colour), the system menu's icon, the disabled look of a
// button, or a caption too narrow for its buttons (they overlap the text's
// left end).
#include <winlayer/window_frame.h>

#include "../gdi32/raster/canvas.h"
#include "../gdi32/system_colours.h"
#include "../gdi32/window_context.h"

#include <windows.h>

#include <algorithm>

namespace winlayer {

namespace {

struct CaptionColours {
    int caption;
    int text;
};
constexpr CaptionColours kActive{COLOR_ACTIVECAPTION, COLOR_CAPTIONTEXT};
constexpr CaptionColours kInactive{COLOR_INACTIVECAPTION, COLOR_INACTIVECAPTIONTEXT};

constexpr int32_t kCaptionBar = 18;  // the caption's height less its bottom line
constexpr int32_t kButtonWidth = 16;
constexpr int32_t kButtonHeight = 14;
constexpr int32_t kButtonGap = 2;
constexpr int32_t kCornerGrip = 16;  // how far along an edge a corner reaches

struct Layout {
    int32_t edge;
    int32_t width;  // outer
    RECT caption;
    RECT minimize;
    RECT maximize;
    RECT close;
};

// Without minimise and maximise buttons their rectangles are empty.
Layout LayoutFor(int32_t edge, int32_t clientWidth, CaptionButtons buttons) {
    Layout layout{};
    layout.edge = edge;
    layout.width = clientWidth + 2 * edge;
    layout.caption = RECT{edge, edge, layout.width - edge, edge + kCaptionBar};
    const int32_t top = edge + 2;
    const int32_t closeRight = layout.width - edge - kButtonGap;
    layout.close = RECT{closeRight - kButtonWidth, top, closeRight, top + kButtonHeight};
    layout.maximize = RECT{layout.close.left - kButtonGap - kButtonWidth, top, layout.close.left - kButtonGap,
                           top + kButtonHeight};
    layout.minimize = RECT{layout.maximize.left - kButtonWidth, top, layout.maximize.left, top + kButtonHeight};
    if (buttons == CaptionButtons::Close) {
        layout.maximize = layout.minimize = RECT{layout.close.left, top, layout.close.left, top + kButtonHeight};
    }
    return layout;
}

bool Inside(const RECT& rect, int32_t x, int32_t y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// Fills with the system colour COLOR_* `colour`.
void Fill(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int colour) {
    const RECT rect{left, top, right, bottom};
    FillRect(dc, &rect, reinterpret_cast<HBRUSH>(static_cast<intptr_t>(colour) + 1));
}

// A 3-D edge two pixels wide: the outer and inner rings, each lit on the top
// and left and shaded on the bottom and right (which own the corners they
// share).
void Edge(HDC dc, const RECT& r, int outerLit, int outerShade, int innerLit, int innerShade) {
    const auto ring = [dc](const RECT& q, int lit, int shade) {
        Fill(dc, q.left, q.top, q.right, q.top + 1, lit);
        Fill(dc, q.left, q.top, q.left + 1, q.bottom, lit);
        Fill(dc, q.left, q.bottom - 1, q.right, q.bottom, shade);
        Fill(dc, q.right - 1, q.top, q.right, q.bottom, shade);
    };
    ring(r, outerLit, outerShade);
    ring(RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, innerLit, innerShade);
}

enum class Glyph { Minimize, Maximize, Restore, Close };

// A caption button: the face, a raised edge (sunken while pressed, the glyph
// a pixel down and right) and its glyph in the button text's colour.
void Button(HDC dc, const RECT& r, Glyph glyph, bool pressed) {
    Fill(dc, r.left, r.top, r.right, r.bottom, COLOR_BTNFACE);
    if (pressed) {
        Edge(dc, r, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
    } else {
        Edge(dc, r, COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
    }
    const int32_t x = r.left + (pressed ? 1 : 0);
    const int32_t y = r.top + (pressed ? 1 : 0);
    const auto box = [dc](int32_t left, int32_t top, int32_t size) {
        Fill(dc, left, top, left + size, top + 2, COLOR_BTNTEXT);
        Fill(dc, left, top, left + 1, top + size, COLOR_BTNTEXT);
        Fill(dc, left + size - 1, top, left + size, top + size, COLOR_BTNTEXT);
        Fill(dc, left, top + size - 1, left + size, top + size, COLOR_BTNTEXT);
    };
    switch (glyph) {
    case Glyph::Minimize:
        Fill(dc, x + 4, y + 9, x + 10, y + 11, COLOR_BTNTEXT);
        break;
    case Glyph::Maximize:
        box(x + 3, y + 2, 9);
        break;
    case Glyph::Restore:
        box(x + 5, y + 2, 6);
        box(x + 3, y + 5, 6);
        Fill(dc, x + 4, y + 7, x + 8, y + 10, COLOR_BTNFACE);
        break;
    case Glyph::Close:
        for (int32_t i = 0; i < 7; ++i) {
            Fill(dc, x + 4 + i, y + 3 + i, x + 6 + i, y + 4 + i, COLOR_BTNTEXT);
            Fill(dc, x + 10 - i, y + 3 + i, x + 12 - i, y + 4 + i, COLOR_BTNTEXT);
        }
        break;
    }
}

}  // namespace

struct WindowFrame::State {
    // The system metrics, read once: the host asks for the edges at every
    // commit.
    int32_t edge;
    int32_t caption;
    bool sizable;
    CaptionButtons buttons;
    Canvas canvas;
    bool painted = false;
    int32_t clientWidth = 0;
    std::string title;
    bool active = false;
    bool maximized = false;
    FramePart pressed = FramePart::Client;
    uint32_t colours = 0;  // the system colours' generation it was painted in
};

WindowFrame::WindowFrame(bool sizable, CaptionButtons buttons) : state_(std::make_unique<State>()) {
    state_->sizable = sizable;
    state_->buttons = buttons;
    state_->edge = GetSystemMetrics(sizable ? SM_CXFRAME : SM_CXDLGFRAME);
    state_->caption = GetSystemMetrics(SM_CYCAPTION);
}

WindowFrame::~WindowFrame() = default;

FrameEdges WindowFrame::Edges(bool maximized) const {
    const int32_t edge = maximized ? 0 : state_->edge;
    return FrameEdges{edge, edge + state_->caption, edge, edge};
}

bool WindowFrame::Update(int32_t clientWidth, const std::string& title, bool active, bool maximized,
                         FramePart pressed) {
    State& s = *state_;
    clientWidth = std::max(clientWidth, 1);
    if (s.painted && s.clientWidth == clientWidth && s.title == title && s.active == active &&
        s.maximized == maximized && s.pressed == pressed && s.colours == gdi::SystemColourGeneration()) {
        return false;
    }
    const FrameEdges edges = Edges(maximized);
    const Layout layout = LayoutFor(edges.left, clientWidth, s.buttons);
    if (!s.canvas.Resize(layout.width, edges.top + 1 + edges.bottom)) {
        return false;
    }
    s.painted = true;
    s.clientWidth = clientWidth;
    s.title = title;
    s.active = active;
    s.maximized = maximized;
    s.pressed = pressed;
    s.colours = gdi::SystemColourGeneration();

    // Painting here must not change what the program reads as its last error.
    const DWORD lastError = GetLastError();
    const HDC dc = gdi::CreatePaintContext(nullptr, s.canvas, Region(s.canvas.Bounds()));
    const int32_t width = s.canvas.Width();
    const int32_t height = s.canvas.Height();
    Fill(dc, 0, 0, width, height, COLOR_BTNFACE);
    if (edges.left > 0) {
        Edge(dc, RECT{0, 0, width, height}, COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
    }
    const CaptionColours& colours = active ? kActive : kInactive;
    Fill(dc, layout.caption.left, layout.caption.top, layout.caption.right, layout.caption.bottom, colours.caption);

    const HFONT font = CreateFontA(-11, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Tahoma");
    const HGDIOBJ keptFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, gdi::SystemColour(colours.text).value_or(0));
    RECT text{layout.caption.left + 3, layout.caption.top, layout.minimize.left - kButtonGap, layout.caption.bottom};
    DrawTextA(dc, title.c_str(), static_cast<int>(title.size()), &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    SelectObject(dc, keptFont);
    DeleteObject(font);

    if (s.buttons == CaptionButtons::All) {
        Button(dc, layout.minimize, Glyph::Minimize, pressed == FramePart::MinimizeButton);
        Button(dc, layout.maximize, maximized ? Glyph::Restore : Glyph::Maximize,
               pressed == FramePart::MaximizeButton);
    }
    Button(dc, layout.close, Glyph::Close, pressed == FramePart::CloseButton);
    gdi::ReleasePaintContext(dc);
    s.canvas.ClearDamage();
    SetLastError(lastError);
    return true;
}

const Surface& WindowFrame::Picture() const {
    return state_->canvas;
}

FramePart WindowFrame::PartAt(int32_t x, int32_t y, int32_t clientWidth, int32_t clientHeight, bool maximized) const {
    const FrameEdges edges = Edges(maximized);
    const Layout layout = LayoutFor(edges.left, clientWidth, state_->buttons);
    const int32_t height = clientHeight + edges.top + edges.bottom;
    if (x < 0 || y < 0 || x >= layout.width || y >= height) {
        return FramePart::Client;
    }
    const int32_t e = edges.left;
    const bool onEdge = x < e || x >= layout.width - e || y < e || y >= height - e;
    if (onEdge) {
        if (!state_->sizable) {
            return FramePart::Border;
        }
        const bool left = x < kCornerGrip;
        const bool right = x >= layout.width - kCornerGrip;
        const bool top = y < kCornerGrip;
        const bool bottom = y >= height - kCornerGrip;
        if (top && left) {
            return FramePart::TopLeft;
        }
        if (top && right) {
            return FramePart::TopRight;
        }
        if (bottom && left) {
            return FramePart::BottomLeft;
        }
        if (bottom && right) {
            return FramePart::BottomRight;
        }
        if (x < e) {
            return FramePart::Left;
        }
        if (x >= layout.width - e) {
            return FramePart::Right;
        }
        return y < e ? FramePart::Top : FramePart::Bottom;
    }
    if (y >= edges.top) {
        return FramePart::Client;
    }
    if (Inside(layout.close, x, y)) {
        return FramePart::CloseButton;
    }
    if (Inside(layout.maximize, x, y)) {
        return FramePart::MaximizeButton;
    }
    if (Inside(layout.minimize, x, y)) {
        return FramePart::MinimizeButton;
    }
    return FramePart::Caption;
}

}  // namespace winlayer
