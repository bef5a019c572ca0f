// The wl_shm buffers behind a Wayland window: see wayland_buffers.cpp.
#pragma once

#include <winlayer/surface.h>
#include <winlayer/window_frame.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

struct wl_buffer;
struct wl_shm;
struct wl_surface;

namespace winlayer::wayland {

// What a window's buffers show: its back buffer, inside the frame's picture
// (WindowFrame::Picture) when the host draws the frame itself.
struct Picture {
    const Surface& client;
    const Surface* frame = nullptr;
    FrameEdges edges;  // all 0 without a frame

    int32_t Width() const { return client.Width() + edges.left + edges.right; }
    int32_t Height() const { return client.Height() + edges.top + edges.bottom; }
};

class ShmBuffers {
public:
    // `released` runs when the compositor hands a buffer back.
    ShmBuffers(wl_shm* shm, std::function<void()> released);
    ~ShmBuffers();
    ShmBuffers(const ShmBuffers&) = delete;
    ShmBuffers& operator=(const ShmBuffers&) = delete;

    // Copies the changed rectangles of `picture` (in the buffer's
    // coordinates, and whatever that buffer missed while the compositor had
    // it) into a free buffer, attaches it with damage for just the changed
    // rectangles, each grown by `padding` pixels, and commits. False when
    // the compositor holds every buffer (three at most) or shared memory ran
    // out; nothing is committed then.
    bool Commit(wl_surface* surface, const Picture& picture, std::span<const PixelRect> changed, int32_t padding);

private:
    struct Buffer {
        ShmBuffers* owner = nullptr;
        wl_buffer* buffer = nullptr;
        uint32_t* pixels = nullptr;
        size_t bytes = 0;
        int32_t width = 0;
        int32_t height = 0;
        bool busy = false;  // attached, not yet released
        RectList missed;    // changed in another buffer since this one was written
    };

    static void OnRelease(void* data, wl_buffer* buffer);
    bool Allocate(Buffer& buffer, int32_t width, int32_t height);
    static void Free(Buffer& buffer);

    wl_shm* shm_;
    std::function<void()> released_;
    // Two in the steady state; the third is made only when the compositor
    // holds both at a commit, and freed after this many commits that found
    // one of the other two free.
    static constexpr int kThirdKeptCommits = 100;
    std::array<Buffer, 3> buffers_;
    int commitsWithoutThird_ = 0;
};

}  // namespace winlayer::wayland
