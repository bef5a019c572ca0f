// How the X11 host turns back-buffer pixels (0x00RRGGBB) into a screen's
// pixels: any TrueColor visual of 8, 16 or 32 bits per pixel, and 8-bit
// PseudoColor through a 6x6x6 colour cube in a colormap of the window's own.
// Each source pixel becomes a scale x scale block. No display is needed.
#pragma once

#include <winlayer/rect.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace winlayer::x11 {

struct PixelFormat {
    enum class Kind { TrueColour, ColourCube };
    Kind kind = Kind::TrueColour;
    int depth = 24;
    int bitsPerPixel = 32;
    uint32_t redMask = 0xFF0000;
    uint32_t greenMask = 0x00FF00;
    uint32_t blueMask = 0x0000FF;
    bool mostSignificantFirst = false;

    // The back buffer's own layout: it can be shown as it is.
    bool IsBackBufferLayout() const;
    int BytesPerPixel() const { return bitsPerPixel / 8; }
};

// Entries 0..215 of the colour cube: red, green and blue in six steps each.
constexpr int kColourCubeSize = 216;
uint32_t ColourCubeEntry(int index);
uint8_t ColourCubeIndex(uint32_t rgb);

// One row: `count` source pixels, each repeated `scale` times, written to
// `to` in the screen's format.
void ConvertSpan(const PixelFormat& format, const uint32_t* from, int32_t count, int32_t scale, uint8_t* to);

// One rectangle's screen pixels in a staging segment: an image of its own,
// `width` x `height` screen pixels, rows `stride` bytes apart.
struct StagedImage {
    size_t offset;
    size_t stride;
    int32_t width;
    int32_t height;
};

// Lays the rectangles (program pixels, each shown scale x scale) out one
// after another: rows padded to 32 bits, as the server reads a Z-format
// image, and each image on a 64-byte boundary. Returns the bytes needed.
size_t LayOutStaging(std::span<const PixelRect> rects, int32_t scale, int bytesPerPixel,
                     std::vector<StagedImage>& images);

}  // namespace winlayer::x11
