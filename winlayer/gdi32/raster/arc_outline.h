// The points an arc follows: a run of its ellipse's thin outline
// (ellipse_outline.h), in drawing order, from the first point at or after the
// start ray to the last point the end ray has reached.
//
// Rays and outline points are compared by direction from the box's centre
// rounded down (left + width / 2, top + height / 2). An outline pixel stands
// for its corner nearest that centre, or for its own centre line on an odd
// side, so that both halves of the box mirror each other. Counter-clockwise
// on the screen, from the positive x axis:
// - a point on the start ray is reached when the ray points up or along the
//   x axis; a point on the end ray is reached when the ray points down or
//   to the right;
// - of the two points on the positive x axis of an even height, the upper
//   one comes first in the turn and the lower one last; the single one of an
//   odd height is both first and last;
// - a radial point at the centre counts as a ray to the right.
// The run holds at least one point: rays with no point between them give the
// whole outline. Clockwise arcs are the counter-clockwise arc of the box
// mirrored top to bottom, mirrored back.
#pragma once

#include "ellipse_outline.h"

#include <cstdint>
#include <vector>

namespace winlayer {

// A ray from the box's centre through a radial point, as an offset.
struct ArcRay {
    int64_t dx, dy;
};

struct ArcOutlineScratch {
    std::vector<OutlinePoint> quarter, ring;
};

// Box-relative points of the arc of a box `width` x `height` (sides up to
// kMaxOutlineSide, at least 1) from `start` to `end`. A thin pen draws all
// but the last.
void ArcOutline(int64_t width, int64_t height, ArcRay start, ArcRay end, bool clockwise, ArcOutlineScratch& scratch,
                std::vector<OutlinePoint>& points);

}  // namespace winlayer
