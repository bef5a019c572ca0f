// A MIT-SHM segment: memory the program writes and the X server reads, in a
// memfd passed to the server (MIT-SHM 1.2), so that it goes back to the
// system when both sides let go of it: the X11 host's converted copy of a
// frame's changed rectangles.
#pragma once

#include "x11_display.h"

#include <xcb/shm.h>

#include <cstddef>
#include <memory>

namespace winlayer::x11 {

class ShmImage {
public:
    // Null when no segment can be made.
    static std::unique_ptr<ShmImage> Create(std::shared_ptr<Display> display, size_t bytes);
    ~ShmImage();
    ShmImage(const ShmImage&) = delete;
    ShmImage& operator=(const ShmImage&) = delete;

    xcb_shm_seg_t Segment() const { return segment_; }
    uint8_t* Bytes() const { return static_cast<uint8_t*>(mapping_); }
    size_t Size() const { return bytes_; }

private:
    ShmImage(std::shared_ptr<Display> display, void* mapping, size_t bytes, xcb_shm_seg_t segment)
        : mapping_(mapping), display_(std::move(display)), bytes_(bytes), segment_(segment) {}

    void* mapping_;
    std::shared_ptr<Display> display_;
    size_t bytes_;
    xcb_shm_seg_t segment_;
};

}  // namespace winlayer::x11
