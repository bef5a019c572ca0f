// The wl_shm buffers behind a Wayland window: see wayland_buffers.cpp.
#pragma once

#include <winlayer/host.h>
#include <winlayer/surface.h>
#include <winlayer/window_frame.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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

    // Memory for a back buffer of `client` size inside `edges` of frame: the
    // client area of the buffer that the next commit attaches. After a
    // commit it is held until the back buffer next writes (or commits), and
    // moves then to a free buffer that first catches up on the picture.
    // Null when shared memory ran out (the back buffer then maps its own,
    // and commits copy from it).
    std::unique_ptr<PixelMemory> BackBuffer(ClientSize client, FrameEdges edges);

    // Commits the buffer the back buffer draws into (after copying into it
    // what it lacks of `picture`: the frame, or the changed rectangles of a
    // back buffer in memory of its own) with damage for the changed
    // rectangles (in the buffer's coordinates), each grown by `padding`
    // pixels. False when that would leave no buffer to draw the next frame
    // in (the compositor holds every other one, four at most) or shared
    // memory ran out; nothing is committed then.
    bool Commit(wl_surface* surface, const Picture& picture, std::span<const PixelRect> changed, int32_t padding);

private:
    struct Mapping;
    class Memory;
    struct Buffer {
        ShmBuffers* owner = nullptr;
        wl_buffer* buffer = nullptr;
        std::shared_ptr<Mapping> mapping;  // shared with the back buffer's memory while it draws here
        int32_t width = 0;
        int32_t height = 0;
        FrameEdges edges;
        bool busy = false;  // attached, not yet released
        RectList missed;    // where it differs from the picture last committed or being drawn
    };

    static void OnRelease(void* data, wl_buffer* buffer);
    bool Allocate(Buffer& buffer, int32_t width, int32_t height, FrameEdges edges);
    static void Free(Buffer& buffer);
    // Moves the back buffer from the buffer just committed to a free one,
    // made when needed, which catches up on the picture except where the
    // back buffer overwrites it next, filling what `hint` says is one
    // colour; false when there is none.
    bool Unpark(const PictureHint& hint);
    // Writes into `to` what it missed of the current buffer's picture.
    void CatchUp(Buffer& to, const PictureHint& hint) const;
    // True when a buffer other than the current one is free or can be made.
    bool SpareLeft() const;
    void DrawInto(Buffer& buffer);

    wl_shm* shm_;
    std::function<void()> released_;
    // Two in the steady state, since the back buffer moves on only when it
    // is next drawn, by which time the compositor has released the buffer it
    // showed before. More are made only when the compositor holds the
    // others, and freed after this many commits that did not need them.
    static constexpr int kSpareKeptCommits = 100;
    static constexpr size_t kSteadyBuffers = 2;
    std::array<Buffer, 4> buffers_;
    int commitsWithoutSpare_ = 0;
    Buffer* current_ = nullptr;  // the buffer the next commit attaches
    Memory* drawing_ = nullptr;  // the back buffer's memory, in current_
};

}  // namespace winlayer::wayland
