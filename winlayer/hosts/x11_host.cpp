// X11 host: the layer's windows on an X server through xcb.
//
// Supports: titled windows (_NET_WM_NAME in UTF-8 and WM_NAME), WM_CLASS
// from the executable's name, _NET_WM_PID, resizable or fixed size (size
// hints), 800 x 600 by default; showing normal, minimised and maximised, and
// the window manager's own changes of those (WM_STATE, _NET_WM_STATE);
// WM_DELETE_WINDOW and close signals as close requests; _NET_WM_PING;
// exposure (the back buffer is shown again); the left button and motion in
// client coordinates; keys (see x11_keyboard.h); message boxes (see
// x11_message_box.h); any TrueColor visual and 8-bit PseudoColor (see
// x11_pixels.h); an integer display scale (x11_settings.h), each program
// pixel shown as a scale x scale block, sizes and coordinates divided by it.
//
// Presentation: the back buffer is the program's own memory, never read by
// the server, so the program can draw the next frame while the server is
// still busy with the last. Each frame's changed rectangles are copied (and
// converted to the screen's format and scale) into a MIT-SHM staging
// segment, one small image per rectangle, and sent with XShmPutImage (with
// PutImage when the server cannot share memory). The last put of a frame
// asks for a completion event; until it comes the staging segment is the
// server's, and later changes wait in a list and are copied and sent when
// it comes: the server only ever reads whole frames, and the loop never
// waits on a busy server. While a completion is due, nothing waits and a
// timer deadline is near, the host sleeps until the deadline without
// watching the connection and reads it once then: one wake-up per tick. The
// connection is read only when poll() says it has input, and nothing in the
// steady state waits for a reply.
// A lost connection ends the process with status 1 and a message naming
// the display.
// Screen size and work area (_NET_WORKAREA, read at start-up), placing the
// window, and the window manager's moves of it.
// Does not support: other mouse buttons, the mouse wheel, input methods,
// several screens (the first is reported), work-area changes after start-up.
#include <winlayer/close_signals.h>
#include <winlayer/surface.h>
#include <winlayer/x11_host.h>

#include "x11_display.h"
#include "x11_message_box.h"
#include "x11_settings.h"
#include "x11_shm.h"

#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>

namespace winlayer {

namespace {

using x11::Display;
using x11::ShmImage;

constexpr int32_t kDefaultWidth = 800;
constexpr int32_t kDefaultHeight = 600;
constexpr uint32_t kIconicState = 3;
constexpr uint32_t kNormalState = 1;
constexpr uint32_t kNetWmStateRemove = 0;
constexpr uint32_t kNetWmStateAdd = 1;

struct NativeWindow {
    xcb_window_t id = 0;
    ClientSize size;  // in the program's pixels
    std::optional<std::pair<int32_t, int32_t>> position;  // the client area's on the screen, program pixels
    bool resizable = true;
    bool mapped = false;
    bool everMapped = false;
    bool iconic = false;
    bool maximized = false;
    std::optional<uint64_t> mapAskedAt;  // a map request that the server has not yet carried out

    const Surface* surface = nullptr;  // the back buffer last presented
    RectList waiting;                  // changes not yet sent
    bool completionDue = false;        // the server may still read the staging segment
    std::unique_ptr<ShmImage> staging;  // the last frame's changed rectangles, in the screen's format
    int smallFrames = 0;                // frames in a row that needed a small part of it
};

struct PropertyRead {
    unsigned sequence;
    xcb_window_t window;
    xcb_atom_t property;
};

const char* ProgramName() {
    return program_invocation_short_name;
}

std::string ExecutablePath() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string(ProgramName());
}

class X11Host final : public Host {
public:
    explicit X11Host(std::shared_ptr<Display> display)
        : display_(std::move(display)), c_(display_->connection), atoms_(display_->atoms) {
        gc_ = xcb_generate_id(c_);
        const uint32_t noExposures = 0;
        xcb_create_gc(c_, gc_, display_->screen->root, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    }

    ~X11Host() override {
        for (const auto& [id, window] : windows_) {
            xcb_destroy_window(c_, id);
        }
        xcb_free_gc(c_, gc_);
        xcb_flush(c_);
        for (xcb_generic_event_t* event : kept_) {
            std::free(event);
        }
    }

    X11Host(const X11Host&) = delete;
    X11Host& operator=(const X11Host&) = delete;

    uint64_t NowMs() override {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec) / 1000000;
    }

