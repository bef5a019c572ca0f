/*
 * Makes, shares and releases the memory behind a staging image. Create sizes a memfd, maps it and
 * queues its attach without waiting for the server's answer, so a non-null result does not yet
 * prove that the server took it.
 */
#include "x11_shm.h"

#include <sys/mman.h>
#include <unistd.h>

namespace winlayer::x11 {

std::unique_ptr<ShmImage> ShmImage::Create(std::shared_ptr<Display> display, size_t bytes) {
    if (!display->shm || bytes == 0) {
        return nullptr;
    }
    const int fd = memfd_create("winlayer-image", MFD_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    void* mapping = MAP_FAILED;
    // A new memfd is empty, and touching mapped pages beyond its end raises SIGBUS.
    if (ftruncate(fd, static_cast<off_t>(bytes)) == 0) {
        mapping = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    }
    if (mapping == MAP_FAILED) {
        close(fd);
        return nullptr;
    }
    const xcb_shm_seg_t segment = xcb_generate_id(display->connection);
    // xcb closes the descriptor once it is sent; the mapping stays.
    xcb_shm_attach_fd(display->connection, segment, fd, 1);
    return std::unique_ptr<ShmImage>(new ShmImage(std::move(display), mapping, bytes, segment));
}

ShmImage::~ShmImage() {
    xcb_shm_detach(display_->connection, segment_);
    munmap(mapping_, bytes_);
}

}  // namespace winlayer::x11
