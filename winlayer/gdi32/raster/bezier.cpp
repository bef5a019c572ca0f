#include "bezier.h"

#include <algorithm>

namespace winlayer {

namespace {

constexpr int kFractionBits = 4;
constexpr int64_t kOne = int64_t{1} << kFractionBits;
// Halving a 2^33-pixel curve 24 times leaves pieces well under a pixel.
constexpr int kDeepest = 24;

struct Piece {
    Vertex p[4];  // in sixteenths of a pixel
};

Vertex Mid(Vertex a, Vertex b) {
    return {(a.x + b.x) >> 1, (a.y + b.y) >> 1};
}

// Both control points within a pixel of the line between the ends (of the
// first end when they coincide).
bool Flat(const Piece& piece) {
    const Vertex& a = piece.p[0];
    const double dx = static_cast<double>(piece.p[3].x - a.x);
    const double dy = static_cast<double>(piece.p[3].y - a.y);
    const double length2 = dx * dx + dy * dy;
    const double tolerance = static_cast<double>(kOne);
    for (int i = 1; i <= 2; ++i) {
        const double cx = static_cast<double>(piece.p[i].x - a.x);
        const double cy = static_cast<double>(piece.p[i].y - a.y);
        if (length2 == 0) {
            if (cx * cx + cy * cy > tolerance * tolerance) {
                return false;
            }
            continue;
        }
        const double cross = cx * dy - cy * dx;
        if (cross * cross > tolerance * tolerance * length2) {
            return false;
        }
    }
    return true;
}

bool Misses(const Piece& piece, const PixelRect& reach) {
    if (reach.Empty()) {
        return true;
    }
    int64_t left = piece.p[0].x, right = left, top = piece.p[0].y, bottom = top;
    for (const Vertex& v : piece.p) {
        left = std::min(left, v.x);
        right = std::max(right, v.x);
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    return right < int64_t{reach.left} * kOne || left >= int64_t{reach.right} * kOne ||
           bottom < int64_t{reach.top} * kOne || top >= int64_t{reach.bottom} * kOne;
}

int64_t ToPixel(int64_t v) {
    return (v + kOne / 2) >> kFractionBits;
}

void Flatten(const Piece& piece, int depth, std::vector<Vertex>& path, const PixelRect& reach) {
    if (depth == kDeepest || Flat(piece) || Misses(piece, reach)) {
        path.push_back({ToPixel(piece.p[3].x), ToPixel(piece.p[3].y)});
        return;
    }
    const Vertex ab = Mid(piece.p[0], piece.p[1]);
    const Vertex bc = Mid(piece.p[1], piece.p[2]);
    const Vertex cd = Mid(piece.p[2], piece.p[3]);
    const Vertex abc = Mid(ab, bc);
    const Vertex bcd = Mid(bc, cd);
    const Vertex middle = Mid(abc, bcd);
    Flatten({{piece.p[0], ab, abc, middle}}, depth + 1, path, reach);
    Flatten({{middle, bcd, cd, piece.p[3]}}, depth + 1, path, reach);
}

Vertex Scaled(Vertex v) {
    return {v.x * kOne, v.y * kOne};
}

}  // namespace

void AppendBezier(std::vector<Vertex>& path, Vertex first, Vertex second, Vertex end, const PixelRect& reach) {
    const Piece piece{{Scaled(path.back()), Scaled(first), Scaled(second), Scaled(end)}};
    Flatten(piece, 0, path, reach);
}

}  // namespace winlayer