    HostWindow OpenWindow(const char* title, int32_t width, int32_t height, bool resizable) override {
        NativeWindow window;
        window.id = xcb_generate_id(c_);
        window.size = {width < 0 ? kDefaultWidth : std::max(width, 1), height < 0 ? kDefaultHeight : std::max(height, 1)};
        window.resizable = resizable;
        const xcb_screen_t* screen = display_->screen;
        const uint32_t white = display_->format.kind == x11::PixelFormat::Kind::ColourCube
                                   ? x11::ColourCubeIndex(0xFFFFFF)
                                   : display_->format.redMask | display_->format.greenMask | display_->format.blueMask;
        const uint32_t events = XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY |
                                XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_KEY_PRESS |
                                XCB_EVENT_MASK_KEY_RELEASE | XCB_EVENT_MASK_BUTTON_PRESS |
                                XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION |
                                XCB_EVENT_MASK_FOCUS_CHANGE;
        const uint32_t values[] = {white, XCB_GRAVITY_NORTH_WEST, events, display_->colormap};
        xcb_create_window(c_, screen->root_depth, window.id, screen->root, 0, 0, Screen(window.size.width),
                          Screen(window.size.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_BIT_GRAVITY | XCB_CW_EVENT_MASK | XCB_CW_COLORMAP, values);
        SetTitle(window.id, title);
        const std::string windowClass = x11::WindowClassProperty(ExecutablePath());
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window.id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            static_cast<uint32_t>(windowClass.size()), windowClass.data());
        const uint32_t pid = static_cast<uint32_t>(getpid());
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window.id, atoms_.netWmPid, XCB_ATOM_CARDINAL, 32, 1, &pid);
        char host[256] = {};
        gethostname(host, sizeof host - 1);
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window.id, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, 8,
                            static_cast<uint32_t>(std::strlen(host)), host);
        const xcb_atom_t protocols[] = {atoms_.wmDeleteWindow, atoms_.netWmPing};
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window.id, atoms_.wmProtocols, XCB_ATOM_ATOM, 32, 2, protocols);
        SetSizeHints(window);
        SetWmHints(window.id, kNormalState);
        const HostWindow id = window.id;
        windows_.emplace(id, std::move(window));
        xcb_flush(c_);
        return id;
    }

    ClientSize Show(HostWindow id, ShowState state) override {
        NativeWindow* window = Find(id);
        if (window == nullptr) {
            return {};
        }
        const bool mapped = window->everMapped && (window->mapped || window->iconic);
        switch (state) {
        case ShowState::Hidden:
            Withdraw(*window);
            break;
        case ShowState::Normal:
            if (window->maximized || !mapped) {
                SetMaximized(*window, false, mapped);
            }
            Map(*window, kNormalState);
            break;
        case ShowState::Minimized:
            if (mapped) {
                SendToRoot(window->id, atoms_.wmChangeState, {kIconicState, 0, 0});
            } else {
                Map(*window, kIconicState);
            }
            break;
        case ShowState::Maximized:
            SetMaximized(*window, true, mapped);
            Map(*window, kNormalState);
            break;
        }
        xcb_flush(c_);
        return window->size;
    }

    void CloseWindow(HostWindow id) override {
        if (windows_.erase(id) != 0) {
            xcb_destroy_window(c_, id);
            xcb_flush(c_);
        }
    }

    void Present(HostWindow id, const Surface& backBuffer, std::span<const PixelRect> changed) override {
        NativeWindow* window = Find(id);
        if (window == nullptr) {
            return;
        }
        window->surface = &backBuffer;
        for (const PixelRect& rect : changed) {
            window->waiting.Add(Intersect(rect, backBuffer.Bounds()));
        }
        if (!window->completionDue) {
            Send(*window);
        }
    }

    void WaitForEvents(std::optional<uint64_t> deadlineMs, std::vector<HostEvent>& events) override {
        TakeKept(events);
        for (xcb_generic_event_t* event; (event = xcb_poll_for_queued_event(c_)) != nullptr;) {
            Translate(event, events);
        }
        if (!events.empty()) {
            return;
        }
        int timeout = -1;
        if (deadlineMs) {
            const uint64_t now = NowMs();
            timeout = *deadlineMs <= now ? 0 : static_cast<int>(std::min<uint64_t>(*deadlineMs - now, INT_MAX));
        }
        RepeatUnansweredMaps(timeout);
        bool completionDue = false;
        bool frameWaiting = false;
        for (const auto& [id, window] : windows_) {
            completionDue = completionDue || window.completionDue;
            frameWaiting = frameWaiting || (window.completionDue && !window.waiting.Empty());
        }
        // The completion of the last frame needs no wake-up of its own: it is
        // read with whatever else has come when the deadline is reached. A
        // frame waiting for it goes out as soon as it comes.
        const bool readAtDeadline = completionDue && !frameWaiting && timeout > 0;
        pollfd fds[2] = {{xcb_get_file_descriptor(c_), static_cast<short>(readAtDeadline ? 0 : POLLIN), 0},
                         {CloseSignalFd(), POLLIN, 0}};
        const nfds_t count = fds[1].fd >= 0 ? 2 : 1;
        if (poll(fds, count, timeout) < 0 || readAtDeadline) {
            fds[0].events = POLLIN;
            poll(fds, count, 0);
        }
        if (fds[0].revents != 0) {
            Read(events);
        }
        if (count == 2 && fds[1].revents != 0 && TakeCloseSignal()) {
            for (const auto& [id, window] : windows_) {
                events.push_back(HostEvent{HostEvent::Kind::CloseRequested, id});
            }
        }
    }

    ScreenGeometry Screen() override {
        const int32_t s = display_->scale;
        const int32_t* area = display_->workArea;
        const PixelRect screen{0, 0, display_->screen->width_in_pixels / s, display_->screen->height_in_pixels / s};
        const PixelRect work{area[0] / s, area[1] / s, (area[0] + area[2]) / s, (area[1] + area[3]) / s};
        return ScreenGeometry{screen, work.Empty() ? screen : work, screen};
    }

    void PlaceWindow(HostWindow id, const PixelRect& client) override {
        NativeWindow* window = Find(id);
        if (window == nullptr) {
            return;
        }
        const int32_t s = display_->scale;
        window->size = {std::max(client.right - client.left, 1), std::max(client.bottom - client.top, 1)};
        const uint32_t values[] = {static_cast<uint32_t>(client.left * s), static_cast<uint32_t>(client.top * s),
                                   Screen(window->size.width), Screen(window->size.height)};
        xcb_configure_window(c_, id,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT,
                             values);
        if (!window->resizable) {
            SetSizeHints(*window);
        }
        xcb_flush(c_);
    }

    void ShowMessageBox(const char* caption, const char* text, unsigned type) override {
        (void)type;
        x11::RunMessageBox(*display_, caption, text, [this](xcb_generic_event_t* event) { kept_.push_back(event); });
        CheckConnection();
    }

