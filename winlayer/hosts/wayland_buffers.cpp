// Presentation for the Wayland host: wl_shm buffers of the window's size in
// XRGB8888, which is the back buffer's own pixel layout. Where the host draws
// the window's frame, a buffer holds the frame's picture around the client
// area.
//
// The back buffer draws straight into the client area of one of them (its
// memory has the buffer's row stride and starts at the client area's
// corner), and a commit attaches that buffer. The back buffer stays on it,
// held, until it next writes or commits, and then moves to a free buffer,
// into which it first copies what changed since that one was last drawn
// (each buffer remembers the rectangles it missed while others were drawn):
// every buffer ends up with the whole picture, and a tick copies about its
// own damage once. Moving late is what keeps two buffers enough: by the
// next tick the compositor has released the one it showed before. When it
// is slow and holds both, a third is made rather than the frame waiting,
// and a fourth if it holds three; they are freed after a second of commits
// that did not need them. A commit that would leave no buffer to draw in
// waits (the caller merges it into the next). A new size (the window was
// resized) or new frame edges replace the buffers; the new one starts out
// missing everything. Damage is sent in buffer coordinates
// (wl_surface.damage_buffer), for the changed rectangles only; a compositor
// that scales the window filters across the damage's edge, and is given a
// pixel more on each side (every buffer holds the whole picture, so those
// pixels are right).
// When the back buffer lives in memory of its own (shared memory ran out
// when it was sized), each commit copies its changed rectangles instead.
// Does not: allocate more than four buffers, or convert pixel formats
// (XRGB8888 is one every compositor must offer).
#include "wayland_buffers.h"

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace winlayer::wayland {

// A buffer's pixels, unmapped when neither the buffer nor the back buffer
// drawing into it holds them any more.
struct ShmBuffers::Mapping {
    Mapping(void* mapped, size_t length) : pixels(static_cast<uint32_t*>(mapped)), bytes(length) {}
    ~Mapping() { munmap(pixels, bytes); }
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;

    uint32_t* pixels;
    size_t bytes;
};

namespace {

bool SameEdges(const FrameEdges& a, const FrameEdges& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

// The back buffer's memory: the client area of the buffer the next commit
// attaches. It outlives the buffers when the window goes first.
class ShmBuffers::Memory final : public PixelMemory {
public:
    Memory(ShmBuffers* owner, const Buffer& buffer)
        : PixelMemory(ClientCorner(buffer), buffer.width), owner_(owner), mapping_(buffer.mapping) {}
    ~Memory() override {
        if (owner_ != nullptr) {
            owner_->drawing_ = nullptr;
        }
    }

    void MoveForWriting(const PictureHint& hint) override {
        if (owner_ != nullptr) {
            owner_->Unpark(hint);
        }
        SetHeld(false);
    }
    void Follow(const Buffer& buffer) {
        mapping_ = buffer.mapping;
        MoveTo(ClientCorner(buffer), buffer.width);
    }
    void Park() { SetHeld(true); }
    void Orphan() { owner_ = nullptr; }

private:
    static uint32_t* ClientCorner(const Buffer& buffer) {
        return buffer.mapping->pixels + int64_t(buffer.edges.top) * buffer.width + buffer.edges.left;
    }

    ShmBuffers* owner_;
    std::shared_ptr<Mapping> mapping_;
};

ShmBuffers::ShmBuffers(wl_shm* shm, std::function<void()> released)
    : shm_(shm), released_(std::move(released)) {
    for (Buffer& buffer : buffers_) {
        buffer.owner = this;
    }
}

ShmBuffers::~ShmBuffers() {
    if (drawing_ != nullptr) {
        drawing_->Orphan();
    }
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

bool ShmBuffers::Allocate(Buffer& buffer, int32_t width, int32_t height, FrameEdges edges) {
    Free(buffer);
    // The pool's size and the stride are 32-bit on the wire.
    const int64_t stride = int64_t(width) * 4;
    const int64_t bytes = stride * height;
    if (width <= 0 || height <= 0 || bytes > INT32_MAX) {
        return false;
    }
    const int fd = memfd_create("winlayer-wayland-buffer", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0) {
        return false;
    }
    if (ftruncate(fd, static_cast<off_t>(bytes)) != 0) {
        close(fd);
        return false;
    }
    void* pixels = mmap(nullptr, static_cast<size_t>(bytes), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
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
    buffer.mapping = std::make_shared<Mapping>(pixels, static_cast<size_t>(bytes));
    buffer.width = width;
    buffer.height = height;
    buffer.edges = edges;
    buffer.busy = false;
    buffer.missed.Clear();
    buffer.missed.Add(PixelRect{0, 0, width, height});
    return true;
}

// A busy buffer is simply let go: destroying a wl_buffer the compositor
// still shows is allowed, and it keeps what it last drew.
void ShmBuffers::Free(Buffer& buffer) {
    if (buffer.buffer != nullptr) {
        wl_buffer_destroy(buffer.buffer);
    }
    ShmBuffers* owner = buffer.owner;
    buffer = Buffer{};
    buffer.owner = owner;
}

std::unique_ptr<PixelMemory> ShmBuffers::BackBuffer(ClientSize client, FrameEdges edges) {
    // The old back buffer keeps its buffer's pixels while the layer copies
    // them into the new one.
    if (drawing_ != nullptr) {
        drawing_->Orphan();
        drawing_ = nullptr;
    }
    for (Buffer& buffer : buffers_) {
        Free(buffer);
    }
    current_ = nullptr;
    const int64_t width = int64_t(client.width) + edges.left + edges.right;
    const int64_t height = int64_t(client.height) + edges.top + edges.bottom;
    if (client.width <= 0 || client.height <= 0 || width > INT32_MAX || height > INT32_MAX ||
        !Allocate(buffers_[0], static_cast<int32_t>(width), static_cast<int32_t>(height), edges)) {
        return nullptr;
    }
    current_ = &buffers_[0];
    auto memory = std::make_unique<Memory>(this, *current_);
    drawing_ = memory.get();
    return memory;
}

namespace {

// Copies [x0, x1) of buffer row y from where the picture has it: the frame's
// rows above and below the client area, its one side row beside it, and,
// when `client`, the back buffer inside.
void CopyRow(uint32_t* to, const Picture& picture, int32_t y, int32_t x0, int32_t x1, bool client) {
    const FrameEdges& e = picture.edges;
    const int32_t clientBottom = e.top + picture.client.Height();
    const auto copy = [to](const uint32_t* from, int32_t a, int32_t b) {
        if (a < b) {
            std::memcpy(to + a, from + a, static_cast<size_t>(b - a) * sizeof(uint32_t));
        }
    };
    if (picture.frame != nullptr && (y < e.top || y >= clientBottom)) {
        copy(picture.frame->Row(y < e.top ? y : y - picture.client.Height() + 1), x0, x1);
        return;
    }
    const int32_t clientRight = e.left + picture.client.Width();
    if (picture.frame != nullptr) {
        const uint32_t* side = picture.frame->Row(e.top);
        copy(side, x0, std::min(x1, e.left));
        copy(side, std::max(x0, clientRight), x1);
    }
    const int32_t a = std::max(x0, e.left);
    const int32_t b = std::min(x1, clientRight);
    if (client && a < b) {
        std::memcpy(to + a, picture.client.Row(y - e.top) + (a - e.left), static_cast<size_t>(b - a) * sizeof(uint32_t));
    }
}

}  // namespace

void ShmBuffers::DrawInto(Buffer& buffer) {
    current_ = &buffer;
    if (drawing_ != nullptr) {
        drawing_->Follow(buffer);
    }
}

namespace {

// Appends the parts of `from` outside `hole`: up to four bands.
void AppendOutside(const PixelRect& from, const PixelRect& hole, std::vector<PixelRect>& out) {
    const PixelRect cut = Intersect(from, hole);
    if (cut.Empty()) {
        out.push_back(from);
        return;
    }
    const PixelRect bands[] = {{from.left, from.top, from.right, cut.top},
                               {from.left, cut.bottom, from.right, from.bottom},
                               {from.left, cut.top, cut.left, cut.bottom},
                               {cut.right, cut.top, from.right, cut.bottom}};
    for (const PixelRect& band : bands) {
        if (!band.Empty()) {
            out.push_back(band);
        }
    }
}

}  // namespace

// Brings `to` up to the current buffer's picture: what it missed, less what
// the back buffer is about to overwrite. What it missed and what changed
// since overlap often; RectList merges overlapping rectangles, so each pixel
// is written about once. Where the picture is one colour the pixels are
// filled, which spares reading the current buffer's rows; only the frame
// and what was drawn are copied.
void ShmBuffers::CatchUp(Buffer& to, const PictureHint& hint) const {
    const auto inBuffer = [&to](const PixelRect& rect) {
        return PixelRect{rect.left + to.edges.left, rect.top + to.edges.top, rect.right + to.edges.left,
                         rect.bottom + to.edges.top};
    };
    std::vector<PixelRect> missed = to.missed.Rects();
    for (const PixelRect& rect : hint.overwritten) {
        std::vector<PixelRect> outside;
        for (const PixelRect& part : missed) {
            AppendOutside(part, inBuffer(rect), outside);
        }
        missed.swap(outside);
    }
    const PixelRect clientArea = inBuffer(PixelRect{0, 0, to.width - to.edges.left - to.edges.right,
                                                    to.height - to.edges.top - to.edges.bottom});
    std::vector<PixelRect> filled;
    std::vector<PixelRect> copied;
    for (const PixelRect& part : missed) {
        if (!hint.colour) {
            copied.push_back(part);
            continue;
        }
        const PixelRect client = Intersect(part, clientArea);
        std::vector<PixelRect> plain;
        if (!client.Empty()) {
            plain.push_back(client);
        }
        for (const PixelRect& rect : hint.drawn) {
            std::vector<PixelRect> outside;
            for (const PixelRect& piece : plain) {
                AppendOutside(piece, inBuffer(rect), outside);
            }
            plain.swap(outside);
            if (const PixelRect drawn = Intersect(client, inBuffer(rect)); !drawn.Empty()) {
                copied.push_back(drawn);
            }
        }
        filled.insert(filled.end(), plain.begin(), plain.end());
        AppendOutside(part, client, copied);
    }
    const uint32_t* from = current_->mapping->pixels;
    uint32_t* pixels = to.mapping->pixels;
    for (const PixelRect& part : copied) {
        for (int32_t y = part.top; y < part.bottom; ++y) {
            const int64_t row = int64_t(y) * to.width;
            std::memcpy(pixels + row + part.left, from + row + part.left,
                        static_cast<size_t>(part.right - part.left) * sizeof(uint32_t));
        }
    }
    for (const PixelRect& part : filled) {
        for (int32_t y = part.top; y < part.bottom; ++y) {
            std::fill_n(pixels + int64_t(y) * to.width + part.left, part.right - part.left, *hint.colour);
        }
    }
}

bool ShmBuffers::Unpark(const PictureHint& hint) {
    // A compositor that copied the picture at the commit has released it.
    if (!current_->busy) {
        return true;
    }
    Buffer* next = nullptr;
    for (Buffer& buffer : buffers_) {
        if (buffer.buffer != nullptr && !buffer.busy && &buffer != current_) {
            next = &buffer;
            break;
        }
    }
    for (Buffer& buffer : buffers_) {
        if (next == nullptr && buffer.buffer == nullptr) {
            if (!Allocate(buffer, current_->width, current_->height, current_->edges)) {
                return false;
            }
            next = &buffer;
        }
    }
    if (next == nullptr) {
        return false;
    }
    if (next >= &buffers_[kSteadyBuffers]) {
        commitsWithoutSpare_ = 0;
    }
    CatchUp(*next, hint);
    next->missed.Clear();
    DrawInto(*next);
    return true;
}

bool ShmBuffers::SpareLeft() const {
    return std::any_of(buffers_.begin(), buffers_.end(), [this](const Buffer& buffer) {
        return buffer.buffer == nullptr || (&buffer != current_ && !buffer.busy);
    });
}

bool ShmBuffers::Commit(wl_surface* surface, const Picture& picture, std::span<const PixelRect> changed,
                        int32_t padding) {
    const int32_t width = picture.Width();
    const int32_t height = picture.Height();
    if (picture.frame != nullptr && (picture.frame->Width() != width ||
                                     picture.frame->Height() != picture.edges.top + 1 + picture.edges.bottom)) {
        return false;
    }
    // The back buffer draws into the current buffer, or lives in memory of
    // its own whose changes are copied.
    const bool drawn = drawing_ != nullptr && picture.client.Memory() == drawing_;
    if (current_ == nullptr || current_->width != width || current_->height != height ||
        !SameEdges(current_->edges, picture.edges)) {
        // New edges around the same back buffer: it moves into a buffer of
        // the new layout, all of which is yet to be shown.
        for (Buffer& buffer : buffers_) {
            if (&buffer != current_) {
                Free(buffer);
            }
        }
        Buffer& fresh = current_ == &buffers_[0] ? buffers_[1] : buffers_[0];
        if (!Allocate(fresh, width, height, picture.edges)) {
            return false;
        }
        if (drawn) {
            for (int32_t y = 0; y < picture.client.Height(); ++y) {
                CopyRow(fresh.mapping->pixels + int64_t(y + picture.edges.top) * width, picture,
                        y + picture.edges.top, picture.edges.left, picture.edges.left + picture.client.Width(), true);
            }
        }
        Buffer* old = current_;
        DrawInto(fresh);
        if (old != nullptr) {
            Free(*old);
        }
    }
    // Held since the last commit with nothing drawn since (a change of the
    // frame alone, or a commit that had waited): it moves on first.
    if (current_->busy && !Unpark(PictureHint{})) {
        return false;
    }
    if (!SpareLeft()) {
        return false;
    }
    // Spare buffers go once a second of commits has not needed them.
    if (++commitsWithoutSpare_ >= kSpareKeptCommits) {
        for (size_t i = kSteadyBuffers; i < buffers_.size(); ++i) {
            if (!buffers_[i].busy && &buffers_[i] != current_) {
                Free(buffers_[i]);
            }
        }
    }

    // What the current buffer lacks (the frame of a new buffer) and what
    // changed: its frame parts, and its client parts when the back buffer
    // did not draw them here.
    const PixelRect bounds{0, 0, width, height};
    RectList shown = std::move(current_->missed);
    current_->missed.Clear();
    for (const PixelRect& rect : changed) {
        shown.Add(Intersect(rect, bounds));
    }
    uint32_t* const pixels = current_->mapping->pixels;
    for (const PixelRect& part : shown.Rects()) {
        for (int32_t y = part.top; y < part.bottom; ++y) {
            CopyRow(pixels + int64_t(y) * width, picture, y, part.left, part.right, !drawn);
        }
    }

    wl_surface_attach(surface, current_->buffer, 0, 0);
    for (const PixelRect& part : shown.Rects()) {
        const PixelRect damage = Intersect(
            PixelRect{part.left - padding, part.top - padding, part.right + padding, part.bottom + padding}, bounds);
        wl_surface_damage_buffer(surface, damage.left, damage.top, damage.right - damage.left,
                                 damage.bottom - damage.top);
        for (Buffer& other : buffers_) {
            if (&other != current_ && other.buffer != nullptr) {
                other.missed.Add(part);
            }
        }
    }
    wl_surface_commit(surface);
    current_->busy = true;
    if (drawing_ != nullptr) {
        drawing_->Park();
    }
    return true;
}

}  // namespace winlayer::wayland
