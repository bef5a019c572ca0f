// How the X11 host puts one window's back buffer on screen.
//
// The back buffer is the program's own memory, never read by the server, so
// the program can draw the next frame while the server is still busy with
// the last. Each frame's changed rectangles are copied (and converted to the
// screen's format and scale) into a MIT-SHM staging segment, one small image
// per rectangle, and sent with ShmPutImage (with PutImage when the server
// cannot share memory). The last put of a frame asks for a completion event;
// until it comes the staging segment is the server's, and later changes
// wait and are copied and sent when it comes: the server only ever reads
// whole frames, and nothing waits on a busy server.
#pragma once

#include "x11_display.h"
#include "x11_shm.h"

#include <winlayer/surface.h>

#include <xcb/xcb.h>

#include <memory>
#include <span>
#include <vector>

namespace winlayer::x11 {

class Presentation {
public:
    Presentation(std::shared_ptr<Display> display, xcb_gcontext_t gc, xcb_window_t window)
        : display_(std::move(display)), gc_(gc), window_(window) {}

    // Adds the changed rectangles of the back buffer and sends what waits,
    // unless the server still reads the last frame. `onScreen`: the window
    // is mapped (changes to one that is not are dropped).
    void Present(const Surface& backBuffer, std::span<const PixelRect> changed, bool onScreen);
    // The server has read the last frame: what waited goes out.
    void Completed(bool onScreen);
    // The server cannot attach segments: everything again, by PutImage.
    void ResendWithoutShm(bool onScreen);

    bool CompletionDue() const { return completionDue_; }
    // A frame waits for the completion of the one before.
    bool FrameWaiting() const { return completionDue_ && !waiting_.Empty(); }

private:
    void Send(bool onScreen);
    bool Stage(const Surface& surface, const std::vector<PixelRect>& rects);
    void CopyToStaging(const Surface& surface, const PixelRect& rect, const StagedImage& image);
    bool MakeRoom(size_t needed);
    void PutPlain(const Surface& surface, const PixelRect& rect);

    std::shared_ptr<Display> display_;
    xcb_gcontext_t gc_;
    xcb_window_t window_;
    const Surface* surface_ = nullptr;   // the back buffer last presented
    RectList waiting_;                   // changes not yet sent
    bool completionDue_ = false;         // the server may still read the staging segment
    std::unique_ptr<ShmImage> staging_;  // the last frame's changed rectangles, in the screen's format
    int smallFrames_ = 0;                // frames in a row that needed a small part of it
    std::vector<StagedImage> staged_;    // where Stage puts each rectangle
};

}  // namespace winlayer::x11