private:
    uint16_t Screen(int32_t programPixels) const {
        return static_cast<uint16_t>(std::clamp<int64_t>(int64_t(programPixels) * display_->scale, 1, 32767));
    }

    NativeWindow* Find(HostWindow id) {
        const auto found = windows_.find(id);
        return found == windows_.end() ? nullptr : &found->second;
    }

    void SetTitle(xcb_window_t id, const char* title) {
        const auto length = static_cast<uint32_t>(std::strlen(title));
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, id, atoms_.netWmName, atoms_.utf8String, 8, length, title);
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, length, title);
    }

    // WM_NORMAL_HINTS: a fixed size when the window is not resizable; steps
    // of the scale when it is, so that it stays whole program pixels, and no
    // larger than the screen plus a frame's width, about the layer's largest
    // tracking size.
    void SetSizeHints(const NativeWindow& window) {
        enum : uint32_t { kMinSize = 16, kMaxSize = 32, kResizeIncrements = 64 };
        constexpr uint32_t kFrameAllowance = 12;
        uint32_t hints[18] = {};
        const uint32_t scale = static_cast<uint32_t>(display_->scale);
        if (window.resizable) {
            hints[0] = kMinSize | kMaxSize | kResizeIncrements;
            hints[5] = hints[6] = scale;
            hints[7] = display_->screen->width_in_pixels + kFrameAllowance * scale;
            hints[8] = display_->screen->height_in_pixels + kFrameAllowance * scale;
            hints[9] = hints[10] = scale;
        } else {
            hints[0] = kMinSize | kMaxSize;
            hints[5] = hints[7] = Screen(window.size.width);
            hints[6] = hints[8] = Screen(window.size.height);
        }
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window.id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS,
                            32, 18, hints);
    }

    void SetWmHints(xcb_window_t id, uint32_t initialState) {
        enum : uint32_t { kInputHint = 1, kStateHint = 2 };
        const uint32_t hints[9] = {kInputHint | kStateHint, 1, initialState, 0, 0, 0, 0, 0, 0};
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints);
    }

    void Map(NativeWindow& window, uint32_t initialState) {
        if (!window.everMapped || !window.mapped) {
            SetWmHints(window.id, initialState);
            xcb_map_window(c_, window.id);
            window.everMapped = true;
            window.mapAskedAt = NowMs();
        }
    }

    // A window manager that is still starting can drop a map request; one
    // that has gone unanswered for a while is made again.
    void RepeatUnansweredMaps(int& timeout) {
        constexpr uint64_t kMapPatienceMs = 250;
        const uint64_t now = NowMs();
        for (auto& [id, window] : windows_) {
            if (!window.mapAskedAt) {
                continue;
            }
            if (now - *window.mapAskedAt >= kMapPatienceMs) {
                xcb_map_window(c_, id);
                xcb_flush(c_);
                window.mapAskedAt = now;
            }
            const int left = static_cast<int>(kMapPatienceMs - (now - *window.mapAskedAt));
            timeout = timeout < 0 ? left : std::min(timeout, left);
        }
    }

    // ICCCM withdrawal: unmap, and tell the window manager with a synthetic
    // UnmapNotify on the root.
    void Withdraw(NativeWindow& window) {
        window.mapAskedAt.reset();
        xcb_unmap_window(c_, window.id);
        xcb_unmap_notify_event_t notice{};
        notice.response_type = XCB_UNMAP_NOTIFY;
        notice.event = display_->screen->root;
        notice.window = window.id;
        xcb_send_event(c_, 0, display_->screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&notice));
    }

    void SetMaximized(NativeWindow& window, bool maximized, bool mapped) {
        if (mapped) {
            SendToRoot(window.id, atoms_.netWmState,
                       {maximized ? kNetWmStateAdd : kNetWmStateRemove, atoms_.netWmStateMaximizedVert,
                        atoms_.netWmStateMaximizedHorz});
            return;
        }
        const xcb_atom_t states[] = {atoms_.netWmStateMaximizedVert, atoms_.netWmStateMaximizedHorz};
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window.id, atoms_.netWmState, XCB_ATOM_ATOM, 32,
                            maximized ? 2 : 0, states);
    }

    void SendToRoot(xcb_window_t id, xcb_atom_t type, std::initializer_list<uint32_t> data) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id;
        message.type = type;
        std::copy(data.begin(), data.end(), message.data.data32);
        message.data.data32[3] = 1;  // the source: a normal application
        xcb_send_event(c_, 0, display_->screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    }

    // Sends the waiting changes of a window that is on screen. Called only
    // when no completion is due: the staging segment is free to rewrite.
    void Send(NativeWindow& window) {
        const Surface* surface = window.surface;
        if (window.waiting.Empty() || surface == nullptr || !surface->HasPixels() || !window.mapped) {
            window.waiting.Clear();
            return;
        }
        // Changes that waited may predate a resize: clip them to the buffer now.
        std::vector<PixelRect> rects;
        for (const PixelRect& rect : window.waiting.Rects()) {
            if (const PixelRect inside = Intersect(rect, surface->Bounds()); !inside.Empty()) {
                rects.push_back(inside);
            }
        }
        if (rects.empty()) {
            window.waiting.Clear();
            return;
        }
        if (!display_->shm || !Stage(window, *surface, rects)) {
            for (const PixelRect& rect : rects) {
                PutPlain(window, *surface, rect);
            }
        }
        window.waiting.Clear();
        xcb_flush(c_);
    }

    // Copies the rectangles into the staging segment in the screen's format
    // and puts them from there; false when there is no segment for them.
    bool Stage(NativeWindow& window, const Surface& surface, const std::vector<PixelRect>& rects) {
        const int32_t scale = display_->scale;
        const int bytesPerPixel = display_->format.BytesPerPixel();
        const size_t needed = x11::LayOutStaging(rects, scale, bytesPerPixel, staged_);
        if (!MakeRoom(window, needed)) {
            return false;
        }
        uint8_t* bytes = window.staging->Bytes();
        const bool same = scale == 1 && display_->format.IsBackBufferLayout();
        for (size_t i = 0; i < rects.size(); ++i) {
            const PixelRect& rect = rects[i];
            const x11::StagedImage& image = staged_[i];
            const int32_t width = rect.right - rect.left;
            for (int32_t y = rect.top; y < rect.bottom; ++y) {
                uint8_t* first = bytes + image.offset + static_cast<size_t>((y - rect.top) * scale) * image.stride;
                if (same) {
                    std::memcpy(first, surface.Row(y) + rect.left, static_cast<size_t>(width) * 4);
                    continue;
                }
                x11::ConvertSpan(display_->format, surface.Row(y) + rect.left, width, scale, first);
                for (int32_t copy = 1; copy < scale; ++copy) {
                    std::memcpy(first + static_cast<size_t>(copy) * image.stride, first, image.stride);
                }
            }
        }
        for (size_t i = 0; i < rects.size(); ++i) {
            const x11::StagedImage& image = staged_[i];
            const auto width = static_cast<uint16_t>(image.width);
            const auto height = static_cast<uint16_t>(image.height);
            const bool last = i + 1 == rects.size();
            xcb_shm_put_image(c_, window.id, gc_, width, height, 0, 0, width, height,
                              static_cast<int16_t>(rects[i].left * scale), static_cast<int16_t>(rects[i].top * scale),
                              static_cast<uint8_t>(display_->format.depth), XCB_IMAGE_FORMAT_Z_PIXMAP, last ? 1 : 0,
                              window.staging->Segment(), static_cast<uint32_t>(image.offset));
        }
        window.completionDue = !rects.empty();
        return true;
    }

    // A staging segment of at least `needed` bytes. One that has been much
    // bigger than the frames for a while (after a full repaint) is replaced
    // by a small one, so that its memory goes back.
    bool MakeRoom(NativeWindow& window, size_t needed) {
        // Beyond this PutImage sends the frame.
        constexpr size_t kLargest = size_t(1) << 30;
        constexpr size_t kSmallest = size_t(64) << 10;
        constexpr int kFramesBeforeShrinking = 50;
        if (needed > kLargest) {
            window.staging.reset();
            return false;
        }
        const size_t have = window.staging ? window.staging->Size() : 0;
        window.smallFrames = needed * 4 < have && have > kSmallest ? window.smallFrames + 1 : 0;
        if (have < needed || window.smallFrames > kFramesBeforeShrinking) {
            window.smallFrames = 0;
            window.staging.reset();
            window.staging = ShmImage::Create(display_, std::max(needed + needed / 8, kSmallest));
        }
        return window.staging != nullptr;
    }

    // Without shared memory: PutImage requests, as many rows as fit in one.
    void PutPlain(NativeWindow& window, const Surface& surface, const PixelRect& rect) {
        const int32_t scale = display_->scale;
        const int bytesPerPixel = display_->format.BytesPerPixel();
        const size_t rowBytes = (static_cast<size_t>((rect.right - rect.left) * scale * bytesPerPixel) + 3) / 4 * 4;
        const size_t limit = static_cast<size_t>(xcb_get_maximum_request_length(c_)) * 4 - 64;
        const int32_t rowsPerRequest = static_cast<int32_t>(std::max<size_t>(limit / rowBytes, 1) / scale);
        if (rowBytes * static_cast<size_t>(scale) > limit || rowsPerRequest == 0) {
            return;
        }
        std::vector<uint8_t> data;
        for (int32_t top = rect.top; top < rect.bottom; top += rowsPerRequest) {
            const int32_t bottom = std::min(rect.bottom, top + rowsPerRequest);
            data.assign(rowBytes * static_cast<size_t>((bottom - top) * scale), 0);
            for (int32_t y = top; y < bottom; ++y) {
                uint8_t* first = data.data() + static_cast<size_t>((y - top) * scale) * rowBytes;
                x11::ConvertSpan(display_->format, surface.Row(y) + rect.left, rect.right - rect.left, scale, first);
                for (int32_t copy = 1; copy < scale; ++copy) {
                    std::memcpy(first + static_cast<size_t>(copy) * rowBytes, first, rowBytes);
                }
            }
            xcb_put_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, window.id, gc_,
                          static_cast<uint16_t>((rect.right - rect.left) * scale),
                          static_cast<uint16_t>((bottom - top) * scale), static_cast<int16_t>(rect.left * scale),
                          static_cast<int16_t>(top * scale), 0, static_cast<uint8_t>(display_->format.depth),
                          static_cast<uint32_t>(data.size()), data.data());
        }
    }

    void TakeKept(std::vector<HostEvent>& events) {
        while (!kept_.empty()) {
            xcb_generic_event_t* event = kept_.front();
            kept_.pop_front();
            Translate(event, events);
        }
    }

    void Read(std::vector<HostEvent>& events) {
        for (xcb_generic_event_t* event = xcb_poll_for_event(c_); event != nullptr;
             event = xcb_poll_for_queued_event(c_)) {
            Translate(event, events);
        }
        CheckConnection();
        TakeReplies(events);
    }

    void CheckConnection() {
        if (xcb_connection_has_error(c_) != 0) {
            std::fprintf(stderr, "%s: lost the connection to display \"%s\"\n", ProgramName(),
                         display_->name.c_str());
            std::exit(1);
        }
    }

    // Property reads are answered later; their replies are looked for after
    // each read of the connection, never waited on.
    void ReadProperty(xcb_window_t window, xcb_atom_t property) {
        const xcb_get_property_cookie_t cookie = xcb_get_property(c_, 0, window, property, XCB_ATOM_ANY, 0, 64);
        propertyReads_.push_back(PropertyRead{cookie.sequence, window, property});
        xcb_flush(c_);
    }

    void TakeReplies(std::vector<HostEvent>& events) {
        while (!propertyReads_.empty()) {
            const PropertyRead read = propertyReads_.front();
            void* reply = nullptr;
            xcb_generic_error_t* error = nullptr;
            if (xcb_poll_for_reply(c_, read.sequence, &reply, &error) == 0) {
                return;
            }
            propertyReads_.pop_front();
            std::free(error);
            if (reply != nullptr) {
                OnProperty(read, *static_cast<xcb_get_property_reply_t*>(reply), events);
                std::free(reply);
            }
        }
    }

    void OnProperty(const PropertyRead& read, xcb_get_property_reply_t& reply, std::vector<HostEvent>& events) {
        NativeWindow* window = Find(read.window);
        if (window == nullptr || reply.format != 32) {
            return;
        }
        const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(&reply));
        const int count = xcb_get_property_value_length(&reply) / 4;
        if (read.property == atoms_.wmState && count >= 1) {
            window->mapAskedAt.reset();
            const bool iconic = values[0] == kIconicState;
            if (iconic != window->iconic) {
                window->iconic = iconic;
                Report(*window, iconic ? HostEvent::Kind::Minimized
                                       : (window->maximized ? HostEvent::Kind::Maximized : HostEvent::Kind::Restored),
                       events);
            }
        } else if (read.property == atoms_.netWmState) {
            bool vertical = false;
            bool horizontal = false;
            for (int i = 0; i < count; ++i) {
                vertical = vertical || values[i] == atoms_.netWmStateMaximizedVert;
                horizontal = horizontal || values[i] == atoms_.netWmStateMaximizedHorz;
            }
            const bool maximized = vertical && horizontal;
            if (maximized != window->maximized) {
                window->maximized = maximized;
                if (!window->iconic) {
                    Report(*window, maximized ? HostEvent::Kind::Maximized : HostEvent::Kind::Restored, events);
                }
            }
        }
    }

    void Report(const NativeWindow& window, HostEvent::Kind kind, std::vector<HostEvent>& events) {
        HostEvent event{kind, window.id};
        event.size = window.size;
        events.push_back(event);
    }

    int32_t Program(int32_t screenPixels) const { return screenPixels / display_->scale; }

    void Translate(xcb_generic_event_t* event, std::vector<HostEvent>& events) {
        const uint8_t type = event->response_type & 0x7F;
        if (type == display_->shmCompletionEvent && display_->shm) {
            OnCompletion(reinterpret_cast<xcb_shm_completion_event_t*>(event)->drawable);
        } else {
            TranslateCore(type, event, events);
        }
        std::free(event);
    }

    void OnCompletion(xcb_drawable_t drawable) {
        if (NativeWindow* window = Find(drawable)) {
            window->completionDue = false;
            Send(*window);
        }
    }

    void OnError(const xcb_generic_error_t& error) {
        // A server that cannot attach our segments: show by PutImage, and
        // send everything again.
        if (error.major_code == display_->shmMajorOpcode && display_->shm) {
            display_->shm = false;
            for (auto& [id, window] : windows_) {
                window.completionDue = false;
                window.staging.reset();
                if (window.surface != nullptr) {
                    window.waiting.Add(window.surface->Bounds());
                    Send(window);
                }
            }
        }
    }

    void TranslateCore(uint8_t type, xcb_generic_event_t* event, std::vector<HostEvent>& events) {
        switch (type) {
        case 0:
            OnError(*reinterpret_cast<xcb_generic_error_t*>(event));
            break;
        case XCB_EXPOSE: {
            const auto* expose = reinterpret_cast<xcb_expose_event_t*>(event);
            // After a size change in the same batch the repaint shows
            // everything; showing the back buffer before it would flash the
            // blank new buffer.
            const auto resized = [&](const HostEvent& e) {
                return e.kind == HostEvent::Kind::Resized && e.window == expose->window;
            };
            if (NativeWindow* window = Find(expose->window);
                window != nullptr && expose->count == 0 && std::none_of(events.begin(), events.end(), resized)) {
                Report(*window, HostEvent::Kind::Exposed, events);
            }
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* configure = reinterpret_cast<xcb_configure_notify_event_t*>(event);
            NativeWindow* window = Find(configure->window);
            const ClientSize size{Program(configure->width), Program(configure->height)};
            // The window manager's own notices carry the position on the
            // screen; the server's are relative to the frame.
            if (window != nullptr && (configure->response_type & 0x80) != 0) {
                const std::pair<int32_t, int32_t> position{Program(configure->x), Program(configure->y)};
                if (window->position != position) {
                    window->position = position;
                    HostEvent moved{HostEvent::Kind::Moved, window->id};
                    moved.x = position.first;
                    moved.y = position.second;
                    events.push_back(moved);
                }
            }
            if (window != nullptr && (size.width != window->size.width || size.height != window->size.height)) {
                window->size = size;
                if (!events.empty() && events.back().kind == HostEvent::Kind::Resized &&
                    events.back().window == window->id) {
                    events.pop_back();
                }
                Report(*window, HostEvent::Kind::Resized, events);
            }
            break;
        }
        case XCB_MAP_NOTIFY:
            if (NativeWindow* window = Find(reinterpret_cast<xcb_map_notify_event_t*>(event)->window)) {
                window->mapped = true;
                window->mapAskedAt.reset();
            }
            break;
        case XCB_UNMAP_NOTIFY:
            if (NativeWindow* window = Find(reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window)) {
                window->mapped = false;
            }
            break;
        case XCB_PROPERTY_NOTIFY: {
            const auto* property = reinterpret_cast<xcb_property_notify_event_t*>(event);
            if (Find(property->window) != nullptr &&
                (property->atom == atoms_.wmState || property->atom == atoms_.netWmState)) {
                ReadProperty(property->window, property->atom);
            }
            break;
        }
        case XCB_CLIENT_MESSAGE:
            OnClientMessage(*reinterpret_cast<xcb_client_message_event_t*>(event), events);
            break;
        case XCB_KEY_PRESS:
        case XCB_KEY_RELEASE: {
            const auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
            if (Find(key->event) == nullptr) {
                break;
            }
            HostEvent out{type == XCB_KEY_PRESS ? HostEvent::Kind::KeyDown : HostEvent::Kind::KeyUp, key->event};
            if (type == XCB_KEY_PRESS) {
                display_->keyboard.Press(key->detail, key->state, out);
            } else {
                display_->keyboard.Release(key->detail, key->state, out);
            }
            events.push_back(out);
            break;
        }
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE: {
            const auto* button = reinterpret_cast<xcb_button_press_event_t*>(event);
            if (button->detail == XCB_BUTTON_INDEX_1 && Find(button->event) != nullptr) {
                HostEvent out{type == XCB_BUTTON_PRESS ? HostEvent::Kind::ButtonDown : HostEvent::Kind::ButtonUp,
                              button->event};
                out.x = Program(button->event_x);
                out.y = Program(button->event_y);
                events.push_back(out);
            }
            break;
        }
        case XCB_MOTION_NOTIFY: {
            const auto* motion = reinterpret_cast<xcb_motion_notify_event_t*>(event);
            if (Find(motion->event) != nullptr) {
                HostEvent out{HostEvent::Kind::MouseMove, motion->event};
                out.x = Program(motion->event_x);
                out.y = Program(motion->event_y);
                events.push_back(out);
            }
            break;
        }
        case XCB_FOCUS_OUT: {
            const auto* focus = reinterpret_cast<xcb_focus_out_event_t*>(event);
            if (Find(focus->event) != nullptr && focus->detail != XCB_NOTIFY_DETAIL_INFERIOR) {
                display_->keyboard.ForgetHeldKeys();
                events.push_back(HostEvent{HostEvent::Kind::FocusLost, focus->event});
            }
            break;
        }
        default:
            break;
        }
    }

    void OnClientMessage(const xcb_client_message_event_t& message, std::vector<HostEvent>& events) {
        if (message.type != atoms_.wmProtocols || Find(message.window) == nullptr) {
            return;
        }
        if (message.data.data32[0] == atoms_.wmDeleteWindow) {
            events.push_back(HostEvent{HostEvent::Kind::CloseRequested, message.window});
        } else if (message.data.data32[0] == atoms_.netWmPing) {
            xcb_client_message_event_t answer = message;
            answer.window = display_->screen->root;
            xcb_send_event(c_, 0, display_->screen->root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&answer));
            xcb_flush(c_);
        }
    }

    std::shared_ptr<Display> display_;
    xcb_connection_t* c_;
    const x11::Atoms& atoms_;
    xcb_gcontext_t gc_ = 0;
    std::map<HostWindow, NativeWindow> windows_;
    std::deque<PropertyRead> propertyReads_;
    std::deque<xcb_generic_event_t*> kept_;  // other windows' events during a message box
    std::vector<x11::StagedImage> staged_;   // where Stage puts each rectangle
};

}  // namespace

std::unique_ptr<Host> OpenX11Host(std::string& error) {
    std::unique_ptr<Display> display = x11::OpenDisplay(error);
    if (!display) {
        return nullptr;
    }
    return std::make_unique<X11Host>(std::shared_ptr<Display>(std::move(display)));
}

}  // namespace winlayer
