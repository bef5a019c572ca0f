// Wrapping 32-bit arithmetic. Signed overflow is undefined in C++, so every
// operation goes through uint32_t, where it wraps, and converts back (the
// conversion is modular since C++20).
#pragma once

#include <cstdint>

inline int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

inline int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

inline int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

inline int32_t WrapNeg(int32_t a) {
    return static_cast<int32_t>(0u - static_cast<uint32_t>(a));
}

inline int32_t WrapSquare(int32_t a) {
    return WrapMul(a, a);
}
