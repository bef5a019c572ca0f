// 32-bit arithmetic on caller-supplied values as Win32 does it: wrapping
// where the platform wraps, saturating or clamping where it does. Signed
// overflow is undefined in C++, so wrapping goes through uint32_t.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace winlayer {

inline int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

inline int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

inline int32_t WrapNeg(int32_t a) {
    return static_cast<int32_t>(0u - static_cast<uint32_t>(a));
}

inline int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// |a| as C's abs gives it: INT_MIN stays INT_MIN.
inline int32_t WrapAbs(int32_t a) {
    return a < 0 ? WrapNeg(a) : a;
}

// a / b rounded toward zero as C divides, with INT_MIN / -1 wrapping to
// INT_MIN rather than trapping; b must not be 0.
inline int32_t WrapDiv(int32_t a, int32_t b) {
    return b == -1 ? WrapNeg(a) : a / b;
}

inline int32_t SaturatingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t(a) + b, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// |a| as the unsigned magnitude, 2^31 for INT_MIN.
inline uint32_t Magnitude(int32_t a) {
    return a < 0 ? 0u - static_cast<uint32_t>(a) : static_cast<uint32_t>(a);
}

}  // namespace winlayer
