// The web host's conversion of the back buffer (0x00RRGGBB words) to the
// canvas's R, G, B, A bytes, rectangle by rectangle, as a benchmark builds
// it for WebAssembly to compare with the same loop in JavaScript.
#include <stdint.h>
#include <stdlib.h>

static uint32_t CanvasPixel(uint32_t pixel) {
    return 0xFF000000u | ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}

uint32_t* Pixels(int count) { return malloc((size_t)count * 4); }

void Convert(const uint32_t* from, uint32_t* to, int stride, int left, int top, int width, int height) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            to[y * stride + x] = CanvasPixel(from[y * stride + x]);
        }
    }
}
