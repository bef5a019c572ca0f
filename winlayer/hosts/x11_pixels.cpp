/*
 * Computes screen pixels and staging offsets without touching the server. ConvertSpan turns one
 * row of colours into pixel values, through the visual's masks or the colour cube, and stores them
 * byte by byte in the screen's order. LayOutStaging decides where such rows go.
 */
#include "x11_pixels.h"

#include <bit>

namespace winlayer::x11 {

namespace {

// The factors 36 and 6 in the cube functions are this number squared and itself, and must change
// with it.
constexpr int kCubeSteps = 6;

// Places an 8-bit channel value into the bits of a visual's mask.
uint32_t Channel(uint32_t value, uint32_t mask) {
    // An empty mask would make the shift below 32, which is undefined.
    if (mask == 0) {
        return 0;
    }
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    // Narrow channels drop low bits, wide ones gain zeros: 0x80 under mask 0xF800 becomes 16, then
    // 0x8000.
    const uint32_t scaled = bits >= 8 ? value << (bits - 8) : value >> (8 - bits);
    return (scaled << shift) & mask;
}

uint32_t ScreenPixel(const PixelFormat& format, uint32_t rgb) {
    if (format.kind == PixelFormat::Kind::ColourCube) {
        return ColourCubeIndex(rgb);
    }
    return Channel((rgb >> 16) & 0xFF, format.redMask) | Channel((rgb >> 8) & 0xFF, format.greenMask) |
           Channel(rgb & 0xFF, format.blueMask);
}

void Store(uint8_t* to, uint32_t pixel, int bytes, bool mostSignificantFirst) {
    for (int i = 0; i < bytes; ++i) {
        const int shift = 8 * (mostSignificantFirst ? bytes - 1 - i : i);
        to[i] = static_cast<uint8_t>(pixel >> shift);
    }
}

}  // namespace

bool PixelFormat::IsBackBufferLayout() const {
    return kind == Kind::TrueColour && bitsPerPixel == 32 && redMask == 0xFF0000 && greenMask == 0x00FF00 &&
           blueMask == 0x0000FF && mostSignificantFirst == (std::endian::native == std::endian::big);
}

uint32_t ColourCubeEntry(int index) {
    const auto level = [](int step) { return static_cast<uint32_t>(step * 255 / (kCubeSteps - 1)); };
    return level(index / 36 % kCubeSteps) << 16 | level(index / 6 % kCubeSteps) << 8 | level(index % kCubeSteps);
}

// Rounds each channel to the nearest of six levels 51 apart: 0xFF6633 gives steps 5, 2, 1 and
// index 193, which ColourCubeEntry turns back into 0xFF6633.
uint8_t ColourCubeIndex(uint32_t rgb) {
    const auto step = [](uint32_t value) { return (value * (kCubeSteps - 1) + 127) / 255; };
    return static_cast<uint8_t>(step((rgb >> 16) & 0xFF) * 36 + step((rgb >> 8) & 0xFF) * 6 + step(rgb & 0xFF));
}

void ConvertSpan(const PixelFormat& format, const uint32_t* from, int32_t count, int32_t scale, uint8_t* to) {
    const int bytes = format.BytesPerPixel();
    // Differs from the first pixel, so that one is converted; runs of equal pixels then reuse the
    // result. At least one source pixel must be readable.
    uint32_t lastSource = ~from[0];
    uint32_t pixel = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (from[i] != lastSource) {
            lastSource = from[i];
            pixel = ScreenPixel(format, lastSource);
        }
        for (int32_t copy = 0; copy < scale; ++copy, to += bytes) {
            Store(to, pixel, bytes, format.mostSignificantFirst);
        }
    }
}

size_t LayOutStaging(std::span<const PixelRect> rects, int32_t scale, int bytesPerPixel,
                     std::vector<StagedImage>& images) {
    images.clear();
    size_t end = 0;
    for (const PixelRect& rect : rects) {
        const int32_t width = (rect.right - rect.left) * scale;
        const int32_t height = (rect.bottom - rect.top) * scale;
        // Five 16-bit pixels take 10 bytes, padded to 12.
        const size_t stride = (static_cast<size_t>(width) * static_cast<size_t>(bytesPerPixel) + 3) / 4 * 4;
        const size_t offset = (end + 63) / 64 * 64;
        images.push_back(StagedImage{offset, stride, width, height});
        end = offset + stride * static_cast<size_t>(height);
    }
    return end;
}

}  // namespace winlayer::x11
