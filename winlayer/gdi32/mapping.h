// The mapping from a device context's logical units to its pixels: the
// mode, the window and viewport extents and origins, and the transform they
// make, computed as the platform computes it (the scale and offset held in
// single precision, each point rounded half up, a result outside int
// becoming INT_MIN). Drawing calls map their coordinates once, here, so
// the rasteriser sees only pixels.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

namespace winlayer::gdi {

// What the metric modes are measured by: the screen's size in millimetres
// and in pixels (GetDeviceCaps' HORZSIZE, VERTSIZE, HORZRES, VERTRES).
struct ScreenMeasure {
    int32_t millimetresX, millimetresY, pixelsX, pixelsY;
};

// The screen as GetDeviceCaps reports it.
ScreenMeasure MeasureScreen();

struct Mapping {
    int mode = MM_TEXT;
    int32_t windowExtX = 1, windowExtY = 1, viewportExtX = 1, viewportExtY = 1;
    int32_t windowOrgX = 0, windowOrgY = 0, viewportOrgX = 0, viewportOrgY = 0;

    // Whether the extents can be set (MM_ISOTROPIC, MM_ANISOTROPIC).
    bool Scalable() const { return mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC; }
};

// SetMapMode's work on a valid mode: the fixed modes take their extents
// from the screen, MM_ISOTROPIC coming from another mode MM_LOMETRIC's, and
// MM_ANISOTROPIC (or MM_ISOTROPIC again) keeps them.
void SetMode(Mapping& mapping, int mode, const ScreenMeasure& screen);

// MM_ISOTROPIC's adjustment after an extent changes: the viewport extent
// of the axis whose logical unit is the longer on the screen shrinks until
// a unit is as long on both, keeping its sign and never reaching 0.
void MakeIsotropic(Mapping& mapping, const ScreenMeasure& screen);

// One axis of the transform: device = round(logical * scale + offset).
struct Axis {
    float scale, offset;
};

struct Transform {
    Axis x, y;

    POINT Apply(int64_t x, int64_t y) const;
    POINT Apply(POINT logical) const { return Apply(logical.x, logical.y); }
    // The inverse, or nothing when the scales make it singular.
    std::optional<Transform> Inverse() const;
    bool Identity() const { return x.scale == 1 && y.scale == 1 && x.offset == 0 && y.offset == 0; }
};

Transform LogicalToDevice(const Mapping& mapping);

// Lengths in pixels as logical units, as the platform reports a font's
// metrics and a text's extent: times the inverse's scale, rounded, their
// magnitude (a mapping without an inverse leaves them as they are).
struct LogicalLengths {
    double x = 1, y = 1;

    int32_t X(int64_t pixels) const;
    int32_t Y(int64_t pixels) const;
};

LogicalLengths LengthsOf(const Mapping& mapping);

// A logical length in pixels, as the platform sizes a font: times the
// scale, rounded, with the length's sign.
int32_t DeviceSize(const Axis& axis, int32_t length);
// A font's set width in pixels, as the platform sizes it: by the scale of
// the y axis, as the height is, truncated.
int32_t FontWidthSize(const Axis& yAxis, int32_t width);
// DeviceSize for a length of any size, kept in 64 bits.
int64_t DeviceLength(const Axis& axis, int64_t length);

}  // namespace winlayer::gdi
