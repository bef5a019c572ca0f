// Presentation for the Wayland host: wl_shm buffers of the window's size in
// XRGB8888, which is the back buffer's own pixel layout, so a changed
// rectangle is copied row by row with memcpy. Where the host draws the
// window's frame, a buffer holds the frame's picture around the back buffer.
//
// Each commit goes into a buffer the compositor is not holding; the others
// remember the rectangles they missed and get them too the next time they
// are written, so each ends up with the whole picture. Two buffers take
// turns while the compositor releases the shown one soon after the next
// commit; when it is slow and holds both at a commit, a third is made
// rather than the frame waiting, and freed after a second of commits that
// did not need it. A buffer of the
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

#include <algorithm>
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

namespace {

// Copies [x0, x1) of buffer row y from where the picture has it: the frame's
// rows above and below the client area, its one side row beside it, the
// back buffer inside.
void CopyRow(uint32_t* to, const Picture& picture, int32_t y, int32_t x0, int32_t x1) {
    const FrameEdges& e = picture.edges;
    const int32_t clientBottom = e.top + picture.client.Height();
    const auto copy = [to](const uint32_t* from, int32_t a, int32_t b) {
        if (a < b) {
            std::memcpy(to + a, from + a, static_cast<size_t>(b - a) * sizeof(uint32_t));
        }
    };
    if (picture.frame == nullptr) {
        copy(picture.client.Row(y), x0, x1);
        return;
    }
    if (y < e.top || y >= clientBottom) {
        copy(picture.frame->Row(y < e.top ? y : y - picture.client.Height() + 1), x0, x1);
        return;
    }
    const int32_t clientRight = e.left + picture.client.Width();
    const uint32_t* side = picture.frame->Row(e.top);
    copy(side, x0, std::min(x1, e.left));
    const int32_t a = std::max(x0, e.left);
    const int32_t b = std::min(x1, clientRight);
    if (a < b) {
        std::memcpy(to + a, picture.client.Row(y - e.top) + (a - e.left), static_cast<size_t>(b - a) * sizeof(uint32_t));
    }
    copy(side, std::max(x0, clientRight), x1);
}

}  // namespace

bool ShmBuffers::Commit(wl_surface* surface, const Picture& picture, std::span<const PixelRect> changed,
                           int32_t padding) {
    const int32_t width = picture.Width();
    const int32_t height = picture.Height();
    if (picture.frame != nullptr && (picture.frame->Width() != width ||
                                     picture.frame->Height() != picture.edges.top + 1 + picture.edges.bottom)) {
        return false;
    }
    // A busy buffer of the old size is simply let go: destroying a wl_buffer
    // the compositor still shows is allowed, and it keeps what it last drew.
    for (Buffer& buffer : buffers_) {
        if (buffer.buffer != nullptr && (buffer.width != width || buffer.height != height)) {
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
    if (target == nullptr || (target->buffer == nullptr && !Allocate(*target, width, height))) {
        return false;
    }
    // The third buffer goes once a second of commits has not needed it.
    Buffer& third = buffers_.back();
    if (target == &third) {
        commitsWithoutThird_ = 0;
    } else if (third.buffer != nullptr && !third.busy && ++commitsWithoutThird_ >= kThirdKeptCommits) {
        Free(third);
    }

    const PixelRect bounds{0, 0, width, height};
    const auto copy = [&](const PixelRect& rect) {
        const PixelRect part = Intersect(rect, bounds);
        for (int32_t y = part.top; y < part.bottom; ++y) {
            CopyRow(target->pixels + static_cast<size_t>(y) * static_cast<size_t>(width), picture, y, part.left,
                    part.right);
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
