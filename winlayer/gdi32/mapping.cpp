/*
 * Turns a mapping mode, extents and origins into one scale and offset per axis, and converts
 * points and lengths with them. SetMode and MakeIsotropic edit the extents of a Mapping, and
 * LogicalToDevice derives a fresh Transform from whatever they hold, so a Transform taken before a
 * change does not follow it. Points use both scale and offset; lengths use the scale alone.
 */
#include "mapping.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace winlayer::gdi {

namespace {

// The platform's MulDiv: a * b / c rounded half away from zero.
int32_t ScaledRounded(int32_t a, int32_t b, int32_t c) {
    const int64_t product = int64_t{a} * b;
    const int64_t half = c / 2;
    // Division truncates towards zero, so half the divisor is added with the product's own sign:
    // 320 * 1000 / 254 becomes 320127 / 254, which gives 1260. The divisor must be positive.
    return static_cast<int32_t>(product >= 0 ? (product + half) / c : (product - half) / c);
}

// Wrapping product in 32 bits, as the platform's int arithmetic gives it.
int32_t WrappedProduct(int32_t a, int32_t b) {
    // Multiplied as unsigned because signed overflow is undefined.
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

int32_t Rounded(double value) {
    const double rounded = std::floor(value + 0.5);
    // The range is tested before the cast, which would be undefined outside it; a NaN fails the
    // test too and gives INT32_MIN.
    return rounded >= -2147483648.0 && rounded <= 2147483647.0 ? static_cast<int32_t>(rounded) : INT32_MIN;
}

}  // namespace

void SetMode(Mapping& mapping, int mode, const ScreenMeasure& screen) {
    // This needs the old mode, which is why mapping.mode is assigned last.
    if (mode == mapping.mode && mapping.Scalable()) {
        return;
    }
    // Logical units per millimetre, as a fraction: tenths and hundredths of
    // a millimetre, hundredths and thousandths of an inch, twentieths of a
    // point.
    int32_t numerator = 10, denominator = 1;
    switch (mode) {
    case MM_HIMETRIC: numerator = 100; break;
    // An inch is 25.4 mm, so 100 units per inch is 1000 / 254 units per millimetre.
    case MM_LOENGLISH: numerator = 1000, denominator = 254; break;
    case MM_HIENGLISH: numerator = 10000, denominator = 254; break;
    case MM_TWIPS: numerator = 14400, denominator = 254; break;
    // MM_LOMETRIC and MM_ISOTROPIC keep the ten units per millimetre set above.
    default: break;
    }
    if (mode == MM_TEXT) {
        mapping.windowExtX = mapping.windowExtY = mapping.viewportExtX = mapping.viewportExtY = 1;
    } else if (mode != MM_ANISOTROPIC) {
        mapping.windowExtX = ScaledRounded(screen.millimetresX, numerator, denominator);
        mapping.windowExtY = ScaledRounded(screen.millimetresY, numerator, denominator);
        mapping.viewportExtX = screen.pixelsX;
        // Negative because logical y grows upwards in these modes while pixel rows grow downwards.
        mapping.viewportExtY = -screen.pixelsY;
    }
    mapping.mode = mode;
}

void MakeIsotropic(Mapping& mapping, const ScreenMeasure& screen) {
    // Millimetres per logical unit along each axis, as the platform
    // measures them (its products of pixels and extents wrap in 32 bits).
    const int32_t perX = WrappedProduct(screen.pixelsX, mapping.windowExtX);
    const int32_t perY = WrappedProduct(screen.pixelsY, mapping.windowExtY);
    // A zero extent, or a product that wraps to zero, would divide by zero below, so the extents
    // stay as they are.
    if (perX == 0 || perY == 0) {
        return;
    }
    const double x = std::fabs(double(mapping.viewportExtX) * screen.millimetresX / perX);
    const double y = std::fabs(double(mapping.viewportExtY) * screen.millimetresY / perY);
    const auto shrink = [](int32_t& extent, double factor) {
        const int32_t least = extent >= 0 ? 1 : -1;
        // With square pixels and window extents of 1, a viewport of 200 by 100 has x twice y, so
        // the factor 0.5 brings the 200 down to 100.
        const double scaled = std::floor(extent * factor + 0.5);
        extent = scaled == 0 ? least : static_cast<int32_t>(scaled);
    };
    if (x > y) {
        shrink(mapping.viewportExtX, y / x);
    } else if (y > x) {
        shrink(mapping.viewportExtY, x / y);
    }
}

Transform LogicalToDevice(const Mapping& m) {
    const auto axis = [](int32_t windowExt, int32_t viewportExt, int32_t windowOrg, int32_t viewportOrg) {
        const double scale = double(viewportExt) / double(windowExt);
        // The offset is worked out from the double scale before either is narrowed. Extents 2 to 1
        // with window origin 10 and viewport origin 100 give scale 0.5 and offset 95, so logical
        // 10 lands on pixel 100.
        return Axis{static_cast<float>(scale), static_cast<float>(double(viewportOrg) - scale * windowOrg)};
    };
    return {axis(m.windowExtX, m.viewportExtX, m.windowOrgX, m.viewportOrgX),
            axis(m.windowExtY, m.viewportExtY, m.windowOrgY, m.viewportOrgY)};
}

POINT Transform::Apply(int64_t logicalX, int64_t logicalY) const {
    return POINT{Rounded(double(logicalX) * x.scale + x.offset), Rounded(double(logicalY) * y.scale + y.offset)};
}

std::optional<Transform> Transform::Inverse() const {
    const double determinant = double(x.scale) * double(y.scale);
    if (determinant > -1e-12 && determinant < 1e-12) {
        return std::nullopt;
    }
    const auto invert = [](const Axis& axis, double scale) {
        const auto inverse = static_cast<float>(scale);
        return Axis{inverse, static_cast<float>(-double(axis.offset) * inverse)};
    };
    // Dividing the other axis's scale by the determinant gives the reciprocal: scales 2 and 4 have
    // determinant 8, and 4 / 8 is 1 / 2.
    return Transform{invert(x, double(y.scale) / determinant), invert(y, double(x.scale) / determinant)};
}

namespace {

int32_t Magnitude(double value) {
    // Rounding comes before the sign is dropped, so -2.5 gives 2 but 2.5 gives 3.
    const double rounded = std::fabs(std::floor(value + 0.5));
    return rounded <= 2147483647.0 ? static_cast<int32_t>(rounded) : INT32_MAX;
}

}  // namespace

int32_t LogicalLengths::X(int64_t pixels) const {
    return Magnitude(double(pixels) * x);
}

int32_t LogicalLengths::Y(int64_t pixels) const {
    return Magnitude(double(pixels) * y);
}

LogicalLengths LengthsOf(const Mapping& mapping) {
    const std::optional<Transform> inverse = LogicalToDevice(mapping).Inverse();
    return inverse ? LogicalLengths{inverse->x.scale, inverse->y.scale} : LogicalLengths{};
}

int32_t FontWidthSize(const Axis& yAxis, int32_t width) {
    // Width 7 at scale 1.5 gives 10 here, where DeviceSize would give 11.
    const double size = std::trunc(std::fabs(double(width)) * std::fabs(double(yAxis.scale)));
    return size <= 2147483647.0 ? static_cast<int32_t>(size) : INT32_MAX;
}

int64_t DeviceLength(const Axis& axis, int64_t length) {
    // Held to 2^62, so that sums of such lengths stay in 64 bits.
    const double magnitude =
        std::min(std::floor(std::fabs(double(length)) * std::fabs(double(axis.scale)) + 0.5), 0x1p62);
    return static_cast<int64_t>(length < 0 ? -magnitude : magnitude);
}

int32_t DeviceSize(const Axis& axis, int32_t length) {
    // Taking magnitudes first makes rounding the same for both signs, and the INT32_MAX limit
    // means the negation cannot overflow.
    const int32_t magnitude = Magnitude(std::fabs(double(length)) * std::fabs(double(axis.scale)));
    return length < 0 ? -magnitude : magnitude;
}

}  // namespace winlayer::gdi
