// The four message-box icons, drawn with the layer's own figures in a
// 32 x 32 box: a red disc with a white cross (MB_ICONHAND), a blue disc with
// a white question mark (MB_ICONQUESTION), a yellow triangle with a black
// exclamation mark (MB_ICONEXCLAMATION) and a blue disc with a white "i"
// (MB_ICONASTERISK).
#include "message_box_paint.h"

namespace winlayer {

namespace {

// Selects a solid pen and brush for the call and restores the previous ones.
template <typename Draw>
void WithColours(HDC dc, COLORREF line, COLORREF fill, int width, Draw draw) {
    const HPEN pen = CreatePen(PS_SOLID, width, line);
    const HBRUSH brush = CreateSolidBrush(fill);
    const HGDIOBJ oldPen = SelectObject(dc, pen);
    const HGDIOBJ oldBrush = SelectObject(dc, brush);
    draw();
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

void Block(HDC dc, LONG x, LONG y, LONG width, LONG height, COLORREF colour) {
    const RECT rect{x, y, x + width, y + height};
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// A disc with a darker rim and a soft shadow below and to the right.
void Disc(HDC dc, LONG x, LONG y, COLORREF fill, COLORREF rim) {
    WithColours(dc, RGB(128, 128, 128), RGB(128, 128, 128), 1, [&] { Ellipse(dc, x + 3, y + 3, x + 32, y + 32); });
    WithColours(dc, rim, fill, 1, [&] { Ellipse(dc, x + 1, y + 1, x + 30, y + 30); });
}

void Hand(HDC dc, LONG x, LONG y) {
    Disc(dc, x, y, RGB(224, 32, 32), RGB(128, 0, 0));
    WithColours(dc, RGB(255, 255, 255), RGB(255, 255, 255), 3, [&] {
        MoveToEx(dc, x + 10, y + 10, nullptr);
        LineTo(dc, x + 20, y + 20);
        MoveToEx(dc, x + 20, y + 10, nullptr);
        LineTo(dc, x + 10, y + 20);
    });
}

void Question(HDC dc, LONG x, LONG y) {
    Disc(dc, x, y, RGB(48, 96, 208), RGB(16, 32, 128));
    const COLORREF white = RGB(255, 255, 255);
    WithColours(dc, white, white, 3, [&] {
        Arc(dc, x + 10, y + 6, x + 21, y + 16, x + 10, y + 11, x + 20, y + 14);
        MoveToEx(dc, x + 19, y + 14, nullptr);
        LineTo(dc, x + 15, y + 18);
        LineTo(dc, x + 15, y + 20);
    });
    Block(dc, x + 14, y + 22, 3, 3, white);
}

void Exclamation(HDC dc, LONG x, LONG y) {
    const POINT shadow[] = {{x + 17, y + 3}, {x + 32, y + 31}, {x + 2, y + 31}};
    WithColours(dc, RGB(128, 128, 128), RGB(128, 128, 128), 1, [&] { Polygon(dc, shadow, 3); });
    const POINT triangle[] = {{x + 15, y + 1}, {x + 30, y + 29}, {x + 0, y + 29}};
    WithColours(dc, RGB(0, 0, 0), RGB(255, 224, 0), 1, [&] { Polygon(dc, triangle, 3); });
    Block(dc, x + 14, y + 9, 3, 11, RGB(0, 0, 0));
    Block(dc, x + 14, y + 23, 3, 3, RGB(0, 0, 0));
}

void Asterisk(HDC dc, LONG x, LONG y) {
    Disc(dc, x, y, RGB(48, 96, 208), RGB(16, 32, 128));
    const COLORREF white = RGB(255, 255, 255);
    Block(dc, x + 14, y + 7, 3, 3, white);
    Block(dc, x + 14, y + 12, 3, 11, white);
    Block(dc, x + 12, y + 12, 2, 2, white);
    Block(dc, x + 12, y + 21, 7, 2, white);
}

}  // namespace

void PaintMessageBoxIcon(HDC dc, const RECT& box, UINT icon) {
    switch (icon) {
    case MB_ICONHAND:
        Hand(dc, box.left, box.top);
        break;
    case MB_ICONQUESTION:
        Question(dc, box.left, box.top);
        break;
    case MB_ICONEXCLAMATION:
        Exclamation(dc, box.left, box.top);
        break;
    case MB_ICONASTERISK:
        Asterisk(dc, box.left, box.top);
        break;
    default:
        break;
    }
}

}  // namespace winlayer
