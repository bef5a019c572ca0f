// A MIT-SHM segment: memory the program writes and the X server reads, in a
// memfd passed to the server (MIT-SHM 1.2), so that it goes back to the
// system when both sides let go of it. It serves as a back buffer (the
// surface draws straight into it) or as the X11 host's converted copy.
#pragma once

#include "x11_display.h"

#include <winlayer/surface.h>

#include <xcb/shm.h>

#include <cstddef>
#include <memory>

namespace winlayer::x11 {

class ShmImage final : public PixelMemory {
public:
    // Null when no segment can be made.
    static std::unique_ptr<ShmImage> Create(std::shared_ptr<Display> display, size_t bytes);
    ~ShmImage() override;

    xcb_shm_seg_t Segment() const { return segment_; }
    uint8_t* Bytes() const { return reinterpret_cast<uint8_t*>(Pixels()); }
    size_t Size() const { return bytes_; }

private:
    ShmImage(std::shared_ptr<Display> display, void* mapping, size_t bytes, xcb_shm_seg_t segment)
        : PixelMemory(static_cast<uint32_t*>(mapping)), display_(std::move(display)), bytes_(bytes),
          segment_(segment) {}

    std::shared_ptr<Display> display_;
    size_t bytes_;
    xcb_shm_seg_t segment_;
};

}  // namespace winlayer::x11
