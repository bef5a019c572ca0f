// USER32's rectangle helpers. Rectangles are half-open and a rectangle whose
// right is not past its left (or bottom past its top) is empty; sums wrap in
// 32 bits, as on the platform, and a null rectangle makes the call fail (a
// null source of UnionRect counts as empty).
#include <windows.h>

#include <algorithm>
#include <cstdint>

namespace {

// The sum is taken in uint32_t because signed overflow is undefined in C++; a negative delta
// converts modulo 2^32, so it subtracts. For example, 2147483647 plus 1 gives -2147483648.
LONG Wrapped(LONG value, int delta) {
    return static_cast<LONG>(static_cast<uint32_t>(value) + static_cast<uint32_t>(delta));
}

}  // namespace

// The edges are stored as given, without ordering them, so a left of 10 with a right of 0 makes a
// rectangle that IsRectEmpty calls empty.
BOOL WINAPI SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom) {
    if (lprc == nullptr) {
        return FALSE;
    }
    *lprc = RECT{xLeft, yTop, xRight, yBottom};
    return TRUE;
}

BOOL WINAPI SetRectEmpty(LPRECT lprc) {
    return SetRect(lprc, 0, 0, 0, 0);
}

BOOL WINAPI CopyRect(LPRECT lprcDst, const RECT* lprcSrc) {
    if (lprcDst == nullptr || lprcSrc == nullptr) {
        return FALSE;
    }
    *lprcDst = *lprcSrc;
    return TRUE;
}

BOOL WINAPI IsRectEmpty(const RECT* lprc) {
    // UnionRect passes its sources here unchecked and relies on null counting as empty.
    return lprc == nullptr || lprc->left >= lprc->right || lprc->top >= lprc->bottom;
}

BOOL WINAPI EqualRect(const RECT* lprc1, const RECT* lprc2) {
    if (lprc1 == nullptr || lprc2 == nullptr) {
        return FALSE;
    }
    // Edges are compared as numbers, so two empty rectangles at different places are not equal.
    return lprc1->left == lprc2->left && lprc1->top == lprc2->top && lprc1->right == lprc2->right &&
           lprc1->bottom == lprc2->bottom;
}

BOOL WINAPI PtInRect(const RECT* lprc, POINT pt) {
    return lprc != nullptr && pt.x >= lprc->left && pt.x < lprc->right && pt.y >= lprc->top && pt.y < lprc->bottom;
}

BOOL WINAPI OffsetRect(LPRECT lprc, int dx, int dy) {
    if (lprc == nullptr) {
        return FALSE;
    }
    *lprc = RECT{Wrapped(lprc->left, dx), Wrapped(lprc->top, dy), Wrapped(lprc->right, dx), Wrapped(lprc->bottom, dy)};
    return TRUE;
}

// Positive amounts grow the rectangle on both sides: dx 2 turns 10..20 into 8..22. Edges may
// cross, as dx -6 gives 16..14, which is then empty.
BOOL WINAPI InflateRect(LPRECT lprc, int dx, int dy) {
    if (lprc == nullptr) {
        return FALSE;
    }
    // Negating in unsigned arithmetic: -INT_MIN wraps to INT_MIN.
    const int shrinkX = static_cast<int>(0u - static_cast<uint32_t>(dx));
    const int shrinkY = static_cast<int>(0u - static_cast<uint32_t>(dy));
    *lprc = RECT{Wrapped(lprc->left, shrinkX), Wrapped(lprc->top, shrinkY), Wrapped(lprc->right, dx),
                 Wrapped(lprc->bottom, dy)};
    return TRUE;
}

BOOL WINAPI IntersectRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2) {
    if (lprcDst == nullptr || lprcSrc1 == nullptr || lprcSrc2 == nullptr) {
        return FALSE;
    }
    // The destination may be one of the sources, since the new RECT is complete before it is
    // assigned.
    const RECT& a = *lprcSrc1;
    const RECT& b = *lprcSrc2;
    // The emptiness tests are needed: 5..5 inside 0..10 would pass the overlap tests alone.
    // Rectangles that only touch, such as 0..10 and 10..20, do not intersect.
    if (IsRectEmpty(&a) || IsRectEmpty(&b) || a.left >= b.right || b.left >= a.right || a.top >= b.bottom ||
        b.top >= a.bottom) {
        SetRectEmpty(lprcDst);
        return FALSE;
    }
    *lprcDst = RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                    std::min(a.bottom, b.bottom)};
    return TRUE;
}

BOOL WINAPI UnionRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2) {
    if (lprcDst == nullptr) {
        return FALSE;
    }
    const bool firstEmpty = IsRectEmpty(lprcSrc1);
    const bool secondEmpty = IsRectEmpty(lprcSrc2);
    if (firstEmpty && secondEmpty) {
        SetRectEmpty(lprcDst);
        return FALSE;
    }
    // Exactly one source is empty here, and the other cannot be null. An empty one must stay out
    // of the min and max below, or 0..0 would stretch 50..60 to 0..60.
    if (firstEmpty || secondEmpty) {
        *lprcDst = firstEmpty ? *lprcSrc2 : *lprcSrc1;
        return TRUE;
    }
    const RECT& a = *lprcSrc1;
    const RECT& b = *lprcSrc2;
    *lprcDst = RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                    std::max(a.bottom, b.bottom)};
    return TRUE;
}
