// Presentation for the Wayland host: wl_shm buffers of the window's size in
// XRGB8888, which is the back buffer's own pixel layout, so a changed
// rectangle is copied row by row with memcpy.
//
// Each commit goes into a buffer the compositor is not holding; the others
// remember the rectangles they missed and get them too the next time they
// are written, so each ends up with the whole picture. Two buffers take
// turns while the compositor releases the shown one soon after the next
// commit; when it is slow and holds both at a commit, a third is made (and
// kept) rather than the frame waiting. A buffer of the
// wrong size (the window was resized) is replaced when it is free, and
// starts out missing everything. Damage is sent in buffer coordinates
// (wl_surface.damage_buffer), for the changed rectangles only; a compositor
// that scales the window filters across the damage's edge, and is given a
// pixel more on each side (both buffers hold the whole picture, so those
// pixels are right).
// Does not: allocate more than three buffers (with all three held the
// caller keeps the change for later), or convert pixel formats (XRGB8888 is
// one every compositor must offer).
#include "wayland_buffers.h"

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

namespace winlayer::wayland {

ShmBuffers::ShmBuffers(wl_shm* shm, std::function<void()> released)
    : shm_(shm), released_(std::move(released)) {
    for (Buffer& buffer : buffers_) {
        buffer.owner = this;
    }
}

ShmBuffers::~ShmBuffers() {
    for (Buffer& buffer : buffers_) {
        Free(buffer);
    }
}

void ShmBuffers::OnRelease(void* data, wl_buffer* released) {
    auto* buffer = static_cast<Buffer*>(data);
    if (buffer->buffer != released) {
        return;
    }
    buffer->busy = false;
    if (buffer->owner->released_) {
        buffer->owner->released_();
    }
}

bool ShmBuffers::Allocate(Buffer& buffer, int32_t width, int32_t height) {
    Free(buffer);
    const size_t stride = static_cast<size_t>(width) * 4;
    const size_t bytes = stride * static_cast<size_t>(height);
    const int fd = memfd_create("winlayer-wayland-buffer", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0) {
        return false;
    }
    if (ftruncate(fd, static_cast<off_t>(bytes)) != 0) {
        close(fd);
        return false;
    }
    void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pixels == MAP_FAILED) {
        close(fd);
        return false;
    }
    wl_shm_pool* pool = wl_shm_create_pool(shm_, fd, static_cast<int32_t>(bytes));
    buffer.buffer = wl_shm_pool_create_buffer(pool, 0, width, height, static_cast<int32_t>(stride),
                                              WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    static const wl_buffer_listener listener = {.release = &ShmBuffers::OnRelease};
    wl_buffer_add_listener(buffer.buffer, &listener, &buffer);
    buffer.pixels = static_cast<uint32_t*>(pixels);
    buffer.bytes = bytes;
    buffer.width = width;
    buffer.height = height;
    buffer.busy = false;
    buffer.missed.Clear();
    buffer.missed.Add(PixelRect{0, 0, width, height});
    return true;
}

void ShmBuffers::Free(Buffer& buffer) {
    if (buffer.buffer != nullptr) {
        wl_buffer_destroy(buffer.buffer);
    }
    if (buffer.pixels != nullptr) {
        munmap(buffer.pixels, buffer.bytes);
    }
    ShmBuffers* owner = buffer.owner;
    buffer = Buffer{};
    buffer.owner = owner;
}

bool ShmBuffers::Commit(wl_surface* surface, const Surface& from, std::span<const PixelRect> changed,
                           int32_t padding) {
    // A busy buffer of the old size is simply let go: destroying a wl_buffer
    // the compositor still shows is allowed, and it keeps what it last drew.
    for (Buffer& buffer : buffers_) {
        if (buffer.buffer != nullptr && (buffer.width != from.Width() || buffer.height != from.Height())) {
            Free(buffer);
        }
    }
    // A free buffer that exists, else the first slot not yet made: the
    // second slot is made on the second commit, the third only when the
    // compositor holds the first two.
    Buffer* target = nullptr;
    for (Buffer& buffer : buffers_) {
        if (buffer.buffer != nullptr && !buffer.busy) {
            target = &buffer;
            break;
        }
    }
    for (Buffer& buffer : buffers_) {
        if (target == nullptr && buffer.buffer == nullptr) {
            target = &buffer;
        }
    }
    if (target == nullptr || (target->buffer == nullptr && !Allocate(*target, from.Width(), from.Height()))) {
        return false;
    }

    const PixelRect bounds = from.Bounds();
    const auto copy = [&](const PixelRect& rect) {
        const PixelRect part = Intersect(rect, bounds);
        if (part.Empty()) {
            return;
        }
        const size_t bytes = static_cast<size_t>(part.right - part.left) * 4;
        for (int32_t y = part.top; y < part.bottom; ++y) {
            std::memcpy(target->pixels + static_cast<size_t>(y) * static_cast<size_t>(target->width) + part.left,
                        from.Row(y) + part.left, bytes);
        }
    };
    // What this buffer missed and what changed now overlap often; RectList
    // merges overlapping rectangles, so each pixel is copied about once.
    for (const PixelRect& rect : changed) {
        target->missed.Add(rect);
    }
    for (const PixelRect& rect : target->missed.Rects()) {
        copy(rect);
    }
    target->missed.Clear();

    wl_surface_attach(surface, target->buffer, 0, 0);
    for (const PixelRect& rect : changed) {
        const PixelRect part = Intersect(rect, bounds);
        if (part.Empty()) {
            continue;
        }
        for (Buffer& other : buffers_) {
            if (&other != target && other.buffer != nullptr) {
                other.missed.Add(part);
            }
        }
        const PixelRect damage = Intersect(
            PixelRect{part.left - padding, part.top - padding, part.right + padding, part.bottom + padding}, bounds);
        wl_surface_damage_buffer(surface, damage.left, damage.top, damage.right - damage.left,
                                 damage.bottom - damage.top);
    }
    wl_surface_commit(surface);
    target->busy = true;
    return true;
}

}  // namespace winlayer::wayland
