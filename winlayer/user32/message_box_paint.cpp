#include "message_box_paint.h"

#include <cstdint>

namespace winlayer {

namespace {

HBRUSH SystemBrush(int colour) {
    return reinterpret_cast<HBRUSH>(static_cast<intptr_t>(colour + 1));
}

void Fill(HDC dc, LONG left, LONG top, LONG right, LONG bottom, int colour) {
    const RECT rect{left, top, right, bottom};
    FillRect(dc, &rect, SystemBrush(colour));
}

// One ring of a 3-D edge: the top and left in one colour, the bottom and
// right (the corners where they meet included) in the other.
void EdgeRing(HDC dc, const RECT& r, int topLeft, int bottomRight) {
    Fill(dc, r.left, r.top, r.right - 1, r.top + 1, topLeft);
    Fill(dc, r.left, r.top, r.left + 1, r.bottom - 1, topLeft);
    Fill(dc, r.right - 1, r.top, r.right, r.bottom, bottomRight);
    Fill(dc, r.left, r.bottom - 1, r.right, r.bottom, bottomRight);
}

// A one-pixel frame in one colour.
void Frame(HDC dc, const RECT& r, int colour) {
    EdgeRing(dc, r, colour, colour);
}

// A raised edge, two rings deep; sunken swaps the light and dark sides.
void Edge(HDC dc, const RECT& r, bool sunken) {
    const RECT inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    if (sunken) {
        EdgeRing(dc, r, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT);
        EdgeRing(dc, inner, COLOR_BTNSHADOW, COLOR_3DLIGHT);
    } else {
        EdgeRing(dc, r, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
        EdgeRing(dc, inner, COLOR_3DLIGHT, COLOR_BTNSHADOW);
    }
}

// The dotted focus rectangle: every other pixel of its outline inverted,
// counted from the button's corner.
void FocusRect(HDC dc, const RECT& r, POINT origin) {
    auto invert = [&](LONG x, LONG y) {
        if (((x - origin.x) + (y - origin.y)) % 2 != 0) {
            SetPixel(dc, x, y, GetPixel(dc, x, y) ^ 0xFFFFFF);
        }
    };
    for (LONG x = r.left; x < r.right; ++x) {
        invert(x, r.top);
        if (r.bottom - 1 > r.top) {
            invert(x, r.bottom - 1);
        }
    }
    for (LONG y = r.top + 1; y < r.bottom - 1; ++y) {
        invert(r.left, y);
        if (r.right - 1 > r.left) {
            invert(r.right - 1, y);
        }
    }
}

void PaintButton(HDC dc, const MessageBoxButton& button, bool isDefault, bool focused, bool pressed) {
    const RECT& r = button.rect;
    Fill(dc, r.left, r.top, r.right, r.bottom, COLOR_BTNFACE);
    RECT face = r;
    if (isDefault) {
        Frame(dc, r, COLOR_WINDOWFRAME);
        InflateRect(&face, -1, -1);
    }
    if (pressed && isDefault) {
        Frame(dc, face, COLOR_BTNSHADOW);
    } else {
        Edge(dc, face, pressed);
    }
    // The label is centred inside the edge; the default button's sits a
    // pixel higher, and a pressed button's a pixel lower and to the right
    // of where it sits otherwise, as Wine draws them.
    RECT label{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
    if (isDefault) {
        OffsetRect(&label, 0, -1);
    }
    if (pressed) {
        OffsetRect(&label, 1, 1);
    }
    SetTextColor(dc, 0x000000);
    DrawTextA(dc, button.label, -1, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (focused) {
        const LONG inset = isDefault ? 3 : 2;
        const RECT focus{r.left + inset, r.top + inset, r.right - inset, r.bottom - inset};
        FocusRect(dc, focus, POINT{r.left, r.top});
    }
}

}  // namespace

void PaintMessageBox(HDC dc, const MessageBoxLayout& layout, const char* text, UINT type,
                     const MessageBoxLook& look) {
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    if (layout.hasIcon) {
        PaintMessageBoxIcon(dc, layout.icon, type & MB_ICONMASK);
    }
    SetTextColor(dc, 0x000000);
    RECT textRect = layout.text;
    DrawTextA(dc, text, -1, &textRect, DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    for (size_t i = 0; i < layout.buttons.size(); ++i) {
        PaintButton(dc, layout.buttons[i], i == look.defaultButton, i == look.focus, i == look.pressed);
    }
}

}  // namespace winlayer
