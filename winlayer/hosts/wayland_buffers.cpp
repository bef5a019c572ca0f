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

// A back buffer that lives inside a wl_shm buffer of the window's picture
// (`view`, at an address that never changes), rows the picture's width
// apart. When the compositor still holds that buffer as the layer is about
// to draw, the spare buffer gets what it missed and the two swap their
// memory under the same two addresses (mmap over the old mapping), so the
// layer draws on at the same address while the compositor keeps the
// pixels it was given. The spare is freed after a second of commits that
// did not need it.
class ShownBackBuffer final : public PixelMemory {
public:
    ShownBackBuffer(ShmBuffers& owner, ShmBuffers::Buffer view, FrameEdges edges)
        : PixelMemory(view.pixels + int64_t(edges.top) * view.width + edges.left, view.width),
          owner_(&owner),
          view_(std::move(view)),
          edges_(edges) {
        spare_.owner = &owner;
        Listen(view_);
    }
    ~ShownBackBuffer() override {
        if (owner_ != nullptr && owner_->shown_ == this) {
            owner_->shown_ = nullptr;
        }
        ShmBuffers::Free(view_);
        ShmBuffers::Free(spare_);
    }

    // The connection's objects go before the connection: the memory stays
    // for the layer until it lets go of it.
    void Detach() {
        if (view_.buffer != nullptr) {
            wl_buffer_destroy(view_.buffer);
        }
        if (spare_.buffer != nullptr) {
            wl_buffer_destroy(spare_.buffer);
        }
        view_.buffer = nullptr;
        spare_.buffer = nullptr;
        owner_ = nullptr;
    }

    bool Fits(const Picture& picture) const {
        const FrameEdges& e = picture.edges;
        return picture.client.Memory() == this && e.left == edges_.left && e.top == edges_.top &&
               e.right == edges_.right && e.bottom == edges_.bottom && picture.Width() == view_.width &&
               picture.Height() == view_.height;
    }

    ShmBuffers::Buffer& View() { return view_; }
    ShmBuffers::Buffer& Spare() { return spare_; }
    int& CommitsWithoutSpare() { return commitsWithoutSpare_; }

    // False when the spare is held too (or cannot be had): the view stays.
    // `drawn`: what was drawn since the last commit, which the spare lacks
    // too.
    bool MoveToSpare(std::span<const PixelRect> drawn) {
        if (spare_.buffer == nullptr && !owner_->Allocate(spare_, view_.width, view_.height, true)) {
            return false;
        }
        if (spare_.busy) {
            return false;
        }
        Listen(spare_);
        for (const PixelRect& rect : drawn) {
            spare_.missed.Add(rect);
        }
        const size_t stride = static_cast<size_t>(view_.width);
        for (const PixelRect& rect : spare_.missed.Rects()) {
            const PixelRect part = Intersect(rect, PixelRect{0, 0, view_.width, view_.height});
            for (int32_t y = part.top; y < part.bottom; ++y) {
                std::memcpy(spare_.pixels + y * stride + part.left, view_.pixels + y * stride + part.left,
                            static_cast<size_t>(part.right - part.left) * sizeof(uint32_t));
            }
        }
        spare_.missed.Clear();
        constexpr int kProtection = PROT_READ | PROT_WRITE;
        constexpr int kFlags = MAP_SHARED | MAP_FIXED;
        if (mmap(view_.pixels, view_.bytes, kProtection, kFlags, spare_.fd, 0) == MAP_FAILED) {
            return false;
        }
        if (mmap(spare_.pixels, spare_.bytes, kProtection, kFlags, view_.fd, 0) == MAP_FAILED) {
            // The old memory is no longer anywhere: the spare is lost, the
            // view now holds the spare's pixels.
            std::swap(view_.buffer, spare_.buffer);
            std::swap(view_.fd, spare_.fd);
            ShmBuffers::Free(spare_);
            view_.busy = false;
            Listen(view_);
            return true;
        }
        std::swap(view_.buffer, spare_.buffer);
        std::swap(view_.fd, spare_.fd);
        std::swap(view_.busy, spare_.busy);
        Listen(view_);
        Listen(spare_);
        commitsWithoutSpare_ = 0;
        return true;
    }

private:
    // Releases reach the record that holds the wl_buffer now.
    static void Listen(ShmBuffers::Buffer& buffer) {
        if (buffer.buffer != nullptr) {
            wl_proxy_set_user_data(reinterpret_cast<wl_proxy*>(buffer.buffer), &buffer);
        }
    }

    ShmBuffers* owner_;
    ShmBuffers::Buffer view_;
    ShmBuffers::Buffer spare_;
    FrameEdges edges_;
    int commitsWithoutSpare_ = 0;
};

