#include "arc_outline.h"

#include <cstddef>

namespace winlayer {

namespace {

// 0 for the upper half of the turn (from the positive x axis up to, not
// including, the negative one), 1 for the rest.
int Half(int64_t x, int64_t y) {
    return y < 0 || (y == 0 && x > 0) ? 0 : 1;
}

// Whether direction a comes before direction b counter-clockwise from the
// positive x axis (y grows downwards). Offsets stay within 2^33, so the
// products fit.
bool Before(int64_t ax, int64_t ay, int64_t bx, int64_t by) {
    const int ha = Half(ax, ay);
    const int hb = Half(bx, by);
    if (ha != hb) {
        return ha < hb;
    }
    return ax * by - ay * bx < 0;
}

bool SameDirection(int64_t ax, int64_t ay, int64_t bx, int64_t by) {
    return ax * by - ay * bx == 0 && ax * bx + ay * by > 0;
}

bool OnPositiveAxis(const ArcRay& ray) {
    return ray.dy == 0 && ray.dx > 0;
}

// An outline point as the arc sees it: its direction from the centre, and
// where it stands in the turn when it lies on the positive x axis.
struct TurnPoint {
    enum Place { Regular, FirstInTurn, LastInTurn, FirstAndLast };
    int64_t x, y;
    Place place;
};

TurnPoint ToTurnPoint(const OutlinePoint& p, int64_t width, int64_t height) {
    const int64_t cx = width / 2;
    const int64_t cy = height / 2;
    TurnPoint t{p.x - cx + (width % 2 == 0 && p.x < cx ? 1 : 0), p.y - cy + (height % 2 == 0 && p.y < cy ? 1 : 0),
                TurnPoint::Regular};
    if (t.y == 0 && t.x > 0) {
        const int64_t doubledRow = 2 * p.y - (height - 1);
        t.place = doubledRow < 0 ? TurnPoint::FirstInTurn
                                 : (doubledRow > 0 ? TurnPoint::LastInTurn : TurnPoint::FirstAndLast);
    }
    return t;
}

bool PassedByStart(const TurnPoint& t, const ArcRay& start) {
    switch (t.place) {
    case TurnPoint::FirstInTurn:
    case TurnPoint::FirstAndLast:
        return !OnPositiveAxis(start);
    case TurnPoint::LastInTurn:
        return false;
    case TurnPoint::Regular:
        break;
    }
    if (SameDirection(t.x, t.y, start.dx, start.dy)) {
        return start.dy > 0;
    }
    return Before(t.x, t.y, start.dx, start.dy);
}

bool PassedByEnd(const TurnPoint& t, const ArcRay& end) {
    switch (t.place) {
    case TurnPoint::FirstInTurn:
    case TurnPoint::FirstAndLast:
        return true;
    case TurnPoint::LastInTurn:
        return OnPositiveAxis(end);
    case TurnPoint::Regular:
        break;
    }
    if (OnPositiveAxis(end)) {
        return true;
    }
    if (SameDirection(t.x, t.y, end.dx, end.dy)) {
        return end.dy > 0;
    }
    return Before(t.x, t.y, end.dx, end.dy);
}

ArcRay Normalised(ArcRay ray, bool mirrored) {
    if (ray.dx == 0 && ray.dy == 0) {
        return {1, 0};
    }
    return {ray.dx, mirrored ? -ray.dy : ray.dy};
}

}  // namespace

void ArcOutline(int64_t width, int64_t height, ArcRay start, ArcRay end, bool clockwise, ArcOutlineScratch& scratch,
                std::vector<OutlinePoint>& points) {
    RoundedOutline(width, height, width, height, scratch.quarter, scratch.ring);
    const std::vector<OutlinePoint>& ring = scratch.ring;
    const size_t n = ring.size();
    start = Normalised(start, clockwise);
    end = Normalised(end, clockwise);
    // The outline runs counter-clockwise; the turn starts at its first point
    // on the positive x axis, or for boxes too narrow to have one, at its
    // first point in direction order.
    size_t first = 0;
    bool found = false;
    for (size_t i = 0; i < n && !found; ++i) {
        const TurnPoint t = ToTurnPoint(ring[i], width, height);
        if (t.place == TurnPoint::FirstInTurn || t.place == TurnPoint::FirstAndLast) {
            first = i;
            found = true;
        }
    }
    for (size_t i = 1; i < n && !found; ++i) {
        const TurnPoint a = ToTurnPoint(ring[i], width, height);
        const TurnPoint b = ToTurnPoint(ring[first], width, height);
        if (Before(a.x, a.y, b.x, b.y)) {
            first = i;
        }
    }
    const auto turn = [&](size_t k) { return ToTurnPoint(ring[(first + k) % n], width, height); };
    const auto count = static_cast<int64_t>(n);
    int64_t from = count;
    for (int64_t k = 0; k < count; ++k) {
        if (!PassedByStart(turn(static_cast<size_t>(k)), start)) {
            from = k;
            break;
        }
    }
    int64_t to = -1;
    for (int64_t k = count - 1; k >= 0; --k) {
        if (PassedByEnd(turn(static_cast<size_t>(k)), end)) {
            to = k;
            break;
        }
    }
    if (turn(0).place == TurnPoint::FirstAndLast && OnPositiveAxis(end)) {
        to = count;  // the first point again, at the end of the turn
    }
    int64_t steps = to - from;
    if (steps < 0) {
        steps += count;
    }
    points.clear();
    for (int64_t k = 0; k <= steps; ++k) {
        const OutlinePoint& p = ring[(first + static_cast<size_t>((from + k) % count)) % n];
        points.push_back({p.x, clockwise ? height - 1 - p.y : p.y});
    }
    // A point on an axis of an odd side belongs to the quadrants on both
    // sides of it. An arc of that point alone holds it twice, once for each,
    // except the right-hand one on a ray along the positive x axis, where
    // the two are a whole turn apart.
    if (points.size() == 1) {
        const TurnPoint t = turn(static_cast<size_t>(from % count));
        const bool onVertical = width % 2 == 1 && t.x == 0;
        const bool onLeft = height % 2 == 1 && t.y == 0 && t.x < 0;
        const bool onRight = t.place == TurnPoint::FirstAndLast && !OnPositiveAxis(start) && !OnPositiveAxis(end);
        if (onVertical || onLeft || onRight) {
            points.push_back(points.front());
        }
    }
}

}  // namespace winlayer
