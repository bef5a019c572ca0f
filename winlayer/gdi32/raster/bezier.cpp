#include "bezier.h"

#include "../../geometry/int32_arithmetic.h"

#include <cstdint>

namespace winlayer {

namespace {

constexpr int32_t kOne = 16;  // a pixel, in sixteenths
constexpr int kDeepest = 8;   // halvings; a piece this deep is drawn as it is

struct Point32 {
    int32_t x, y;
};

struct Piece {
    Point32 p[4];  // start, two control points, end; in sixteenths of a pixel
};

// (a + b + 1) / 2, rounded toward zero: half up for positive sums.
int32_t Half(int32_t a, int32_t b) {
    return WrapAdd(WrapAdd(a, b), 1) / 2;
}

Point32 Mid(Point32 a, Point32 b) {
    return {Half(a.x, b.x), Half(a.y, b.y)};
}

// Sixteenths to pixels, rounding half up.
int32_t ToPixels(int32_t v) {
    return WrapAdd(v, kOne / 2) >> 4;
}

// Whether `c` lies within the ends `a` and `b`, tested as if the piece ran
// from low to high: one above or level with `a` must not pass `b`, one below
// `a` must not lie below `b`. So on a piece that runs backwards a control
// point level with its start is outside.
bool Within(int32_t c, int32_t a, int32_t b) {
    return c < a ? c >= b : c <= b;
}

// A piece's coordinates along the axis the test follows (major) and across
// it (minor).
struct Axes {
    int32_t major[4], minor[4];
};

// The piece seen along x, unless its ends are further apart in y than in x.
Axes Oriented(const Piece& piece) {
    const int32_t dx = WrapAbs(WrapSub(piece.p[3].x, piece.p[0].x));
    const int32_t dy = WrapAbs(WrapSub(piece.p[3].y, piece.p[0].y));
    const bool alongY = dx < dy;
    Axes axes{};
    for (int i = 0; i < 4; ++i) {
        axes.major[i] = alongY ? piece.p[i].y : piece.p[i].x;
        axes.minor[i] = alongY ? piece.p[i].x : piece.p[i].y;
    }
    return axes;
}

// Flat: both control points within the ends along the major axis, and each
// within a pixel across it of the line from the start. That line rises by a
// slope in sixteenths per whole pixel along the major axis, rounded toward
// zero, times the control point's distance along the axis in whole pixels.
// Ends within half a pixel of each other along the axis make any piece flat.
bool Flat(const Piece& piece) {
    const Axes a = Oriented(piece);
    if (!Within(a.major[1], a.major[0], a.major[3]) || !Within(a.major[2], a.major[0], a.major[3])) {
        return false;
    }
    const int32_t span = ToPixels(WrapSub(a.major[3], a.major[0]));
    if (span == 0) {
        return true;
    }
    const int32_t slope = WrapDiv(WrapSub(a.minor[3], a.minor[0]), span);
    for (int i = 1; i <= 2; ++i) {
        const int32_t along = ToPixels(WrapSub(a.major[i], a.major[0]));
        const int32_t off = WrapSub(WrapSub(a.minor[i], a.minor[0]), WrapMul(slope, along));
        if (WrapAbs(off) > kOne) {
            return false;
        }
    }
    return true;
}

void Flatten(const Piece& piece, int depth, std::vector<Vertex>& path) {
    if (depth == kDeepest || Flat(piece)) {
        path.push_back({ToPixels(piece.p[3].x), ToPixels(piece.p[3].y)});
        return;
    }
    const Point32 ab = Mid(piece.p[0], piece.p[1]);
    const Point32 bc = Mid(piece.p[1], piece.p[2]);
    const Point32 cd = Mid(piece.p[2], piece.p[3]);
    const Point32 abc = Mid(ab, bc);
    const Point32 bcd = Mid(bc, cd);
    const Point32 middle = Mid(abc, bcd);
    Flatten({{piece.p[0], ab, abc, middle}}, depth + 1, path);
    Flatten({{middle, bcd, cd, piece.p[3]}}, depth + 1, path);
}

Point32 Scaled(Vertex v) {
    return {WrapMul(static_cast<int32_t>(v.x), kOne), WrapMul(static_cast<int32_t>(v.y), kOne)};
}

}  // namespace

void AppendBezier(std::vector<Vertex>& path, Vertex first, Vertex second, Vertex end) {
    const Piece piece{{Scaled(path.back()), Scaled(first), Scaled(second), Scaled(end)}};
    Flatten(piece, 0, path);
}

}  // namespace winlayer