ShmBuffers::~ShmBuffers() {
    for (Buffer& buffer : buffers_) {
        Free(buffer);
    }
    if (shown_ != nullptr) {
        shown_->Detach();
    }
}

std::unique_ptr<PixelMemory> ShmBuffers::MapBackBuffer(int32_t width, int32_t height, FrameEdges edges) {
    Buffer view;
    view.owner = this;
    if (width <= 0 || height <= 0 ||
        !Allocate(view, width + edges.left + edges.right, height + edges.top + edges.bottom, true)) {
        Free(view);
        return nullptr;
    }
    auto shown = std::make_unique<ShownBackBuffer>(*this, std::move(view), edges);
    if (shown_ != nullptr) {
        shown_->Detach();  // the layer is about to let go of it
    }
    shown_ = shown.get();
    return shown;
}

void ShmBuffers::MakeBackBufferWritable(std::span<const PixelRect> drawn) {
    if (shown_ != nullptr && shown_->View().busy) {
        shown_->MoveToSpare(drawn);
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

bool ShmBuffers::Allocate(Buffer& buffer, int32_t width, int32_t height, bool keepFd) {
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
    if (keepFd) {
        buffer.fd = fd;
    } else {
        close(fd);
    }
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
    if (buffer.fd >= 0) {
        close(buffer.fd);
    }
    ShmBuffers* owner = buffer.owner;
    buffer = Buffer{};
    buffer.owner = owner;
}

namespace {

// Copies [x0, x1) of buffer row y from where the picture has it: the frame's
// rows above and below the client area, its one side row beside it, the
// back buffer inside.
void CopyRow(uint32_t* to, const Picture& picture, int32_t y, int32_t x0, int32_t x1, bool withClient = true) {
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
    if (withClient && a < b) {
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
    if (shown_ != nullptr && shown_->Fits(picture)) {
        return CommitShown(surface, picture, changed, padding);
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
        for (Buffer& other : buffers_) {
            if (&other != target && other.buffer != nullptr && !part.Empty()) {
                other.missed.Add(part);
            }
        }
        // The back buffer's own pixels are right; its frame is not.
        if (shown_ != nullptr && !part.Empty()) {
            shown_->View().missed.Add(part);
            shown_->Spare().missed.Add(part);
        }
    }
    Damage(surface, changed, bounds, padding);
    wl_surface_commit(surface);
    target->busy = true;
    return true;
}

void ShmBuffers::Damage(wl_surface* surface, std::span<const PixelRect> changed, const PixelRect& bounds,
                        int32_t padding) {
    for (const PixelRect& rect : changed) {
        const PixelRect part = Intersect(rect, bounds);
        if (part.Empty()) {
            continue;
        }
        const PixelRect damage = Intersect(
            PixelRect{part.left - padding, part.top - padding, part.right + padding, part.bottom + padding}, bounds);
        wl_surface_damage_buffer(surface, damage.left, damage.top, damage.right - damage.left,
                                 damage.bottom - damage.top);
    }
}

bool ShmBuffers::CommitShown(wl_surface* surface, const Picture& picture, std::span<const PixelRect> changed,
                             int32_t padding) {
    if (shown_->View().busy && !shown_->MoveToSpare(changed)) {
        return false;  // committed when a buffer comes back
    }
    // The copies made for other layouts are stale from now on.
    for (Buffer& buffer : buffers_) {
        if (buffer.buffer != nullptr) {
            Free(buffer);
        }
    }
    Buffer& view = shown_->View();
    Buffer& spare = shown_->Spare();
    const PixelRect bounds{0, 0, view.width, view.height};
    for (const PixelRect& rect : changed) {
        view.missed.Add(rect);
    }
    // Only the frame is copied: the back buffer is drawn where it is shown.
    for (const PixelRect& rect : view.missed.Rects()) {
        const PixelRect part = Intersect(rect, bounds);
        for (int32_t y = part.top; picture.frame != nullptr && y < part.bottom; ++y) {
            CopyRow(view.pixels + static_cast<size_t>(y) * static_cast<size_t>(view.width), picture, y, part.left,
                    part.right, false);
        }
    }
    view.missed.Clear();
    wl_surface_attach(surface, view.buffer, 0, 0);
    for (const PixelRect& rect : changed) {
        const PixelRect part = Intersect(rect, bounds);
        if (spare.buffer != nullptr && !part.Empty()) {
            spare.missed.Add(part);
        }
    }
    Damage(surface, changed, bounds, padding);
    wl_surface_commit(surface);
    view.busy = true;
    if (spare.buffer != nullptr && !spare.busy && ++shown_->CommitsWithoutSpare() >= kThirdKeptCommits) {
        Free(spare);
    }
    return true;
}

}  // namespace winlayer::wayland
